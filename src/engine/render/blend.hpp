// How a drawn picture combines with what is already there.
#pragma once

namespace engine {

enum class BlendMode {
  Alpha,     ///< ordinary transparency
  Additive,  ///< lightens (glows, sparkles)
  Multiply,  ///< darkens (shadows)
  Replace,   ///< writes colour and alpha as they are (erasing a mask with a clear colour)
};

}  // namespace engine
