// The two-line formatter: the first line padded to sit centred over the second, and the letter
// spacing switched around it.
#include "locale/update_string.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"

namespace game {
namespace {

// The label starts with known text and its spacing switched off, so a test can tell what the
// formatter changed from what was there before.
struct UpdateStringTest : ::testing::Test {
  engine::World world;
  engine::Label* label = nullptr;
  UpdateString* formatter = nullptr;

  UpdateStringTest() {
    engine::World::BuildScope scope(world);
    engine::GameObject& object = world.createObject("title");
    label = &object.addComponent<engine::Label>();
    label->text = "as made";
    label->letterSpacing = 6;
    label->letterSpacingEnabled = false;
    formatter = &object.addComponent<UpdateString>();
    formatter->text = label;
  }
};

TEST_F(UpdateStringTest, PadsTheFirstLineOverTheSecond) {
  struct Case {
    const char* value;
    const char* label;
  };
  // With n characters in the second line, the first gets n - 1 spaces on both sides, whatever its
  // own length. "cdef" has 4, so "ab" gets 3 and 3; "Größe" has 5 characters but 7 bytes in UTF-8,
  // so 4 and 4 shows that characters are counted.
  for (const Case c : {Case{"ab\ncdef", "   ab   \ncdef"}, Case{"Neuer\nRekord", "     Neuer     \nRekord"},
                       Case{"x\ny", "x\ny"},                       // n = 1: nothing to pad
                       Case{"top\n", "top\n"},                     // an empty second line
                       Case{"ab\ncd\nef", " ab \ncd"},             // lines after the second go
                       Case{"ab\nGröße", "    ab    \nGröße"}}) {  // characters, not bytes
    // Switched off again each round, since the round before left it on and would hide a call that
    // does nothing.
    label->letterSpacingEnabled = false;
    formatter->onValueChanged().Invoke(c.value);
    EXPECT_EQ(label->text, c.label) << c.value;
    EXPECT_TRUE(label->letterSpacingEnabled) << c.value;
  }
}

TEST_F(UpdateStringTest, ASingleLineOnlySwitchesTheSpacingOn) {
  for (const char* value : {"one line", ""}) {
    label->letterSpacingEnabled = false;
    formatter->onValueChanged().Invoke(value);
    // A value without a line break, even an empty one, is not written to the label.
    EXPECT_EQ(label->text, "as made") << value;
    EXPECT_TRUE(label->letterSpacingEnabled) << value;
  }
}

TEST_F(UpdateStringTest, BecomingInactiveSwitchesTheSpacingOff) {
  formatter->onValueChanged().Invoke("a");
  ASSERT_TRUE(label->letterSpacingEnabled);
  formatter->gameObject().setActive(false);
  EXPECT_FALSE(label->letterSpacingEnabled);
  // The spacing of 6 from the fixture counts for nothing while the switch is off.
  EXPECT_EQ(label->effectiveSpacing(), 0);
}

}  // namespace
}  // namespace game
