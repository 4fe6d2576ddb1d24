#include "screens/gate_sums.hpp"

#include <cassert>

#include "engine/render/button.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/text/label.hpp"

namespace game::MarrowbyUtils {

Sum MakeSum(int a, int b) {
  assert(a >= 0 && b >= 0 && a + b <= 9);
  return {std::to_string(a) + " + " + std::to_string(b) + " =", std::to_string(a + b)};
}

// Every answer of a gate is a different key, none of them 0 or 1 (the keys a finger finds
// first): a child who always presses the same key passes at most one question of the list.
std::vector<Sum> SceneGateSums() { return {MakeSum(3, 4), MakeSum(2, 6), MakeSum(5, 4), MakeSum(1, 4), MakeSum(3, 3)}; }

std::vector<Sum> ResourceGateSums() { return {MakeSum(4, 3), MakeSum(2, 3), MakeSum(6, 2), MakeSum(1, 8)}; }

Sum MakeTwoDigitSum(int a, int b) {
  assert(a >= 0 && b >= 0 && a + b >= 10 && a + b <= 99);
  return {std::to_string(a) + " + " + std::to_string(b) + " =", std::to_string(a + b)};
}

// A sum a grown-up does in the head and a child who cannot yet carry does not. No answer holds a
// 0 or the same digit twice, and no two share one: a key pressed over and over passes none.
std::vector<Sum> StrongGateSums() {
  return {MakeTwoDigitSum(27, 8), MakeTwoDigitSum(46, 7), MakeTwoDigitSum(38, 9), MakeTwoDigitSum(19, 6),
          MakeTwoDigitSum(54, 8), MakeTwoDigitSum(65, 9), MakeTwoDigitSum(79, 7), MakeTwoDigitSum(88, 5)};
}

void GateAnswer::Ask(int digits) {
  assert(digits == 1 || digits == 2);
  digits_ = digits == 2 ? 2 : 1;
  typed_.clear();
}

bool GateAnswer::Press(const std::string& digit) {
  if (Resting() || Whole() || digit.size() != 1 || digit[0] < '0' || digit[0] > '9') return false;
  if (digits_ == 2 && typed_.empty() && digit == "0") return false;
  typed_ += digit;
  return true;
}

std::string GateAnswer::Shown() const {
  if (typed_.empty()) return "";
  return typed_ + std::string(size_t(digits_) - typed_.size(), '_');
}

int GateAnswer::RestSecondsLeft() const {
  if (!Resting()) return 0;
  return int(restLeft_) + (restLeft_ > float(int(restLeft_)) ? 1 : 0);
}

bool GateAnswer::Pass(float seconds) {
  if (!Resting()) return false;
  restLeft_ -= seconds;
  if (restLeft_ > 0) return false;
  restLeft_ = 0;
  return true;
}

void ShowPressedDigit(engine::Label* label, const std::string& digit, bool right) {
  if (!label) return;
  label->text = digit;
  label->color = right ? kRightDigitColor : kWrongDigitColor;
}

void ShowTypedAnswer(engine::Label* label, const std::string& shown) {
  if (!label) return;
  label->text = shown;
  label->color = kTypedDigitColor;
}

void PlaceAnswerBox(engine::Label* task, engine::Label* result, int digits) {
  struct Box {
    float x, width;
  };
  const bool two = digits == 2;
  const Box sum = two ? Box{-40, 166} : Box{-23, 186};
  const Box answer = two ? Box{88, 80} : Box{97, 50};
  const auto place = [](engine::Label* label, Box box) {
    if (!label) return;
    engine::GameObject& o = label->gameObject();
    const engine::Vec3 at = o.transform().localPosition();
    o.transform().setLocalPosition({box.x, at.y, at.z});
    if (auto* rect = o.getComponent<engine::RectTransform>()) rect->size.x = box.width;
  };
  place(task, sum);
  place(result, answer);
}

void ShowRest(const GateAnswer& answer, const std::vector<engine::Button*>& keys, engine::Label* question,
              const std::string& questionText, const std::string& restText) {
  const bool resting = answer.Resting();
  for (engine::Button* key : keys)
    if (key) key->interactable = !resting;
  if (question) question->text = resting ? restText : questionText;
}

}  // namespace game::MarrowbyUtils
