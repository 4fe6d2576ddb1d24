/*
 * Drives the dispenser view from the run's shared events and sends the view's own notifications
 * back out as shared ones. A landed brick's height comes in on the view's channel, is rounded
 * down, moves the dispenser and goes on as the score. The end of a run takes two stages: GAME_OVER
 * stops and freezes the tower, and the finished animation clears it away.
 */
#include "play/dispenser_mediator.hpp"

#include <cmath>

#include "app/event_types.hpp"
#include "engine/audio/audio_source.hpp"
#include "play/brick.hpp"
#include "data/brick_kind.hpp"

namespace game {

// The view gets its services through its mediator.
void DispenserMediator::inject(fw::Injector& injector) { view->inject(injector); }

void DispenserMediator::onRegister() {
  listen(EventTypes::START_GAME, &DispenserMediator::OnStartGame);
  listen(EventTypes::RELOAD_SCENE, &DispenserMediator::OnReload);
  listen(EventTypes::Home, &DispenserMediator::OnEndGame);
  listen(EventTypes::GAMEOVER_ANIMATION_FINISHED, &DispenserMediator::OnEndGame);
  listen(EventTypes::GAME_OVER, &DispenserMediator::OnGameOver);
  listen(EventTypes::FREEZE_ALL, &DispenserMediator::OnFreezeAll);
  listen(EventTypes::BabyGameStarted, &DispenserMediator::OnBabyGameStarted);
  listen(EventTypes::BabyGameended, &DispenserMediator::OnBabyGameEnded);
  // A villain that leaves undefeated ends the baby game too; the held brick must not hang on.
  listen(EventTypes::BabyGamePaused, &DispenserMediator::OnBabyGameEnded);

  fw::EventDispatcher& channel = view->dispatcher();
  listenTo(channel, DispenserView::UPDATE_SCORE_, &DispenserMediator::OnUpdateScore);
  listenTo(channel, DispenserView::BRICK_DROPPED, &DispenserMediator::OnBrickDropped);
  listenTo(channel, DispenserView::BRICK_CREATED, &DispenserMediator::OnBrickCreated);
  listenTo(channel, DispenserView::TrashCanIsHere, &DispenserMediator::OnTrashCanIsHere);
}

void DispenserMediator::OnStartGame() {
  // OnEndGame switched the object off, so it has to be active again before dispensing can go on.
  view->gameObject().setActive(true);
  view->StartDispensing();
}

void DispenserMediator::OnReload() {
  view->gameObject().setActive(true);
  view->OnReload();
}

void DispenserMediator::OnEndGame() { view->OnEndGame(); }

void DispenserMediator::OnGameOver() {
  view->OnGameOver();
  view->MoveDispenser(0);
  dispatch(EventTypes::UPDATE_SCORE, 0);
}

void DispenserMediator::OnFreezeAll() { view->FreezeAll(true); }

void DispenserMediator::OnBabyGameStarted() {
  // Two holds are needed: the flag stops the view from handling a landing or making a brick, while
  // canMove stops the brick already hanging.
  view->isDispensing = false;
  if (Brick* b = view->brick.get()) b->canMove = false;
}

void DispenserMediator::OnBabyGameEnded() {
  view->isDispensing = true;
  if (Brick* b = view->brick.get()) b->canMove = true;
}

void DispenserMediator::OnUpdateScore(const fw::Event& e) {
  // The height travels in x; a tower top at 12.8 scores 12.
  const int height = int(std::floor(e.data.vector().x));
  view->MoveDispenser(height);
  dispatch(EventTypes::UPDATE_SCORE, height);
}

void DispenserMediator::OnBrickDropped(const fw::Event& e) { dispatch(EventTypes::BRICK_DROPPED, e.data); }

void DispenserMediator::OnBrickCreated(const fw::Event& e) {
  const BrickKind& kind = view->KindOf(e.data.text());
  // A kind without an intro text gets neither the announcement nor the sound.
  if (kind.intro.empty()) return;
  dispatch(EventTypes::SHOW_INTRO, kind.intro);
  if (auto* sound = view->specialBrickSound.get()) sound->play();
}

void DispenserMediator::OnTrashCanIsHere(const fw::Event& e) { dispatch(EventTypes::TriggerVillain, e.data.vector()); }

}  // namespace game
