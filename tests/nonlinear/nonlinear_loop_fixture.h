#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/blocks/transfer_function_block.h"
#include "core/session/session.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/analysis/analysis_schemes.h"

namespace zarvex::testing {

namespace kind {
inline constexpr std::uint8_t kCorrection = 46;
inline constexpr std::uint8_t kSaturation = 67;
inline constexpr std::uint8_t kDeadZone = 69;
inline constexpr std::uint8_t kDeadZoneRelay = 70;
inline constexpr std::uint8_t kHysteresisRelay = 71;
}  // namespace kind

// A session in the mode "Run" with the loop step -> minus summer -> nonlinear block (block 3 at (7,
// 4)) -> arbitrary link W (block 4 at (11, 4)) -> analysis block, W fed back into the summer: the
// linear part round the nonlinear block is -W. A fresh one per case keeps the cases of a table
// apart.
class LoopScene {
 public:
  ScriptedUi ui;
  Session session{ui};
  AnalysisSchemes draw{session.scheme};

  Block& Nonlinear() { return draw.At(7, 4); }
  TransferFunctionBlock& Link() { return dynamic_cast<TransferFunctionBlock&>(draw.At(11, 4)); }

  LoopScene(std::uint8_t nonlinear, const std::vector<long double>& num,
            const std::vector<long double>& den) {
    draw.LoopThrough({nonlinear, kind::kArbitrary});
    Link().SetPolynomials(MakePolynom(num), MakePolynom(den));
    EXPECT_TRUE(EnterRunMode(session));
  }
  LoopScene(const LoopScene&) = delete;
  LoopScene& operator=(const LoopScene&) = delete;
  ~LoopScene() { LeaveRunMode(session); }

  [[nodiscard]] std::vector<std::string> Errors() const {
    return ui.Texts(ScriptedUi::Message::Kind::kError);
  }
};

}  // namespace zarvex::testing
