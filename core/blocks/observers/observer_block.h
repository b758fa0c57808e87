#pragma once

#include <string>
#include <vector>

#include "core/blocks/block.h"
#include "core/blocks/observers/miniature.h"

namespace zarvex {

// What the observers (time characteristics, X-Y recorder, phase plane) have in common: they record
// during a run into capped arrays that live from AllocateBuffers to Done, and only while the
// blocks are active after a run do they show anything: the miniature in their cells after the
// run, and the graph viewer when Enter is pressed on them.
class ObserverBlock : public Block {
 public:
  explicit ObserverBlock(const KindInfo& kind) : Block(kind) {}

  Block* Done() override;
  // Draws the miniature of the recorded curves (for the kinds that have one) and asks for the
  // block's cells to be redrawn with it.
  void ShowResults(RunContext& context) override;
  // Shows the recorded curves in the graph viewer; nothing when no point was recorded.
  void EditParameters(RunContext& context) override;
  bool AllocateBuffers(RunContext& context) override;

  // The graph kind the viewer is asked for (it selects the title).
  [[nodiscard]] virtual int GraphKind() const = 0;

  // The miniature drawn by the last ShowResults, for the scheme view to paint over the block's
  // picture; empty when there is none to show.
  [[nodiscard]] const std::vector<std::vector<PixelPoint>>& Miniature() const { return miniature_; }

 protected:
  [[nodiscard]] virtual bool DrawsMiniature() const { return true; }
  // Makes room for a run of n steps; false when memory ran out.
  virtual bool AllocateRecordings(long long n) = 0;
  virtual void ReleaseRecordings() = 0;

 private:
  std::vector<std::vector<PixelPoint>> miniature_;
};

// The name of the one curve of an X-Y recorder or a phase plane: "\tNumber : " and the block's
// number.
std::string ObserverCurveName(int blockNumber);

}  // namespace zarvex
