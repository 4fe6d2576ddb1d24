// Small builders for interface objects in scene code: a rectangle placed on its parent, an
// image, a label, a button. Positions are canvas pixels from the anchor point (y down).
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "templates/palette.hpp"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace scenes::ui {


/// A screen-space canvas on a new root object, drawn above canvases of lower `sortOrder`.
engine::GameObject& canvas(engine::World& world, const std::string& name, int sortOrder = 0);

/// An element of `size` pixels whose centre sits `offset` pixels from `anchor` of its parent
/// (anchor 0..1 from the parent's top-left).
engine::GameObject& rect(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size);
/// An element that fills its parent.
engine::GameObject& fill(engine::World& world, const std::string& name, engine::GameObject& parent);

/// An image of the art at `sprite` ("art/ui/..."); "" gives a plain rectangle of `color`.
engine::UiImage& image(engine::GameObject& object, const std::string& sprite,
                       engine::Color color = engine::Color::white());
engine::Label& label(engine::GameObject& object, const std::string& text, int fontSize,
                     engine::Color color = engine::Color::white());
/// A button on the object; `onClick` runs when it is pressed and released on it.
engine::Button& button(engine::GameObject& object, std::function<void()> onClick = {});

/// A label showing the text of `textId` in the current language, following language changes.
engine::Label& text(engine::GameObject& object, const std::string& textId, int fontSize,
                    engine::Color color = palette::kPlum);
/// Where text goes on a pill button of `size` (the pill art drawn whole in it): the size of the
/// pill's face, inside its rounded ends, and the offset of its centre from the element's.
struct PillFace {
  engine::Vec2 size, offset;
};
PillFace pillFace(engine::Vec2 size);

/// A button of the art at `sprite` (a pill) with the text of `textId` on it in
/// white, outlined in plum.
engine::GameObject& textButton(engine::World& world, const std::string& name, engine::GameObject& parent,
                               engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, const std::string& sprite,
                               const std::string& textId, int fontSize, std::function<void()> onClick);

}  // namespace scenes::ui
