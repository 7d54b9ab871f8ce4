/*
 * Keeps event pages alive by activity id and puts one of them on screen. Show looks the row up in
 * pages_, hides the previous page, builds a missing one through Make and refreshes it; Refresh and
 * Current then work on that page through current_. The map owns the pages and current_ only
 * borrows, so Clear empties both together.
 */
#include "features/events/server_activity/hall/act_page_host.h"

#include "base/log.h"
#include "framework/tables/server_activity_tables.h"
#include "ui/layout/layout_ref.h"

namespace corvanth {

bool ActPageHost::Show(const ClientActivityRow& row, OperatorEventHost& host, Node& content) {
  const auto cached = pages_.find(row.id);
  OperatorEventPage* page = cached == pages_.end() ? nullptr : cached->second.get();
  if (current_ && current_ != page) current_->SetVisible(false);
  if (!page) {
    std::unique_ptr<OperatorEventPage> made =
        Make(row, {.host = host, .content = content, .act_id = row.id});
    if (!made) return false;
    ++built_;
    // The raw pointer is taken before the move: made is null afterwards, while the page itself
    // stays at the same address under the map's ownership.
    page = made.get();
    pages_[row.id] = std::move(made);
  }
  current_ = page;
  page->SetVisible(true);
  page->RefreshView(OperatorEventPage::kChangeIndex);
  return true;
}

// The event's own page, or its view type's; a row with neither has no page to show.
std::unique_ptr<OperatorEventPage> ActPageHost::Make(const ClientActivityRow& row,
                                                     const OperatorPageArgs& args) {
  OperatorEvents& events = OperatorEvents::Instance();
  if (const OperatorEventKind* kind = events.kinds.Find(row.id); kind && kind->make_page) {
    return kind->make_page(args);
  }
  if (const OperatorPageMaker* maker = events.pages.Find(row.view_type)) return (*maker)(args);
  WarningLog("No event page of view type %d", row.view_type);
  return nullptr;
}

void ActPageHost::Refresh(std::string_view flush_param) const {
  if (current_) current_->RefreshView(flush_param);
}

void ActPageHost::Clear() {
  current_ = nullptr;
  pages_.clear();
}

// layout_table is kept as a view, so its characters must outlive the window.
ActHostWindow::ActHostWindow(ViewSettings settings, std::string_view layout_table)
    : XuiBaseView(std::move(settings)), layout_table_(layout_table) {}

// The templates are records of the window's table, made only by the rows that use them.
LayoutRef ActHostWindow::RowTemplate(std::string_view name) const {
  return FindLayout(layout_table_, name);
}

}  // namespace corvanth
