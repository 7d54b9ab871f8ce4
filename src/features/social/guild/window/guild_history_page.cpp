#include "features/social/guild/window/guild_history_page.h"

#include "features/social/guild/model/guild_data.h"
#include "protocol/guild_records.h"

namespace corvanth {

void GuildHistoryPage::LoadCallBack() {
  list_ = Place<ListView<GuildHistoryItem>>("ph_info_historylist");
}

void GuildHistoryPage::OnFlush(const FlushRequests&) {
  std::vector<GuildEventEntry> rows = data_.ShownEvents();
  Show("lbl_history_empty", rows.empty());
  list_->SetDataList(std::move(rows));
  list_->JumpToIndex(1);
}

}  // namespace corvanth
