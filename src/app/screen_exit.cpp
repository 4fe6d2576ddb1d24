/*
 * Leaves a screen in two stages: Leave latches the exit and starts the click, then a routine on
 * the screen waits out the sound and swaps the scenes.
 */
#include "app/screen_exit.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace game {

namespace {

// Takes the swap and callback by value, because the routine still needs them after Leave has
// returned.
engine::Routine swapAfterClick(engine::World& world, engine::Ref<engine::AudioSource> click, ScreenExit::Swap swap,
                               std::function<void()> beforeSwap) {
  while (click && click->isPlaying()) co_await engine::EndOfFrame{};
  if (beforeSwap) beforeSwap();
  engine::SceneManager& scenes = world.scenes();
  if (swap.order == ScreenExit::Order::UnloadThenLoad) scenes.unload(swap.unload);
  scenes.load(swap.load, engine::LoadMode::Additive);
  if (swap.order == ScreenExit::Order::LoadThenUnload) scenes.unload(swap.unload);
}

}  // namespace

bool ScreenExit::Leave(engine::Component& screen, engine::AudioSource* click, Swap swap,
                       std::function<void()> beforeSwap) {
  if (leaving_) return false;
  // Never reset, so a ScreenExit serves one exit in its lifetime.
  leaving_ = true;
  if (click) click->play();
  // While the click is heard, the next screen's pictures are made.
  screen.world().scenes().expect(swap.load);
  screen.startRoutine(
      swapAfterClick(screen.world(), engine::Ref<engine::AudioSource>(click), std::move(swap), std::move(beforeSwap)));
  return true;
}

}  // namespace game
