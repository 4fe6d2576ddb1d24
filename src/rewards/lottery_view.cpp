/*
 * Runs one lottery ticket from draw to exit. Show() decides the result and stores a prize at once,
 * before anything is scratched; the pool's empty signal then calls OnRubberComplete, which reveals
 * the result and unlocks the buttons after a delay. `win` carries the result between the two and
 * is cleared after the reveal. Restart and home reset the run and close the screen, while the
 * exits to the rewards and goodbye scenes keep it open until the scene change is done.
 */
#include "rewards/lottery_view.hpp"

#include <string>

#include "app/game_event.hpp"
#include "app/scene_names.hpp"
#include "data/brick_kind.hpp"
#include "data/config_service.hpp"
#include "data/device_settings.hpp"
#include "data/game_model.hpp"
#include "data/storage_service.hpp"
#include "data/user_state.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particle_system.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "engine/render/button.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_engine.hpp"
#include "locale/language.hpp"
#include "locale/text_id_helper.hpp"
#include "play/brick.hpp"
#include "rewards/particle_pool.hpp"
#include "rewards/render_mask_texture.hpp"
#include "rewards/rubber_reward.hpp"

namespace game {

namespace {
constexpr float kTicketPopSeconds = 0.3f, kTicketTitleDelay = 1.3f;

void popIn(engine::World& world, engine::GameObject& o, float delay) {
  engine::TweensB& tweens = world.service<engine::TweensB>();
  // An older pop is completed first, so the scale that from() animates back to is the full one.
  tweens.kill(o.transform(), true);
  tweens.scale(o.transform(), 0.0f, kTicketPopSeconds).from().setEase(engine::Ease::OutBack).setDelay(delay);
}
}  // namespace

bool LotteryView::IsWinner(int currentHighscore, int runScore, float r) {
  // A best of 0 is caught first, as it would be a division by zero.
  const float x = currentHighscore == 0 ? 0.0f : float(runScore / currentHighscore);
  return x >= r;
}

int LotteryView::DrawPicture(engine::Random& random, size_t count) {
  // An empty list gives 0 too, which is no valid index, so callers check for emptiness before they
  // use the result.
  if (count <= 1) return 0;
  return random.rangeInclusive(0, int(count) - 2);
}

void LotteryView::Init() {
  if (!animation) animation = gameObject().getComponentInChildren<engine::Animator>(true);
  setActive(price, false);
  gameObject().setActive(false);
  setActive(ui, false);  // also when the screen had not been enabled yet
}

// The separate `ui` object follows this screen's active state, so closing the screen hides it as
// well.
void LotteryView::onEnable() { setActive(ui, true); }
void LotteryView::onDisable() { setActive(ui, false); }

void LotteryView::Show() {
  gameObject().setActive(true);
  setActive(backGround, true);
  // Locked until EnableRestartLater runs after the reveal, so the ticket can't be skipped with the
  // restart button.
  if (restartInLottery) restartInLottery->interactable = false;
  SetButtonsFocusable(false);

  if (maskCamera) maskCamera->Init();
  if (pool) {
    pool->Init();
    // The callback holds a Ref and checks it, so a signal that arrives after the view is gone does
    // nothing.
    engine::Ref<LotteryView> self(this);
    poolEmpty_ = pool->OnPoolEmpty.connect([self] {
      if (self) self->OnRubberComplete();
    });
  }
  if (engine::GameObject* t = textTilte.get()) {
    t->setActive(true);
    popIn(world(), *t, kTicketTitleDelay);
  }
  setActive(winLoseText, false);

  win = IsWinner(userState->currentHighscore, gameModel->currentHight, world().random().value());
  if (win) {
    setActive(winLiveSprite, false);
    const int n = world().random().rangeInclusive(0, 99);
    // Multiples of 5 are 20 of the 100 numbers, so a win is a brick four times in five and an
    // extra life otherwise: 12 gives a brick, 10 a life.
    if (n % 5 != 0) WinBrick();
    else
      WinLive();
  } else {
    ShowLosingPictures();
    engine::log::warning("Loose");
  }
  startRoutine(AppearLater());
}

void LotteryView::ShowLosingPictures() {
  engine::Random& random = world().random();
  if (smellyImage && !smellyItems.empty())
    smellyImage->setSprite(smellyItems[size_t(DrawPicture(random, smellyItems.size()))]);
  if (losingItem && !losingItems.empty())
    losingItem->setSprite(losingItems[size_t(DrawPicture(random, losingItems.size()))]);
  if (ticketImage && !loseSprite.empty()) ticketImage->setSprite(loseSprite);
  setActive(price, false);
  if (smellyImage) smellyImage->gameObject().setActive(true);
}

// Gives a brick the player doesn't have yet, as far as the config service offers one. The brick
// joins the profile and is saved before the ticket is scratched, so leaving early doesn't lose it.
void LotteryView::WinBrick() {
  const std::string brickId = config->GetNewRewardBrick(userState->availableBricks);
  // With no brick left to give, the ticket turns into a losing one. Clearing `win` matters,
  // because OnRubberComplete reads it later to choose text, sound and confetti.
  if (brickId.empty()) {
    ShowLosingPictures();
    engine::log::warning("Loose, out of bricks ");
    win = false;
    return;
  }
  userState->winningBrickId = brickId;
  if (ticketImage && !lotteryWinningSprites.empty())
    ticketImage->setSprite(lotteryWinningSprites[size_t(DrawPicture(world().random(), lotteryWinningSprites.size()))]);
  userState->availableBricks.push_back(brickId);
  storage->Save(*userState);
  ++numberOfWinningBricks;
  // The prize shows before the brick is placed in it: a brick wakes (and hangs on its rope)
  // only once it is in the scene, so it must have woken before it becomes a display brick.
  setActive(price, true);
  AddBrickToView(brickId);
  if (smellyImage) smellyImage->gameObject().setActive(false);
}

// The extra life is recorded twice, in the saved user state and in the preferences under
// "HaveExtraLive"; a change to one has to keep the other in step.
void LotteryView::WinLive() {
  if (ticketImage && !lotteryWinningSprites.empty())
    ticketImage->setSprite(lotteryWinningSprites[size_t(DrawPicture(world().random(), lotteryWinningSprites.size()))]);
  setActive(winLiveSprite, true);
  userState->haveExtraLive = true;
  storage->Save(*userState);
  if (rewardEffects) rewardEffects->rewardView = winLiveSprite;
  world().prefs().setInt("HaveExtraLive", 1);
  setActive(price, true);
  if (smellyImage) smellyImage->gameObject().setActive(false);
}

void LotteryView::AddBrickToView(const std::string& brickId) {
  engine::GameObject* parent = price.get();
  engine::GameObject* brick = world().templates().create("Bricks/" + brickId, parent);
  if (!brick) return;  // a template the data names but the game lacks (logged by the templates)
  brick->transform().setLocalPosition({0, 0, 0});
  brick->transform().setLocalScale({kBrickScale, kBrickScale, kBrickScale});
  // Remembered so that ResetData can destroy the brick before the next ticket.
  brickGO = brick;
  const BrickKinds* kinds = world().findService<BrickKinds>();
  // The alert is hidden only when the brick's kind is known and says so; without the BrickKinds
  // service it stays as the template has it.
  if (kinds && !kinds->KindOf(brickId).prizeAlert)
    if (engine::GameObject* alert = brick->findChild("alert")) alert->setActive(false);
  if (rewardEffects) rewardEffects->rewardView = brick;
  if (Brick* b = brick->getComponent<Brick>()) b->ChangeToDumbBrick();
  const int uiLayer = engine::SortingLayers::value("UI");
  // Inactive children are included, so a part switched on later is drawn in the UI layer like the
  // rest of the prize.
  for (engine::Renderer* r : brick->getComponentsInChildren<engine::Renderer>(true)) {
    r->sortingLayer = uiLayer;
    r->sortingOrder = kPrizeOrder;
  }
}

engine::Routine LotteryView::AppearLater() {
  // The trigger and the sound come one frame after Show() has activated the screen.
  co_await engine::NextFrame{};
  if (animation) animation->setTrigger("Show");
  if (appearSound) appearSound->play();
}

// Reveals the result once the pool reports that it is empty. The pool is disconnected before its
// clean-up, so nothing that happens there can start a second reveal.
void LotteryView::OnRubberComplete() {
  setActive(scratchArea, false);
  setActive(textTilte, false);
  if (engine::GameObject* result = winLoseText.get()) {
    result->setActive(true);
    popIn(world(), *result, 0);
  }
  // Kept off while the result is worked out and switched on again below, after the new id is set.
  if (winLoseTextHlper) winLoseTextHlper->setEnabled(false);
  if (rewardEffects) rewardEffects->Init();
  poolEmpty_.disconnect();
  if (pool) pool->CleanUp();

  const bool german = Language::Of(world()).GetCurrent() == "de";
  std::string resultId;
  if (win) {
    engine::log::info("Winner");
    if (german) {
      if (winningEvent) winningEvent->Raise();
    } else if (winSound) {
      winSound->play();
    }
    // Checked because this signal may come while the screen is inactive.
    if (gameObject().activeInHierarchy()) startRoutine(ShineLater());
    if (confetti) {
      confetti->gameObject().setActive(true);
      confetti->play();
    }
    // The max keeps the range valid: a winMsgNumber of 6 draws 1 to 5, and 1 or less always gives
    // "success1".
    resultId = "success" + std::to_string(world().random().rangeInclusive(1, std::max(winMsgNumber - 1, 1)));
  } else {
    resultId = "Lottery_lose" + std::to_string(world().random().rangeInclusive(1, std::max(loseMsgNumber - 1, 1)));
    if (german) {
      if (losingEvent) losingEvent->Raise();
    } else if (looseSound) {
      looseSound->play();
    }
  }
  if (winLoseTextHlper) {
    winLoseTextHlper->textID = resultId;
    winLoseTextHlper->setEnabled(true);
  }
  startRoutine(EnableRestartLater());
  // Cleared last, since the branches above still read it.
  win = false;
}

engine::Routine LotteryView::ShineLater() {
  co_await engine::WaitSeconds{kShineDelay};
  // Checked again after the wait, as the screen may have been closed in the meantime.
  if (shineSound && gameObject().activeInHierarchy()) shineSound->play();
}

engine::Routine LotteryView::EnableRestartLater() {
  co_await engine::WaitSeconds{kRestartDelay};
  if (restartInLottery) restartInLottery->interactable = true;
  SetButtonsFocusable(true);
}

void LotteryView::SetButtonsFocusable(bool focusable) {
  for (const engine::Ref<engine::Button>& b : leaveButtons)
    if (b) b->focusable = focusable;
}

// Shared by ResetData and leaveGameFor. It may run after OnRubberComplete has already cleaned the
// pool, or before the ticket is scratched at all, when the pool's signal is still connected.
void LotteryView::CleanUpEffects() {
  poolEmpty_.disconnect();
  if (pool) pool->CleanUp();
  if (confetti) {
    confetti->stop(true);
    confetti->gameObject().setActive(false);
  }
}

void LotteryView::ResetData() {
  world().clock().timeScale = 1;
  setActive(textTilte, true);
  setActive(winLoseText, false);
  CleanUpEffects();
  gameModel->Reset();
  // The lives are set after Reset(), so the reset can't overwrite them.
  gameModel->currentLives = config->GlobalSetting("lives");
  if (clickSound) clickSound->play();
  if (brickGO) world().destroy(*brickGO);
  brickGO = nullptr;
}

void LotteryView::Close() {
  gameObject().setActive(false);
  // OnRubberComplete switched the scratch area off; it has to be back on for the next ticket.
  setActive(scratchArea, true);
  setActive(backGround, false);
}

void LotteryView::OnRestart() {
  if (LeavingForRewards()) return;
  // Repeats the lock in code, so a call that doesn't come through the button is refused as well.
  if (restartInLottery && !restartInLottery->interactable) return;
  if (DeviceSettings::TimeLimitReachedToday(world())) {
    // The day's play has reached its limit: the goodbye instead of the next run.
    leaveGameFor(SceneNames::Goodbye);
    return;
  }
  // ResetData goes first so that listeners to the restart find a fresh model and full lives; the
  // screen closes only after they have been told.
  ResetData();
  dispatcher().dispatch(ON_RESTART_GAME);
  Close();
  if (Language::Of(world()).GetCurrent() == "de" && stopSoundEvent) stopSoundEvent->Raise();
}

// Unlike restart, this has no lock, so the back key can leave an unscratched ticket. A prize is
// kept even then, because Show() has already saved it.
void LotteryView::OnHome() {
  if (LeavingForRewards()) return;
  ResetData();
  dispatcher().dispatch(ON_CLICK_HOME);
  Close();
  backKey.Clear();
}

// The way to the rewards scene runs on this screen's object: closing the screen before it is
// done would stop it, and the rewards scene would never come.
bool LotteryView::LeavingForRewards() const { return exit_.leaving(); }

void LotteryView::OnRewards() {
  if (LeavingForRewards()) return;  // already on the way
  leaveGameFor(SceneNames::Rewards);
}

// Neither resets the run nor closes the screen, unlike restart and home; the prize brick goes when
// the game scene is unloaded.
void LotteryView::leaveGameFor(const std::string& scene) {
  CleanUpEffects();
  // Set back to normal speed so that the next scene doesn't start with a changed time scale.
  world().clock().timeScale = 1;
  nextScene = scene;
  // The game scene, which holds the prize brick, goes before the rewards tower looks for its bricks;
  // the goodbye leaves the same way.
  exit_.Leave(*this, clickSound.get(),
              {.load = nextScene, .unload = SceneNames::Game, .order = ScreenExit::Order::UnloadThenLoad});
}

void LotteryView::update() {
  if (backKey.Held(world(), gameObject().activeInHierarchy())) OnHome();
}

}  // namespace game
