#pragma once

#include "core/numeric/real6.h"

namespace zarvex {

// A value typed into the parameter table reaches a block through its ordinary dialog operation,
// with the dialog replaced by this injected answer.
struct ProgrammaticEntry {
  bool active = false;
  Real6 value;
  int index = 1;  // 1-based parameter of the block
};

}  // namespace zarvex
