// The tutorial brick's step rule: each state lets through only the drag it teaches and holds the
// brick at its height until then.
#include <gtest/gtest.h>

#include "tutorial/tutorial_brick.hpp"

namespace {

using engine::Vec2;
using game::TutorialBrick;

constexpr float kSpeed = 0.03f;  // world units per physics step
const Vec2 kLeft{-0.5f, 0}, kRight{0.5f, 0}, kUp{0, 0.5f}, kDown{0, -0.4f}, kNone{0, 0};

struct TutorialStepCase {
  const char* state;
  float y;
  Vec2 drag;
  Vec2 step;
};

TEST(TutorialBrickStep, EachStateLetsThroughOnlyItsOwnDrag) {
  const TutorialStepCase cases[] = {
      // The welcome: no drag counts; sinks to 16 and waits there.
      {"WELCOME", 20, kLeft, {0, -kSpeed}},
      {"WELCOME", 20, kDown, {0, -kSpeed}},
      {"WELCOME", 15.99f, kNone, {0, 0}},
      // Step 2: only a drag to the left moves it; it waits at 14.
      {"SWIPE_LEFT", 14.5f, kLeft, {-0.5f, -kSpeed}},
      {"SWIPE_LEFT", 13.99f, kRight, {0, 0}},
      {"SWIPE_LEFT", 13.99f, kUp, {0, 0}},
      {"SWIPE_LEFT", 13.99f, kDown, {0, 0}},
      {"SWIPE_LEFT", 13.99f, kLeft, {-0.5f, 0}},
      // Step 3: only a drag to the right; it waits at 12.
      {"SWIPE_RIGHT", 12.5f, kLeft, {0, -kSpeed}},
      {"SWIPE_RIGHT", 11.99f, kRight, {0.5f, 0}},
      {"SWIPE_RIGHT", 11.99f, kDown, {0, 0}},
      // Step 4: never sideways; a drag down sets the fall step, else the steady sink.
      {"SWIPE_DOWN", 11, kRight, {0, -kSpeed}},
      {"SWIPE_DOWN", 11, kDown, {0, -0.4f}},
      {"SWIPE_DOWN", 11, kUp, {0, -kSpeed}},
      // Any other state steers like an ordinary brick.
      {"", 11, {0.3f, -0.4f}, {0.3f, -0.4f}},
      {"", 11, kUp, {0, -kSpeed}},
  };
  for (const TutorialStepCase& c : cases) {
    const Vec2 step = TutorialBrick::StepFor(c.state, c.y, c.drag, kSpeed);
    EXPECT_FLOAT_EQ(step.x, c.step.x) << c.state << " at y " << c.y;
    EXPECT_FLOAT_EQ(step.y, c.step.y) << c.state << " at y " << c.y;
  }
}

}  // namespace
