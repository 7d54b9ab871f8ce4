/*
 * Fills the guild event list from the model on every redraw, starting from the first row.
 */
#include "features/social/guild/window/guild_history_page.h"

#include "features/social/guild/model/guild_data.h"
#include "protocol/guild_records.h"

namespace corvanth {

namespace {

// The list lies above the page's other nodes.
constexpr int kListOnTop = 999;

}  // namespace

void GuildHistoryPage::LoadCallBack() {
  auto& list = Place<ListView<GuildHistoryItem>>("ph_info_historylist");
  list.SetBounce(false);
  list.SetZOrder(kListOnTop);
  list_ = list;
}

void GuildHistoryPage::OnFlush(const FlushRequests&) {
  std::vector<GuildEventEntry> rows = data_.ShownEvents();
  // Emptiness is read before the rows are moved into the list, since the moved vector no longer
  // tells.
  Show("lbl_history_empty", rows.empty());
  list_->SetDataList(std::move(rows));
  list_->JumpToIndex(1);
}

}  // namespace corvanth
