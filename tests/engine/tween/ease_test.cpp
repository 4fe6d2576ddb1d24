/*
 * Checks the easing curves as plain functions from progress to value: at their ends, at known
 * points between, and by the names used in data. The end and name tests walk allEases(), so a
 * curve added to that list is covered without a change here, whereas the tables of known values
 * and in-out curves have to be extended by hand. Punch is the one curve that ends at 0 instead of
 * 1, and it has tests of its own together with punchWave.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : allEases()) {
    SCOPED_TRACE(std::string(easeName(e)));
    EXPECT_NEAR(evaluateEase(e, 0), 0, 1e-6f);
    // Punch comes back to where it began, so its end value is 0.
    EXPECT_NEAR(evaluateEase(e, 1), e == Ease::Punch ? 0 : 1, 1e-5f);
    // Progress outside 0..1 is held at the ends.
    EXPECT_FLOAT_EQ(evaluateEase(e, -0.5f), evaluateEase(e, 0));
    EXPECT_FLOAT_EQ(evaluateEase(e, 1.5f), evaluateEase(e, 1));
  }
}

struct Midpoint {
  Ease ease;
  float t;
  float expected;
};

// The in-out curves are sampled at a quarter, since at half they all give 0.5: InOutQuad is 2 *
// 0.25 * 0.25 = 0.125. Values below 0 or above 1 are meant, as the back, elastic and spring curves
// overshoot.
TEST(EaseTest, KnownValuesInBetween) {
  const Midpoint cases[] = {
      {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::Spring, 0.5f, 1.0510158f},
  };
  for (const Midpoint& c : cases) {
    SCOPED_TRACE(std::string(easeName(c.ease)));
    EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

// The two halves mirror each other around this point, so it holds even for the curves that
// overshoot.
TEST(EaseTest, InOutCurvesPassTheMiddleAtHalfTime) {
  for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
    SCOPED_TRACE(std::string(easeName(e)));
    EXPECT_NEAR(evaluateEase(e, 0.5f), 0.5f, 1e-5f);
  }
}

TEST(EaseTest, PunchKicksOutThenSwingsBackSmaller) {
  float peak = 0, trough = 0;
  // The peak and trough are looked for in steps of 0.01, so the test does not depend on where
  // exactly they lie.
  for (int i = 0; i <= 100; ++i) {
    const float v = evaluateEase(Ease::Punch, float(i) / 100);
    peak = std::max(peak, v);
    trough = std::min(trough, v);
  }
  EXPECT_NEAR(peak, 1, 0.05f);
  EXPECT_LT(trough, 0);
  EXPECT_GT(trough, -0.5f);
}

TEST(EaseTest, PunchWaveSettlesAndElasticityScalesTheSwingBack) {
  EXPECT_EQ(punchWave(0, 2, 1), 0);
  EXPECT_EQ(punchWave(1, 2, 1), 0);
  // With a third argument of 0 there is no swing to the other side: the wave never goes below 0 at
  // any of the 51 samples.
  for (int i = 0; i <= 50; ++i) EXPECT_GE(punchWave(float(i) / 50, 3, 0), 0);
  // This point lies in a swing back, where an elasticity of 0.5 gives half the value that 1 gives.
  EXPECT_NEAR(punchWave(0.375f, 2, 0.5f), 0.5f * punchWave(0.375f, 2, 1), 1e-6f);
}

// Case does not matter and a leading "ease" is optional. An unknown or empty name gives no value
// rather than a default curve, so the caller has to decide.
TEST(EaseTest, NamesFromDataRoundTrip) {
  for (Ease e : allEases()) EXPECT_EQ(easeFromName(easeName(e)), e);
  EXPECT_EQ(easeFromName("easeOutQuad"), Ease::OutQuad);
  EXPECT_EQ(easeFromName("inoutback"), Ease::InOutBack);
  EXPECT_EQ(easeFromName("Wobbly"), std::nullopt);
  EXPECT_EQ(easeFromName(""), std::nullopt);
}

}  // namespace
