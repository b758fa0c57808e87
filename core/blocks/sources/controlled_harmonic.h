#pragma once

#include "core/blocks/block.h"

namespace zarvex {

struct ControlledHarmonicLayout;

// The controlled harmonic generators: a sine on the block's own clock, one of whose quantities is
// set by an additional-input selector feeding the block. Code 103 takes its amplitude from the
// selector, code 104 its angular frequency. The clock runs only while the block has an input of
// any kind; any other input than a selector leaves the controlled quantity where Prepare put it,
// at 0.
class ControlledHarmonicGenerator : public Block {
 public:
  explicit ControlledHarmonicGenerator(const KindInfo& kind);

  void EditParameters(RunContext& context) override;
  void Prepare(RunContext& context) override;
  void Step(RunContext& context) override;

 private:
  const ControlledHarmonicLayout& layout_;
  Real6 clock_;
};

}  // namespace zarvex
