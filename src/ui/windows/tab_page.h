#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/layout/layout_nodes.h"
#include "ui/windows/flush_requests.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

class TabbedView;

// One tab of a TabbedView. It is made when the tab is first shown and destroyed when the window is
// released, so it starts afresh with its nodes. Names are looked up in its own layouts first.
class TabPage : public LayoutNodes {
 public:
  virtual ~TabPage() = default;

  // Asks for a redraw of this tab; a model's mirror calls it for a page that follows it.
  void Flush(std::string_view key = kFlushAll);

 protected:
  // The nodes are built. This runs once, and is the first moment to use the members below.
  virtual void LoadCallBack() {}
  virtual void ShowIndexCallBack() {}
  // Gets the requests for its own tab and, while it is shown, those for the whole window.
  virtual void OnFlush(const FlushRequests&) {}
  // The player went to another tab, or the window is closing.
  virtual void HideCallBack() {}
  virtual void CloseCallBack() {}
  virtual void ReleaseCallBack() {}

  TabbedView& Window() const { return *window_; }
  int Index() const { return index_; }
  Node& Root() const { return *root_; }

  Scope& UntilHidden() { return until_hidden_; }
  Scope& UntilClose() { return until_close_; }
  Scope& UntilRelease() { return until_release_; }

 private:
  friend class TabbedView;

  TabbedView* window_ = nullptr;
  int index_ = 0;
  Handle<Node> root_;
  Scope until_release_;
  Scope until_close_;
  Scope until_hidden_;
};

using PageFactory = std::function<std::shared_ptr<TabPage>()>;

// The arguments are copied, and given to the page's constructor. Pass a model with std::ref.
template <typename Page, typename... Args>
PageFactory PageOf(Args... args) {
  return [args...] { return std::make_shared<Page>(args...); };
}

struct TabSpec {
  int index = 0;  // Above 0. The tabs stand in the order of their indexes.
  std::string label;
  std::string group = {};  // Neighbours of one group fold under a button with these words.
  // Without a page, the window draws the tab itself, from its own layout entries.
  PageFactory page = {};
  std::vector<LayoutEntry> config_tab = {};  // The page's.
  std::string remind_id = {};                // The reminder that lights the tab's red dot.
  // A page that shows under another tab's entry, as a sub-page does, has none in the bar.
  bool in_bar = true;
};

}  // namespace corvanth
