#pragma once

#include <optional>

#include "protocol/guild_records.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A read-only card of one guild, with a button that starts a private chat with its leader.
class GuildPopInfo : public XuiBaseView {
 public:
  GuildPopInfo();

  // Nothing happens without a record. The card keeps the record until another comes.
  void Open(const GuildInfoRecord* record);
  using XuiBaseView::Open;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  std::optional<GuildInfoRecord> guild_vo_;
};

}  // namespace corvanth
