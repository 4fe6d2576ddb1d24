// The colours that several scenes share, so that a screen matches the ones beside it.
#pragma once

#include "engine/core/math.hpp"

namespace scenes::palette {

/// The warm paper behind the logos, the credits and the start-up camera (#fff4df).
inline const engine::Color kCream = *engine::Color::fromHex("#fff4df");
/// Dark brown letters on cream (#5b3a29).
inline const engine::Color kCocoa = *engine::Color::fromHex("#5b3a29");
/// Titles and the outline of white interface letters (#3b2a4a).
inline const engine::Color kPlum = *engine::Color::fromHex("#3b2a4a");
/// The dim behind pop-ups (plum at 55 %); as an image it also keeps taps off what lies below.
inline const engine::Color kDim{0.16f, 0.10f, 0.22f, 0.55f};

}  // namespace scenes::palette
