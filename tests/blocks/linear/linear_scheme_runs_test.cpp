#include <gtest/gtest.h>

#include <cmath>

#include "core/blocks/transfer_function_block.h"
#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex::testing {
namespace {

// Whole runs of small schemes through the drivers, against exact continuous responses.
class LinearSchemeRunTest : public ::testing::Test {
 protected:
  ScriptedUi ui;
  Session session{ui};
  SchemeBuilder draw{session.scheme};

  // A step source at (2, 2) feeding a chain of blocks placed one after another to the right;
  // returns the last block.
  Block& Chain(std::initializer_list<std::uint8_t> codes) {
    draw.Put(2, 2, 33);
    int x = 5;
    for (const std::uint8_t code : codes) {
      draw.Put(x, 3, cell::kArrowRight).Put(x + 1, 2, code);
      x += 4;
    }
    return draw.At(x - 3, 2);
  }

  RunOutcome Run(long double step, long double time, bool variable, long double eps) {
    EXPECT_TRUE(EnterRunMode(session));
    session.settings.step = step;
    session.settings.time = time;
    session.settings.eps = eps;
    session.settings.variable = variable;
    return RunCommand(session, false);
  }
};

// 1 / ((1 + p) p) on a unit step: t - 1 + e^(-t).
long double LagThenIntegrator(long double t) {
  return t - 1.0L + std::exp(-t);
}

TEST_F(LinearSchemeRunTest, ALagIntoAnIntegratorWithAConstantStep) {
  Block& out = Chain({22, 27});
  EXPECT_EQ(Run(0.001L, 2.0L, false, 0.01L).status, RunOutcome::Status::kCompleted);
  EXPECT_NEAR(static_cast<double>(out.output), static_cast<double>(LagThenIntegrator(2.0L)), 1e-3);
}

TEST_F(LinearSchemeRunTest, ALagIntoAnIntegratorWithAVariableStep) {
  Block& out = Chain({22, 27});
  EXPECT_EQ(Run(0.01L, 2.0L, true, 1e-4L).status, RunOutcome::Status::kCompleted);
  EXPECT_NEAR(static_cast<double>(out.output), static_cast<double>(LagThenIntegrator(2.0L)), 1e-4);
}

TEST_F(LinearSchemeRunTest, AnArbitraryLinkWithAVariableStep) {
  // 1 / (1 + 0.6 p + p^2): the underdamped step response with zeta = 0.3.
  Block& out = Chain({28});
  dynamic_cast<TransferFunctionBlock&>(out).SetPolynomials(MakePolynom({1.0L}),
                                                           MakePolynom({1.0L, 0.6L, 1.0L}));
  EXPECT_EQ(Run(0.01L, 3.0L, true, 1e-4L).status, RunOutcome::Status::kCompleted);
  const long double zeta = 0.3L;
  const long double wd = std::sqrt(1.0L - zeta * zeta);
  const long double exact =
      1.0L - std::exp(-zeta * 3.0L) * (std::cos(wd * 3.0L) + zeta / wd * std::sin(wd * 3.0L));
  EXPECT_NEAR(static_cast<double>(out.output), static_cast<double>(exact), 1e-4);
}

}  // namespace
}  // namespace zarvex::testing
