// How a piece of text looks: what shapes its picture (text, size, spacing, wrapping, outline).
#pragma once

#include <string>

#include "engine/core/math.hpp"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string text;   ///< UTF-8; '\n' breaks lines
  int fontSize = 32;  ///< pixels
  TextAlign alignment = TextAlign::Center;
  TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
  float letterSpacing = 0;           ///< pixels added between characters
  bool letterSpacingEnabled = true;  ///< the spacing effect can be switched off and on
  float maxWidth = 0;                ///< pixels; longer lines wrap at spaces (0: no wrapping)
  float outlineWidth = 0;            ///< pixels; 0: no outline
  Color outlineColor = Color::black();
  float lineSpacing = 1;  ///< multiplies the font's line height

  float effectiveSpacing() const { return letterSpacingEnabled ? letterSpacing : 0; }
};

}  // namespace engine
