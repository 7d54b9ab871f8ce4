/*
 * Tells how many extra entries the role's VIP level allows for a dungeon kind and how many it
 * bought today, and asks the server for one more. `CountsOf` finds the kind's right and bought
 * count, then asks the VIP rules for the allowance now and for the next larger one. Each flush
 * calls it afresh and keeps no counts in the dialog. Buying changes nothing here: the request goes
 * out, and a later flush with the buy-count key redraws the numbers and closes the dialog when
 * none are left.
 */
#include "features/dungeons/team_exp/team_exp_buy.h"

#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/team_exp/wu_jin_ji_tan_data.h"
#include "features/dungeons/team_exp/wujinjitan_ctrl.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {
namespace {

// The VIP right and the entries bought today of a kind that the dialog knows.
struct KindSource {
  VipPowerId right = {};
  int bought = 0;
};

std::optional<KindSource> SourceOf(int fb_type, const WuJinJiTanData& data) {
  switch (fb_type) {
    case FBCT_WUJINJITAN:
      return KindSource{VipPowerId::exp_fb_buy_times, data.GetTeamFbBuyTimes()};
    case FBCT_TONGBIBEN:
      return KindSource{VipPowerId::coin_fb_buy_times,
                        FuBenPanelData::Instance().copper_info->day_buy_times};
    case FBCT_PETBEN:
      return KindSource{VipPowerId::pet_fb_buy_times,
                        FuBenPanelData::Instance().GetPetAllInfo().buy_times};
    case FBCT_TAFANG: {
      // The day counters may not exist yet; the role then counts as having bought nothing, so the
      // whole allowance shows as left.
      const DayCounterData* counters = DayCounterData::TryInstance();
      const int bought = counters ? counters->GetDayCount(DAYCOUNT_ID_BUILD_TOWER_FB_BUY_TIMES) : 0;
      return KindSource{VipPowerId::tower_defence_buy_times, bought};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

TeamExpBuy::TeamExpBuy(WuJinJiTanData& data)
    : XuiBaseView({.title = Lang("FuBenPanel", "TeamExpBuyTitle"),
                   .config_tab = {{"team_exp_fb_cfg", "layout_team_exp_buy"}},
                   .texture_path_list = {"res/xui/vip.png"},
                   .is_modal = true}),
      data_(data) {}

TeamExpBuyCounts TeamExpBuy::CountsOf(int fb_type, const WuJinJiTanData& data) {
  const std::optional<KindSource> source = SourceOf(fb_type, data);
  // An unknown kind gives zeros throughout, so `Left()` is 0 as well.
  if (!source) return {};
  TeamExpBuyCounts counts{.allowance = VipPower::GetParam(source->right),
                          .bought = source->bought,
                          .next_level = VipData::GetRoleVipLevel()};
  // The next values start as the role's own and change only if a larger allowance exists. At VIP 4
  // with 3 buys, and 5 buys from VIP 6, they become 6 and 5; with nothing larger they stay 4 and
  // 3.
  counts.next_allowance = counts.allowance;
  if (const std::optional<VipAllowance> next =
          VipPower::GetNextBigParam(source->right, counts.allowance)) {
    counts.next_level = next->vip_level;
    counts.next_allowance = next->param;
  }
  return counts;
}

void TeamExpBuy::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  boxes_.Build(*this);
  OnClick("btn_buy", [this] { BuyCount(); });
  OnClick("btn_cancel", [this] { OnClickCancel(); });
}

// The price is a team experience entry's, whatever the kind.
void TeamExpBuy::OnFlush(const FlushRequests& requests, int) {
  Rich("rich_buy_desc")
      .Set(Lang("FuBenPanel", "CopperBuyNum", data_.GetWuJinJiCfg().other.buy_once_need_gold));
  const int vip = VipData::GetRoleVipLevel();
  const TeamExpBuyCounts counts = CountsOf(fb_type_, data_);
  Rich("rich_now_can_buy")
      .Set(Lang("FuBenPanel", "CopperBuyTips", counts.Left(), counts.allowance));
  Rich("rich_next_can_buy").Set(Lang("FuBenPanel", "CopperBuyTips2", counts.next_allowance));
  boxes_.Show(*this, vip, counts.next_level);
  // A flush without the key leaves the dialog open even with no buys left, so the player can still
  // read what the next level allows.
  if (requests.Has(kBuyCountKey) && counts.Left() <= 0) Close();
}

// The server checks the gold and the allowance; the dialog stays open for the counter's word.
void TeamExpBuy::BuyCount() const {
  // The other kinds show their counts, but the button sends nothing for them.
  if (fb_type_ != FBCT_WUJINJITAN) return;
  WujinjitanCtrl::SendBuyEntry();
}

}  // namespace corvanth
