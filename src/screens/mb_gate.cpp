#include "screens/mb_gate.hpp"

#include "app/back_key.hpp"
#include "engine/app/platform.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"

namespace game::MarrowbyUtils {

void MBGate::PrepareQuestion() {
  checkingResult = false;
  tasks = ResourceGateSums();
  taskIndex = world().random().range(0, int(tasks.size()));
  if (result) result->text = "";
  if (task) task->text = tasks[size_t(taskIndex)].task;
  correctResult = tasks[size_t(taskIndex)].result;
}

void MBGate::OnNumberClick(const std::string& number) {
  if (checkingResult || closed_) return;
  checkingResult = true;
  input = number;
  ShowPressedDigit(result.get(), number, number == correctResult);
  startRoutine(judge(number));
}

engine::Routine MBGate::judge(std::string number) {
  co_await engine::WaitSeconds{kJudgeSeconds};
  if (correctResult == number)
    if (auto* platform = world().findService<engine::Platform>()) platform->openUrl(shopURL);
  OnCloseClick();
}

void MBGate::OnCloseClick() {
  if (closed_) return;
  closed_ = true;
  stopAllRoutines();
  OnCloseGate.emit();
  checkingResult = false;
  gameObject().setActive(false);
  world().destroy(gameObject());
}

void MBGate::onDisable() {
  if (checkingResult && !closed_) cutOff_ = true;
}

void MBGate::onEnable() {
  // Deactivating the gate (its page hidden) stopped the routine that judged a digit: it would
  // judge for ever and ignore every key. Shown again, it asks a new question.
  if (!started_ || !cutOff_ || closed_) return;
  cutOff_ = false;
  PrepareQuestion();
}

void MBGate::update() {
  // The gate sits on top of everything: the back key closes it (and nothing under it).
  if (BackKey::WentDown(world())) OnCloseClick();
}

}  // namespace game::MarrowbyUtils
