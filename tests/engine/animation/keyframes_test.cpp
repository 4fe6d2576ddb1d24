/*
 * Checks the sampling of keyframe tracks and the firing of timed events. A parameterised test
 * reads one float track at different times and with different curves, while separate tests cover
 * bool tracks and events that repeat with a loop.
 */
#include "engine/animation/keyframes.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct SampleCase {
  const char* what;
  Curve curve;
  float time;
  float expected;
};

// One segment from (0 s, 0) to (2 s, 10) followed by a hold at (3 s, 20).
class KeyTrackSample : public ::testing::TestWithParam<SampleCase> {};

// The curve is given to the key at 0 s and shapes only the segment that starts there, up to the
// key at 2 s; the others keep the default.
TEST_P(KeyTrackSample, InterpolatesTheSegment) {
  const SampleCase& c = GetParam();
  KeyTrack<float> track;
  track.add(2, 10).add(0, 0, c.curve).add(3, 20);  // out of order on purpose: add keeps them sorted
  EXPECT_NEAR(track.sample(c.time), c.expected, 1e-5f) << c.what;
}

// Times outside the keys give the nearest key's value. At 1 s the segment is half done: ease in
// gives 0.25 * 10 = 2.5 and ease out 0.75 * 10 = 7.5. At 2.5 s the stepped first key no longer
// matters, so the result is 10 + 0.5 * 10 = 15.
INSTANTIATE_TEST_SUITE_P(Curves, KeyTrackSample,
                         ::testing::Values(SampleCase{"before the first key", Curve::Linear, -1, 0},
                                           SampleCase{"linear quarter", Curve::Linear, 0.5f, 2.5f},
                                           SampleCase{"linear half", Curve::Linear, 1, 5},
                                           SampleCase{"on a key", Curve::Linear, 2, 10},
                                           SampleCase{"next segment keeps its own curve", Curve::Stepped, 2.5f, 15},
                                           SampleCase{"after the last key", Curve::Linear, 9, 20},
                                           SampleCase{"stepped holds", Curve::Stepped, 1.99f, 0},
                                           SampleCase{"ease in is slow first", Curve::EaseIn, 1, 2.5f},
                                           SampleCase{"ease out is fast first", Curve::EaseOut, 1, 7.5f},
                                           SampleCase{"ease in-out is symmetric", Curve::EaseInOut, 1, 5}));

// A bool holds its key's value right up to the next key and changes exactly on it.
TEST(KeyTrack, BoolsNeverBlend) {
  KeyTrack<bool> visible;
  visible.add(0, true).add(1, false);
  EXPECT_TRUE(visible.sample(0.99f));
  EXPECT_FALSE(visible.sample(1));
}

TEST(AnimationEvents, LoopingPassesFireOncePerCycle) {
  const std::vector<AnimationEvent> events{{0, "start"}, {0.5f, "mid"}};
  std::vector<std::string> fired;
  auto record = [&](const AnimationEvent& e) { fired.push_back(e.name); };
  // Starting below zero lets the event at 0 s fire, and adds no earlier cycle.
  forEachEventPassed(events, -1, 0.2f, 1, true, record);    // the start of the first cycle
  // With a 1 s cycle these fall at 0.5, 1.0, 1.5, 2.0 and 2.5 s.
  forEachEventPassed(events, 0.2f, 2.6f, 1, true, record);  // mid, start, mid, start, mid
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "mid", "start", "mid", "start", "mid"}));
}

}  // namespace
