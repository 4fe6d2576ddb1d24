// The villain's hover and the flies really move about their centre, and keep within their range,
// also after the game's global stop of tween engine B.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "opponents/fly.hpp"
#include "opponents/villain_motion.hpp"
#include "opponents_fixture.hpp"

namespace {

using opponents_test::OpponentsFixture;

struct HoverTest : OpponentsFixture {
  struct Range {
    float x, y;  ///< world units either side of the centre
  };
  /// Follows `o` for `seconds`: how far it went, and whether it stayed within `range` of `centre`.
  void follow(const engine::GameObject& o, engine::Vec3 centre, Range range, double seconds, float& travelled) {
    engine::Vec3 last = o.transform().localPosition();
    const double until = world.clock().time + seconds;
    while (world.clock().time < until) {
      frame();
      const engine::Vec3 p = o.transform().localPosition();
      travelled += engine::distance(p.xy(), last.xy());
      last = p;
      ASSERT_LE(std::fabs(p.x - centre.x), range.x + 1e-3f);
      ASSERT_LE(std::fabs(p.y - centre.y), range.y + 1e-3f);
    }
  }
};

TEST_F(HoverTest, TheVillainAndTheFliesDriftAboutTheirCentreAndGoOnAfterTheGlobalStop) {
  struct Case {
    const char* what;
    Range range;
    std::function<void(engine::GameObject&)> add;
  };
  const Case cases[] = {
      {"villain", {0.5f, 1.5f}, [](engine::GameObject& o) { o.addComponent<game::VillainMotion>(); }},
      {"fly", {2, 1}, [](engine::GameObject& o) { o.addComponent<game::Fly>().percentageWillDie = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& o = world.createObject(c.what);
    const engine::Vec3 centre{-6, 20, 0};
    o.transform().setLocalPosition(centre);
    {
      engine::World::BuildScope scope(world);
      c.add(o);
    }
    float before = 0, after = 0;
    ASSERT_NO_FATAL_FAILURE(follow(o, centre, c.range, 10, before));
    EXPECT_GT(before, 5) << "world units in 10 s: it hovers (3 units a second while it goes)";
    tweensB.killAll();  // what the hidden hero button does to every tween of engine B
    ASSERT_NO_FATAL_FAILURE(follow(o, centre, c.range, 10, after));
    EXPECT_GT(after, 5) << "still hovering after the global stop";
    world.destroyNow(o);
  }
}

}  // namespace
