#include "screens/mb_gate_view.hpp"

#include "app/back_key.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/label.hpp"
#include "screens/fadeable_canvas_group.hpp"

namespace game::MarrowbyUtils {

namespace {

void call(std::function<void()>& outcome) {
  // Taken out first: an outcome may show the gate again.
  auto f = std::move(outcome);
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
  _tasks = SceneGateSums();
  _taskIndex = world().random().range(0, int(_tasks.size()));
  if (result) result->text = "";
  if (task) task->text = _tasks[size_t(_taskIndex)].task;
  _correctResult = _tasks[size_t(_taskIndex)].result;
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
  _checkingResult = true;
  play();
  ShowPressedDigit(result.get(), number, number == _correctResult);
  judging_ = startRoutine(judge(number));
}

engine::Routine MBGateView::judge(std::string number) {
  co_await engine::WaitSeconds{kJudgeSeconds};
  const bool right = _correctResult == number;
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

bool MBGateView::IsShown() const { return container && container->activeInHierarchy(); }

void MBGateView::update() {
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
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(next));
  auto decide = [shared](bool allowed) {
    return [shared, allowed] {
      if (*shared) (*shared)(allowed);
    };
  };
  gate->Show(decide(true), decide(false), decide(false));
}

}  // namespace game::MarrowbyUtils
