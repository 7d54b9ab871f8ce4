#include "ui/windows/open_view_list.h"

#include "ui/windows/view_core.h"

namespace corvanth {

void OpenViewList::AddToViewList(ViewCore& view) {
  // One entry a window rather than one an opening: the order is still that of the latest
  // openings, which is all the renumbering of z-orders keeps, and a walk that closes every window
  // meets a window reopened while open once, not again after it has closed.
  RemoveFromOpenViewList(view);
  views_.emplace_back(view);
  if (view.Settings().is_checkvisible_onopen) TrySetOneViewVisible(view, false);
}

void OpenViewList::RemoveFromOpenViewList(const ViewCore& view) {
  std::erase_if(views_, [&](const auto& listed) { return !listed || listed.Get() == &view; });
}

Token OpenViewList::TempHideAllView(HideFilter filter) {
  // Without a filter, the windows are only tested again against those already held.
  if (!filter) {
    TrySetAllVisible(false);
    return {};
  }
  const int id = ++last_filter_id_;
  filters_[id] = std::move(filter);
  TrySetAllVisible(false);
  return Token::OnEnd([list = Handle<OpenViewList>(this), id] {
    if (!list) return;
    list->filters_.erase(id);
    list->TrySetAllVisible(true);
  });
}

void OpenViewList::TrySetOneViewVisible(ViewCore& view, bool visible) const {
  const bool filtered =
      std::ranges::any_of(filters_, [&](const auto& entry) { return entry.second(view); });
  if (visible != filtered) view.SetRealRootNodeVisible(visible);
}

void OpenViewList::DeleteAllOpenViewRef() {
  views_.clear();
  filters_.clear();
}

void OpenViewList::TrySetAllVisible(bool visible) const {
  for (const Handle<ViewCore>& view : Views()) {
    if (view) TrySetOneViewVisible(*view, visible);
  }
}

}  // namespace corvanth
