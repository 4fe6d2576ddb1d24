#include "screens/mb_gate.hpp"

#include "app/back_key.hpp"
#include "data/device_settings.hpp"
#include "engine/app/platform.hpp"
#include "engine/render/button.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"

namespace game::MarrowbyUtils {

void MBGate::PrepareQuestion() {
  checkingResult = false;
  const bool strong = DeviceSettings::Of(world()).strongGate();
  tasks = strong ? StrongGateSums() : ResourceGateSums();
  answer.Ask(strong ? 2 : 1);
  input.clear();
  taskIndex = world().random().range(0, int(tasks.size()));
  if (result) result->text = "";
  if (task) task->text = tasks[size_t(taskIndex)].task;
  correctResult = tasks[size_t(taskIndex)].result;
  PlaceAnswerBox(task.get(), result.get(), answer.digits());
  showRest();
}

void MBGate::showRest() {
  std::vector<engine::Button*> buttons;
  for (const auto& key : keys) buttons.push_back(key.get());
  const Language& language = Language::Of(world());
  ShowRest(answer, buttons, question.get(), language.GetText("gate.question"),
           language.GetText("gate.wait", {{"s", std::to_string(answer.RestSecondsLeft())}}));
}

void MBGate::OnNumberClick(const std::string& number) {
  if (checkingResult || closed_) return;
  if (!answer.Press(number)) return;
  input = answer.Typed();
  if (!answer.Whole()) {
    ShowTypedAnswer(result.get(), answer.Shown());
    return;
  }
  checkingResult = true;
  ShowPressedDigit(result.get(), input, input == correctResult);
  startRoutine(judge(input));
}

engine::Routine MBGate::judge(std::string number) {
  co_await engine::WaitSeconds{kJudgeSeconds};
  if (correctResult != number && answer.digits() == 2) {
    // The gate stays and its keys rest; the next sum comes when the rest is over.
    answer.Rest();
    showRest();
    co_return;
  }
  if (correctResult == number)
    if (auto* platform = world().findService<engine::Platform>()) platform->openUrl(shopURL);
  OnCloseClick();
}

void MBGate::OnCloseClick() {
  if (closed_) return;
  // Set before OnCloseGate is raised, so a listener that closes the gate again returns at once.
  closed_ = true;
  // Drops an answer still waiting to be judged, so closing within the half second opens no page.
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
  // Real seconds: the rest is the grown-up's wait, whatever the game's clock does.
  if (answer.Resting()) {
    if (answer.Pass(world().clock().unscaledDeltaTime)) {
      PrepareQuestion();
    } else {
      showRest();
    }
  }
  // The gate sits on top of everything: the back key closes it (and nothing under it).
  if (BackKey::WentDown(world())) OnCloseClick();
}

}  // namespace game::MarrowbyUtils
