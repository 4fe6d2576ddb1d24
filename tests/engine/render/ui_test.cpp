/*
 * Checks how interface images are drawn and which element a pointer reaches, on one canvas that
 * the fixture makes before each test. The drawing tests set up components, call frame() and then
 * read single pixels, since a change shows only once a frame is drawn. The pointer tests call
 * pointer() or hit() on the event system without drawing; pointer() returns false when the
 * interface leaves the event to the game. Most coordinates follow from a centred image spanning
 * 260..460 by 540..740, so changing its size means working out the points again.
 */
#include <gtest/gtest.h>

#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/ui_image.hpp"
#include "support/render_fixture.hpp"

using namespace engine;
using testing_support::near;

namespace {

struct UiTest : testing_support::RenderFixture {
  GameObject* canvas = nullptr;
  UiTest() {
    canvas = &world.createObject("canvas");
    canvas->addComponent<Canvas>();
  }
  /// A white 200 × 200 image centred on the screen (its rectangle spans 260..460, 540..740).
  UiImage& image(GameObject* parent = nullptr) {
    auto& o = world.createObject("image", parent ? parent : canvas);
    o.addComponent<RectTransform>().size = {200, 200};
    return o.addComponent<UiImage>();
  }
};

TEST_F(UiTest, ImagesLayOutFromTheirAnchorInCanvasPixels) {
  UiImage& img = image();
  auto* rt = img.gameObject().getComponent<RectTransform>();
  // With anchor and pivot both at the top-left corner, the position is the image's own corner: it
  // spans 10..210 by 20..220. The points below lie 5 pixels inside or outside those edges.
  rt->setAnchor({0, 0});
  rt->pivot = {0, 0};
  img.transform().setLocalPosition({10, 20, 0});
  frame();
  EXPECT_TRUE(near(pixel(15, 25), Color::white()));
  EXPECT_TRUE(near(pixel(205, 215), Color::white()));
  EXPECT_TRUE(near(pixel(5, 25), Color::black()));
  EXPECT_TRUE(near(pixel(215, 25), Color::black()));
}

TEST_F(UiTest, FillAmountHalfDrawsHalf) {
  // The two points of a case lie 60 pixels either side of the centre (360, 640), clear of the edge
  // of the half fill. Neighbouring cases swap them, so a fill left over from the frame before
  // would fail.
  struct Case {
    FillMethod method;
    FillOrigin origin;
    Vec2 filled, empty;
  } cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, {300, 640}, {420, 640}},
      {FillMethod::Horizontal, FillOrigin::Right, {420, 640}, {300, 640}},
      {FillMethod::Vertical, FillOrigin::Bottom, {360, 700}, {360, 580}},
      {FillMethod::Vertical, FillOrigin::Top, {360, 580}, {360, 700}},
      // Clockwise from the bottom: bottom, left, top; the right half stays empty.
      {FillMethod::Radial360, FillOrigin::Bottom, {300, 640}, {420, 640}},
      {FillMethod::Radial360, FillOrigin::Top, {420, 640}, {300, 640}},
  };
  UiImage& img = image();
  img.fillAmount = 0.5f;
  for (const Case& c : cases) {
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    frame();
    EXPECT_TRUE(near(pixel(int(c.filled.x), int(c.filled.y)), Color::white())) << int(c.method) << int(c.origin);
    EXPECT_TRUE(near(pixel(int(c.empty.x), int(c.empty.y)), Color::black())) << int(c.method) << int(c.origin);
  }
}

TEST_F(UiTest, RadialFillGrowsWithTheAmount) {
  UiImage& img = image();
  img.fillMethod = FillMethod::Radial360;
  img.fillOrigin = FillOrigin::Bottom;
  img.fillAmount = 0.2f;  // 72° clockwise from straight down
  frame();
  // 30 left of the centre and 80 below it is about 21° clockwise from straight down, within the
  // 72°. The next point, 80 left and 80 up, is at 135°: empty now, filled at 0.9, which reaches
  // 324°.
  EXPECT_TRUE(near(pixel(330, 720), Color::white()));
  EXPECT_TRUE(near(pixel(280, 560), Color::black()));
  img.fillAmount = 0.9f;
  frame();
  EXPECT_TRUE(near(pixel(280, 560), Color::white()));
  EXPECT_TRUE(near(pixel(380, 730), Color::black()));  // the last 36° before straight down
  img.fillAmount = 0;
  frame();
  EXPECT_TRUE(near(pixel(330, 720), Color::black()));
}

TEST_F(UiTest, CanvasGroupAlphaMultipliesChildren) {
  auto& groupObj = world.createObject("group", canvas);
  groupObj.addComponent<RectTransform>().stretchToParent();
  auto& group = groupObj.addComponent<CanvasGroup>();
  group.alpha = 0.5f;
  UiImage& img = image(&groupObj);
  // The image's 0.5 times the group's 0.5 leaves a quarter of white over black. If either alpha
  // were ignored the pixel would be 0.5, far outside the 0.02 allowed for rounding.
  img.color = {1, 1, 1, 0.5f};
  frame();
  EXPECT_TRUE(near(pixel(360, 640), {0.25f, 0.25f, 0.25f, 1}, 0.02f));
  group.alpha = 0;
  frame();
  EXPECT_TRUE(near(pixel(360, 640), Color::black()));
}

TEST_F(UiTest, ButtonClicksWhenReleasedOverIt) {
  UiImage& img = image();
  auto& button = img.gameObject().addComponent<Button>();
  int clicks = 0;
  button.addOnClick([&] { ++clicks; });
  std::vector<PointerDelivery> delivered;
  // This callback and the click handler hold references to locals of the test, so no pointer event
  // may be sent once the body has returned.
  service->ui().setDeliver([&](Component&, PointerDelivery d, Vec2, int) { delivered.push_back(d); });
  UiEventSystem& ui = service->ui();

  EXPECT_TRUE(ui.pointer({360, 640}, PointerPhase::Down));
  EXPECT_TRUE(button.pressed());
  // A finger drifts a little while pressing: 5 across and 10 down is still on the image, so the
  // release counts as a click.
  EXPECT_TRUE(ui.pointer({365, 650}, PointerPhase::Move));
  EXPECT_TRUE(ui.pointer({365, 650}, PointerPhase::Up));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(delivered.empty());

  ui.pointer({360, 640}, PointerPhase::Down);
  ui.pointer({600, 100}, PointerPhase::Up);  // released elsewhere
  EXPECT_EQ(clicks, 1);

  EXPECT_FALSE(ui.pointer({600, 100}, PointerPhase::Down));  // nothing there: the game's
}

TEST_F(UiTest, NotInteractableButtonsAndGroupsDoNotClick) {
  UiImage& img = image();
  auto& button = img.gameObject().addComponent<Button>();
  int clicks = 0;
  button.addOnClick([&] { ++clicks; });
  UiEventSystem& ui = service->ui();
  button.interactable = false;
  EXPECT_TRUE(ui.pointer({360, 640}, PointerPhase::Down));  // still blocks the game below
  ui.pointer({360, 640}, PointerPhase::Up);
  EXPECT_EQ(clicks, 0);
  // Enabled again, so that the group on the canvas is all that can stop the next click.
  button.interactable = true;
  canvas->addComponent<CanvasGroup>().interactable = false;
  ui.pointer({360, 640}, PointerPhase::Down);
  ui.pointer({360, 640}, PointerPhase::Up);
  EXPECT_EQ(clicks, 0);
  // Not interactable still takes the pointer; a group that does not block raycasts lets it through
  // to the game, though the image below it is unchanged.
  canvas->getComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(ui.pointer({360, 640}, PointerPhase::Down));
}

TEST_F(UiTest, TheTopmostElementTakesThePointer) {
  UiImage& back = image();
  UiImage& front = image();
  // Made later, the front image lies on top. At 50 square it spans 335..385 by 615..665, so (300,
  // 640) falls beside it, on the back one.
  front.gameObject().getComponent<RectTransform>()->size = {50, 50};
  EXPECT_EQ(service->ui().hit({360, 640}), &front.gameObject());
  EXPECT_EQ(service->ui().hit({300, 640}), &back.gameObject());
  front.raycastTarget = false;
  EXPECT_EQ(service->ui().hit({360, 640}), &back.gameObject());
}

// A button waiting to pop in sits at scale 0: it has no area, so no point anywhere hits it, and
// what lies under it still takes the pointer.
TEST_F(UiTest, ZeroScaleElementsAreHitByNothing) {
  const Vec3 scales[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {0, 0, 0}};
  // The centre is where a collapsed image would lie; the points near the screen's corners catch a
  // hit test that divides by the zero scale and then matches anywhere.
  const Vec2 points[] = {{360, 640}, {300, 600}, {5, 5}, {715, 1275}};
  UiImage& back = image();
  // Fills the screen, so each point has something under it and a miss on the front image shows as
  // a hit on this one, not as null.
  back.gameObject().getComponent<RectTransform>()->size = {720, 1280};
  auto& holder = world.createObject("holder", canvas);
  holder.addComponent<RectTransform>().stretchToParent();
  UiImage& front = image(&holder);
  front.gameObject().addComponent<Button>();
  for (bool onParent : {false, true}) {
    for (const Vec3& scale : scales) {
      // One of the two takes the zero scale and the other goes back to full size, so the image's
      // own scale and one inherited from its parent are tried apart.
      holder.transform().setLocalScale(onParent ? scale : Vec3{1, 1, 1});
      front.transform().setLocalScale(onParent ? Vec3{1, 1, 1} : scale);
      for (const Vec2& p : points)
        EXPECT_EQ(service->ui().hit(p), &back.gameObject())
            << "scale " << scale.x << " " << scale.y << (onParent ? " on the parent" : "") << " at " << p.x << ", "
            << p.y;
    }
  }
  // Without this last check the test would also pass if the front image could never be hit at all.
  holder.transform().setLocalScale({1, 1, 1});
  front.transform().setLocalScale({1, 1, 1});
  EXPECT_EQ(service->ui().hit({360, 640}), &front.gameObject()) << "full size, it is hit again";
}

}  // namespace
