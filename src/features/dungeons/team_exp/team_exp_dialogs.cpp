/*
 * Lists the experience potions so that one can be used or bought, and lets the player pay for
 * inspiration with coin or gold. `MedicineList` picks the rows from what the bag holds; the panel
 * refills them on every flush, and a bag change while it is open causes one. A tap on a row sends
 * at most one request and then closes the panel through the controller. The inspiration dialog
 * remembers the chosen money, sends it on confirming, and on each flush moves the choice away from
 * a kind that is used up.
 */
#include "features/dungeons/team_exp/team_exp_dialogs.h"

#include <algorithm>

#include "base/format.h"
#include "features/dungeons/team_exp/wu_jin_ji_tan_data.h"
#include "features/dungeons/team_exp/wujinjitan_ctrl.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/shop/shop_ctrl.h"
#include "player/shop/shop_data.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr int kStrongPotion = 22013;
constexpr int kMiddlePotion = 22012;
// Of the `Common` wording's units: "time", as in a price for each time.
constexpr int kUnitTime = 6;
constexpr int kCoinKind = 1;
constexpr int kGoldKind = 2;

int64_t HeldInBag(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// A cost of 20 gives "20/" followed by the unit word.
std::string PerTime(int64_t cost) {
  return Format("%d/", cost) + LangAt("Common", "UnitName", kUnitTime);
}

}  // namespace

// The count comes in as a function, so the choice of rows does not depend on the bag itself. With
// only the middle potion held, the list is 22012 at 1, then 22011 at 0.5.
std::vector<MedicineItem> MedicineList(const std::function<int64_t(int item_id)>& held) {
  std::vector<MedicineItem> list;
  if (held(kStrongPotion) > 0) list.push_back({kStrongPotion, 2});
  if (held(kMiddlePotion) > 0) list.push_back({kMiddlePotion, 1});
  list.push_back({MedicineItemRender::kShopPotion, 0.5});
  // The pushes above already run from 2 down to 0.5; the sort keeps the largest bonus first should
  // those numbers change.
  std::stable_sort(list.begin(), list.end(), [](const MedicineItem& a, const MedicineItem& b) {
    return a.addition > b.addition;
  });
  return list;
}

// ---- Medicine row ------------------------------------------------------------------------------

void MedicineItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_medicine_cell");
  OnClick("btn_buy", [this] { OnClickBuy(); });
}

void MedicineItemRender::OnFlush() {
  const MedicineItem& item = GetData();
  const int64_t held = HeldInBag(item.item_id);
  cell_->SetData({.item_id = item.item_id, .num = held, .is_bind = 1});
  // The bonus is a fraction: 0.5 shows as 50% and 2 as 200%. The cast cuts off anything below a
  // whole percent.
  Text("lbl_addition").Set(Format("%d%%", static_cast<int64_t>(item.addition * 100)));
  Button("btn_buy").SetCaption(Lang("QuintupleExp", held > 0 ? "Use" : "Buy"));
}

// Only the shop's potion can be without any in the bag, since the others are listed only when
// held; the server checks the money, the bag's index goes unchecked only when it is missing.
void MedicineItemRender::OnClickBuy() {
  const MedicineItem& item = GetData();
  if (HeldInBag(item.item_id) <= 0) {
    const ShopItemRow price = ShopData::GetItemPrice(kShopPotion);
    const RoleInfo& role = RoleData::Instance().GetRoleInfo();
    // Bound gold goes first, and one kind must cover the whole price, as the two are not added
    // together. At a price of 50 in either, 30 bound and 80 plain gold buys with plain gold. The
    // last argument of the request is 1 for bound gold and 0 for plain.
    if (role.bind_gold >= price.bind_gold) {
      ShopCtrl::SendShopBuy(kShopPotion, 1, 1, 1);
    } else if (role.gold >= price.gold) {
      ShopCtrl::SendShopBuy(kShopPotion, 1, 1, 0);
    } else {
      SysMsgCtrl::ErrorRemind(Lang("Common", "NoEnoughGoldAndBindGold"));
    }
  } else if (const int index = ItemData::Instance().GetItemIndex(item.item_id); index >= 0) {
    BagCtrl::Instance().SendUseItem(index, 1);
  }
  // Reached from every branch, so the panel closes after a refusal too.
  WujinjitanCtrl::Instance().CloseTeamExpMdeicineView();
}

// ---- Medicine panel ----------------------------------------------------------------------------

TeamExpFbMedicineView::TeamExpFbMedicineView()
    : XuiBaseView({.title = Lang("FuBenPanel", "TeamExpMedicineTitle"),
                   .config_tab = {{"team_exp_fb_cfg", "layout_team_exp_medicine"}},
                   .texture_path_list = {"res/xui/fubenpanel.png"},
                   .is_modal = false}) {}

void TeamExpFbMedicineView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<MedicineItemRender>>("ph_medicine_list");
}

void TeamExpFbMedicineView::OpenCallBack() {
  // Taken at each opening and held until the close, so that reopening does not pile up callbacks.
  UntilClose() += ItemData::Instance().NotifyDataChangeCallBack([this] { Flush(); });
  Flush();
}

void TeamExpFbMedicineView::OnFlush(const FlushRequests&, int) {
  if (!list_) return;
  list_->SetDataList(MedicineList(HeldInBag));
  // Each refill goes back to the first row, also when a bag change caused it.
  list_->JumpToIndex(1);
}

// ---- Inspiration -------------------------------------------------------------------------------

TeamFuBenCheerView::TeamFuBenCheerView(WuJinJiTanData& data)
    : XuiBaseView({.title = Lang("FuBenPanel", "TeamExpCheerTitle"),
                   .config_tab = {{"team_exp_fb_cfg", "layout_team_exp_cheer"}},
                   .is_modal = true}),
      data_(data) {}

void TeamFuBenCheerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // Sets the two flags of the fresh layout to agree with the coin choice.
  Choose(false);
  OnClick("btn_coin_cheer", [this] { OnClickCheer(kCoinKind); });
  OnClick("btn_gold_cheer", [this] { OnClickCheer(kGoldKind); });
  OnClick("btn_confirm", [this] { OnClickConfirm(); });
  OnClick("btn_cancel", [this] { Close(); });
}

void TeamFuBenCheerView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  Flush();
}

// The choice is assigned nowhere else, which keeps `is_gold_` and the two flags in step.
void TeamFuBenCheerView::Choose(bool gold) {
  is_gold_ = gold;
  Show("img_coin_flag", !gold);
  Show("img_gold_flag", gold);
}

void TeamFuBenCheerView::OnClickCheer(int kind) { Choose(kind == kGoldKind); }

// Redrawn at once, with the counts known before the answer.
void TeamFuBenCheerView::OnClickConfirm() {
  WujinjitanCtrl::SendGuwu(is_gold_);
  Flush();
}

void TeamFuBenCheerView::OnFlush(const FlushRequests&, int) {
  const WuJinJiTanTable::Other& other = data_.GetWuJinJiCfg().other;
  Text("lbl_coin_cost").Set(PerTime(other.coin_guwu_cost));
  Text("lbl_gold_cost").Set(PerTime(other.gold_guwu_cost));
  const WuJinJiTanRoleData& role = data_.GetWuJinJiTanRoleInfo();
  const bool gold_spent = role.gold_guwu_count == kMostOfAKind;
  const bool coin_spent = role.coin_guwu_count == kMostOfAKind;
  // With gold at five and coin at three, the choice moves to coin, whatever the player had picked.
  // While both are below five the pick stays as it is.
  if (gold_spent && !coin_spent) {
    Choose(false);
  } else if (coin_spent && !gold_spent) {
    Choose(true);
  } else if (gold_spent && coin_spent && flag_) {
    flag_ = false;
    Close();
  }
}

}  // namespace corvanth
