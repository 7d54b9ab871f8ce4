/*
 * Closes open windows in bulk, by name or from the top, and hands out the z-orders that decide
 * which one is on top. The closing methods work through open_views_ and act only on XuiBaseView
 * windows. Windows without a fixed z-order share the counter cur_view_zorder_, which holds the
 * last number given.
 */
#include "ui/windows/view_manager.h"

#include <algorithm>

#include "engine/nodes/node.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {
namespace {

constexpr double kReleaseDelay = 60;

}  // namespace

void ViewManager::CloseAllView() {
  ForEachClosable([](XuiBaseView& view) { view.Close(CloseReason::kSystem); });
  on_close_all.Emit();
}

void ViewManager::CloseAndDestoryNowAllView() {
  ForEachClosable([](XuiBaseView& closing) {
    // Close may destroy the window, so the handle is checked before it is used again.
    const Handle<XuiBaseView> view = closing;
    view->Close(CloseReason::kSystem);
    if (view && view->Settings().close_mode == CloseMode::CloseDestroy) view->Release();
  });
}

void ViewManager::CloseOneView(std::string_view view_name) {
  // The whole list is visited, so several windows of this name all close.
  ForEachClosable([&](XuiBaseView& view) {
    if (view.GetViewName() == view_name) view.Close();
  });
}

bool ViewManager::CloseTopView() {
  XuiBaseView* top = nullptr;
  for (const Handle<ViewCore>& listed : open_views_.Views()) {
    auto* view = dynamic_cast<XuiBaseView*>(listed.Get());
    if (!view || !view->IsShown()) continue;
    // A modal window that can't be dismissed stays a candidate: at z-order 12 it wins over a
    // dismissible one at 9, and the method then returns false without closing either.
    if (!view->IsDismissible() && !view->IsModal()) continue;
    if (!top || view->GetLocalZOrder() >= top->GetLocalZOrder()) top = view;
  }
  if (!top || !top->IsDismissible()) return false;
  // Through the button where there is one, because a window may have given it another job.
  Node* button = top->GetCloseBtn();
  if (button && button->IsShown()) {
    button->Click();
  } else {
    top->Close();
  }
  return true;
}

void ViewManager::UpdateLocalZOrder(ViewCore& view) {
  Node* root = view.GetRealRootNode();
  if (!root) return;
  if (view.Settings().zodaer != 0) {
    root->SetZOrder(view.Settings().zodaer);
    return;
  }
  // At the limit the open windows are renumbered from 1 in list order: with three of them
  // renumbered, this window then gets 4.
  if (cur_view_zorder_ >= MAX_VIEW_ZORDER) {
    cur_view_zorder_ = 0;
    for (const Handle<ViewCore>& open : open_views_.Views()) {
      // The renumbering passes over the windows of a fixed z-order: numbered with the others, a
      // window kept above them all (the exit dialog, a loading screen) would fall below them.
      if (!open || open->Settings().zodaer != 0) continue;
      if (Node* other = open->GetRealRootNode()) other->SetZOrder(++cur_view_zorder_);
    }
  }
  root->SetZOrder(++cur_view_zorder_);
}

double ViewManager::ReleaseDelay() const { return release_delay().value_or(kReleaseDelay); }

bool ViewManager::HasShownDismissible() const {
  return std::ranges::any_of(open_views_.Views(), [](const Handle<ViewCore>& view) {
    return view && view->IsShown() && view->IsDismissible();
  });
}

void ViewManager::ForEachClosable(const std::function<void(XuiBaseView&)>& visit) const {
  for (const Handle<ViewCore>& listed : open_views_.Views()) {
    // A null handle, another kind of window or one that reports no close button is passed over.
    auto* view = dynamic_cast<XuiBaseView*>(listed.Get());
    if (view && view->GetCloseBtn()) visit(*view);
  }
}

}  // namespace corvanth
