#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/handle.h"
#include "base/token.h"

namespace corvanth {

class ViewCore;

// The open windows of one base class, oldest opening first, and the filters that hide them.
class OpenViewList : public Trackable {
 public:
  // True for a window that is to be hidden.
  using HideFilter = std::function<bool(const ViewCore&)>;

  // A window that is listed already moves to the end.
  void AddToViewList(ViewCore& view);
  void RemoveFromOpenViewList(const ViewCore& view);
  // A copy, so that the caller may close or destroy windows on its way through.
  std::vector<Handle<ViewCore>> Views() const { return views_; }

  // Hides the matching windows, which stay open, until the token ends. Given no filter, it holds
  // none and only hides the windows that the held filters match.
  Token TempHideAllView(HideFilter filter);
  static void ResumeShowAllView(Token& filter) { filter.Reset(); }
  // While a filter stands, the screen belongs to whoever set it (a cut-scene, the newcomer's
  // start).
  bool HidesWindows() const { return !filters_.empty(); }
  // Hides a window only if a filter matches it, and shows it only if none does.
  void TrySetOneViewVisible(ViewCore& view, bool visible) const;
  // Forgets the windows and the filters; the windows themselves are untouched.
  void DeleteAllOpenViewRef();

 private:
  void TrySetAllVisible(bool visible) const;

  std::vector<Handle<ViewCore>> views_;
  std::map<int, HideFilter> filters_;
  int last_filter_id_ = 0;
};

}  // namespace corvanth
