/*
 * Registers tour stops by name in the singleton's registry, and works out which existing windows
 * have none.
 */
#include "ui/windows/tour.h"
#include <set>

#include "ui/windows/view_core.h"
#include "ui/windows/view_manager.h"

namespace corvanth {

Token Tour::Add(ViewCore& view, std::function<void()> open, double entrance_seconds) {
  // The default opener holds a plain reference, so the stop must be gone before its window is.
  if (!open) open = [&view] { view.Present(); };
  return Instance().stops_.Register(view.Name(), {std::move(open), view, entrance_seconds});
}

Token Tour::Add(std::string name, std::function<void()> open, double entrance_seconds,
                std::function<void()> close) {
  return Instance().stops_.Register(std::move(name),
                                    {std::move(open), nullptr, entrance_seconds, std::move(close)});
}

std::vector<std::string> Tour::Unlisted() const {
  // The set sorts the names and keeps one where several windows share it.
  std::set<std::string> names;
  for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
    if (view && !Find(view->Name())) names.insert(view->Name());
  }
  return {names.begin(), names.end()};
}

}  // namespace corvanth
