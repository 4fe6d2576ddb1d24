// The frame time of a headless run, for tests that step a world by hand.
#pragma once

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60;  // seconds

}  // namespace testing_support
