#pragma once

#include <optional>

#include "protocol/guild_records.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

// A read-only card of one guild, with a button that starts a private chat with its leader.
class GuildPopInfo : public XuiBaseView {
 public:
  explicit GuildPopInfo(GuildData& data);

  // The guild shown from the next opening on; the card keeps it until another comes.
  void SetData(const GuildInfoRecord& record);

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;

  std::optional<GuildInfoRecord> guild_vo_;
};

}  // namespace corvanth
