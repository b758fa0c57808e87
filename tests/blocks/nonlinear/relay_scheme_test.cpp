#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/session/session.h"
#include "core/sim/run_command.h"
#include "core/sim/run_mode.h"
#include "core/ui/scripted_ui.h"
#include "tests/sim/scheme_builder.h"

namespace zarvex {
namespace {

using testing::SchemeBuilder;
namespace cell = testing::cell;

constexpr std::uint8_t kHysteresisRelay = 71;
constexpr std::uint8_t kIntegrator = 27;
constexpr std::uint8_t kInverter = 32;

// The triangle a hysteresis relay (+-1, thresholds +-0.5) and an integrator trace in a negative
// feedback loop from 0 with the relay at +1: up to 0.5, down to -0.5, period 2.
long double Triangle(long double t) {
  const long double phase = std::fmod(t + 0.5L, 2.0L);  // 0 at a lower turn
  return phase < 1.0L ? phase - 0.5L : 1.5L - phase;
}

TEST(RelayLoopTest, ASchemeWithARelayInItsLoopSelfOscillates) {
  ScriptedUi ui;
  Session session{ui};
  SchemeBuilder draw{session.scheme};
  // relay (6, 2) -> integrator (10, 2) -> inverter (14, 2) -> down, left and up into the relay.
  draw.Put(6, 2, kHysteresisRelay).Put(9, 3, cell::kArrowRight).Put(10, 2, kIntegrator);
  draw.Put(13, 3, cell::kArrowRight).Put(14, 2, kInverter);
  draw.VLine(15, 5, 6).Put(15, 7, cell::kTopLeft).HLine(5, 14, 7).Put(4, 7, cell::kTopRight);
  draw.VLine(4, 4, 6).Put(4, 3, cell::kBottomRight).Put(5, 3, cell::kArrowRight);
  const Block& integrator = draw.At(10, 2);
  ASSERT_TRUE(EnterRunMode(session));
  constexpr long double kStep = 1.0L / 256;
  session.settings.step = kStep;
  for (const long double time : {0.5L, 1.0L, 1.5L, 2.0L, 2.5L, 3.25L, 4.25L, 5.75L}) {
    session.settings.time = time;
    EXPECT_EQ(RunCommand(session, false).status, RunOutcome::Status::kCompleted);
    EXPECT_NEAR(integrator.output, Triangle(time), 4 * kStep) << "at t = " << time;
  }
}

}  // namespace
}  // namespace zarvex
