/*
 * Defines the "UI" sorting layer and registers builders for a padlock, a scratch flake and a
 * scratching brush. The brush is a chain of three objects: a kinematic collider that meets the
 * flakes, an eraser that clears the mask, and a coin picture on top, so moving the first moves
 * them all. Object layers separate what collides from what is drawn into the mask. The sorting
 * layer is defined at registration, before a builder can use its name.
 */
#include "templates/rewards.hpp"

#include "app/layers.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "rewards/particle_pool.hpp"

namespace scenes {

namespace {
constexpr int kLockOrder = 40;       // above a brick's faces
constexpr float kPieceSize = 16;     // lottery units (pixels)
constexpr float kPieceMass = 0.01f;  // light enough for a push of 20..40 to fling it off
constexpr float kBrushRadius = 34;   // the brush's collider, lottery units
constexpr float kEraserSize = 84;    // the stroke the brush leaves in the mask
constexpr float kCoinSize = 96;      // the coin the child sees under the finger
constexpr int kCoinOrder = 90;       // above the ticket's effects
}  // namespace

void registerRewardTemplates(engine::World& world) {
  // Prizes and screens drawn by world cameras above everything in their view.
  engine::SortingLayers::define("UI", 10);
  world.templates().add("Lock", [](engine::World& w, engine::GameObject* parent) {
    engine::GameObject& o = w.createObject("Lock", parent);
    // Takes over the brick's layer, so that a camera which picks objects by layer shows the lock
    // together with its brick.
    if (parent) o.setLayer(parent->layer());
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.setSprite("art/ui/rewards/lock", engine::SpriteDef{{0.5f, 0.5f}, 100});
    r.size = engine::Vec2{0.9f, 1.05f};
    r.sortingOrder = kLockOrder;
    return &o;
  });
  world.templates().add(kScratchPieceTemplate, [](engine::World& w, engine::GameObject* parent) {
    engine::GameObject& o = w.createObject("ScratchPiece", parent);
    o.setLayer(game::kScratchPieceLayer);
    auto& sprite = o.addComponent<engine::SpriteRenderer>();
    sprite.setSprite("art/ui/lottery/scratch_flake", engine::SpriteDef{{0.5f, 0.5f}, 1});
    // 16 x 1.6 = 25.6 units, so the picture reaches 4.8 past the collider on each side.
    sprite.size = engine::Vec2{kPieceSize * 1.6f, kPieceSize * 1.6f};
    sprite.setSortingLayer("UI");
    sprite.sortingOrder = 70;  // above the scratch layer
    engine::Rigidbody2DDef body;
    body.gravityScale = 0;
    body.mass = kPieceMass;
    body.drag = 0.5f;
    o.addComponent<engine::Rigidbody2D>(body);
    o.addComponent<engine::BoxCollider2D>(engine::Vec2{kPieceSize, kPieceSize});
    o.addComponent<game::CollisionParticle>();
    return &o;
  });
  world.templates().add(kBrushTemplate, [](engine::World& w, engine::GameObject* parent) {
    engine::GameObject& brush = w.createObject("Brush", parent);
    brush.setTag(game::kBrushTag);
    brush.setLayer(game::kScratchBrushLayer);
    engine::Rigidbody2DDef body;
    // Kinematic: code moves the brush, and the flakes it pushes cannot push it back.
    body.type = engine::RigidbodyType2D::Kinematic;
    brush.addComponent<engine::Rigidbody2D>(body);
    brush.addComponent<engine::CircleCollider2D>(kBrushRadius);
    engine::GameObject& eraserObject = w.createObject(kBrushSpriteName, &brush);
    eraserObject.setLayer(game::kScratchMaskLayer);
    auto& eraser = eraserObject.addComponent<engine::ShapeRenderer>();
    eraser.shape = engine::ShapeKind::Circle;
    eraser.size = {kEraserSize, kEraserSize};
    // Replace writes the zero alpha straight into the target, which wipes the stroke out of it.
    // With ordinary alpha blending a fully transparent circle would change nothing.
    eraser.color = engine::Color{0, 0, 0, 0};
    eraser.blend = engine::BlendMode::Replace;
    engine::GameObject& coin = w.createObject("Coin", &eraserObject);
    auto& picture = coin.addComponent<engine::SpriteRenderer>();
    picture.setSprite("art/ui/lottery/brush", engine::SpriteDef{{0.5f, 0.5f}, 1});
    // The sizes are nested: the collider is 2 x 34 = 68 across, the eraser 84 and the coin 96. The
    // coin thus hides the edge of the stroke by 6 units all round, and the stroke reaches 8 past
    // the collider.
    picture.size = engine::Vec2{kCoinSize, kCoinSize};
    picture.setSortingLayer("UI");
    picture.sortingOrder = kCoinOrder;
    return &brush;
  });
}

}  // namespace scenes
