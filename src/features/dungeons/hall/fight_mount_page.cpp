/*
 * Draws the war-mount tab and turns its buttons into requests. Building the tab clears the chosen
 * level and places the reward cells and the level list. Each flush then refreshes the rows and
 * selects a default level, and the selection callback stores that level, shows its rewards and
 * records it for a later sweep. Entering and sweeping use the stored level, while buying and the
 * button's glow use the day's counts in the shared hall data.
 */
#include "features/dungeons/hall/fight_mount_page.h"

#include "features/common/dungeons/buy_count_glow.h"
#include "features/dungeons/hall/layer_card.h"

#include <algorithm>

#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/hall/common_dialogs.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/fuben.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kStars = 3;
// Every level but the chosen one lies under the list's shade.
constexpr int kItemDepth = 98;
constexpr int kSelectedItemDepth = 100;

int RoleLevel() { return RoleData::Vo().level; }

}  // namespace

// ---- One level --------------------------------------------------------------------------------

void FightMountFbitemRender::CreateChild() { OnSelectChange(IsSelect()); }

// Both pictures are chosen by the level number, so level 2 takes fm_monster_2 and fm_fuben_name2;
// a new level needs both.
void FightMountFbitemRender::OnFlush() {
  if (!HasData()) return;
  const FightMountFbTable::Level& row = GetData();
  Image("img_fm_icon").SetPicture(ResPath::GetFuBenPanel(Format("fm_monster_%d", row.level)));
  Image("img_fb_name").SetPicture(ResPath::GetFuBenPanel(Format("fm_fuben_name%d", row.level)));
  FlushItemIconLock();
}

// Reached from the row's own flush and directly from the page, so data and nodes are tested first;
// a row without them is left as it is.
void FightMountFbitemRender::FlushItemIconLock() {
  if (!HasData() || FindNode("lbl_fm_need") == nullptr) return;
  const FightMountFbTable::Level& row = GetData();
  const FuBenPanelData& data = FuBenPanelCtrl::Instance().Data();
  const bool open = data.IsFightMountLevelOpen(row, RoleLevel());
  Label& need = Text("lbl_fm_need");
  // A closed level gives one of two reasons. With a required level of 50, a role at 60 is told to
  // finish the level before, and a role at 40 is told the level it needs.
  if (open) {
    need.Set(Lang("FuBenPanel", "CopperKaiQi"));
  } else if (RoleLevel() >= row.role_level) {
    need.Set(Lang("FuBenPanel", "FinishLastOne"));
  } else {
    need.Set(Lang("FuBenPanel", "CopperNoKaiQi", row.role_level));
  }
  need.SetColor(open ? COLOR3B::WHITE : COLOR3B::RED);
  // The record tells only whether the level was passed, so the three stars light together or not
  // at all.
  const bool passed = data.GetNewFightMountFbInfoByLevel(row.level) == 1;
  for (int star = 1; star <= kStars; ++star) Show(Format("img_fm_star_%d", star), passed);
  Show("img_fm_lock", !open);
}

void FightMountFbitemRender::OnSelectChange(bool selected) {
  SetZOrder(selected ? kSelectedItemDepth : kItemDepth);
  Show("img_dim", !selected);
}

// ---- The tab ----------------------------------------------------------------------------------

void FightMountPage::InitFightMountView() {
  // At -1 the enter and sweep handlers return at once, until a selection stores a level.
  fight_mount_layer = -1;
  CreateFightMountFbCells();
  CreateFightMountFbList();
  const FightMountFbTable::Other& other = data_.GetFightMountFbOther();
  // Decided once at load; the flush does not touch this button.
  Show("btn_saodang", other.sweep_role_level <= RoleLevel());
  OnClick("btn_add_fightmount", [this] { OnClinkFightMountFbBuyHandler(); });
  OnClick("btn_enter_fb", [this] { GoToFightMountFb(); });
  OnClick("btn_saodang", [this] { OnClinkSaoDangFightMountFb(); });
}

// The cell nodes count from 0, ph_fm_cell_0 to ph_fm_cell_2, unlike the stars, which count from 1.
void FightMountPage::CreateFightMountFbCells() {
  for (int k = 0; k < kRewardCells; ++k) {
    fight_mount_cells[k] = Place<BaseCell>(Format("ph_fm_cell_%d", k));
  }
}

void FightMountPage::CreateFightMountFbList() {
  FmFuBenListView& list = Place<FmFuBenListView>("ph_fm_list");
  // Selecting a closed level does nothing at all.
  list.SetSelectFilter([this](const FightMountFbTable::Level& row, int) {
    return data_.IsFightMountLevelOpen(row, RoleLevel());
  });
  list.SetSelectCallBack(
      [this](const FightMountFbTable::Level& row, int) { OnFightMountFbCallBack(row); });
  fightmount_fb_list = list;
}

// The emptied list handle is what makes a later flush return early instead of touching released
// nodes.
void FightMountPage::DeleteFightMountView() {
  fight_mount_cells = {};
  fightmount_fb_list = {};
  fightmount_btn_effect = {};
}

void FightMountPage::OnFlushFightMountView() {
  FmFuBenListView* list = fightmount_fb_list.Get();
  if (list == nullptr) return;
  // Lock, stars and requirement depend on the passes and the role's level, not on the row's
  // record, so the present rows are read again besides getting the list.
  for (FightMountFbitemRender* item : list->GetItems()) item->FlushItemIconLock();
  list->SetDataList(data_.GetFightMountFbCfg());
  SelectDefaultLevel();
  const auto [used, of_the_day] = data_.GetFightMountFbDayCount();
  Label& count = Text("lbl_fm_count");
  // The label shows what is left: 2 used of 5 gives 3/5 in green, and 5 used of 5 gives 0/5 in
  // red.
  count.Set(Format("%d/%d", of_the_day - used, of_the_day));
  count.SetColor(used < of_the_day ? COLOR3B::GREEN : COLOR3B::RED);
  Show("img_fm_remind", data_.GetFightMountRemindNum() > 0);
  Show("img_fm_stamp", false);
  FightMountAddCountBtnEffect();
  Show("img_fightmount_stamp", data_.GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::FIGHT_MOUNT_FB));
}

// The level after the last one passed when the role may take it, else the last one passed. The
// copper tab's default-layer rule, which reads the copper record, has no copy here: nothing on
// this tab would call it.
void FightMountPage::SelectDefaultLevel() {
  // The handle is not tested here; the flush has already done so.
  FmFuBenListView& list = *fightmount_fb_list.Get();
  const int passed = data_.GetCanSelectMaxIndex();
  int position = passed;
  // With 3 passed, row 4 is tried: it is chosen if it exists and the role's level reaches it, else
  // 3 stays. With nothing passed and the first row out of reach, position is 0, and only the jump
  // is raised to 1.
  if (const FightMountFbTable::Level* next = list.GetData(passed + 1)) {
    if (RoleLevel() >= next->role_level) position = passed + 1;
  }
  list.SelectIndex(position);
  list.JumpToIndex(std::max(position, 1));
}

void FightMountPage::OnFightMountFbCallBack(const FightMountFbTable::Level& row) {
  fight_mount_layer = row.level;
  // Kept in the data as well, because the win window's sweep rule reads it there without this
  // page.
  data_.SetFightSaoDang(row.level);
  Rich("rich_fm_des_1").Set(Lang("FuBenPanel", "CopperFbTips", row.role_level_show));
  Rich("rich_fm_des_2").Set(Lang("FuBenPanel", "FightMountDes"));
  ShowLayerRewards(fight_mount_cells, &row.reward_item);
  // An open buy dialog hears the day's new counts through here.
  if (ctrl_.GetCommonVipBuyIsOpen()) OnClinkFightMountFbBuyHandler();
}

void FightMountPage::GoToFightMountFb() {
  // With no level chosen there is nothing to enter.
  if (fight_mount_layer < 0) return;
  dungeon::SendEnterFB(FIGHT_MOUNT_FB, fight_mount_layer);
}

void FightMountPage::OnClinkFightMountFbBuyHandler() {
  const int vip = VipData::GetRoleVipLevel();
  const int next = VipData::GetNextVipLevel();
  const int allowance = FuBenPanelData::FightMountBuysAt(vip);
  // With an allowance of 4 and 1 already bought, 3 can still be bought, and the first text shows 3
  // and 4. The second text shows the allowance at the next VIP level.
  const int purchasable = allowance - data_.GetFmVipBuyTimes().first;
  ctrl_.OpenCommonVipBuyView({
      .need_gold = data_.GetFightMountFbOther().gold,
      .can_buy_times = purchasable,
      .buy_des1 = Lang("FuBenPanel", "CopperBuyTips", purchasable, allowance),
      .buy_des2 = Lang("FuBenPanel", "CopperBuyTips2", FuBenPanelData::FightMountBuysAt(next)),
      .ok_func = [] { FuBenPanelCtrl::SendNewFightMountFbReq(FIGHT_MOUNT_FB_REQ_TYPE_BUY_ONCE); },
      .next_vip = next,
  });
}

void FightMountPage::OnClinkSaoDangFightMountFb() {
  // A sweep needs a chosen level.
  if (fight_mount_layer < 0) return;
  const FightMountFbTable::Other& other = data_.GetFightMountFbOther();
  // Copied for the callback, so a later selection does not change which level the open dialog
  // sweeps.
  const int level = fight_mount_layer;
  ctrl_.OpenCommonSaoDangView({
      .sweep_mark_id = other.sweep_mark_id,
      .sweep_mark_num = other.sweep_mark_num,
      .index = level,
      .ok_func =
          [level] { FuBenPanelCtrl::SendNewFightMountFbReq(FIGHT_MOUNT_FB_REQ_TYPE_SWEEP, level); },
  });
}

// Glows while the day's entries are spent and the VIP level may still buy more.
void FightMountPage::FightMountAddCountBtnEffect() {
  const auto [used, of_the_day] = data_.GetFightMountFbDayCount();
  const auto [bought, allowance] = data_.GetFmVipBuyTimes();
  // With 2 of 2 entries used and 1 of 3 buys made it glows; at 3 of 3 buys it stops.
  const bool wanted = used >= of_the_day && bought < allowance;
  ShowBuyCountGlow(fightmount_btn_effect, GetNode("btn_add_fightmount"), "img_add_fm_effect",
                   wanted);
}

}  // namespace corvanth
