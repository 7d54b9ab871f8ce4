/*
 * Shows one red packet in a modal pop-up: its share count is picked and sent while it is unsent,
 * and the shares taken are listed afterwards. What is drawn comes from the packet saved in the
 * guild data and the shares last received, so the packet must be saved before the window is
 * flushed. A flush also takes the keypad's gold limit from the packet's row. The chosen count
 * stays in the window until release and goes to the server with the packet's id.
 */
#include "features/social/guild/red_pocket/guild_red_packet_tips.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/red_pocket/guild_red_pockets.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/controls/num_keypad.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/avatar_manager.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

namespace Status = GUILD_RED_POCKET_STATUS;

constexpr float kFetchTipsSize = 18;

}  // namespace

GuildRedPacketTips::GuildRedPacketTips(GuildData& data)
    : XuiBaseView({.name = "GuildRedPacketTips",
                   .config_tab = {{"guild_red_pocket_ui_cfg", "layout_red_tips"}},
                   .texture_path_list = {"res/xui/guild.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

void GuildRedPacketTips::LoadCallBack(int, int loaded_times) {
  // Controls and tap handlers are set up on the first load only; a later call would place them
  // again.
  if (loaded_times > 1) return;
  shares_ = Place<ListView<RedPocketListItemRender>>("ph_fetch_list");
  gold_digits_ =
      Place<NumberBar>("ph_red_gold_num", "res/xui/guild/num_111_", NumberBarGravity::Center);
  gold_digits_->SetSpace(-1);
  OnClick("img9_red_bg", [this] { AskShareCount(); });
  OnClick("btn_pen", [this] { AskShareCount(); });
  OnClick("btn_ren_send", [this] { OnClickSend(); });
  TextStyle style = Theme::Font("rich");
  style.size = kFetchTipsSize;
  Rich("rich_fetch_tips").SetStyle(style);
}

void GuildRedPacketTips::ShowIndexCallBack(int) { Flush(); }

void GuildRedPacketTips::ReleaseCallBack() {
  // The keypad's callback captures this window, so its token is dropped here, and the count goes
  // back to 10.
  keypad_.Reset();
  share_count_ = kLeastShares;
  share_limit_ = 0;
}

void GuildRedPacketTips::AskShareCount() {
  // share_limit_ is 0 until a flush has read the packet's row. With 500 bound gold and at most 80
  // members, the keypad gets 80 as its maximum.
  const int64_t most = std::min<int64_t>(share_limit_, data_.GUILDVO.max_member_count);
  keypad_ = NumKeypad::Ask({.value = share_count_, .max = most, .on_ok = [this](int64_t entry) {
                              OnShareCountEntry(entry);
                            }});
}

void GuildRedPacketTips::OnShareCountEntry(int64_t entry) {
  // The entry is 64-bit: the lower bound turns 3 into 10, and the upper one only keeps the cast to
  // int in range.
  share_count_ =
      static_cast<int>(std::clamp<int64_t>(entry, kLeastShares, std::numeric_limits<int>::max()));
  Text("lbl_red_num").Set(Format("%d", share_count_));
}

void GuildRedPacketTips::OnClickSend() {
  GuildRedPockets::SendGuildRedPocketOperate(
      GUILD_RED_POCKET_OPERATE_TYPE::GUILD_RED_POCKET_OPERATE_DISTRIBUTE,
      data_.red_pockets.GetSaveRedPocketInfo().id, share_count_);
  Close();
}

void GuildRedPacketTips::OnFlush(const FlushRequests&, int) {
  const GuildRedPocketData& packets = data_.red_pockets;
  const GuildRedPocketEntry& packet = packets.GetSaveRedPocketInfo();
  AvatarManager::Instance().UpdateAvatarImg(Image("img_red_head"), packet.owner_role_id,
                                            packet.owner_prof, false);
  Text("lbl_red_owner").Set(packet.owner_role_name);
  const bool unsent = packet.status == Status::UN_DISTRIBUTED;
  Show("layout_red_view1", unsent);
  Show("layout_red_view2", !unsent);
  shares_->SetDataList(packets.GetRedPocketDistributeInfo());
  shares_->JumpToIndex(1);

  const GuildRedPocketRow* row = data_.GetRedPocketListDesc(packet.type, packet.level);
  const int64_t bind_gold = row ? row->bind_gold : 0;
  share_limit_ = bind_gold;
  Text("lbl_red_num").Set(Format("%d", share_count_));
  const GuildRedPocketShare* own = packets.GetOwnRedPocket();
  // A role without a share of a handed-out packet sees no amount.
  gold_digits_->SetVisible(unsent || own != nullptr);
  // With a row of 500 bound gold and an own share of 37, this reads 500 before the packet is
  // handed out and 37 after.
  gold_digits_->SetNumber(unsent ? bind_gold : own ? own->gold_num : 0);
  // The packet may have moved on since it was opened: the count taken is the current one.
  const GuildRedPocketEntry* current = packets.GetRedPocketInfo(packet.id);
  Rich("rich_fetch_tips")
      .Set(Lang("Guild", "FetchListTips", current ? current->fetch_count : packet.fetch_count,
                packet.total_count, bind_gold));
}

}  // namespace corvanth
