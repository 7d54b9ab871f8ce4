/*
 * Runs the donation tab, where the role gives tokens or gold to the guild. The gold amount lives
 * in the page: the keypad changes it, ShowGoldAmount paints it, and the second button sends
 * whatever it is at the tap. The token count is not stored but read from the bag each time it is
 * shown or sent. Both buttons send through GuildDonation, and a change of the role's money flushes
 * the page, which repaints the funds, the token count and the reward texts.
 */
#include "features/social/guild/build/guild_juanxian_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/build/guild_donation.h"
#include "features/social/guild/guild_rich_style.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/guild.h"
#include "ui/controls/num_keypad.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kCellZOrder = 999;
constexpr int kDonationRows = 2;

// The cell's picture and the count both take the id from here, so they speak of the same item.
int TokenId(const GuildData& data) { return data.Config().other_config.jianshe_item_id; }

}  // namespace

// The cell must be placed here before the first flush, because OnFlush writes its corner text
// without testing the handle.
void GuildJuanxianPage::LoadCallBack() {
  ShowGoldAmount();
  OnClick("layout_juanxian_gold_txt", [this] {
    // The keypad counts in tens of gold, so its limit of 9999 allows 99990. Its callback uses this
    // page, so the request is tied to the page's release.
    UntilRelease() +=
        NumKeypad::Ask({.value = 0, .max = kMostKeypadEntry, .on_ok = [this](int64_t entry) {
                          OnKeypadEntry(entry);
                        }});
  });
  OnClick("btn_jx_1", [this] { OnClickDonateItems(); });
  OnClick("btn_jx_2",
          [this] { GuildDonation::SendAddGuildExpReq(GUILD_CONTRIBUTE_TYPE::GOLD, gold_amount_); });
  // The amount turns red or brown as the role's gold changes, and merit arrives with money.
  UntilRelease() += RoleData::Instance().NotifyMoneyChange([this](const RoleChange&) { Flush(); });
  item_cell_ = Place<BaseCell>("ph_jx_cell");
  item_cell_->SetZOrder(kCellZOrder);
  // Only the item is set, without a number; OnFlush writes the count into the corner.
  item_cell_->SetData({.item_id = TokenId(data_)});
}

void GuildJuanxianPage::OnKeypadEntry(int64_t entry) {
  // Zero keeps the last amount, which starts at 20 * 10 = 200, so the gold button does not end up
  // with an amount of 0.
  if (entry == 0) return;
  // An entry of 25 becomes 250 gold.
  gold_amount_ = entry * kGoldPerEntry;
  ShowGoldAmount();
}

// The colour is the only warning: the server decides whether the gold is there.
void GuildJuanxianPage::ShowGoldAmount() {
  Label& label = Text("lbk_guild_jx");
  label.Set(Format("%d", gold_amount_));
  // Strictly less: with 200 chosen, 199 gold shows red and exactly 200 brown.
  label.SetColor(RoleData::Instance().GetRoleInfo().gold < gold_amount_ ? COLOR3B::DARK_RED
                                                                        : COLOR3B::LIGHT_BROWN);
}

int64_t GuildJuanxianPage::TokensHeld() const {
  return ItemData::Instance().GetItemNumInBagById(TokenId(data_));
}

// Every token held goes at once.
void GuildJuanxianPage::OnClickDonateItems() const {
  // Read at the tap, so the number sent is what the bag holds now, even if the page last painted
  // another.
  const int64_t count = TokensHeld();
  if (count < 1) return SysMsgCtrl::ErrorRemind(Lang("Guild", "NotEnoughStuff"));
  GuildDonation::SendAddGuildExpReq(GUILD_CONTRIBUTE_TYPE::ITEM, count);
}

void GuildJuanxianPage::OnFlush(const FlushRequests&) {
  ShowGoldAmount();
  Text("lbl_guild_money").Set(Format("%d", data_.GUILDVO.guild_money));
  Text("lbl_guild_zhangong").Set(Format("%d", RoleData::Vo().longhun));
  item_cell_->SetRightBottomText(Format("%d", TokensHeld()));
  const auto& rows = data_.Config().contribute;
  // Counted from 1 because the nodes are named that way: table row 0 fills rich_build_val1,
  // rich_money_val1 and rich_lh_val1.
  for (int i = 1; i <= kDonationRows; ++i) {
    if (static_cast<int>(rows.size()) < i) continue;  // A missing row leaves its texts alone.
    const GuildContributeRow& row = rows[i - 1];
    // One node and one sentence for each reward: the key picks the text, so add_guild_exp reads
    // JuanxianMoneyTxts.add_guild_exp and puts the value into it.
    const auto fill = [&](std::string_view node, std::string_view key, int64_t value) {
      RichText& text = Rich(Format("%s%d", node, i));
      text.SetStyle(GuildRichStyle());
      text.Set(Lang("Guild", Format("JuanxianMoneyTxts.%s", key), value));
    };
    fill("rich_build_val", "add_guild_exp", row.add_guild_exp);
    fill("rich_money_val", "add_guild_money", row.add_guild_money);
    fill("rich_lh_val", "add_longhun", row.add_longhun);
  }
  // Set at each flush in both directions, so the mark goes away once the guild data no longer
  // reports a possible donation.
  Show("img_juanxian_remind", data_.GetIsCanJuanXian());
}

}  // namespace corvanth
