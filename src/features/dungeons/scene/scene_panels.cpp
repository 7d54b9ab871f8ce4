/*
 * Looks a panel up by name and calls the function registered for the request. A function left
 * empty is skipped, so owners register only what their panel supports.
 */
#include "features/dungeons/scene/scene_panels.h"

namespace corvanth {

void ScenePanels::Open(std::string_view name) const {
  if (const ScenePanel* panel = panels_.Find(name); panel && panel->open) panel->open();
}

void ScenePanels::Close(std::string_view name) const {
  if (const ScenePanel* panel = panels_.Find(name); panel && panel->close) panel->close();
}

void ScenePanels::Flush(std::string_view name) const {
  if (const ScenePanel* panel = panels_.Find(name); panel && panel->flush) panel->flush();
}

// A name without a panel is not open, unlike a panel without an is_open test.
bool ScenePanels::IsOpen(std::string_view name) const {
  const ScenePanel* panel = panels_.Find(name);
  return panel != nullptr && (!panel->is_open || panel->is_open());
}

}  // namespace corvanth
