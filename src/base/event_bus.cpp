/*
 * Fires the queued events; those queued meanwhile wait for the next Update.
 */
#include "base/event_bus.h"

#include <utility>

namespace corvanth {

void GlobalEventSystem::Update() {
  for (const auto& fire : std::exchange(next_frame_, {})) fire();
}

}  // namespace corvanth
