#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"
#include "ui/controls/tabbar.h"
#include "ui/windows/tab_page.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A framed window with a strip of tabs at its side and a page object for each. Unless its settings
// give a size, its content is kLargePanel. Its own callbacks run before those of its pages.
class TabbedView : public XuiBaseView {
 public:
  TabbedView(ViewSettings settings, std::vector<TabSpec> tabs);

  // The window keeps these whether or not it is built.
  void SetToggleVisible(int index, bool visible);
  // A locked tab shows, and answers a tap with the tip. No tip unlocks it.
  void SetTabLock(int index, std::optional<std::string> tip);
  void SetRemindNumByIndex(int index, int count);

  // The tabs that the player can go to.
  std::vector<int> OpenTabs() const;
  // Whether a page stands at that index, shown in the bar or not.
  bool HasTab(int index) const { return AllTabs().contains(index); }
  // The tabs whose page shows with no entry in the bar.
  std::vector<int> PagesOffTheBar() const;
  // Null until the window is built.
  Tabbar* GetTabbar() const { return tabbar_.Get(); }

  // Null until that tab has been shown.
  template <typename Page>
  Page* FindPage(int index) const {
    const auto found = pages_.find(index);
    return found == pages_.end() ? nullptr : dynamic_cast<Page*>(found->second.get());
  }

 private:
  int DefaultIndex(std::optional<int> last_index) final;
  void AfterBuild() final;
  void AfterShow(int index) final;
  void AfterFlush(const FlushRequests& requests, int index) final;
  void BeforeClose() final;
  void BeforeRelease() final;

  // Its own and the plugged-in ones.
  std::map<int, TabSpec> AllTabs() const;
  void FillTabbar();
  void ApplyState(int index);
  void LoadPage(int index);
  void HideShownPage();
  void DropPage(int index);
  void CallPages(void (TabPage::*callback)());

  std::vector<TabSpec> own_tabs_;
  std::map<int, TabState> states_;
  // Shared, so that a page lasts to the end of a callback that releases the window.
  std::map<int, std::shared_ptr<TabPage>> pages_;
  std::optional<int> shown_page_;
  Handle<Tabbar> tabbar_;
  Scope remind_watches_;
  Token on_plugs_changed_;
};

// Where other features and the services above plug into tabbed windows.
class TabRegistry : public Singleton<TabRegistry> {
 public:
  // Adds a tab to the window with that `view_name`, until the token ends.
  static Token AddPage(std::string view_name, TabSpec tab);

  // Reports a reminder's count at once and on every change. Provided by the reminder service.
  Seam<Token(const std::string& remind_id, std::function<void(int count)>)> watch_remind{
      "watch_remind"};
  // A window is about to choose its first tab: the moment to hide or lock some.
  Signal<TabbedView*> on_built;

 private:
  friend class TabbedView;

  std::map<std::pair<std::string, int>, TabSpec> tabs_;
  Signal<std::string, int> changed_;
};

}  // namespace corvanth
