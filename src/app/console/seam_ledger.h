#pragma once

#include <span>
#include <string>
#include <string_view>

namespace corvanth {

// An event that a header declares, as the build lists it.
struct CataloguedEvent {
  std::string_view owner;  // Its namespace: "SceneEventType".
  std::string_view name;
  std::string_view file;  // The header, from src/.
  bool (*heard)() = nullptr;
};

std::span<const CataloguedEvent> EventCatalogue();

// The seams, hook lists and registries that nothing answers, and the events that nobody hears, by
// owner: what still waits for a feature.
std::string SeamLedger();

}  // namespace corvanth
