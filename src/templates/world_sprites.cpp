/*
 * Creates a child object, places it in its parent's space and gives it a sprite renderer, returned
 * so the caller can adjust it further.
 */
#include "templates/world_sprites.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"

namespace scenes {

engine::SpriteRenderer& spriteObject(engine::World& world, engine::GameObject& parent, const std::string& name,
                                     const std::string& art, engine::Vec3 at, engine::Vec2 size, int layer, int order,
                                     engine::Vec2 pivot) {
  engine::GameObject& o = world.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<engine::SpriteRenderer>();
  // Only the pivot is set; the other fields of the definition keep their defaults.
  engine::SpriteDef def;
  def.pivot = pivot;
  r.setSprite(art, def);
  r.size = size;
  r.sortingLayer = layer;
  r.sortingOrder = order;
  return r;
}

}  // namespace scenes
