// The game's wiring framework, in one include:
//   event.hpp             EventData (the payload) and Event (name + payload)
//   event_dispatcher.hpp  EventDispatcher, Subscription: synchronous, re-entrant named events
//   injector.hpp          Injector, Injectable: shared values and lazy single instances by type
//   command_map.hpp       Command, CommandMap: a new command per dispatch, before the listeners
//   view.hpp              View: a component with a private dispatcher that registers itself
//   mediator.hpp          Mediator<V>: attached to each registered view, scoped listeners
//   mediator_map.hpp      MediatorMap: view type -> mediator type
//   context.hpp           Context: owns all of the above; the one context of a world
#pragma once

#include "framework/command_map.hpp"
#include "framework/context.hpp"
#include "framework/event.hpp"
#include "framework/event_dispatcher.hpp"
#include "framework/injector.hpp"
#include "framework/mediator.hpp"
#include "framework/mediator_map.hpp"
#include "framework/view.hpp"
