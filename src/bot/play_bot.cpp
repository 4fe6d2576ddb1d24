// The play bot: steers every falling brick towards the top of the tower through the real input
// path (a finger fed to the app, so the gestures report drag deltas), starts the first run with
// the Play button, presses the hero button when it offers the baby and taps the villain for the
// baby's throws, and plays the loop after each run: it waits out the game-over screen, presses
// next, rubs the lottery ticket until it is uncovered and presses play again; every third run it
// visits the rewards tower instead, scrolls it, comes back and presses Play. In a first run it
// follows the tutorial: it taps the welcome away and drags the tutorial brick left, right and
// down as each step asks, then plays on. Cards that stop the game it closes with their button.
// With --headless it prints one line per run, ending with the lottery's outcome, the memory in use
// when the run's first brick hung (what a soak compares from run to run) and the brick kinds the
// profile may be dealt from then on. Its decisions depend on the game's state and, for a skill
// other than the exact one, on its own random numbers seeded by the app's seed, so a seed
// repeats a run.
//
// Without dragging (--bot-input tap or switch) the same plan is played as nudges and a drop: a
// tap on the side of the screen the brick should go to (clear of its shadow), a tap on the brick
// to drop it once it is over the aim; or a press of the switch whenever the mark beside the brick
// shows the move wanted.
//
// A skill (bot_skill.hpp) makes the hand a child's: for each brick it waits its reaction time,
// may let the brick down unsteered, aims off by a random amount, drags past the aim and rests
// before it comes back; it may leave a villain to the tower and taps beside it.
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "bot/play_bot.hpp"

#include "app/event_types.hpp"
#include "app/scene_names.hpp"
#include "data/config_service.hpp"
#include "data/game_model.hpp"
#include "data/singleton.hpp"
#include "data/user_state.hpp"
#include "engine/app/app.hpp"
#include "engine/core/memory.hpp"
#include "engine/input/input_event.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/service.hpp"
#include "framework/context.hpp"
#include "opponents/baby_character_view.hpp"
#include "opponents/villain_view.hpp"
#include "play/brick.hpp"
#include "play/brick_actions.hpp"
#include "play/dispenser_view.hpp"
#include "play/hero_button_shine.hpp"
#include "play/hero_meter_view.hpp"
#include "rewards/lottery_view.hpp"
#include "tutorial/tutorial_brick.hpp"
#include "tutorial/tutorial_view.hpp"

namespace bot {

namespace {

constexpr float kMaxSidePixels = 24;    // per frame, so the steering looks like a hand
constexpr float kDownPixels = 8;        // per frame while the brick is well above the tower
constexpr float kSlowDownAbove = 2.5f;  // world units over the tower top where the bot lets it sink
constexpr float kAligned = 0.04f;       // world units
constexpr float kEdgeMargin = 80;       // pixels: a finger this close to an edge lands again
constexpr double kNextDelay = 3.5;      // real seconds the game-over screen counts up before next
constexpr double kRubAfter = 1;         // real seconds the ticket takes to pop up
constexpr double kRevealWait = 1.5;     // real seconds after the reveal (play again waits 0.8 s)
constexpr double kRewardsStay = 3;      // real seconds in the rewards tower
constexpr int kRewardsEvery = 3;        // runs between visits of the rewards tower
// The rub: a Lissajous figure over the ticket's prize window (screen pixels; the window is 380 x
// 260 around (360, 610)), fast enough to cover it in a few seconds.
constexpr float kRubX = 360, kRubY = 610, kRubHalfW = 175, kRubHalfH = 120;
constexpr double kRubPeriodX = 1.3, kRubPeriodY = 4.1;  // real seconds
constexpr double kPlayRetry = 1.5;                      // real seconds between presses of Play
constexpr double kCardTap = 1.5;                        // real seconds a stopped clock waits before a tap
const engine::Vec2 kSweepSize{20, 1};                   // world units: the dispenser's tower-top sweep
constexpr float kSweepGap = 0.1f;    // world units between the falling brick and the sweep (over the physics skin)
constexpr double kWelcomeTap = 0.5;  // real seconds between taps on the tutorial's welcome
/// The buttons that close a card which stops the clock (the tip cards, the brick-kind intro cards).
constexpr const char* kCardButtons[] = {"TipCloseButton", "CloseButton"};
constexpr double kHeroRetry = 1;        // real seconds between presses of the hero button
constexpr double kOvershootGiveUp = 3;  // seconds a drag past the aim may take before the hand turns back
constexpr double kNudgeGap = 0.15;      // real seconds between the taps or presses of a nudge, as a quick hand
constexpr double kWakeGap = 0.8;        // real seconds between presses that bring the switch's mark up
/// Where the bot taps a villain: the middle of its hit box, in its own units above its feet.
constexpr engine::Vec3 kVillainAim{0, 1.9f, 0};

class PlayBot : public engine::Service {
 public:
  PlayBot(engine::App& app, Skill skill, Input input)
      : app_(app), skill_(std::move(skill)), input_(input), random_(static_cast<uint32_t>(app.seed() ^ 0x6b6f7421u)) {}

  void frameUpdate() override {
    const double now = app_.time();
    subscribe();
    if (keyUp_) {
      app_.feed(engine::KeyUp{*keyUp_});
      keyUp_.reset();
    }
    if (tapUp_) {
      app_.feed(engine::fingerUp(kFinger, *tapUp_));
      tapUp_.reset();
      return;
    }
    engine::World& world = app_.world();

    if (world.clock().timeScale == 0) {  // an intro or tip card stopped the game: close it
      lift();
      if (stoppedSince_ < 0) stoppedSince_ = now;
      if (now - stoppedSince_ > kCardTap) {
        closeCard();
        stoppedSince_ = now;
      }
      return;
    }
    stoppedSince_ = -1;

    if (world.scenes().isLoaded(game::SceneNames::Rewards)) {
      visitRewards(now);
      return;
    }
    if (phase_ == Phase::GameOverScreen) {
      lift();
      if (now - phaseSince_ > kNextDelay) {
        if (auto at = app_.locate("NextButton")) tap(*at);
        setPhase(Phase::WaitLottery, now);
      }
      return;
    }
    if (phase_ == Phase::WaitLottery) {
      if (now - phaseSince_ > kNextDelay) setPhase(Phase::GameOverScreen, now);  // the tap missed: again
      return;
    }
    if (phase_ == Phase::Rubbing) {
      rub(now);
      return;
    }
    if (phase_ == Phase::Revealed) {
      lift();
      if (now - phaseSince_ > kRevealWait) leaveLottery(now);
      return;
    }

    if (playBabyGame(now)) return;

    game::DispenserView* dispenser = findDispenser();
    if (!dispenser || !dispenser->isDispensing) {
      lift();
      if (!runStarted_ && now - lastPlayPress_ > kPlayRetry) {
        lastPlayPress_ = now;
        if (auto at = app_.locate("PlayButton")) tap(*at);
      }
      return;
    }
    runStarted_ = true;
    // Once per run, with the last run's tower gone and this one's first brick on the rope.
    if (heapAtStart_ < 0) heapAtStart_ = long(engine::heapInUseKilobytes());
    steer(*dispenser);
  }

 private:
  static constexpr int kFinger = 0;

  void subscribe() {
    fw::Context* context = fw::Context::of(app_.world());
    if (!context || !context->started() || context == subscribedTo_) return;
    subscribedTo_ = context;
    fw::EventDispatcher& d = context->dispatcher();
    subs_.clear();
    subs_.push_back(d.subscribe(
        game::EventTypes::START_GAME, this, [this] { beginRun(); }, 1));
    subs_.push_back(d.subscribe(
        game::EventTypes::RELOAD_SCENE, this, [this] { beginRun(); }, 2));
    subs_.push_back(d.subscribe(
        game::EventTypes::GAME_OVER, this, [this] { endRun(); }, 4));
    subs_.push_back(d.subscribe(
        game::EventTypes::GAMEOVER_ANIMATION_FINISHED, this, [this] { setPhase(Phase::GameOverScreen, app_.time()); },
        5));
    subs_.push_back(d.subscribe(
        game::EventTypes::TriggerVillain, this,
        [this] {
          ++villainsMet_;
          moment("a villain came");
        },
        6));
    subs_.push_back(d.subscribe(
        game::EventTypes::BabyGameended, this, [this] { ++villainsDefeated_; }, 7));
    subs_.push_back(d.subscribe(
        game::EventTypes::BabyGameStarted, this, [this] { moment("the baby came"); }, 8));
    subs_.push_back(d.subscribe(
        game::EventTypes::SHOW_LOTTERY, this, [this] { setPhase(Phase::Rubbing, app_.time()); }, 9));
  }

  enum class Phase { Playing, GameOverScreen, WaitLottery, Rubbing, Revealed, Rewards };

  void setPhase(Phase phase, double now) {
    phase_ = phase;
    phaseSince_ = now;
  }

  game::LotteryView* findLottery() const {
    auto all = app_.world().findAll<game::LotteryView>();
    return all.empty() ? nullptr : all.front();
  }

  /// Rubs the ticket with the finger down, until the result shows.
  void rub(double now) {
    game::LotteryView* lottery = findLottery();
    if (lottery && lottery->winLoseText && lottery->winLoseText->activeInHierarchy()) {
      lift();
      lotteryOutcome_ = outcome(*lottery);
      report();
      setPhase(Phase::Revealed, now);
      return;
    }
    if (now - phaseSince_ < kRubAfter) return;
    const double t = now - phaseSince_ - kRubAfter;
    constexpr double kTau = 6.283185307179586;
    const engine::Vec2 at{kRubX + kRubHalfW * float(std::sin(kTau * t / kRubPeriodX)),
                          kRubY + kRubHalfH * float(std::sin(kTau * t / kRubPeriodY))};
    if (!fingerDown_) {
      finger_ = at;
      app_.feed(engine::fingerDown(kFinger, finger_));
      fingerDown_ = true;
      return;
    }
    finger_ = at;
    app_.feed(engine::fingerMove(kFinger, finger_));
  }

  static std::string outcome(const game::LotteryView& lottery) {
    if (!lottery.price || !lottery.price->activeSelf()) return "no prize";
    if (lottery.winLiveSprite && lottery.winLiveSprite->activeSelf()) return "extra life";
    if (lottery.brickGO) return "brick " + lottery.brickGO->name();
    return "no prize";
  }

  void leaveLottery(double now) {
    const bool visit = runs_ % kRewardsEvery == 0;
    if (auto at = app_.locate(visit ? "RewardsButton" : "RestartButton")) {
      tap(*at);
      setPhase(visit ? Phase::Rewards : Phase::Playing, now);
      if (visit) runStarted_ = false;  // the game scene comes back at the start menu
    }
  }

  /// In the rewards tower: scroll up a little and down again, then go back.
  void visitRewards(double now) {
    if (phase_ != Phase::Rewards || rewardsSince_ < 0) {
      setPhase(Phase::Rewards, now);
      rewardsSince_ = now;
      runStarted_ = false;
      return;
    }
    const double t = now - rewardsSince_;
    if (t < kRewardsStay) {
      const float y = float(engine::Screen::height()) *
                      (t < kRewardsStay / 2 ? 0.7f - 0.2f * float(t) : 0.4f + 0.2f * float(t - kRewardsStay / 2));
      const engine::Vec2 at{float(engine::Screen::width()) / 2, y};
      if (!fingerDown_) {
        finger_ = at;
        app_.feed(engine::fingerDown(kFinger, finger_));
        fingerDown_ = true;
      } else {
        finger_ = at;
        app_.feed(engine::fingerMove(kFinger, finger_));
      }
      return;
    }
    lift();
    if (t > kRewardsStay + 0.5 && !backPressed_) {
      if (auto at = app_.locate("BackButton")) tap(*at);
      backPressed_ = true;
    }
  }

  void beginRun() {
    if (reportDue_) report();  // the last run ended without a lottery
    plannedFor_ = {};
    over_ = false;
    heapAtStart_ = -1;
    villainsMet_ = 0;
    villainsDefeated_ = 0;
    livesAtStart_ = game::Singleton::Of(app_.world()).Get<game::GameModel>().currentLives;
    setPhase(Phase::Playing, app_.time());
    rewardsSince_ = -1;
    backPressed_ = false;
  }

  /// Remembers the run's figures at its end; the line is printed once the lottery is decided.
  void endRun() {
    if (over_) return;
    over_ = true;
    reportDue_ = true;
    const game::GameModel& model = game::Singleton::Of(app_.world()).Get<game::GameModel>();
    run_ = {model.currentHight,        model.brickCount, std::max(livesAtStart_ - model.currentLives, 0),
            model.brickLevel - 1,      villainsMet_,     villainsDefeated_,
            std::max(heapAtStart_, 0L)};
    lotteryOutcome_ = "-";
  }

  /// Headless, when something worth a picture happened (frame time since launch, seconds), so
  /// that tools can take their shots at it.
  void moment(const char* what) {
    if (!app_.headless()) return;
    std::printf("%s at %.2f s\n", what, app_.time());
    std::fflush(stdout);
  }

  void report() {
    if (!reportDue_) return;
    reportDue_ = false;
    ++runs_;
    if (app_.headless())
      std::printf(
          "run %d: height %d, bricks %d, lives lost %d, milestones %d, villains met %d, defeated %d, lottery %s, heap "
          "at its start %ld KB, unlocked%s\n",
          runs_, run_.height, run_.bricks, run_.livesLost, run_.milestones, run_.villainsMet, run_.villainsDefeated,
          lotteryOutcome_.c_str(), run_.heapAtStart, unlockedKinds().c_str());
    std::fflush(stdout);
  }

  /// The brick kinds the dispenser may now deal at random to this profile (at a brick level
  /// high enough): owned, dealt at random at all, and played for enough finished runs. Each
  /// with a space before it, in the table's order.
  std::string unlockedKinds() const {
    fw::Context* context = fw::Context::of(app_.world());
    if (!context) return "";
    auto* config = context->injector().find<game::ConfigService>();
    auto* user = context->injector().find<game::UserState>();
    if (!config || !user) return "";
    std::string out;
    for (const game::BrickRow& row : config->bricks) {
      const auto& owned = user->availableBricks;
      if (row.unlock_level == -1 || std::find(owned.begin(), owned.end(), row.id) == owned.end()) continue;
      if (config->SessionsNeeded(row.id) > user->sessions) continue;
      out += " " + row.id;
    }
    return out;
  }

  /// A uniform draw from [0, 1) of the bot's own numbers.
  float chance() { return std::uniform_real_distribution<float>(0, 1)(random_); }
  /// A normal draw of mean 0 and spread `sd`; 0 for a spread of 0 (the exact hand draws nothing
  /// that matters).
  float spread(float sd) { return sd > 0 ? std::normal_distribution<float>(0, sd)(random_) : 0; }

  /// The hero button while it offers the baby, then taps on the villain while the baby throws.
  /// True when it took the frame.
  bool playBabyGame(double now) {
    engine::World& world = app_.world();
    const game::HeroMeterView* meter = found(heroMeter_);
    const bool offered = meter && meter->gameObject().activeInHierarchy() && game::HeroButtonShine::Offered(*meter);
    if (!offered) offeredSince_ = -1;
    if (offered && offeredSince_ < 0) {
      offeredSince_ = now;
      heroIgnored_ = chance() < skill_.heroIgnore;
    }
    // Until its reaction time is up the bot goes on building; a child may not look at all.
    if (offered && !heroIgnored_ && now - offeredSince_ >= skill_.heroReaction) {
      if (input_ == Input::Switch) {
        // The switch calls the baby when its scan comes to the hero button.
        lift();
        game::BrickActions& actions = game::BrickActions::Of(world);
        if (actions.form() != game::SteeringForm::Switch) {
          if (now - lastPress_ > kWakeGap) press();
        } else if (actions.switchAction() == game::BrickAction::CallBaby && now - lastPress_ > kNudgeGap) {
          press();
        }
        return true;
      }
      if (now - lastHeroPress_ > kHeroRetry) {
        lastHeroPress_ = now;
        if (auto at = app_.locate("HeroButton")) tap(*at);
      }
      return true;
    }
    const game::BabyCharacterView* baby = found(baby_);
    if (!baby || !baby->gameObject().activeInHierarchy() || !baby->_canThrow) return false;
    lift();
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera || now - lastThrow_ < skill_.throwGap) return true;
    if (const game::VillainView* villain = villainToHit()) {
      const engine::Vec3 at = camera->worldToScreenPoint(villain->transform().transformPoint(kVillainAim));
      lastThrow_ = now;
      tap({at.x + spread(skill_.tapError), at.y + spread(skill_.tapError)});
    }
    return true;
  }

  /// A villain at the tower that the baby can still beat. The scene's villains are found only
  /// while they are active, so the ones kept are looked up again when none of them is there:
  /// the villain of this baby game need not be one that came before.
  const game::VillainView* villainToHit() {
    const auto usable = [](const game::VillainView* v) {
      return v && v->gameObject().activeInHierarchy() && !v->_isLosing;
    };
    for (const engine::Ref<game::VillainView>& ref : villains_)
      if (usable(ref.get())) return ref.get();
    villains_.clear();
    for (game::VillainView* v : app_.world().findAll<game::VillainView>()) villains_.emplace_back(v);
    for (const engine::Ref<game::VillainView>& ref : villains_)
      if (usable(ref.get())) return ref.get();
    return nullptr;
  }

  /// The scene's one view of a kind, kept once found (found again after a scene change).
  template <class T>
  T* found(engine::Ref<T>& kept) {
    if (!kept) {
      auto all = app_.world().findAll<T>();
      if (all.empty()) return nullptr;
      kept = all.front();
    }
    return kept.get();
  }

  /// The active dispenser. Kept once found, so the bot does not walk every object each frame.
  game::DispenserView* findDispenser() {
    if (!dispenser_) {
      auto all = app_.world().findAll<game::DispenserView>();
      if (all.empty()) return nullptr;
      dispenser_ = all.front();
    }
    game::DispenserView* d = dispenser_.get();
    return d && d->gameObject().activeInHierarchy() ? d : nullptr;
  }

  /// The tower top measured as the dispenser measures it: a 20 x 1 box swept straight down on
  /// the brick layer, here from just under the falling brick so the sweep does not find the
  /// brick itself. Returns the x to aim at (the top brick's middle, nudged towards the centre
  /// so the tower does not wander off) and sets `topY`; the middle and 0 when nothing is hit.
  float towerTop(const game::DispenserView& dispenser, const game::Brick& falling, float& topY) const {
    topY = 0;
    auto* physics = app_.world().findService<engine::Physics2D>();
    if (!physics) return 0;
    float bottom = falling.transform().position().y;
    for (const engine::Collider2D* c : falling.gameObject().getComponentsInChildren<engine::Collider2D>())
      bottom = std::min(bottom, c->bounds().center.y - c->bounds().extents.y);
    const float startY = bottom - kSweepSize.y / 2 - kSweepGap;
    const auto hit = physics->boxCast({dispenser.transform().position().x, startY}, kSweepSize, 0, {0, -1},
                                      engine::kInfiniteDistance, uint32_t(dispenser.brickLayerMask));
    if (!hit || !hit->collider) return 0;
    topY = hit->point.y;
    return hit->collider->bounds().center.x * 0.7f;
  }

  /// The drag (pixels, y up) a tutorial step asks for; nothing while the welcome shows, when the
  /// bot taps the welcome away as soon as it takes a touch.
  engine::Vec2 tutorialDrag(const game::TutorialBrick& brick) {
    const std::string& state = brick.tutorialState;
    if (state == game::TutorialBrick::SWIPE_LEFT) return {-kMaxSidePixels, 0};
    if (state == game::TutorialBrick::SWIPE_RIGHT) return {kMaxSidePixels, 0};
    if (state == game::TutorialBrick::SWIPE_DOWN) return {0, -kDownPixels};
    lift();
    const double now = app_.time();
    for (game::TutorialView* view : app_.world().findAll<game::TutorialView>()) {
      engine::GameObject* blocker = view->blocker.get();
      if (!blocker || !blocker->activeInHierarchy() || !view->isBlockerClickable) continue;
      if (now - lastWelcomeTap_ < kWelcomeTap) break;
      lastWelcomeTap_ = now;
      if (input_ == Input::Switch) press();
      else
        tap({float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2});
      break;
    }
    return {};
  }

  /// How the hand will play a new brick: when it starts, whether it steers at all, how far off
  /// it aims and how far it drags past that aim first.
  void plan(game::Brick& brick, float target, float x, double now) {
    plannedFor_ = &brick;
    plan_ = {};
    plan_.since = now;
    plan_.reaction = skill_.reaction * (0.5 + chance());
    plan_.steer = chance() >= skill_.noSteer;
    plan_.aimOffset = spread(skill_.aimError);
    plan_.overshootBy = skill_.overshoot * (target + plan_.aimOffset - x) * (0.5f + chance());
    if (std::fabs(plan_.overshootBy) < kAligned) plan_.overshootBy = 0;
  }

  void steer(game::DispenserView& dispenser) {
    game::Brick* brick = dispenser.brick.get();
    if (!brick || brick->isDown || !brick->canMove) {
      lift();
      return;
    }
    const float u = brick->UnitsPerPixel();
    if (u <= 0) return;
    float dx = 0, dy = 0;
    float off = 0;  // world units to the aim, for nudges
    const auto* tutorial = dynamic_cast<const game::TutorialBrick*>(brick);
    if (tutorial) {
      const engine::Vec2 drag = tutorialDrag(*tutorial);
      if (drag.x == 0 && drag.y == 0) return;
      dx = drag.x;
      dy = drag.y;
      off = dx * u;
    } else {
      float topY = 0;
      const float target = towerTop(dispenser, *brick, topY);
      const engine::Vec3 p = brick->transform().position();
      const double now = app_.time();
      if (plannedFor_.get() != brick) plan(*brick, target, p.x, now);
      if (!plan_.steer || now - plan_.since < plan_.reaction) {
        lift();  // the hand has not found the brick yet, or leaves it be
        return;
      }
      const float aim = target + plan_.aimOffset;
      off = aim + plan_.overshootBy - p.x;
      if (plan_.overshootBy != 0) {
        if (std::fabs(off) < kAligned || off * plan_.overshootBy < 0 || now - plan_.since > kOvershootGiveUp) {
          plan_.overshootBy = 0;  // past the aim: rest, then come back
          plan_.restUntil = now + skill_.correction * (0.5 + chance());
        }
        off = aim + plan_.overshootBy - p.x;
      }
      if (now < plan_.restUntil) return;
      dx = std::clamp(off / u, -skill_.sidePixels, skill_.sidePixels);
      if (std::fabs(off) < kAligned) dx = 0;
      const bool high = p.y > topY + 1 + kSlowDownAbove;
      dy = (skill_.pushDown && std::fabs(off) < 0.3f && high) ? -kDownPixels : 0;  // y up: negative is down
      if (input_ != Input::Drag) {
        // A nudge goes a quarter of the brick's width: within half of one it is as near as it gets.
        const bool near = std::fabs(off) <= brick->NudgeDistance() * 0.5f;
        dx = near ? 0 : off;
        dy = (skill_.pushDown && near && high) ? -1 : 0;
      }
    }

    if (input_ != Input::Drag) {
      lift();
      std::optional<game::BrickAction> want;
      if (dy < 0 && (tutorial || dx == 0)) want = game::BrickAction::Drop;
      else if (dx != 0)
        want = off < 0 ? game::BrickAction::NudgeLeft : game::BrickAction::NudgeRight;
      if (want) actWithoutDragging(*brick, *want);
      return;
    }

    if (!fingerDown_) {
      finger_ = {float(engine::Screen::width()) / 2, float(engine::Screen::height()) * 0.45f};
      app_.feed(engine::fingerDown(kFinger, finger_));
      fingerDown_ = true;
      return;
    }
    if (dx == 0 && dy == 0) return;
    const engine::Vec2 next{finger_.x + dx, finger_.y - dy};
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    if (next.x < kEdgeMargin || next.x > w - kEdgeMargin || next.y > h - kEdgeMargin) {
      lift();  // land again in the middle next frame
      return;
    }
    finger_ = next;
    app_.feed(engine::fingerMove(kFinger, finger_));
  }

  /// The move `want` made by a tap or by the switch, no faster than a quick hand.
  void actWithoutDragging(const game::Brick& brick, game::BrickAction want) {
    if (brick.dropping()) return;  // on its way down
    const double now = app_.time();
    game::BrickActions& actions = game::BrickActions::Of(app_.world());
    if (input_ == Input::Switch) {
      if (actions.form() != game::SteeringForm::Switch) {
        if (now - lastPress_ > kWakeGap) press();  // brings the mark up
        return;
      }
      if (actions.switchAction() == want && now - lastPress_ > kNudgeGap) press();
      return;
    }
    if (now - lastPress_ <= kNudgeGap) return;
    const engine::Camera* camera = brick.cam.get();
    if (!camera) return;
    const engine::Vec3 at = camera->worldToScreenPoint(brick.transform().position());
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    if (want == game::BrickAction::Drop) {
      // On the shadow just under the brick: the brick itself may still hang behind the panels.
      tap({at.x, std::min(at.y + 0.08f * h, 0.9f * h)});
    } else {
      // On that half, as far from the brick's shadow as the half allows.
      const bool left = want == game::BrickAction::NudgeLeft;
      const float nearEdge = left ? 0.08f * w : 0.58f * w, nearMiddle = left ? 0.42f * w : 0.92f * w;
      const float x = std::fabs(nearEdge - at.x) > std::fabs(nearMiddle - at.x) ? nearEdge : nearMiddle;
      tap({x, 0.45f * h});
    }
    lastPress_ = now;
  }

  /// One press of the single switch (space): down now, up in the next frame.
  void press() {
    app_.feed(engine::KeyDown{engine::Key::Space});
    keyUp_ = engine::Key::Space;
    lastPress_ = app_.time();
  }

  /// Presses the close button of the card on screen; a tap in the middle when none is found.
  void closeCard() {
    for (const char* name : kCardButtons)
      if (auto at = app_.locate(name)) {
        tap(*at);
        return;
      }
    tap({float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2});
  }

  void lift() {
    if (!fingerDown_) return;
    app_.feed(engine::fingerUp(kFinger, finger_));
    fingerDown_ = false;
  }

  void tap(engine::Vec2 at) {
    lift();
    app_.feed(engine::fingerDown(kFinger, at));
    tapUp_ = at;
  }

  engine::App& app_;
  Skill skill_;
  Input input_;
  std::mt19937 random_;
  std::optional<engine::Key> keyUp_;
  double lastPress_ = -1e9;  ///< a tap or press of the switch that steered, real seconds
  struct BrickPlan {
    double since = 0, reaction = 0, restUntil = -1;
    bool steer = true;
    float aimOffset = 0, overshootBy = 0;  ///< world units
  } plan_;
  engine::Ref<game::Brick> plannedFor_;  ///< the brick the plan is for
  bool heroIgnored_ = false;
  engine::Ref<game::DispenserView> dispenser_;
  fw::Context* subscribedTo_ = nullptr;
  std::vector<fw::Subscription> subs_;
  bool fingerDown_ = false;
  engine::Vec2 finger_{};
  std::optional<engine::Vec2> tapUp_;
  bool runStarted_ = false;
  bool over_ = false;
  long heapAtStart_ = -1;  ///< KB; -1 until the run's first brick hangs
  bool reportDue_ = false;
  int runs_ = 0;
  int livesAtStart_ = 0;
  struct RunFigures {
    int height = 0, bricks = 0, livesLost = 0, milestones = 0, villainsMet = 0, villainsDefeated = 0;
    long heapAtStart = 0;  ///< KB of memory in use when its first brick hung (0: not known)
  } run_;
  std::string lotteryOutcome_ = "-";
  Phase phase_ = Phase::Playing;
  double phaseSince_ = 0;
  double rewardsSince_ = -1;
  bool backPressed_ = false;
  double lastPlayPress_ = -1e9;
  double stoppedSince_ = -1;
  double lastWelcomeTap_ = -1e9;
  double lastHeroPress_ = -1e9;
  double lastThrow_ = -1e9;
  double offeredSince_ = -1;
  engine::Ref<game::HeroMeterView> heroMeter_;
  engine::Ref<game::BabyCharacterView> baby_;
  std::vector<engine::Ref<game::VillainView>> villains_;
  int villainsMet_ = 0;
  int villainsDefeated_ = 0;
};

}  // namespace

const std::vector<std::string>& inputNames() {
  static const std::vector<std::string> names = {"drag", "tap", "switch"};
  return names;
}

std::optional<Input> inputNamed(std::string_view name) {
  if (name == "drag") return Input::Drag;
  if (name == "tap") return Input::Tap;
  if (name == "switch") return Input::Switch;
  return std::nullopt;
}

void attachBot(engine::App& app, Skill skill, Input input) {
  app.world().addService(std::make_unique<PlayBot>(app, std::move(skill), input));
}

}  // namespace bot
