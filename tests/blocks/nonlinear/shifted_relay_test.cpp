#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/blocks/nonlinear/shifted_relays.h"
#include "tests/blocks/block_harness.h"
#include "tests/blocks/logic/input_sources.h"

namespace zarvex {
namespace {

using testing::BlockHarness;
using testing::InputSources;

// One relay with its inputs wired as a scheme would: signal and shift sources in a chosen order.
class RelayBench {
 public:
  explicit RelayBench(int code, std::vector<long double> parameters = {}) {
    harness_.Make(code, 0);
    for (std::size_t i = 0; i < parameters.size(); ++i)
      harness_.block().Parameter(i).value = parameters[i];
  }

  // Wires the next input; selector 0 is the signal.
  Block& Add(int selector) { return sources_.Wire(harness_.block(), next_++, selector); }

  void Prepare() { harness_.Prepare(0.01L, 100); }

  // One step; returns the output.
  long double Step() {
    harness_.block().Step(harness_.session);
    return harness_.block().output;
  }

  // The output after one step with the signal x on the first input.
  long double At(long double x) {
    signal().output = x;
    return Step();
  }

  Block& block() { return harness_.block(); }
  BlockHarness& harness() { return harness_; }

 private:
  Block& signal() { return *harness_.block().inputs[0]; }

  BlockHarness harness_;
  InputSources sources_;
  std::size_t next_ = 0;
};

struct CharacteristicCase {
  int code;
  std::vector<long double> parameters;  // empty: the defaults
  long double x;
  long double y;
};

// Memoryless relays: every value from the characteristic as written, at and around the
// thresholds.
const std::vector<CharacteristicCase>& MemorylessCases() {
  static const std::vector<CharacteristicCase> cases = {
      // Ideal relay: b from Bx on, c below it.
      {66, {}, 0.0L, 1.0L},
      {66, {}, -1e-9L, -1.0L},
      {66, {0.5L, 3.0L, -2.0L}, 0.6L, 3.0L},
      {66, {0.5L, 3.0L, -2.0L}, 0.4L, -2.0L},
      // Saturation a = 2, b = 1, c = -2, d = -1: the line 2x inside, the levels outside.
      {67, {2, 1, -2, -1}, 0.5L, 1.0L},
      {67, {2, 1, -2, -1}, -0.25L, -0.5L},
      {67, {2, 1, -2, -1}, 1.0L, 2.0L},
      {67, {2, 1, -2, -1}, -1.0L, -2.0L},
      {67, {2, 1, -2, -1}, 7.0L, 2.0L},
      {67, {2, 1, -2, -1}, -7.0L, -2.0L},
      // Saturation with dead zone, defaults: 0 on [-0.5, 0.5], +-1 beyond +-1, lines between.
      {68, {}, 0.0L, 0.0L},
      {68, {}, 0.5L, 0.0L},
      {68, {}, -0.5L, 0.0L},
      {68, {}, 0.75L, 0.5L},
      {68, {}, -0.75L, -0.5L},
      {68, {}, 1.0L, 1.0L},
      {68, {}, -1.0L, -1.0L},
      {68, {}, 4.0L, 1.0L},
      {68, {}, -4.0L, -1.0L},
      // Dead zone a = 1, b = -1, K = 2.
      {69, {1, -1, 2}, 0.5L, 0.0L},
      {69, {1, -1, 2}, 1.0L, 0.0L},
      {69, {1, -1, 2}, 3.0L, 4.0L},
      {69, {1, -1, 2}, -2.0L, -2.0L},
      // Relay with dead zone, defaults.
      {70, {}, 0.99L, 0.0L},
      {70, {}, 1.0L, 1.0L},
      {70, {}, -1.0L, -1.0L},
      {70, {}, -0.2L, 0.0L},
  };
  return cases;
}

TEST(ShiftedRelayTest, MemorylessCharacteristics) {
  for (const CharacteristicCase& c : MemorylessCases()) {
    RelayBench bench(c.code, c.parameters);
    bench.Add(0);
    bench.Prepare();
    EXPECT_NEAR(bench.At(c.x), c.y, 1e-12L) << "code " << c.code << " at x = " << c.x;
  }
}

TEST(ShiftedRelayTest, SaturationIsContinuousAtItsThresholds) {
  RelayBench bench(67, {2, 1, -2, -1});
  bench.Add(0);
  bench.Prepare();
  for (const long double threshold : {1.0L, -1.0L}) {
    const long double at = bench.At(threshold);
    for (const long double h : {1e-3L, 1e-6L}) {
      EXPECT_NEAR(bench.At(threshold - h), at, 2.0L * h * 1.0001L);
      EXPECT_NEAR(bench.At(threshold + h), at, 2.0L * h * 1.0001L);
    }
  }
}

TEST(ShiftedRelayTest, SaturationWithDeadZoneRisesLinearlyOnBothSides) {
  RelayBench bench(68);
  bench.Add(0);
  bench.Prepare();
  // Slope 1 / (1 - 0.5) = 2 on both sides: equal increments give equal rises.
  for (const long double x : {0.55L, 0.6L, 0.7L, 0.9L}) {
    EXPECT_NEAR(bench.At(x), 2.0L * (x - 0.5L), 1e-12L);
    EXPECT_NEAR(bench.At(-x), -2.0L * (x - 0.5L), 1e-12L);
  }
}

TEST(ShiftedRelayTest, HysteresisRelayStartsAtNuAndHoldsBetweenItsThresholds) {
  RelayBench bench(71);
  bench.Add(0);
  bench.Prepare();
  EXPECT_EQ(bench.block().output, 1.0L);  // Nu
  // Defaults: +1 from 0.5 on, -1 from -0.5 down, the previous level between.
  const std::vector<std::pair<long double, long double>> walk = {
      {0.0L, 1.0L}, {-0.49L, 1.0L}, {-0.5L, -1.0L}, {0.0L, -1.0L},  {0.49L, -1.0L},
      {0.5L, 1.0L}, {0.2L, 1.0L},   {-0.3L, 1.0L},  {-2.0L, -1.0L}, {0.3L, -1.0L},
  };
  for (const auto& [x, y] : walk)
    EXPECT_EQ(bench.At(x), y) << "x = " << x;

  RelayBench fromMinus(71, {1, 0.5L, -1, -0.5L, -1});
  fromMinus.Add(0);
  fromMinus.Prepare();
  EXPECT_EQ(fromMinus.At(0.0L), -1.0L);
}

TEST(ShiftedRelayTest, HysteresisWithDeadZoneSwitchesOnAtCAndOffBelowB) {
  RelayBench bench(72);
  bench.Add(0);
  bench.Prepare();
  // a = 1, b = 0.3, c = 0.5, d = -1, e = -0.5, f = -0.3.
  const std::vector<std::pair<long double, long double>> walk = {
      {0.0L, 0.0L},   {0.4L, 0.0L},   {0.5L, 1.0L},  {0.4L, 1.0L},   {0.3L, 1.0L},
      {0.29L, 0.0L},  {0.4L, 0.0L},   {-0.4L, 0.0L}, {-0.5L, -1.0L}, {-0.4L, -1.0L},
      {-0.3L, -1.0L}, {-0.29L, 0.0L}, {0.6L, 1.0L},  {-0.6L, -1.0L},
  };
  for (const auto& [x, y] : walk)
    EXPECT_EQ(bench.At(x), y) << "x = " << x;
}

TEST(ShiftedRelayTest, SelectorOneShiftsThresholdsAndSelectorTwoTheOutput) {
  // Ideal relay, shifts wired before the signal.
  RelayBench bench(66);
  Block& x0 = bench.Add(1);
  Block& y0 = bench.Add(2);
  Block& x = bench.Add(0);
  bench.Prepare();
  x0.output = 2.0L;
  y0.output = 0.5L;
  x.output = 1.0L;
  EXPECT_EQ(bench.Step(), -1.0L + 0.5L);  // 1 < 0 + 2
  x.output = 2.0L;
  EXPECT_EQ(bench.Step(), 1.0L + 0.5L);

  // Dead zone: the edges move with X0, the outer branches carry no Y0, the middle is Y0.
  RelayBench dead(69, {1, -1, 1});
  Block& shiftX = dead.Add(1);
  Block& shiftY = dead.Add(2);
  Block& signal = dead.Add(0);
  dead.Prepare();
  shiftX.output = 1.0L;
  shiftY.output = 3.0L;
  signal.output = 2.5L;
  EXPECT_EQ(dead.Step(), 0.5L);
  signal.output = 1.5L;
  EXPECT_EQ(dead.Step(), 3.0L);
  signal.output = -0.5L;
  EXPECT_EQ(dead.Step(), -0.5L);
}

TEST(ShiftedRelayTest, ShiftWiredAfterTheSignalActsOnlyOnLaterSignals) {
  RelayBench bench(66);
  Block& x = bench.Add(0);
  Block& x0 = bench.Add(1);
  bench.Prepare();
  x.output = 1.0L;
  x0.output = 2.0L;
  // The shift is met after the signal and is cleared at the start of every step.
  EXPECT_EQ(bench.Step(), 1.0L);
  EXPECT_EQ(bench.Step(), 1.0L);

  // A second signal input after the shift is put through the shifted characteristic.
  RelayBench twice(66);
  Block& first = twice.Add(0);
  Block& shift = twice.Add(1);
  Block& second = twice.Add(0);
  twice.Prepare();
  first.output = 1.0L;
  shift.output = 2.0L;
  second.output = 1.0L;
  EXPECT_EQ(twice.Step(), -1.0L);
}

TEST(ShiftedRelayTest, SelectorsThreeToSixAreIgnored) {
  for (int selector = 3; selector <= 6; ++selector) {
    RelayBench bench(70);
    Block& other = bench.Add(selector);
    Block& x = bench.Add(0);
    bench.Prepare();
    other.output = 10.0L;
    x.output = 0.5L;
    EXPECT_EQ(bench.Step(), 0.0L) << "selector " << selector;
  }
}

TEST(ShiftedRelayTest, WithoutASignalTheOutputStays) {
  RelayBench bench(67);
  Block& x0 = bench.Add(1);
  bench.Prepare();
  x0.output = 5.0L;
  EXPECT_EQ(bench.Step(), 0.0L);
}

TEST(ShiftedRelayTest, HysteresisRelayDialogShowsNuSpaced) {
  BlockHarness h;
  Block& block = h.Make(71);
  h.ui.QueueDialog({{2, 0.25L, -2, -0.25L, -1}, {}});
  block.EditParameters(h.session);
  ASSERT_EQ(h.ui.Dialogs().size(), 1U);
  const ParameterRequest& shown = h.ui.Dialogs()[0];
  ASSERT_EQ(shown.count, 5);
  const std::vector<std::string> labels = {"a", "b", "c", "d", "N u"};
  for (int k = 1; k <= shown.count; ++k)
    EXPECT_EQ(shown.Row(k).name, labels[static_cast<std::size_t>(k) - 1]);
  EXPECT_EQ(block.Parameter(1).value, 0.25L);
  EXPECT_EQ(block.Parameter(4).value, -1.0L);
}

TEST(ShiftedRelayTest, OtherRelaysAskTheirParametersByName) {
  BlockHarness h;
  Block& block = h.Make(68);
  block.EditParameters(h.session);
  ASSERT_EQ(h.ui.Dialogs().size(), 1U);
  const ParameterRequest& shown = h.ui.Dialogs()[0];
  ASSERT_EQ(shown.count, 6);
  EXPECT_EQ(shown.Row(1).name, "a");
  EXPECT_EQ(shown.Row(6).name, "f");
}

}  // namespace
}  // namespace zarvex
