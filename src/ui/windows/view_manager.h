#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "ui/windows/open_view_list.h"

namespace corvanth {

class XuiBaseView;

// What holds across windows: their order, closing them together, and the seams of the window bases.
class ViewManager : public Singleton<ViewManager> {
 public:
  static constexpr int MAX_VIEW_ZORDER = 1'000'000;

  // Windows without a close button, such as the HUD, are left alone by all of these.
  void CloseAllView();
  void CloseAndDestoryNowAllView();
  void CloseOneView(std::string_view view_name);
  // What the back key does. False when no window is closable, or a modal one lies above it.
  bool CloseTopView();
  // True while the player has a window on screen that can be closed: not the HUD, nor a notice.
  bool HasShownDismissible() const;

  // The windows on XuiBaseView, and those on the older BaseView.
  OpenViewList& OpenViews() { return open_views_; }
  OpenViewList& OpenBaseViews() { return open_base_views_; }
  // Every window object, open or not.
  std::vector<Handle<ViewCore>> AllViews() const { return all_views_; }

  // The z-order of the window raised last.
  int CurViewZorder() const { return cur_view_zorder_; }
  void UpdateLocalZOrder(ViewCore& view);
  double ReleaseDelay() const;

  // A module's first unlocked tab, as a window's tab index. Answered by the unlock rules.
  Seam<std::optional<int>(std::string_view view_name)> default_tab{"default_tab"};
  // Seconds from closing to release, where the channel wants other than the usual minute.
  Seam<std::optional<double>()> release_delay{"release_delay"};

  Signal<XuiBaseView*> on_opened;
  Signal<XuiBaseView*> on_closed;
  // After on_closed, unless the window went along with all the others.
  Signal<XuiBaseView*> on_closed_by_player;
  // CloseAllView has run: for what has no close button but should go too, like the NPC dialogue.
  Signal<> on_close_all;
  // A window has given up its nodes: the moment for the leak checks.
  Signal<ViewCore*> on_released;
  // A window's own load, open or close callback is about to run (false) or has run, with what
  // its scopes end (true). The leak checks count what each owner holds at these moments; a
  // release ends with on_released.
  enum class Callback { kLoad, kRelease, kOpen, kClose };
  Signal<ViewCore*, Callback, bool> on_callback;

 private:
  friend class ViewCore;

  void ForEachClosable(const std::function<void(XuiBaseView&)>& visit) const;

  OpenViewList open_views_;
  OpenViewList open_base_views_;
  std::vector<Handle<ViewCore>> all_views_;
  int cur_view_zorder_ = 0;
};

}  // namespace corvanth
