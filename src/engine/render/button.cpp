#include "engine/render/button.hpp"

namespace engine {

int Button::addOnClick(std::function<void()> handler) {
  const int id = nextId_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void Button::removeOnClick(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void Button::click() {
  if (!interactable || !isActiveAndEnabled()) return;
  // A handler may add or remove handlers (or destroy the button); run a copy.
  const auto handlers = handlers_;
  for (const auto& [id, handler] : handlers)
    if (handler) handler();
}

}  // namespace engine
