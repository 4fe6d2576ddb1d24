// Draws the particles of the ParticleSystem on the same object: one tinted, rotated quad of the
// system's sprite per live particle.
#pragma once

#include <string>

#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

class ParticleSystem;

class ParticleRenderer : public Renderer {
 public:
  void worldQuad(Vec2 out[4]) const override;
  void draw(RenderContext& context) override;

 private:
  ParticleSystem* system() const;
  Sprite sprite_;
  std::string spritePath_;
};

}  // namespace engine
