/*
 * Handles two dialogs: one buys a further entry, the other sets up a sweep with extra bosses. Both
 * fill in their fixed parts and buttons on the first load, and redraw the changing counts on each
 * flush, which opening also triggers. The sweep choices are written straight to the hall's model
 * as the player makes them, so the confirm button passes no arguments to the controller. Limits,
 * prices and item needs come from the controller and its configuration.
 */
#include "features/dungeons/tower_defence/tafang_dialogs.h"

#include <algorithm>

#include "base/format.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/vip/vip_data.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr const char* kLayout = "defense_fb_ui_cfg";

FuBenPanelData& Hall() { return FuBenPanelData::Instance(); }

// A configuration row of another auth_type counts as having no VIP row for these purchases.
bool HasVipRow() {
  return DefenseFbCtrl::GetVipBuyTfCountCfg().auth_type == VipPowerId::tower_defence_buy_times;
}

}  // namespace

// ---- Buy --------------------------------------------------------------------------------------

TaFangBuyView::TaFangBuyView(DefenseFbCtrl& ctrl)
    : XuiBaseView({.name = "TaFangBuyView",
                   .title = Lang("DefenseFb", "BuyTitle"),
                   .config_tab = {{kLayout, "layout_tafang_buy"}},
                   .texture_path_list = {"res/xui/vip.png"},
                   .is_modal = false}),
      ctrl_(ctrl) {}

void TaFangBuyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Rich("rich_buy_desc")
      .Set(Lang("FuBenPanel", "CopperBuyNum",
                ctrl_.Data().GetDefenseTowerOtherCfg().buy_times_gold));
  boxes_.Build(*this);
  OnClick("btn_cancel", [this] { OnClinkCancelHandler(); });
  OnClick("btn_buy_count", [this] { OnClinkBuyCount(); });
}

void TaFangBuyView::OnFlush(const FlushRequests&, int) {
  const int vip = VipData::GetRoleVipLevel();
  const int limit = DefenseFbCtrl::BuyAllowance(vip);
  const int next = Hall().GetVipBuyTfCount(vip);
  Rich("rich_buy_des_1").Set(Lang("FuBenPanel", "CopperBuyTips", ctrl_.BuysLeft(), limit));
  // The second line shows what a higher VIP level would allow. At level 3 with 5 as the next level
  // it shows the allowance of level 5; if the next level is no higher than the present one, it
  // repeats today's limit.
  const int shown = next > vip ? DefenseFbCtrl::BuyAllowance(next) : limit;
  Rich("rich_buy_des_2").Set(Lang("FuBenPanel", "CopperBuyTips2", shown));
  boxes_.Show(*this, vip, next);
}

// The server keeps the gold and the limits; a dialog that may buy again follows the day counter.
void TaFangBuyView::OnClinkBuyCount() {
  // Taken before the request goes out, so the count still includes this purchase. With 2 left the
  // dialog stays open for another; with 1 left this is the last and it closes. Without a VIP row
  // it closes whatever the count.
  const int buys_left = ctrl_.BuysLeft();
  dungeon::SendBuyFBEnterTimes(FBCT_TAFANG, 0);
  if (!HasVipRow() || buys_left <= 1) Close();
}

// ---- Sweep ------------------------------------------------------------------------------------

TaFangSweepMsgView::TaFangSweepMsgView(DefenseFbCtrl& ctrl)
    : XuiBaseView({.name = "TaFangSweepMsgView",
                   .title = Lang("DefenseFb", "SweepTitle"),
                   .config_tab = {{kLayout, "layout_tafang_sweep"}},
                   .texture_path_list = {"res/xui/vip.png"},
                   .is_modal = true}),
      ctrl_(ctrl) {}

void TaFangSweepMsgView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_stuff_cell");
  // The model outlives the dialog, so its flag and the toggle are reset together; otherwise a
  // choice from an earlier dialog could differ from what the box shows.
  Hall().SetTaFanIsNologer(false);
  Toggle("check_boss").SetOn(false);
  // Starts at the largest count, 10, and writes it to the model as well as to the labels.
  ShowBossCount(kMaxBosses);
  OnClick("btn_ok", [this] { OnClinkOkHandler(); });
  OnClick("btn_cancel", [this] { OnClickCancel(); });
  OnClick("btn_plus", [this] { OnClickBossPlusMinus(true); });
  OnClick("btn_minus", [this] { OnClickBossPlusMinus(false); });
  OnClick("check_boss", [this] { OnClickCheckBox(); });
  // Gaining or using items redraws the held count while the dialog is open. The redraw touches
  // neither the boss count nor the toggle, so the player's choices survive it.
  UntilRelease() += ItemData::Instance().NotifyDataChangeCallBack([this] { Flush(); });
}

// Model, number and price change together here, so they cannot drift apart. The price is worked
// out in 64 bits: at 50 gold a boss, 3 bosses show 150.
void TaFangSweepMsgView::ShowBossCount(int count) {
  Hall().SetTaFanSaoDanBossNum(count);
  Text("lbl_boss_num").Set(Format("%d", count));
  const int64_t gold = ctrl_.Data().GetDefenseTowerOtherCfg().extra_call_gold;
  Rich("rich_boss_gold").Set(Lang("DefenseFb", "DefenseBossGold", gold * count));
}

void TaFangSweepMsgView::OnClickBossPlusMinus(bool up) {
  // Steps from the count in the model, not from the label. Plus at 10 gives 11, which is clamped
  // back to 10; minus at 1 gives 0, which becomes 1.
  const int count = Hall().GetTaFanSaoDanBossNum() + (up ? 1 : -1);
  ShowBossCount(std::clamp(count, 1, kMaxBosses));
}

// The toggle has flipped by the time this runs.
void TaFangSweepMsgView::OnClickCheckBox() {
  Hall().SetTaFanIsNologer(Toggle("check_boss").IsOn());
}

void TaFangSweepMsgView::OnFlush(const FlushRequests&, int) {
  const BuildTowerFbTable::Other& other = ctrl_.Data().GetDefenseTowerOtherCfg();
  cell_->SetData({.item_id = other.sweep_item_id, .is_bind = 1});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(other.sweep_item_id);
  Label& count = Text("lbl_item_num");
  count.Set(Format("%d/%d", held, other.sweep_item_num));
  // Holding exactly the needed number is enough: 2/2 is white, 1/2 dark red.
  count.SetColor(held >= other.sweep_item_num ? COLOR3B::WHITE : COLOR3B::DARK_RED);
}

// The result panel closes the dialog when the sweep's result comes.
void TaFangSweepMsgView::OnClinkOkHandler() { ctrl_.SweepOrBuy(); }

}  // namespace corvanth
