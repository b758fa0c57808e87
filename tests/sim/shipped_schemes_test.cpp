// The test schemes shipped for the help pop-up, run as regression fixtures: each row names a
// scheme, the block whose output is read, the model time of the reading and the value it must
// show there. The values are worked out from the scheme's own description (analytic responses
// of the linear links, the characteristics of the nonlinear and logic kinds by hand), not taken
// from a run. Every run uses the step 0.01 and ends with a step at exactly the time of the row.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/config/test_schemes.h"
#include "core/scheme/scheme_file.h"
#include "tests/sim/run_fixture.h"

namespace zarvex {
namespace {

constexpr long double kStep = 0.01L;

struct Reading {
  const char* file;
  int code;          // the one block of this kind in the scheme
  double time;       // model time of the reading
  double expected;   // what the block's output must be then
  double tolerance;  // the constant step's lag and discretisation, or rounding alone
  const char* why;
};

// How a failing row is named in the test's report.
void PrintTo(const Reading& r, std::ostream* os) {
  *os << r.file << ", block " << r.code << " at t = " << r.time;
}

std::filesystem::path ShippedFolder() {
#ifdef ZARVEX_TEST_SCHEMES_FOLDER
  return ZARVEX_TEST_SCHEMES_FOLDER;
#else
  return {};
#endif
}

// The unit-step response of 1 / (p^2 + p + 1).
double Oscillatory(double t) {
  const double wd = std::sqrt(3.0) / 2.0;
  return 1.0 - std::exp(-t / 2.0) * (std::cos(wd * t) + std::sin(wd * t) / std::sqrt(3.0));
}

const std::vector<Reading>& Readings() {
  const double e1 = std::exp(-1.0);
  static const std::vector<Reading> rows = {
      // Linear links driven by a unit step or by sin t.
      {"aperiodic.sht", 22, 1.0, 1.0 - e1, 0.005, "1 / (1 + p): 1 - e^-t"},
      {"der_real.sht", 23, 1.0, e1, 0.005, "p / (1 + p): e^-t"},
      {"el_1_1_3(1_4_1,1_4_2).sht", 24, 2.0, 1.0 + std::exp(-2.0), 0.005,
       "(1 + 2p) / (1 + p): 1 + e^-t"},
      {"el_1_1_3(1_4_1,1_4_2).sht", 31, 0.5, 0.0, 1e-12, "delay 1: nothing yet"},
      {"el_1_1_3(1_4_1,1_4_2).sht", 31, 2.0, 1.0, 1e-12, "delay 1: the step"},
      {"el_1_1_3(1_4_1,1_4_2).sht", 32, 1.0, -1.0, 1e-12, "inverter"},
      {"el_1_2_1(1_2_3,1_3_2).sht", 25, 2.0, 1.0 - std::cos(2.0) + std::sin(2.0), 0.02,
       "(1 + p) / p of sin t: 1 - cos t + sin t"},
      {"el_1_2_1(1_2_3,1_3_2).sht", 27, 2.0, 1.0 - std::cos(2.0), 0.02, "1 / p of sin t"},
      {"el_1_2_1(1_2_3,1_3_2).sht", 29, 2.0, std::cos(2.0), 0.01, "p of sin t: cos t"},
      {"el_1_2_2.sht", 26, 3.63, Oscillatory(3.63), 0.01, "first overshoot 1 + e^(-pi/sqrt 3)"},
      {"el_1_2_2.sht", 26, 8.0, Oscillatory(8.0), 0.01, "1 / (p^2 + p + 1)"},
      {"el_1_3_1.sht", 28, 0.5, 1.0 - std::exp(-0.5) * 1.75, 0.01,
       "(1 - p) / (p + 1)^3: 1 - e^-t (1 + t + t^2), first below 0"},
      {"el_1_3_1.sht", 28, 4.0, 1.0 - std::exp(-4.0) * 21.0, 0.02, "(1 - p) / (p + 1)^3"},
      {"amplific.sht", 30, 1.0, 2.0 * std::sin(1.0), 1e-9, "2 sin t"},
      // A PI loop around 1 / (p^2 + p + 1): (1 + p) / (p^3 + p^2 + 2p + 1), stable, type 1;
      // its slowest mode e^(-0.215 t) is below 0.002 at t = 30.
      {"optim.sht", 26, 30.0, 1.0, 0.01, "closed PI loop settles at the set point"},
      // Static nonlinear characteristics of x = 2 sin t, sin t or 3 sin t.
      {"Nelin.sht", 38, 4.0, 2.0 * std::fabs(std::sin(4.0)), 1e-9, "|x|"},
      {"Nelin.sht", 68, 0.4, (2.0 * std::sin(0.4) - 0.5) / 0.5, 1e-9,
       "saturation with dead zone, on its slope"},
      {"Nelin.sht", 68, 1.0, 1.0, 1e-12, "saturation with dead zone, saturated"},
      {"Nelin.sht", 69, 1.0, 2.0 * std::sin(1.0) - 1.0, 1e-9, "dead zone: x - 1"},
      {"Nelin.sht", 69, 0.3, 0.0, 1e-12, "dead zone: inside"},
      {"Nelin.sht", 65, 1.0, 1.0 / 1.5, 0.01, "1 / (0.5 + t)"},
      {"ImpZp.sht", 39, 1.0, std::sin(1.0), 1e-9, "impulse element samples at t = T"},
      {"ImpZp.sht", 39, 1.5, 0.0, 1e-12, "impulse element between samples"},
      {"ImpZp.sht", 39, 2.0, std::sin(2.0), 1e-9, "impulse element samples at t = 2T"},
      {"Luft.sht", 45, 1.57, 2.0 * std::sin(1.57) - 1.0, 1e-6, "backlash rising: k (x - a)"},
      {"Luft.sht", 45, 2.5, 1.0, 1e-5, "backlash holds after the peak"},
      {"Luft.sht", 45, 4.71, 2.0 * std::sin(4.71) + 1.0, 1e-6, "backlash falling: k (x + a)"},
      {"Rele1.sht", 66, 4.0, -1.0, 1e-12, "ideal relay of sin 4 < 0"},
      {"OgrRzn.sht", 67, 0.25, 2.0 * std::sin(0.25), 1e-9, "saturation, on its slope"},
      {"OgrRzn.sht", 70, 0.25, 0.0, 1e-12, "relay with dead zone, inside"},
      {"OgrRzn.sht", 70, 1.0, 1.0, 1e-12, "relay with dead zone, on"},
      {"Rl_Gs.sht", 71, 3.3, 1.0, 1e-12, "hysteresis keeps +1 while x > -0.5"},
      {"Rl_Gs.sht", 71, 3.8, -1.0, 1e-12, "hysteresis switches below -0.5"},
      {"Rl_Gs.sht", 71, 6.5, -1.0, 1e-12, "hysteresis keeps -1 while x < 0.5"},
      {"Rele3.sht", 72, 2.7, 1.0, 1e-12, "hysteresis and dead zone keep +1"},
      {"Rele3.sht", 72, 2.9, 0.0, 1e-12, "hysteresis and dead zone, inside the zone"},
      {"Rele3.sht", 72, 4.0, -1.0, 1e-12, "hysteresis and dead zone, -1"},
      {"stepennaia.sht", 75, 1.0, std::pow(2.0, 2.0 * std::sin(1.0)), 1e-8, "2^x"},
      {"cuantovateli.sht", 76, 1.0, 1.0, 1e-12, "sampled at 0.5: 1.41 quantised to 1"},
      {"cuantovateli.sht", 76, 2.0, 2.0, 1e-12, "sampled at 1.5: 2.99 quantised to 2"},
      {"el_4_3_3(4_4_1).sht", 123, 5.0, 1.0, 1e-5, "maximum of sin t so far"},
      {"el_4_3_3(4_4_1).sht", 124, 5.0, -1.0, 1e-5, "minimum of sin t so far"},
      {"Parab3.sht", 79, 3.0, -4.0, 1e-6, "t^2 - 6t + 5"},
      {"SnCn.sht", 85, 1.0, std::sin(1.0), 1e-9, "sin t"},
      {"SnCn.sht", 86, 1.0, std::cos(1.0), 1e-9, "cos t"},
      {"Tg.sht", 87, 1.0, std::tan(1.4 * std::sin(1.0)), 1e-8, "tan (1.4 sin t)"},
      {"Tg.sht", 88, 1.0, std::atan(1.4 * std::sin(1.0)), 1e-9, "arctan (1.4 sin t)"},
      {"Lexp.sht", 89, 1.0, std::exp(2.0 * std::sin(1.0)), 1e-8, "e^x"},
      {"Lexp.sht", 90, 1.0, 2.0 * std::sin(1.0), 1e-9, "ln e^x"},
      {"MxMn.sht", 100, 2.0, std::sin(2.0), 1e-6, "max (sin t, cos t, 0.1 t)"},
      {"MxMn.sht", 101, 2.0, std::cos(2.0), 1e-6, "min (sin t, cos t, 0.1 t)"},
      // Controlled integrators on pulses 1 s on, 1 s off; Memory 0 clears a held integral.
      {"Integ10.sht", 50, 2.5, 0.5, 0.03, "50 integrates while the control is 1"},
      {"Integ10.sht", 50, 1.5, 0.0, 1e-12, "50 held and cleared"},
      {"Integ10.sht", 51, 1.5, 0.5, 0.03, "51 integrates while the control is 0"},
      {"Integ10.sht", 51, 0.5, 0.0, 1e-12, "51 held and cleared"},
      // Square wave +-1 of half period 1 into 1 / (1 + p): 1 - e^-1 at t = 1, then falling as
      // -1 + (2 - e^-1) e^-(t - 1). The constant step flips one step early.
      {"comutator.sht", 81, 1.5, -1.0, 1e-12, "commutator after its first flip"},
      {"comutator.sht", 22, 1.95, -1.0 + (2.0 - e1) * std::exp(-0.95), 0.02,
       "lag of the square wave"},
      // y = sin t * integral of the pulses (0.5 per second): 1.5 at t = 2.75.
      {"ASME2.sht", 83, 2.75, std::sin(2.75) * 1.5, 0.02, "typical structure 2"},
      // Comparator of sin t against sawtooth 3 (rising 0..1, falling, then a zero period).
      {"Compar.sht", 84, 0.5, -1.0, 1e-12, "saw 0.5 above sin 0.5"},
      {"Compar.sht", 84, 1.5, 1.0, 1e-12, "saw 0.5 below sin 1.5"},
      {"Compar.sht", 84, 3.5, -1.0, 1e-12, "saw 0 above sin 3.5"},
      // Relay contacts operated while sin t > 0.5.
      {"acp.sht", 52, 0.3, std::sin(0.3), 1e-9, "normally closed passes"},
      {"acp.sht", 52, 1.0, 0.0, 1e-12, "normally closed operated"},
      {"acp.sht", 53, 1.0, std::sin(1.0), 1e-9, "normally open operated"},
      {"acp.sht", 53, 0.3, 0.0, 1e-12, "normally open at rest"},
      // The multiplexer at addresses 3, 2, 1, 0 (A0 period 2, A1 period 4, both on half).
      {"Selector.sht", 136, 0.8, 0.8, 1e-6, "address 3: sawtooth t"},
      {"Selector.sht", 136, 1.5, 0.3, 1e-6, "address 2: 0.2 t"},
      {"Selector.sht", 136, 2.5, std::sin(2.5), 1e-9, "address 1: sin t"},
      {"Selector.sht", 136, 3.5, 0.5, 1e-12, "address 0: 0.5"},
      // Logic on pulse trains x1 (period 1), x2 (period 2), x3 (period 4), each on half.
      {"Ynorx.sht", 91, 0.75, 1.0, 1e-12, "NOT 0"},
      {"Ynorx.sht", 95, 0.25, 0.0, 1e-12, "NOR 1 1"},
      {"Ynorx.sht", 95, 1.75, 1.0, 1e-12, "NOR 0 0"},
      {"YandX.sht", 92, 0.25, 1.0, 1e-12, "AND 1 1 1"},
      {"YandX.sht", 92, 0.75, 0.0, 1e-12, "AND 0 1 1"},
      {"Yorx.sht", 93, 2.25, 1.0, 1e-12, "OR 1 1 0"},
      {"Yorx.sht", 93, 3.75, 0.0, 1e-12, "OR 0 0 0"},
      {"ine.sht", 94, 0.25, 0.0, 1e-12, "NAND 1 1 1"},
      {"ine.sht", 94, 3.75, 1.0, 1e-12, "NAND 0 0 0"},
      {"Xor.sht", 96, 0.25, 0.0, 1e-12, "sum 2 gives 0"},
      {"Xor.sht", 96, 0.75, 1.0, 1e-12, "sum 1 gives 1"},
      // Commutators I and II choose sin t or 0.5 by their control.
      {"Comutator1.sht", 125, 0.5, 0.5, 1e-12, "control -1: selector 2"},
      {"Comutator1.sht", 125, 1.5, std::sin(1.5), 1e-9, "control 1: selector 1"},
      {"Comutator2.sht", 126, 0.5, 0.5, 1e-12, "control 1: selector 2"},
      {"Comutator2.sht", 126, 1.5, std::sin(1.5), 1e-9, "control 0: selector 1"},
      // Triggers.
      {"RS_trig.sht", 127, 0.5, 0.0, 1e-12, "RS before S"},
      {"RS_trig.sht", 127, 2.0, 1.0, 1e-12, "RS set at t = 1"},
      {"RS_trig.sht", 127, 5.0, 0.0, 1e-12, "RS reset at t = 4"},
      {"T_trigTest.sht", 129, 0.5, 1.0, 1e-12, "T toggles on each rise"},
      {"T_trigTest.sht", 129, 1.5, 0.0, 1e-12, "T toggles on each rise"},
      {"T_trigTest.sht", 129, 2.5, 1.0, 1e-12, "T toggles on each rise"},
      {"D_trigTest.sht", 132, 1.5, 1.0, 1e-12, "D level: latched 1 at C = 1 from t = 1"},
      {"D_trigTest.sht", 132, 2.5, 0.0, 1e-12, "D level: latched 0 at t = 2"},
      {"D_trigTest.sht", 132, 4.1, 1.0, 1e-12, "D level follows D while C = 1"},
      {"D_TTrig.sht", 135, 1.0, 1.0, 1e-12, "D edge: 1 taken at the fall at 0.3"},
      {"D_TTrig.sht", 135, 2.5, 0.0, 1e-12, "D edge: 0 taken at the fall at 2.3"},
      {"D_TTrig.sht", 135, 4.1, 0.0, 1e-12, "D edge: still the value of the fall at 3.3"},
      {"RCStr.sht", 133, 1.0, 0.0, 1e-12, "RS edge before S"},
      {"RCStr.sht", 133, 3.0, 1.0, 1e-12, "RS edge: set at the fall after S"},
      {"RCStr.sht", 133, 7.0, 0.0, 1e-12, "RS edge: reset at the fall after R"},
      // Extremum search, x = -3 + integral of the relay's sign, J = -x^2 fed back one step
      // late. The relay's first look (J = -8.94 against 0) reverses it at once; J then falls
      // by d = 1 from -8.94 at x = -3.16 (t = 0.17), so x rises through 0 at t = 3.33, is
      // reversed at 1 and at -1 (t = 4.33, 6.33) and passes 0 again at t = 7.33, where J is 0
      // but for a few steps of the comparisons' timing.
      {"Signum.sht", 43, 7.35, 0.0, 0.01, "J back at its maximum 0"},
  };
  return rows;
}

std::string CaseName(const ::testing::TestParamInfo<Reading>& info) {
  return testing::SchemeStem(info.param.file) + "_block" + std::to_string(info.param.code) + "_at" +
         std::to_string(static_cast<long long>(std::lround(info.param.time * 100)));
}

class ShippedSchemeTest : public testing::RunFixture,
                          public ::testing::WithParamInterface<Reading> {
 protected:
  void SetUp() override {
    if (ShippedFolder().empty()) GTEST_SKIP() << "the test schemes are not built without Qt";
  }

  // Reads the shipped scheme into the session; false with a failure when it cannot.
  bool Load(const std::string& file) {
    const std::filesystem::path path = ShippedFolder() / file;
    if (!std::filesystem::is_regular_file(path)) {
      ADD_FAILURE() << path << " is missing";
      return false;
    }
    ReadScheme(session.scheme, path);
    return true;
  }
};

TEST_P(ShippedSchemeTest, ShowsTheWorkedOutValue) {
  const Reading& r = GetParam();
  ASSERT_TRUE(Load(r.file));
  std::vector<Block*> found;
  for (const auto& b : session.scheme.Blocks()) {
    if (b->TypeCode() == r.code) found.push_back(b.get());
  }
  ASSERT_EQ(found.size(), 1U) << r.file << " should hold one block of kind " << r.code;
  const long double time = static_cast<long double>(r.time);
  const RunOutcome outcome = Run(kStep, time + kStep);
  ASSERT_EQ(outcome.status, RunOutcome::Status::kCompleted) << r.file << ": " << outcome.message;
  ASSERT_NEAR(static_cast<double>(outcome.reached), r.time, 1e-9) << r.file;
  EXPECT_NEAR(found[0]->output.Value(), r.expected, r.tolerance)
      << r.file << ", block " << r.code << " at t = " << r.time << " (" << r.why << ")";
}

INSTANTIATE_TEST_SUITE_P(Readings, ShippedSchemeTest, ::testing::ValuesIn(Readings()), CaseName);

// Every file the help pop-up offers is there and runs to its end, including those whose blocks
// have no reading above (the controlled delay of ImpZp.sht, the regime block of el_4_3_3).
class ShippedSchemeRunsTest : public testing::RunFixture {};

TEST_F(ShippedSchemeRunsTest, EveryOfferedSchemeRunsToItsEnd) {
  if (ShippedFolder().empty()) GTEST_SKIP() << "the test schemes are not built without Qt";
  std::set<std::string> files;
  for (int type = 0; type <= 255; ++type) {
    const std::string file(TestSchemeFile(type));
    if (file.find(".sht") != std::string::npos) files.insert(file);
  }
  EXPECT_EQ(files.size(), 42U);
  std::set<std::string> read;
  for (const Reading& r : Readings())
    read.insert(r.file);
  for (const std::string& file : files) {
    EXPECT_TRUE(read.contains(file)) << file << " has no worked-out reading";
    session.scheme.ClearScheme();
    const std::filesystem::path path = ShippedFolder() / file;
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    ReadScheme(session.scheme, path);
    EXPECT_EQ(Run(kStep, 10.0L).status, RunOutcome::Status::kCompleted) << file;
    LeaveRunMode(session);
    session.scheme.mode = SchemeMode::kEdit;
  }
}

}  // namespace
}  // namespace zarvex
