#pragma once

#include "features/social/guild/window/guild_rows.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;

// The guild's recent events, newest first. The window asks for them each time the tab shows.
class GuildHistoryPage : public TabPage {
 public:
  explicit GuildHistoryPage(GuildData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  GuildData& data_;
  Handle<ListView<GuildHistoryItem>> list_;
};

}  // namespace corvanth
