/*
 * Checks the payload an event carries: nothing, text, an integer, a vector or a reference to an
 * engine object. A payload holds one kind at a time, and reading it as another kind gives an empty
 * value instead of a conversion or a failure. Object payloads do not keep their object alive,
 * which the second test shows by destroying it.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "framework/event.hpp"

using fw::EventData;
using Kind = fw::EventData::Kind;

namespace {

// One payload with the result expected from each accessor; fields that do not belong to its kind
// hold the empty value.
struct PayloadCase {
  const char* label;
  EventData data;
  Kind kind;
  std::string text;
  int integer;
  engine::Vec2 vector;
};

TEST(EventDataTest, EachKindRoundTripsAndOtherAccessorsReadEmpty) {
  const PayloadCase cases[] = {
      {"none", EventData{}, Kind::None, "", 0, {}},
      {"text", EventData{"de"}, Kind::Text, "de", 0, {}},
      {"empty text", EventData{std::string()}, Kind::Text, "", 0, {}},
      {"integer", EventData{27}, Kind::Integer, "", 27, {}},
      {"negative", EventData{-3}, Kind::Integer, "", -3, {}},
      {"vector", EventData{engine::Vec2{1.5f, 22.0f}}, Kind::Vector, "", 0, {1.5f, 22.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.data.kind(), c.kind);
    // An integer is not turned into text: 27 reads as an empty string here.
    EXPECT_EQ(c.data.text(), c.text);
    EXPECT_EQ(c.data.integer(), c.integer);
    EXPECT_EQ(c.data.vector(), c.vector);
    EXPECT_EQ(c.data.object(), nullptr);
  }
}

TEST(EventDataTest, ObjectReferenceReadsGoneOnceDestroyed) {
  struct Brick : engine::Component {};
  engine::World world;
  auto& o = world.createObject("brick");
  auto& brick = o.addComponent<Brick>();
  const EventData data{&brick};
  EXPECT_EQ(data.kind(), Kind::Object);
  EXPECT_EQ(data.objectAs<Brick>(), &brick);
  EXPECT_EQ(data.objectAs<engine::GameObject>(), nullptr);  // another type
  EXPECT_EQ(data.integer(), 0);
  world.destroyNow(o);
  // The kind stays Object after the destruction, so a listener has to test the pointer and not the
  // kind to learn whether the object still exists.
  EXPECT_EQ(data.kind(), Kind::Object);
  EXPECT_EQ(data.object(), nullptr);
}

}  // namespace
