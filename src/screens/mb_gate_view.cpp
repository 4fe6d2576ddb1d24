#include "screens/mb_gate_view.hpp"

#include "app/back_key.hpp"
#include "data/device_settings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/button.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "locale/language.hpp"
#include "screens/fadeable_canvas_group.hpp"

namespace game::MarrowbyUtils {

namespace {

void call(std::function<void()>& outcome) {
  // Taken out first: an outcome may show the gate again.
  auto f = std::move(outcome);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly to keep the
  // outcome from running twice.
  outcome = nullptr;
  if (f) f();
}

}  // namespace

void MBGateView::Show(std::function<void()> onSuccess, std::function<void()> onFailure,
                      std::function<void()> onCancel) {
  ask();
  _onSuccess = std::move(onSuccess);
  _onFailure = std::move(onFailure);
  _onCancel = std::move(onCancel);
  setActive(container, true);
  setActive(background, true);
  // The page behind dims softly rather than at once.
  if (auto* dim = background ? background->getComponent<FadeableCanvasGroup>() : nullptr) {
    dim->SetAlpha(0);
    dim->FadeIn();
  }
}

void MBGateView::ask() {
  stopRoutine(judging_);
  cutOff_ = false;
  _checkingResult = false;
  const bool strong = DeviceSettings::Of(world()).strongGate();
  _tasks = strong ? StrongGateSums() : SceneGateSums();
  answer.Ask(strong ? 2 : 1);
  _taskIndex = world().random().range(0, int(_tasks.size()));
  if (result) result->text = "";
  if (task) task->text = _tasks[size_t(_taskIndex)].task;
  _correctResult = _tasks[size_t(_taskIndex)].result;
  PlaceAnswerBox(task.get(), result.get(), answer.digits());
  showRest();
}

void MBGateView::showRest() {
  std::vector<engine::Button*> buttons;
  for (const auto& key : keys) buttons.push_back(key.get());
  const Language& language = Language::Of(world());
  ShowRest(answer, buttons, question.get(), language.GetText("gate.question"),
           language.GetText("gate.wait", {{"s", std::to_string(answer.RestSecondsLeft())}}));
}

void MBGateView::onDisable() {
  if (_checkingResult && container && container->activeSelf()) cutOff_ = true;
}

void MBGateView::onEnable() {
  // Deactivating the gate stopped the routine that judged a digit: the panel would judge for
  // ever and ignore every key. Shown again, it asks a new question, for the same outcomes.
  if (cutOff_) ask();
}

void MBGateView::OnNumberClick(const std::string& number) {
  if (_checkingResult || !IsShown()) return;
  if (!answer.Press(number)) return;
  play();
  if (!answer.Whole()) {
    ShowTypedAnswer(result.get(), answer.Shown());
    return;
  }
  _checkingResult = true;
  ShowPressedDigit(result.get(), answer.Typed(), answer.Typed() == _correctResult);
  judging_ = startRoutine(judge(answer.Typed()));
}

engine::Routine MBGateView::judge(std::string number) {
  co_await engine::WaitSeconds{kJudgeSeconds};
  const bool right = _correctResult == number;
  if (!right && answer.digits() == 2) {
    // The panel stays up and the keys rest; the next sum comes when the rest is over.
    answer.Rest();
    showRest();
    co_return;
  }
  _onCancel = nullptr;
  if (right) {
    _onFailure = nullptr;
    call(_onSuccess);
  } else {
    _onSuccess = nullptr;
    call(_onFailure);
  }
  // The checking flag stays set until the next Show: one press decides a showing.
  hide();
}

void MBGateView::OnCloseClick() {
  stopRoutine(judging_);
  _onSuccess = nullptr;
  _onFailure = nullptr;
  play();
  call(_onCancel);
  hide();
}

// Parents count too: a panel under an inactive object is not shown and takes no digits.
bool MBGateView::IsShown() const { return container && container->activeInHierarchy(); }

void MBGateView::update() {
  // Real seconds: the rest is the grown-up's wait, whatever the game's clock does.
  if (answer.Resting()) {
    if (answer.Pass(world().clock().unscaledDeltaTime) && IsShown()) {
      ask();
    } else {
      showRest();
    }
  }
  if (backKeyHeld_ && !BackKey::IsDown(world())) backKeyHeld_ = false;
  if (IsShown() && BackKey::WentDown(world())) {
    backKeyHeld_ = true;
    OnCloseClick();
  }
}

void MBGateView::hide() {
  setActive(background, false);
  setActive(container, false);
}

void MBGateView::play() {
  if (clickSound) clickSound->play();
}

void ShowGate(MBGateView* gate, std::function<void(bool allowed)> next) {
  if (!gate) {
    if (next) next(false);
    return;
  }
  gate->gameObject().setActive(true);
  // The three outcomes share one copy of next, so any state it holds is not split between them.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(next));
  auto decide = [shared](bool allowed) {
    return [shared, allowed] {
      if (*shared) (*shared)(allowed);
    };
  };
  gate->Show(decide(true), decide(false), decide(false));
}

}  // namespace game::MarrowbyUtils
