/*
 * Draws and answers the two dialogs that PetFbHall opens, one to buy extra entries and one to
 * sweep a level. Their redraws read the figures afresh, and a tap to buy or sweep asks PetFbRules
 * what to do before a request goes to the server, so no count is changed here. The buy dialog
 * serves two dungeons: the kind set before opening picks both the source of its figures and the
 * request it sends. The sweep dialog hands over to the buy dialog when no entry is left but one
 * can still be bought.
 */
#include "features/dungeons/hall/pet_dialogs.h"

#include "base/format.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/hall/pet_fb_hall.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "player/vip/vip_data.h"
#include "protocol/fuben.h"

namespace corvanth {
namespace {

// The allowance row, price and entries bought of the kind that the dialog buys for.
struct KindFacts {
  VipRightRow row;
  int64_t price = 0;
  int used = 0;
};

// The high team equipment figures come through the hall's seam; when it has none, the result is an
// empty row with price and count 0. The other kind reads the pet dungeon's own settings and
// record.
KindFacts FactsOf(const FuBenPanelData& data, PetFbHall& hall, PetFbRules::BuyKind kind) {
  if (kind == PetFbRules::BuyKind::kHighTeamEquip) {
    const std::optional<HighTeamEquipBuyFacts> facts = hall.high_team_equip_buy();
    if (!facts) return {};
    return {facts->row, facts->price, facts->bought_today};
  }
  return {FuBenPanelData::GetVipBuyPetCfg(), data.GetPetOtherCfg().gold,
          data.GetPetAllInfo().buy_times};
}

}  // namespace

// ---- Buy --------------------------------------------------------------------------------------

PetBuyView::PetBuyView(FuBenPanelData& data, PetFbHall& hall)
    : XuiBaseView({.title = Lang("FuBenPanel", "PetBuyTitle"),
                   .config_tab = {{"pet_fb_ui_cfg", "layout_pet_buy"}},
                   .texture_path_list = {"res/xui/vip.png"},
                   .is_modal = true}),
      data_(data),
      hall_(hall) {}

// The price line is written once, for the kind of the first opening.
void PetBuyView::LoadCallBack(int, int loaded_times) {
  // Later loads skip the whole set-up, so the boxes are built and the buttons wired once.
  if (loaded_times > 1) return;
  const KindFacts facts = FactsOf(data_, hall_, kind_.value_or(PetFbRules::BuyKind::kPet));
  Rich("rich_buy_desc").Set(Lang("FuBenPanel", "CopperBuyNum", facts.price));
  boxes_.Build(*this);
  OnClick("btn_cancel", [this] { Close(); });
  OnClick("btn_buy_count", [this] { OnBuy(); });
}

// With the kind cleared, the dialog falls back to the pet dungeon until SetFubenInfo names a kind
// again.
void PetBuyView::CloseCallBack(CloseReason) { kind_.reset(); }

void PetBuyView::OnFlush(const FlushRequests&, int) {
  const PetFbRules::BuyKind kind = kind_.value_or(PetFbRules::BuyKind::kPet);
  const KindFacts facts = FactsOf(data_, hall_, kind);
  const int vip = VipData::GetRoleVipLevel();
  // An allowance of 5 with 2 entries used gives 3 left of 5.
  const PetFbRules::BuyLines lines =
      PetFbRules::ComputeBuyLines(facts.row, vip, VipData::GetMaxVIPLevel(), facts.used);
  Rich("rich_buy_des_1").Set(Lang("FuBenPanel", "CopperBuyTips", lines.left, lines.allowance));
  Rich("rich_buy_des_2").Set(Lang("FuBenPanel", "CopperBuyTips2", lines.line2_allowance));
  boxes_.Show(*this, vip, lines.next_vip);
}

// The server keeps the gold and the limits; the next record redraws the dialog.
void PetBuyView::OnBuy() {
  const PetFbRules::BuyKind kind = kind_.value_or(PetFbRules::BuyKind::kPet);
  // The pet buys left are passed for either kind, but the rule reads them only for a pet buy that
  // is not a single one.
  const PetFbRules::BuyStep step = PetFbRules::OnBuy(kind, is_once_, data_.PetBuysLeft());
  if (step.send && kind == PetFbRules::BuyKind::kHighTeamEquip) {
    dungeon::SendYuanGuFBReq(FB_HIGH_REQ_TYPE_BUY_TIMES);
  } else if (step.send) {
    FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_BUY_TIMES, 0);
  }
  if (step.close) Close();
}

// ---- Sweep ------------------------------------------------------------------------------------

PetSaoDangView::PetSaoDangView(FuBenPanelData& data, PetFbHall& hall)
    : LayerSweepView({.title = Lang("FuBenPanel", "PetSaoDangTitle"),
                      .config_tab = {{"pet_fb_ui_cfg", "layout_pet_saodang"}},
                      .texture_path_list = {"res/xui/vip.png"},
                      .is_modal = false}),
      data_(data),
      hall_(hall) {}

void PetSaoDangView::OnFlush(const FlushRequests&, int) {
  // Unknown stars count as 0, which blanks the line below.
  const int stars = data_.SetPetStarDisplay(Position()).value_or(0);
  Rich("rich_saodang_des")
      .Set(stars > 0 ? Lang("FuBenPanel", "CopperSaoDangTips", stars, stars) : "");
  const PetFbTable::Other& other = data_.GetPetOtherCfg();
  Cell().SetData({.item_id = other.sweep_mark_id});
  const int64_t held = ItemData::Instance().GetItemNumInBagById(other.sweep_mark_id);
  Label& count = Text("lbl_item_num");
  count.Set(Format("%d/%d", held, other.sweep_mark_num));
  // Holding exactly the number needed is enough: with 2 needed, 2 held shows white and 1 held
  // shows dark red.
  count.SetColor(held >= other.sweep_mark_num ? COLOR3B::WHITE : COLOR3B::DARK_RED);
}

// With no level there is nothing to sweep. Items and stars are the server's to check.
void PetSaoDangView::OnOk() {
  // This test holds only while a buy is possible. With neither entries nor buys left, the sweep
  // request still goes out and the server answers it. Passing true makes the buy dialog close
  // after one buy.
  if (PetFbRules::SweepBuysFirst(data_.PetBuysLeft(), hall_.CheckPetCount())) {
    return hall_.OpenPetBuy(true);
  }
  if (Position() < 1) return;
  // Positions count from 1 and levels from 0, so position 3 sweeps level 2. The dialog stays open
  // here; PetFbHall::OnSweepResult closes it.
  FuBenPanelCtrl::SendChongWuFbOperate(NEW_PETFB_REQ_TYPE_AUTO_FB, Position() - 1);
}

}  // namespace corvanth
