#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex::testing {

// The part of a scheme file's name before its extension, with what a test name may not hold
// turned into '_': "el_1_2_2.sht" gives "el_1_2_2".
inline std::string SchemeStem(std::string_view file) {
  std::string stem;
  for (const char c : file) {
    if (c == '.') break;
    stem += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  }
  return stem;
}

// A session with a scripted screen whose scheme a test draws, entered into "Run" and simulated
// without the time dialog.
class RunFixture : public ::testing::Test {
 protected:
  static constexpr std::uint8_t kStepSource = 33;

  ScriptedUi ui;
  Session session{ui};
  SchemeBuilder draw{session.scheme};

  // step -> one block at (6, 2).
  Block& StepInto(std::uint8_t code) { return *Chain(2, {kStepSource, code})[1]; }

  // Large blocks side by side on `row`, each feeding the next through an arrow between them.
  std::vector<Block*> Chain(int row, std::initializer_list<std::uint8_t> codes) {
    std::vector<Block*> blocks;
    int x = 2;
    for (const std::uint8_t code : codes) {
      if (!blocks.empty()) draw.Put(x - 1, row + 1, cell::kArrowRight);
      draw.Put(x, row, code);
      blocks.push_back(&draw.At(x, row));
      x += 4;
    }
    return blocks;
  }

  RunOutcome Run(long double step, long double time, bool variable = false,
                 long double eps = 0.01L) {
    EXPECT_TRUE(EnterRunMode(session));
    session.settings.step = step;
    session.settings.time = time;
    session.settings.eps = eps;
    session.settings.variable = variable;
    return RunCommand(session, false);
  }
};

}  // namespace zarvex::testing
