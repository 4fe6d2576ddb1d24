// The background music against the game's events, on the simulated sound device and tween
// engine B, with the shipped music clips.
#include "audio/background_music_mediator.hpp"

#include <gtest/gtest.h>

#include "app/event_types.hpp"
#include "audio/background_music_view.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "framework/framework.hpp"
#include "locale/language.hpp"

namespace game {
namespace {

namespace ev = EventTypes;

// The smallest context that joins the view to its mediator, so that the events dispatched below
// reach the music.
struct MusicContext : fw::Context {
  using Context::Context;
  void mapBindings() override { mediators().mapView<BackgroundMusicView, BackgroundMusicMediator>(); }
};

constexpr float kFrame = 1.0f / 60;  // seconds
// Fades advance in whole frames, so volumes are compared within a hundredth, not exactly.
constexpr float kNear = 0.01f;       // volume

struct MusicTest : ::testing::Test {
  engine::World world;
  engine::Audio& audio = world.addService(
      std::make_unique<engine::Audio>(world.clock(), world.resources(), engine::AudioConfig{true}));
  engine::TweensB& tweens = world.addService(std::make_unique<engine::TweensB>(world));
  // Declared after the world it points to, so it is destroyed before it. The raw pointers below
  // belong to objects of the world.
  MusicContext context{&world};
  engine::AudioSource* music = nullptr;
  engine::AudioSource* danger = nullptr;
  BackgroundMusicView* view = nullptr;


  // The language is set first, because the view picks its opening fade by it as it is created. The
  // context starts before the view exists, so the mapping is ready for it.
  void build(const std::string& language) {
    Language::Of(world).SetCurrent(language);
    context.start();
    // Lasts to the end of build, so the clips, playOnAwake and the view's fields, all set after
    // addComponent, are in place when the objects awake.
    engine::World::BuildScope scope(world);
    engine::GameObject& object = world.createObject("BackgroundMusic");
    music = &object.addComponent<engine::AudioSource>();
    music->setClip(audio.clip("sounds/music_main"));
    music->setLoop(true);
    music->playOnAwake = true;
    danger = &world.createObject("DangerMusic", &object).addComponent<engine::AudioSource>();
    danger->setClip(audio.clip("sounds/music_danger"));
    danger->setLoop(true);
    danger->setVolume(0);
    view = &object.addComponent<BackgroundMusicView>();
    view->villainSound = danger;
    view->minPitch = 1;
    view->maxPitch = 1.5f;
  }
  // Steps the nearest whole number of frames: 0.55 s is 33. The added half keeps a quotient of
  // 32.999 from being cut to 32.
  void seconds(float s) {
    for (int i = 0, n = int(s / kFrame + 0.5f); i < n; ++i) world.step(kFrame);
  }
  void dispatch(const char* name, const fw::EventData& data = {}) { context.dispatcher().dispatch(name, data); }
};

TEST_F(MusicTest, OutsideGermanTheMusicFadesInOverOneSecond) {
  build("en");
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->volume(), 0);
  EXPECT_FLOAT_EQ(music->pitch(), 1);  // height 0
  seconds(0.5f);
  EXPECT_GT(music->volume(), 0.3f);
  EXPECT_LT(music->volume(), 1);
  seconds(0.55f);
  EXPECT_NEAR(music->volume(), 1, kNear);
}

TEST_F(MusicTest, GermanMusicDipsAndRisesOver22Seconds) {
  // At creation and again at every restart of the music.
  for (const char* restart : {"", ev::RELOAD_SCENE}) {
    // The empty name stands for creation. The second round needs the first one's world, with the
    // music back at full volume.
    SCOPED_TRACE(restart);
    if (!*restart) {
      build("de");
    } else {
      ASSERT_NEAR(music->volume(), 1, kNear);
      dispatch(restart);
    }
    seconds(0.5f);
    EXPECT_NEAR(music->volume(), 0.2f, kNear);
    // 11.5 s in, about halfway; the wide bounds leave the curve of the rise open.
    seconds(11);
    EXPECT_GT(music->volume(), 0.3f);
    EXPECT_LT(music->volume(), 0.95f);
    seconds(11.05f);  // 22.55 s after the fade began
    EXPECT_NEAR(music->volume(), 1, kNear);
  }
}

TEST_F(MusicTest, PitchFollowsTheTowerHeight) {
  build("en");
  struct Case {
    int height;
    float pitch;
  };
  // From 1 to 1.5 over 200 points of height: 100 gives 1 + 0.5 * 100 / 200 = 1.25, and 300 is held
  // at 1.5. The 50 after it shows that the pitch comes down again.
  for (const Case c : {Case{0, 1}, Case{100, 1.25f}, Case{200, 1.5f}, Case{300, 1.5f}, Case{50, 1.125f}}) {
    dispatch(ev::UPDATE_SCORE, c.height);
    EXPECT_FLOAT_EQ(music->pitch(), c.pitch) << c.height;
    EXPECT_FLOAT_EQ(danger->pitch(), c.pitch) << c.height;
  }
  view->pitchMaxScore = 0;  // a ceiling of 0 gives the top pitch rather than a division by 0
  EXPECT_FLOAT_EQ(view->PitchFor(5), 1.5f);
}

TEST_F(MusicTest, VillainFadesTheDangerTrackInOnceAndItsDefeatFadesItOut) {
  build("en");
  // Lets the opening fade end, so the villain finds the music at full volume.
  seconds(1.1f);
  dispatch(ev::TriggerVillain, engine::Vec2{0, 12});
  EXPECT_TRUE(danger->isPlaying());
  EXPECT_TRUE(view->isOpponentPresent);
  seconds(0.5f);
  const float dangerTime = danger->time();
  dispatch(ev::TriggerVillain, engine::Vec2{0, 14});  // already there: nothing restarts
  EXPECT_FLOAT_EQ(danger->time(), dangerTime);
  // 1.05 s after the first trigger but only 0.55 s after the second: had the second restarted the
  // fade, the danger track would not be full yet.
  seconds(0.55f);
  EXPECT_NEAR(danger->volume(), 1, kNear);
  EXPECT_NEAR(music->volume(), 0, kNear);

  dispatch(ev::BabyGameended);
  EXPECT_FALSE(view->isOpponentPresent);
  seconds(1.05f);
  EXPECT_NEAR(danger->volume(), 0, kNear);
  EXPECT_NEAR(music->volume(), 1, kNear);
}

TEST_F(MusicTest, RunEndsStopTheDangerTrackAtOnceAndRestartTheMusic) {
  build("en");
  for (const char* name : {ev::GAME_OVER, ev::RELOAD_SCENE, ev::Home, ev::BabyGamePaused}) {
    SCOPED_TRACE(name);
    dispatch(ev::TriggerVillain, engine::Vec2{0, 12});
    seconds(1.1f);
    ASSERT_TRUE(danger->isPlaying());
    // Turned off by hand, so that the true expected below can only come from the event.
    view->soundIsOn = false;
    dispatch(name);
    EXPECT_FALSE(danger->isPlaying());
    EXPECT_FALSE(view->isOpponentPresent);
    EXPECT_TRUE(view->soundIsOn);
    // The music starts again from silence, even if it was partly up.
    EXPECT_FLOAT_EQ(music->volume(), 0);
    seconds(1.05f);
    EXPECT_NEAR(music->volume(), 1, kNear);
  }
  dispatch("home");  // names are exact: this is not "Home"
  EXPECT_NEAR(music->volume(), 1, kNear);
}

TEST_F(MusicTest, MusicStoppedShortByTheGlobalStopComesBack) {
  // The camera's reset on "Home" stops every tween of engine B: in the same dispatch, if its
  // listener runs after the music's, or later (the baby's button when it hides).
  struct Case {
    const char* language;
    float killAfter;
  };
  build("en");
  // The English fade is stopped before it has run a frame, the German one 5 s into its 22 s rise.
  for (const Case c : {Case{"en", 0}, Case{"de", 5}}) {
    SCOPED_TRACE(c.language);
    Language::Of(world).SetCurrent(c.language);
    // Long enough for a German rise to end. The new language counts only from the next fade, the
    // one "Home" starts.
    seconds(23);
    dispatch(ev::Home);
    seconds(c.killAfter);
    const float before = music->volume();
    tweens.killAll();
    seconds(0.2f);
    EXPECT_TRUE(tweens.isTweening(*music));
    // The music goes on from the volume it had when stopped, not from silence.
    EXPECT_GE(music->volume(), before);
    // 1.1 s after the stop: the German music too is back in about a second and does not take up
    // the rest of its long rise.
    seconds(0.9f);
    EXPECT_NEAR(music->volume(), 1, kNear);
  }
}

TEST_F(MusicTest, FadeOutSilencesBothTracksAndPlayAudioSourceBringsTheMusicBack) {
  build("en");
  dispatch(ev::TriggerVillain, engine::Vec2{});
  seconds(1.1f);
  view->FadeOut();
  EXPECT_FALSE(view->soundIsOn);
  seconds(1.05f);
  // The villain has already silenced the music, so it is the danger track that falls from 1 to 0
  // here.
  EXPECT_NEAR(music->volume(), 0, kNear);
  EXPECT_NEAR(danger->volume(), 0, kNear);
  view->PlayAudioSource();
  seconds(1.05f);
  EXPECT_NEAR(music->volume(), 1, kNear);
}

TEST_F(MusicTest, EffectsPlayOnTheirOwnSource) {
  build("en");
  auto& effects = world.createObject("effects").addComponent<engine::AudioSource>();
  // Effects sound on this source, so stopping one leaves the music playing.
  view->gameEffects = &effects;
  view->PlayEffect(audio.clip("sounds/pop"));
  EXPECT_TRUE(effects.isPlaying());
  view->StopGameEffect();
  EXPECT_FALSE(effects.isPlaying());
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace game
