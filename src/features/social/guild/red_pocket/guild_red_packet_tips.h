#pragma once

#include <cstdint>

#include "base/handle.h"
#include "base/token.h"
#include "features/social/guild/red_pocket/guild_red_packet_rows.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;
class NumberBar;

// One packet, opened from its cell: its owner hands it out here in a number of shares, and once
// handed out it lists who took how much, the best luck marked.
class GuildRedPacketTips : public XuiBaseView {
 public:
  // The fewest shares a packet is handed out in.
  static constexpr int kLeastShares = 10;

  explicit GuildRedPacketTips(GuildData& data);

  int ShareCount() const { return share_count_; }
  // A keypad entry; below the fewest shares it becomes the fewest.
  void OnShareCountEntry(int64_t entry);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void AskShareCount();
  void OnClickSend();

  GuildData& data_;
  int share_count_ = kLeastShares;
  int64_t share_limit_ = 0;  // The packet's bound gold.
  Handle<ListView<RedPocketListItemRender>> shares_;
  Handle<NumberBar> gold_digits_;
  Token keypad_;
};

}  // namespace corvanth
