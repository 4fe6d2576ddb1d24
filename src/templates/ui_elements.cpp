/*
 * Builds interface objects in small steps: canvas, rect and fill create objects, while image,
 * label, text and button add components to an object that exists. Each of these returns what it
 * made, so the caller can set further fields on it. textButton chains them: a rect with the art, a
 * child rect sized by pillFace for the text, and the press handler on the outer object.
 */
#include "templates/ui_elements.hpp"

#include <algorithm>

#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/ui_image.hpp"
#include "engine/scene/transform.hpp"
#include "engine/text/label.hpp"
#include "locale/text_id_helper.hpp"

namespace scenes::ui {

engine::GameObject& canvas(engine::World& world, const std::string& name, int sortOrder) {
  engine::GameObject& o = world.createObject(name);
  o.addComponent<engine::Canvas>().sortOrder = sortOrder;
  return o;
}

engine::GameObject& rect(engine::World& world, const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& o = world.createObject(name, &parent);
  auto& r = o.addComponent<engine::RectTransform>();
  r.setAnchor(anchor);
  r.size = size;
  o.transform().setLocalPosition({offset.x, offset.y, 0});
  return o;
}

engine::GameObject& fill(engine::World& world, const std::string& name, engine::GameObject& parent) {
  engine::GameObject& o = world.createObject(name, &parent);
  o.addComponent<engine::RectTransform>().stretchToParent();
  return o;
}

engine::UiImage& image(engine::GameObject& object, const std::string& sprite, engine::Color color) {
  auto& img = object.addComponent<engine::UiImage>();
  // With no art there are no proportions to keep, so the sprite stays unset, preserveAspect is off
  // and the colour alone makes the rectangle.
  if (!sprite.empty()) img.setSprite(sprite);
  img.color = color;
  img.preserveAspect = !sprite.empty();
  return img;
}

engine::Label& label(engine::GameObject& object, const std::string& text, int fontSize, engine::Color color) {
  auto& l = object.addComponent<engine::Label>();
  l.text = text;
  l.fontSize = fontSize;
  l.color = color;
  l.alignment = engine::TextAlign::Center;
  l.verticalAlignment = engine::TextVerticalAlign::Middle;
  return l;
}

engine::Button& button(engine::GameObject& object, std::function<void()> onClick) {
  auto& b = object.addComponent<engine::Button>();
  // An empty handler is not registered, since calling an empty std::function throws; the caller
  // can still add one to the returned button.
  if (onClick) b.addOnClick(std::move(onClick));
  return b;
}

engine::Label& text(engine::GameObject& object, const std::string& textId, int fontSize, engine::Color color) {
  // The label starts empty because its words come from the TextIDHelper, which is given only the
  // id.
  engine::Label& l = label(object, "", fontSize, color);
  object.addComponent<game::TextIDHelper>().textID = textId;
  return l;
}

PillFace pillFace(engine::Vec2 size) {
  // The art is three times as wide as high and is drawn whole inside the element; its face
  // (above the shadow) ends in half circles, which the text keeps clear of.
  const float height = std::min(size.y, size.x / 3);
  // The tighter side decides the drawn size: 300 by 120 and 600 by 100 both give a height of 100
  // and a width of 300, so a face of 265 by 72 whose centre lies 4 px above the element's.
  const float width = height * 3;
  return {{width - height * 0.35f, height * 0.72f}, {0, -height * 0.04f}};
}

engine::GameObject& textButton(engine::World& world, const std::string& name, engine::GameObject& parent,
                               engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size, const std::string& sprite,
                               const std::string& textId, int fontSize, std::function<void()> onClick) {
  engine::GameObject& o = rect(world, name, parent, anchor, offset, size);
  image(o, sprite);
  const PillFace face = pillFace(size);
  // The text gets a child of its own so that its box can be the pill's face, which is smaller than
  // the button and slightly above its centre.
  engine::Label& l = text(rect(world, "Label", o, {0.5f, 0.5f}, face.offset, face.size), textId, fontSize,
                          engine::Color::white());
  l.outlineWidth = 3;
  l.outlineColor = palette::kPlum;
  button(o, std::move(onClick));
  return o;
}

}  // namespace scenes::ui
