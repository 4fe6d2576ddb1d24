// Pointer hit-testing for canvases. The input layer calls `pointer` with each pointer position
// in canvas pixels (y down) and phase; the topmost element that can be hit takes it. Its
// handler is the nearest object (itself or a parent) with a Button, else the element itself:
// a Button there presses and clicks, and the components on that object are told through the
// delivery hook (which the app connects to the components' onPointerDown / Up / Click).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class Component;
class GameObject;
class RenderService;

enum class PointerPhase { Down, Move, Up, Cancel };
enum class PointerDelivery { Down, Up, Click };

class UiEventSystem {
 public:
  using Deliver = std::function<void(Component&, PointerDelivery, Vec2 canvasPos, int pointerId)>;

  explicit UiEventSystem(RenderService& service) : service_(service) {}

  /// True when the interface takes this pointer (it went down on an element, or is held after
  /// doing so): the game's own gestures should then leave it alone.
  bool pointer(Vec2 canvasPos, PointerPhase phase, int pointerId = 0);
  /// The topmost element under a canvas point that the pointer can hit; null if none.
  GameObject* hit(Vec2 canvasPos);
  void setDeliver(Deliver deliver) { deliver_ = std::move(deliver); }

  /// One element the pointer can hit, as laid out in the last walk (engine-internal).
  struct Target {
    GameObject* object;
    float inv[6];  // canvas pixels to element space
    Vec2 min, max;
    bool interactable;
    /// The middle of the element's rectangle in canvas pixels, where a finger presses it.
    Vec2 centre() const;
    /// Whether the element's rectangle holds this canvas point (pixels).
    bool contains(Vec2 canvasPos) const;
  };
  std::vector<Target>& targets() { return targets_; }
  /// The topmost element at a canvas point in the layout last walked (no new walk).
  const Target* topmostLaidOut(Vec2 canvasPos) const;
  /// What a pointer landing on `hit` presses: the nearest object with a Button (itself or a
  /// parent), else `hit`.
  static GameObject& handlerOf(GameObject& hit);

 private:
  struct Press {
    int pointerId;
    Ref<GameObject> handler;
  };
  void deliver(GameObject& handler, PointerDelivery kind, Vec2 pos, int pointerId);
  const Target* topmost(Vec2 canvasPos);

  RenderService& service_;
  Deliver deliver_;
  std::vector<Target> targets_;
  std::vector<Press> presses_;
};

}  // namespace engine
