/*
 * Fills the boss list of the high team equipment tab and, for the chosen boss, the rewards, name
 * picture and animated figure. InitHighTeamEquip places the controls once and hooks up the
 * callbacks; each flush then hands the list its rows and selects the first. The parts that depend
 * on the boss are drawn in HTEBossSelectCallBack, not in the flush itself. Entering reads the
 * choice back from the list, so the page keeps no copy of it.
 */
#include "features/dungeons/team_equip/high_team_equip_page.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/dungeons/buy_count_glow.h"
#include "features/common/model_animate.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/hall/layer_card.h"
#include "features/dungeons/hall/pet_fb_hall.h"
#include "features/dungeons/team_equip/team_equip_fb.h"
#include "features/dungeons/team_equip/team_equip_fb_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"

namespace corvanth {
namespace {

// The selection frame stands out of the row by this much, a little to the right.
constexpr float kFrameWider = 35;
constexpr float kFrameTaller = 15;
constexpr float kFrameRight = 8;
constexpr int kFrameDepth = 10;

}  // namespace

// ---- One boss ---------------------------------------------------------------------------------

void HighTeamEquipFbitemRender::CreateChild() {
  // A row can be built when it is already selected, so the selected background is set here as well
  // as in OnSelectChange.
  if (Node* back = FindNode("img9_render_bg"); back && IsSelect()) {
    Image("img9_render_bg").SetPicture(ResPath::GetCommon("img9_225"));
  }
  if (Node* head = FindNode("img_boss_head")) head->SetScale(kHeadScale);
}

void HighTeamEquipFbitemRender::OnFlush() {
  if (!HasData()) return;
  const HighTeamEquipFbTable::Layer& row = GetData();
  Sprite& head = Image("img_boss_head");
  head.SetPicture(ResPath::GetBoss(Format("boss_%d", row.big_icon)));
  // A role exactly at the needed level is not locked. The grey head and the lock are set both
  // ways, so a redraw with other data clears the earlier state.
  const bool locked = RoleData::Level() < row.need_role_level;
  head.SetGray(locked);
  Show("img_boss_lock", locked);
  Text("lbl_boss_name").Set(row.name);
  // A needed level that falls in the peak range is shown as its peak level; the lock above still
  // compares the plain level.
  const PeakLevel peak = RoleData::GetDianFengLevel(row.need_role_level);
  Text("lbl_boss_level").Set(Format("%d", peak.is_peak ? peak.level : row.need_role_level));
}

void HighTeamEquipFbitemRender::OnSelectChange(bool selected) {
  if (FindNode("img9_render_bg") == nullptr) return;
  Image("img9_render_bg").SetPicture(ResPath::GetCommon(selected ? "img9_225" : "img9_223"));
}

// Sizes the frame from the row, so a row without a size gets none, only a warning. A row 200 by
// 100 gets a frame of 235 by 115, set 8 to the right of the row's centre.
Node* HighTeamEquipFbitemRender::CreateSelectEffect() {
  const Size size = ContentSize();
  if (size.width <= 0 || size.height <= 0) {
    WarningLog("BaseRender:CreateSelectEffect fail");
    return nullptr;
  }
  Sprite& frame = Add<Sprite>(ResPath::GetCommon("img9_222"),
                              Size{size.width + kFrameWider, size.height + kFrameTaller});
  frame.SetPosition(size.Center() + Vec2{kFrameRight, 0});
  frame.SetZOrder(kFrameDepth);
  return &frame;
}

// ---- The tab ----------------------------------------------------------------------------------

void HighTeamEquipPage::InitHighTeamEquip() {
  // The list's handle doubles as the mark that the controls are placed, so a second call does
  // nothing. DeleteTeamEquipView empties it, which lets the next load place them again.
  if (hte_boss_list_) return;
  for (int k = 0; k < kRewardCells; ++k) {
    hte_reward_list_[static_cast<size_t>(k)] =
        Place<BaseCell>(Format("ph_award_%d", k), ItemTipOrigin::FROM_EQUIPBROWSE);
  }
  HighTeamEquipFbListView& list = Place<HighTeamEquipFbListView>("ph_list_equip");
  // Set before any rows arrive, so that the first selection made by a flush already finds its
  // callback.
  list.SetSelectCallBack(
      [this](const HighTeamEquipFbTable::Layer& row, int) { HTEBossSelectCallBack(row); });
  hte_boss_list_ = list;
  ModelAnimate& anim = Place<ModelAnimate>("ph_anim_pos", ResPath::GetMonsterAnimPath);
  anim.SetFrameInterval(kBossFrameSeconds);
  hte_boss_anim_ = anim;
  OnClick("btn_enter_hte", [this] { OnClickEnterHte(); });
  OnClick("btn_add_hte_times", [this] { OnClickAddHteTimes(); });
}

void HighTeamEquipPage::DeleteTeamEquipView() {
  hte_reward_list_ = {};
  hte_boss_list_ = {};
  hte_boss_anim_ = {};
  teamequip_btn_effect_ = {};
}

void HighTeamEquipPage::OnFlushHighTeamEquipView() {
  // A flush without the layout's nodes has nothing to draw on and ends here.
  if (FindNode("lbl_htefb_enter_times") == nullptr) return;
  const std::vector<HighTeamEquipFbTable::Layer>& bosses = data_.GetHighTeamEquipFbList();
  if (HighTeamEquipFbListView* list = hte_boss_list_.Get(); list && !bosses.empty()) {
    list->SetDataList(bosses);
    // The list counts from 1. With no bosses this whole step is skipped and the list keeps what it
    // had.
    list->SelectIndex(1);
    list->JumpToIndex(1);
  }
  // The entries left can be below 0, which the text shows as 0.
  const auto [left, total] = data_.GetHTEFbTimes();
  Text("lbl_htefb_enter_times")
      .Set(Lang("FuBenPanel", "HTEFbEnterTimes", std::max(0, left), total));
  Rich("rich_fb_info").Set(Lang("FuBenPanel", "HTEFbInfoTips"));
  TeamEquipAddCountBtnEffect();
  Show("img_equip_stamp",
       FuBenPanelCtrl::Instance().Data().GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::EQUIP_FB));
}

// The pointer belongs to the list's data, so use it at once rather than keep it across a flush
// that sets new rows.
const HighTeamEquipFbTable::Layer* HighTeamEquipPage::SelectedBoss() const {
  const HighTeamEquipFbListView* list = hte_boss_list_.Get();
  return list != nullptr ? list->GetSelectData() : nullptr;
}

void HighTeamEquipPage::HTEBossSelectCallBack(const HighTeamEquipFbTable::Layer& row) {
  ShowLayerRewards(hte_reward_list_, &row.reward_item);
  Image("img_fb_name").SetPicture(ResPath::GetFuBenPanel(Format("hte_fb_name_%d", row.layer)));
  // Scale and offset come from the row because each figure needs its own fit; they are set on
  // every choice, so none carries over from the boss before.
  if (ModelAnimate* anim = hte_boss_anim_.Get()) {
    anim->SetScale(static_cast<float>(row.scale));
    anim->SetAnimPosition(
        Vec2{static_cast<float>(row.adjust_x), static_cast<float>(row.adjust_height)});
    anim->Show(row.view_resouce);
  }
}

// The tab does not count the entries: the party's leader may enter for a party that has some.
void HighTeamEquipPage::OnClickEnterHte() {
  // With no boss chosen the click does nothing.
  if (const HighTeamEquipFbTable::Layer* boss = SelectedBoss()) fb_.MatchHighTeamEquip(boss->layer);
}

void HighTeamEquipPage::OnClickAddHteTimes() {
  FuBenPanelCtrl::Instance().Pet().OpenPetBuy(false, PetFbRules::BuyKind::kHighTeamEquip);
}

// The hall's VIP row, which the dialog's own row matches in the shipped table.
bool HighTeamEquipPage::WantsBuyEffect() const {
  // Both conditions must hold. An allowance of 3 with 1 bought and no entries left glows; with an
  // entry left, or all 3 bought, it does not.
  const int allowance = FuBenPanelData::GetVipBuyTeamEquipCfg().AtLevel(VipData::GetRoleVipLevel());
  return data_.GetHTEFbTimes().first <= 0 && allowance - data_.GetHTEFbVipBuyTimes() > 0;
}

// Called on every flush with the wish either way, so the glow follows the entries and purchases as
// they change.
void HighTeamEquipPage::TeamEquipAddCountBtnEffect() {
  const bool wanted = WantsBuyEffect();
  ShowBuyCountGlow(teamequip_btn_effect_, GetNode("btn_add_hte_times"), "img_add_hte_effect",
                   wanted);
}

}  // namespace corvanth
