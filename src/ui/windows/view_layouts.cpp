#include "ui/windows/view_layouts.h"

#include <memory>

#include "base/log.h"
#include "ui/layout/layout_tables.h"
#include "ui/layout/xui.h"
#include "ui/render_unit.h"
#include "ui/screen_covers.h"

namespace corvanth {
namespace {

// A record that takes more of the screen than this is a layer over all of it, not a panel.
constexpr float kLargestPanelShare = 0.3F;

bool IsPanel(const Node& node) {
  const Size screen = HandleRenderUnit().GetSize();
  const Size size = node.ContentSize();
  return size.width * size.height <= kLargestPanelShare * screen.width * screen.height;
}

LayoutRef ResolveEntry(const LayoutEntry& entry) {
  if (entry.table.empty() || entry.tabs.empty()) {
    ErrorLog("LoadUiConfig fail 0: config_tab error");
    return nullptr;
  }
  const auto table = LayoutTables::Instance().GetUiConfig(entry.table);
  const auto find = [&](const auto& key) -> LayoutRef {
    if (!table) {
      ErrorLog("LoadUiConfig fail 1:%s %s (%s)", entry.table, key, table.Message());
      return nullptr;
    }
    LayoutRef record = (*table)->Record(key);
    if (!record) ErrorLog("LoadUiConfig fail 2:%s %s", entry.table, key);
    return record;
  };
  return std::visit(find, entry.record);
}

}  // namespace

bool ViewLayouts::Resolve(std::span<const LayoutEntry> config_tab) {
  entries_.clear();
  for (const LayoutEntry& source : config_tab) {
    LayoutRef config = ResolveEntry(source);
    if (!config) {
      entries_.clear();
      return false;
    }
    entries_.push_back({source, std::move(config)});
  }
  return true;
}

Size ViewLayouts::Extent() const {
  Size extent;
  for (const Entry& entry : entries_) {
    const Rect frame = entry.config->Frame();
    extent = {std::max(extent.width, frame.Right()), std::max(extent.height, frame.Top())};
  }
  return extent;
}

void ViewLayouts::Generate(Node& root, int tab) {
  for (Entry& entry : entries_) {
    if (entry.node || !entry.source.BelongsTo(tab)) continue;
    Keep(entry, XUI::GeneratorUI(entry.config, root, names_));
  }
}

void ViewLayouts::AsyncGenerate(Node& root, int tab, const std::function<void()>& done) {
  // The window binds its taps once the whole load is in: until then a control that showed would
  // take a tap and do nothing. So what the load builds stays hidden until its end.
  auto unrevealed = std::make_shared<std::vector<Entry*>>();
  for (Entry& entry : entries_) {
    if (entry.node || !entry.source.BelongsTo(tab)) continue;
    ++async_task_count_;
    jobs_ += XUI::AsyncGeneratorUI(
        entry.config, root, names_, [this, &entry, done, unrevealed](Node& node) {
          Keep(entry, node);
          if (node.IsVisible()) {
            node.SetVisible(false);
            unrevealed->push_back(&entry);
          }
          const auto report = done;  // It may release the window, and this lambda with it.
          if (--async_task_count_ > 0) return;
          for (const Entry* built : *unrevealed) {
            const bool on_other_tab = shown_tab_ && !built->source.BelongsTo(*shown_tab_);
            if (built->node) built->node->SetVisible(!on_other_tab);
          }
          report();
        });
  }
  if (async_task_count_ == 0) done();
}

void ViewLayouts::ShowTab(int tab) {
  shown_tab_ = tab;
  for (const Entry& entry : entries_) {
    if (entry.node) entry.node->SetVisible(entry.source.BelongsTo(tab));
  }
}

void ViewLayouts::Clear() {
  jobs_.Clear();
  async_task_count_ = 0;
  shown_tab_.reset();
  entries_.clear();
  names_.ForgetNodes();
}

void ViewLayouts::Keep(Entry& entry, Node& node) {
  entry.node = node;
  // Entries draw in the order of the list, whichever tab was built first, and below whatever the
  // window adds to its root itself.
  if (node.ZOrder() == 0)
    node.SetZOrder(static_cast<int>(&entry - entries_.data()) - std::ssize(entries_));
  const bool on_other_tab = shown_tab_ && !entry.source.BelongsTo(*shown_tab_);
  if (!entry.source.visible || on_other_tab) node.SetVisible(false);
  ScreenCovers* covers = ScreenCovers::TryInstance();
  if (covers_scene_ && covers != nullptr && IsPanel(node)) covers->Add(node);
}

}  // namespace corvanth
