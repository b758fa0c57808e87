#include "core/nonlinear/popov_criterion.h"

#include <cmath>
#include <complex>

#include "tests/nonlinear/nonlinear_loop_fixture.h"

namespace zarvex {
namespace {

namespace kind = testing::kind;
using testing::LoopScene;

// Third-order lags reach the negative real axis at -1/K_Hurwitz, and their Popov line is the
// tangent there: (s + 1)^3 crosses at w = sqrt 3 with W = -1/8, (s + 1)(s + 2)(s + 3) at
// w = sqrt 11 with W = -1/60.
TEST(PopovCriterion, ThirdOrderLagsGiveTheirHurwitzGain) {
  struct Case {
    std::vector<long double> den;
    long double k;
  };
  const Case cases[] = {{{1.0L, 3.0L, 3.0L, 1.0L}, 8.0L}, {{6.0L, 11.0L, 6.0L, 1.0L}, 60.0L}};
  for (const Case& c : cases) {
    const PopovResult r = PopovKkrit(MakePolynom({1.0L}), MakePolynom(c.den));
    ASSERT_EQ(r.status, PopovResult::Status::kFound);
    EXPECT_NEAR(r.k / c.k, 1.0L, 0.01L) << c.k;
  }
}

// With an integrator, 1 / (s (s + 1)^2) starts at (-2, -1) for w -> 0, bulges left below the
// axis and crosses it at w = 1 with U = -1/2 (Hurwitz: K < 2). The Popov line found must leave
// every hodograph point on its right.
TEST(PopovCriterion, TheLineNeverLiesRightOfAHodographPoint) {
  const PopovResult r = PopovKkrit(MakePolynom({1.0L}), MakePolynom({0.0L, 1.0L, 2.0L, 1.0L}));
  ASSERT_EQ(r.status, PopovResult::Status::kFound);
  const long double s = std::sin(r.line.theta);
  const long double c = std::cos(r.line.theta);
  for (int i = 1; i <= 2000; ++i) {
    const long double w = 0.01L * i;
    const std::complex<long double> jw(0.0L, w);
    const std::complex<long double> W = 1.0L / (jw * (jw + 1.0L) * (jw + 1.0L));
    const long double side = (W.real() - r.line.x) * s - w * W.imag() * c;
    EXPECT_GT(side, -1e-3L) << w;
  }
  EXPECT_NEAR(r.k / 2.0L, 1.0L, 0.01L);
}

TEST(PopovCriterion, TheCommandShowsKkritOrSaysWhyNot) {
  struct Case {
    std::uint8_t nonlinear;
    std::vector<long double> den;
    std::string text;
  };
  const Case cases[] = {
      {kind::kSaturation, {1.0L, 3.0L, 3.0L, 1.0L}, "Kkrit = "},
      {kind::kIdealRelay, {1.0L, 3.0L, 3.0L, 1.0L}, std::string(kWhereIsNonlinearText)},
      {kind::kDeadZone, {1.0L, 2.0L, 1.0L}, std::string(kOnlyAboveSecondOrderText)},
  };
  for (const Case& c : cases) {
    LoopScene scene(c.nonlinear, {1.0L}, c.den);
    PopovCriterion(scene.session);
    const std::vector<std::string> errors = scene.Errors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(errors[0].substr(0, c.text.size()), c.text);
  }
}

TEST(PopovCriterion, TheMessageCarriesKkritInTheTwelveWideForm) {
  LoopScene scene(kind::kSaturation, {1.0L}, {1.0L, 3.0L, 3.0L, 1.0L});
  PopovCriterion(scene.session);
  ASSERT_EQ(scene.Errors().size(), 1U);
  const std::string text = scene.Errors()[0];
  EXPECT_EQ(text.size(), std::string("Kkrit = ").size() + 12);
  EXPECT_NEAR(std::stod(text.substr(8)), 8.0, 0.08);
}

TEST(LowestChordCrossing, TakesTheLowestNegativeCrossingOfOppositePoints) {
  const std::vector<PopovPoint> points = {
      {1.0L, -1.0L, -1.0L}, {2.0L, -1.0L, 1.0L}, {3.0L, -3.0L, 1.0L}, {4.0L, 2.0L, 1.0L}};
  const std::vector<long double> angles(points.size(), 1.0L);
  const std::optional<PopovLine> line = LowestChordCrossing(points, angles);
  ASSERT_TRUE(line);
  // (-1, -1) to (-3, 1) crosses at -2.
  EXPECT_NEAR(line->x, -2.0L, 1e-12L);
  EXPECT_FALSE(LowestChordCrossing({{1.0L, 1.0L, -1.0L}, {2.0L, 2.0L, 1.0L}}, {1.0L, 1.0L}));
}

}  // namespace
}  // namespace zarvex
