/*
 * Builds the tab bar of a window and makes, shows, hides and drops the page behind each tab.
 * AllTabs merges the window's own tabs with those in TabRegistry, and the bar, the first tab and
 * page loading all work from that merged map. A tap goes through ChangeToIndex, and AfterShow then
 * hides the old page, loads the new one if need be and shows it. Page callbacks may end the
 * window, so the code holds a handle to itself and tests it after them.
 */
#include "ui/windows/tabbed_view.h"

#include "base/log.h"
#include "base/maths.h"
#include "ui/windows/window_frame.h"

namespace corvanth {
namespace {

constexpr float kTabStripWidth = 164;

// Fills in only what the caller left out, before the base class receives the settings: a title,
// and a size if that is empty.
ViewSettings Framed(ViewSettings settings) {
  if (!settings.title) settings.title.emplace();
  if (settings.size.Empty()) settings.size = kLargePanel;
  return settings;
}

}  // namespace

void TabPage::Flush(std::string_view key) { window_->Flush(index_, key); }

Token TabRegistry::AddPage(std::string view_name, TabSpec tab) {
  // The key is copied out before `tab` is moved into the map. One window name and index hold one
  // plugged-in tab: a second is refused with an empty token, and the first stays.
  const std::pair key{std::move(view_name), tab.index};
  if (!Instance().tabs_.emplace(key, std::move(tab)).second) {
    ErrorLog("[TabRegistry] %s has a tab %d already", key.first, key.second);
    return {};
  }
  Instance().changed_.Emit(key.first, key.second);
  return Token::OnEnd([key] {
    if (!TryInstance()) return;
    Instance().tabs_.erase(key);
    Instance().changed_.Emit(key.first, key.second);
  });
}

TabbedView::TabbedView(ViewSettings settings, std::vector<TabSpec> tabs)
    : XuiBaseView(Framed(std::move(settings))), own_tabs_(std::move(tabs)) {
  const auto on_changed = [this](const std::string& view_name, int index) {
    // A window not yet built needs no update, as AfterBuild reads the registry afresh. The old
    // page goes before the bar is refilled, so the next showing of that index makes its page from
    // the current tab.
    if (view_name != GetViewName() || !tabbar_) return;
    DropPage(index);
    FillTabbar();
  };
  on_plugs_changed_ = TabRegistry::Instance().changed_.Connect(on_changed);
}

// ---- Tabs ----

void TabbedView::SetToggleVisible(int index, bool visible) {
  states_[index].visible = visible;
  ApplyState(index);
}

void TabbedView::SetTabLock(int index, std::optional<std::string> tip) {
  states_[index].lock_tip = std::move(tip);
  ApplyState(index);
}

void TabbedView::SetRemindNumByIndex(int index, int count) {
  states_[index].remind_num = count;
  ApplyState(index);
}

// Without a bar the state just stays in `states_`, and FillTabbar applies it later.
void TabbedView::ApplyState(int index) {
  if (tabbar_) tabbar_->SetTabState(index, states_[index]);
}

// A tab that never had a state set counts as visible and unlocked.
std::vector<int> TabbedView::OpenTabs() const {
  std::vector<int> indexes;
  for (const auto& [index, tab] : AllTabs()) {
    const TabState* state = Find(states_, index);
    if (!state || (state->visible && !state->lock_tip)) indexes.push_back(index);
  }
  return indexes;
}

std::map<int, TabSpec> TabbedView::AllTabs() const {
  std::map<int, TabSpec> tabs;
  for (const TabSpec& tab : own_tabs_) tabs[tab.index] = tab;
  for (const auto& [key, tab] : TabRegistry::Instance().tabs_) {
    // A plugged-in tab replaces the window's own at the same index, which shows through again once
    // the plug's token ends.
    if (key.first == GetViewName()) tabs[tab.index] = tab;
  }
  return tabs;
}

// With tabs 1 and 3 open and a `def_index` of 2, a last index of 3 gives 3, while a last index of
// 4 gives 1. With no tab open, `def_index` is returned all the same.
int TabbedView::DefaultIndex(std::optional<int> last_index) {
  const std::vector<int> open = OpenTabs();
  if (last_index && Contains(open, *last_index)) return *last_index;
  return open.empty() || Contains(open, Settings().def_index) ? Settings().def_index : open.front();
}

void TabbedView::AfterBuild() {
  const Rect strip = Roots().Frame()->AddSideStrip(kTabStripWidth);
  Roots().Arrange(Settings());
  tabbar_ = GetRootNode()->Add<Tabbar>(ScrollDir::Vertical);
  tabbar_->SetName("tabbar");
  tabbar_->SetFrame(strip);
  tabbar_->SetSelectCallback([this](int index) { ChangeToIndex(index); });
  FillTabbar();
  // Comes last, so that what listeners hide or lock reaches a bar that is already filled.
  TabRegistry::Instance().on_built.Emit(this);
}

std::vector<int> TabbedView::PagesOffTheBar() const {
  std::vector<int> pages;
  for (const auto& [index, tab] : AllTabs()) {
    if (!tab.in_bar) pages.push_back(index);
  }
  return pages;
}

void TabbedView::FillTabbar() {
  const std::map<int, TabSpec> tabs = AllTabs();
  std::vector<TabLabel> labels;
  for (const auto& [index, tab] : tabs) {
    if (tab.in_bar) labels.push_back({index, tab.label, tab.group});
  }
  tabbar_->Init(std::move(labels));

  // The bar may be filled many times, so the old watches go first; otherwise each reminder would
  // report once per filling.
  remind_watches_.Clear();
  for (const auto& [index, tab] : tabs) {
    ApplyState(index);
    if (tab.remind_id.empty()) continue;
    remind_watches_ += TabRegistry::Instance().watch_remind(
        tab.remind_id, [this, lit = index](int count) { SetRemindNumByIndex(lit, count); });
  }
}

// ---- Pages. Any of their callbacks may close, release or destroy the window. ----

void TabbedView::AfterShow(int index) {
  const Handle<TabbedView> self = this;
  // Asked again after each step that runs page code. If page 1's HideCallBack moves on to tab 3,
  // the call that was showing tab 2 stops here. The handle is tested first, since GetShowIndex
  // needs a living window.
  const auto still_shown = [&] { return self && GetShowIndex() == index; };
  // A page without an entry of its own leaves the bar to the window, which knows whose it is.
  const std::map<int, TabSpec> tabs = AllTabs();
  if (const TabSpec* tab = Find(tabs, index); !tab || tab->in_bar) tabbar_->ChangeToIndex(index);
  if (shown_page_ != index) HideShownPage();
  if (still_shown() && !pages_.contains(index)) LoadPage(index);
  if (!still_shown() || !pages_.contains(index)) return;

  const std::shared_ptr<TabPage> page = pages_[index];
  shown_page_ = index;
  page->Root().SetVisible(true);
  page->ShowIndexCallBack();
}

void TabbedView::LoadPage(int index) {
  const std::map<int, TabSpec> tabs = AllTabs();
  const TabSpec* tab = Find(tabs, index);
  if (!tab || !tab->page) return;

  const std::shared_ptr<TabPage> page = tab->page();
  ViewLayouts layouts(*page);
  // A page whose layouts do not resolve is dropped before any node is made, so a later showing
  // tries again.
  if (!layouts.Resolve(tab->config_tab)) return;
  Node& root = GetRootNode()->Add();
  root.SetName(Format("page_%d", index));
  root.SetContentSize(GetRootNodeSize());
  root.SetVisible(false);
  layouts.Generate(root, index);

  page->window_ = this;
  page->index_ = index;
  page->root_ = root;
  page->FallBackOn(*this);
  // Listed before LoadCallBack, so that FindPage finds it there and a release from within the
  // callback drops it too.
  pages_[index] = page;
  page->LoadCallBack();
}

void TabbedView::HideShownPage() {
  if (!shown_page_) return;
  // `shown_page_` is emptied before the callback, so a HideCallBack that leads back here does not
  // hide the page twice.
  const std::shared_ptr<TabPage> page = pages_.at(*std::exchange(shown_page_, std::nullopt));
  page->Root().SetVisible(false);
  page->HideCallBack();
  page->until_hidden_.Clear();
}

// A page hears its pending requests once, all keys together, rather than once per key with the
// whole set each time: a redraw reads the model, so each further pass would draw the same again,
// and a page whose redraw asks the server for something would ask once per key.
void TabbedView::AfterFlush(const FlushRequests& requests, int index) {
  // A request for one tab reaches its page even while hidden; one for a page not yet loaded is
  // dropped.
  if (index == kEveryTab) index = GetShowIndex();
  if (!pages_.contains(index)) return;
  const std::shared_ptr<TabPage> page = pages_[index];
  page->OnFlush(requests);
}

void TabbedView::BeforeClose() {
  const Handle<TabbedView> self = this;
  HideShownPage();
  if (self) CallPages(&TabPage::CloseCallBack);
  if (!self) return;
  // The pages stay in `pages_`, so a window that is closed but not released shows the same ones
  // when it reopens.
  for (const auto& [index, page] : pages_) page->until_close_.Clear();
}

void TabbedView::BeforeRelease() {
  const Handle<TabbedView> self = this;
  CallPages(&TabPage::ReleaseCallBack);
  if (!self) return;
  while (!pages_.empty()) DropPage(pages_.begin()->first);
  remind_watches_.Clear();
}

void TabbedView::CallPages(void (TabPage::*callback)()) {
  const Handle<TabbedView> self = this;
  // Walks a copy, as a callback may change `pages_`. A page dropped by an earlier callback is
  // skipped.
  for (const auto& [index, page] : std::map(pages_)) {
    if (self && pages_.contains(index)) (*page.*callback)();
  }
}

void TabbedView::DropPage(int index) {
  // The page leaves the map before its scopes are cleared, so whatever they set off no longer
  // finds it. No page callback is called from here.
  const auto dropped = pages_.extract(index);
  if (!dropped) return;
  if (shown_page_ == index) shown_page_.reset();
  TabPage& page = *dropped.mapped();
  page.until_close_.Clear();
  page.until_hidden_.Clear();
  page.until_release_.Clear();
  page.Root().RemoveFromParent();
}

}  // namespace corvanth
