#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/scheme/scheme.h"

namespace zarvex::app {

// Snapshots of the scheme taken before a command that may replace it, so that the command can be
// undone. Open takes one and restores it when the file turns out to be unreadable.
class SnapshotStore {
 public:
  SnapshotStore() = default;
  SnapshotStore(const SnapshotStore&) = delete;
  SnapshotStore& operator=(const SnapshotStore&) = delete;
  virtual ~SnapshotStore() = default;

  virtual void Take(const Scheme& scheme) = 0;
  // Puts the last snapshot back into the scheme; false when there is none.
  virtual bool RestoreLast(Scheme& scheme) = 0;
};

// The last snapshot only, kept in memory as the bytes of a scheme file and the descriptions.
class MemorySnapshotStore : public SnapshotStore {
 public:
  void Take(const Scheme& scheme) override;
  bool RestoreLast(Scheme& scheme) override;

 private:
  struct Snapshot {
    std::vector<std::uint8_t> bytes;
    std::array<std::string, Scheme::kDescriptionCount> descriptions;
  };
  std::optional<Snapshot> last_;
};

}  // namespace zarvex::app
