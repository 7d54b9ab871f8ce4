/*
 * Runs the hall tab where a player picks a layer and enters with a party. Initialising builds the
 * list, reward cells, dialog and buttons; each flush draws them and arms a short delay, after
 * which the layer that suits the role is selected. A selection comes back through the list's
 * callback, which stores the row and redraws its rewards. select_index_ is the state that all of
 * this shares: it counts from 1, and the calls that match or enter subtract 1 because modes count
 * from 0.
 */
#include "features/dungeons/team_equip/team_equip_page.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/team_equip/team_equip_fb.h"
#include "features/dungeons/team_equip/team_equip_fb_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "protocol/fuben.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// Higher than the other rows' depth, so the selected card is drawn over its neighbours.
constexpr int kSelectedDepth = 100;
constexpr int kRowDepth = 98;
constexpr const char* kEntriesLeftColor = "01ab24";
constexpr const char* kNoEntryColor = "df140e";
// The long strip that the layer cards stand on, behind them inside the list.
constexpr std::string_view kStripName = "img9_equip_strip";
constexpr int kStripDepth = -1;

int RoleLevel() { return RoleData::Level(); }

// "LV:" and the level, a peak level with its peak word.
std::string LevelText(int need_role_level) {
  const PeakLevel peak = RoleData::GetDianFengLevel(need_role_level);
  if (!peak.is_peak) return Format("LV:%d", need_role_level);
  return "LV:" + LangAt("ZhuanshengEquip", "ToggleNameList", 1) + Format("%d", peak.level);
}

}  // namespace

// ---- One layer --------------------------------------------------------------------------------

void TeamEquipFbitemRender::OnFlush() {
  if (!HasData()) return;
  const TeamEquipFbTable::Layer& row = GetData();
  Text("lbl_name").Set(row.name);
  Text("lbl_level").Set(LevelText(row.need_role_level));
  // A role exactly at the required level is not below it, so its card keeps its colours and shows
  // no hint.
  const bool below = RoleLevel() < row.need_role_level;
  Sprite& back = Image("img_bg");
  back.SetPicture(ResPath::GetFuBenPanel(Format("team_equip_fb_bg_%d", GetIndex())));
  back.SetGray(below);
  Sprite& head = Image("img_head");
  head.SetPicture(ResPath::GetFuBenPanel(Format("team_equip_fb_head_%d", GetIndex())));
  head.SetGray(below);
  Show("lbl_hint", below);
  // Set here as well as on selection, because a redraw must restore the depth of a card that is
  // already selected.
  SetZOrder(IsSelect() ? kSelectedDepth : kRowDepth);
}

void TeamEquipFbitemRender::OnSelectChange(bool selected) {
  SetZOrder(selected ? kSelectedDepth : kRowDepth);
}

// ---- The tab ----------------------------------------------------------------------------------

void TeamEquipPage::InitTeamEquip() {
  // Row 1 stands until the delayed selection, so the first flush already has rewards to show.
  select_index_ = 1;
  TeamEquipFbListView& list = Place<TeamEquipFbListView>("ph_equip_list");
  list.SetSelectCallBack(
      [this](const TeamEquipFbTable::Layer& row, int index) { OnTeamEquipFbCallBack(row, index); });
  Sprite& strip = list.Add<Sprite>(ResPath::GetCommon("img9_100"), list.ContentSize());
  strip.SetName(kStripName);
  strip.SetPosition(list.ContentSize().Center());
  strip.SetZOrder(kStripDepth);
  equip_fb_list_ = list;
  OnClick("btn_matching", [this] { OnClickMatchEquipFb(); });
  for (int k = 0; k < kRewardCells; ++k) {
    award_list_[static_cast<size_t>(k)] =
        Place<BaseCell>(Format("ph_award%d", k), ItemTipOrigin::FROM_EQUIPBROWSE);
  }
  alert_window_ = std::make_unique<Alert>(
      AlertOptions{.text = Lang("FuBen", "HelpEnterDesc"), .has_check_box = true});
  // The action reads the selected row when the player confirms, not when the dialog opens.
  alert_window_->SetOkFunc([this] { OnClickOkCallBack(); });
  // The loan ends when the page is released, so the route cannot call a page that is gone.
  UntilRelease() += fb_.LendTabEntry([this] { OnClickEnterFb(); });
}

void TeamEquipPage::DeleteTeamEquipView() {
  award_list_ = {};
  equip_fb_list_ = {};
  alert_window_.reset();
  // Dropping the timer cancels a selection still pending, whose callback captures this page.
  select_delay_ = {};
}

void TeamEquipPage::OnFlushTeamEquipView() {
  OnFlushFbInfo();
  // Assigning replaces a pending timer, so several flushes within the delay lead to one selection.
  select_delay_ = GlobalTimerQuest::AddDelayTimer([this] { SelectFbIndex(); }, kSelectDelaySeconds);
}

void TeamEquipPage::OnFlushFbInfo(bool reload_list) {
  TeamEquipFbListView* list = equip_fb_list_.Get();
  if (list == nullptr) return;
  if (reload_list) list->SetDataList(data_.GetTeamEquipFbCfg().layer);
  // A cell whose reward the layer lacks keeps what it showed.
  if (const std::vector<ItemDataWrapper>* rewards = data_.GetTeamEquipReward(select_index_)) {
    // Stops at the shorter of the two, so rewards beyond the number of cells are not shown.
    for (size_t k = 0; k < award_list_.size() && k < rewards->size(); ++k) {
      if (BaseCell* cell = award_list_[k].Get()) cell->SetData((*rewards)[k]);
    }
  }
  const TeamEquipEntries entries = data_.GetTeamEquipEntries();
  const char* color = entries.left > 0 ? kEntriesLeftColor : kNoEntryColor;
  Rich("rich_fb_enter_count")
      .Set(Lang("FuBen", "TeamEquipFbEnterCount", color, entries.left, entries.of_the_day));
  Show("img_equip_remind", data_.CheckTeamEquipCount());
  Show("img_equip_stamp",
       FuBenPanelCtrl::Instance().Data().GetIsDoubleDrop(DOUBLE_DROP_FB_TYPE::EQUIP_FB));
}

void TeamEquipPage::OnTeamEquipFbCallBack(const TeamEquipFbTable::Layer&, int index) {
  // Stored before the redraw, which looks up the rewards by it. The list keeps its data, since a
  // selection changes none of it.
  select_index_ = index;
  OnFlushFbInfo(false);
}

void TeamEquipPage::SelectFbIndex() {
  TeamEquipFbListView* list = equip_fb_list_.Get();
  if (list == nullptr) return;
  const int index = data_.GetNaturalLayer(RoleLevel());
  list->SelectIndex(index);
  // Scrolls just far enough to make the row the last one in view: if three rows fit, selecting row
  // 5 jumps to row 3, and rows 3 to 5 are seen.
  if (index > kRowsInView) list->JumpToIndex(index - kRowsInView + 1);
}

void TeamEquipPage::OnClickMatchEquipFb() { fb_.MatchTeamEquip(select_index_ - 1); }

// The checks run in a fixed order and the first that applies ends the attempt: level too low, no
// party, a party of one, no entries left. A larger party with entries left goes in without a
// question.
void TeamEquipPage::OnClickEnterFb() {
  const TeamEquipFbTable::Layer* row =
      equip_fb_list_ ? equip_fb_list_->GetData(select_index_) : nullptr;
  if (row != nullptr && row->need_role_level > RoleLevel()) {
    return SysMsgCtrl::ErrorRemind(Lang("Boss", "CaveBossTips"));
  }
  const SocietyData& society = SocietyData::Instance();
  if (!society.GetIsInTeam()) {
    SysMsgCtrl::ErrorRemind(Lang("NewTeam", "NoInTeamTip"));
    // Passes false for is_match, where the matching button takes the default of true.
    return fb_.MatchTeamEquip(select_index_ - 1, false);
  }
  if (society.GetTeamMemberList().size() == 1) {
    return AskThenEnter(Lang("NewTeam", "EnterTip"), false);
  }
  const TeamEquipEntries entries = data_.GetTeamEquipEntries();
  // Used entries are capped at the day's number, so this holds exactly when none is left. The
  // player may still go in after confirming.
  if (entries.used >= entries.of_the_day) {
    return AskThenEnter(Lang("FuBen", "HelpEnterDesc"), true);
  }
  OnClickOkCallBack();
}

// The one dialog asks both questions; each asking sets its words and its box.
void TeamEquipPage::AskThenEnter(const std::string& text, bool check_box) {
  // The dialog is gone once the tab's view has been deleted, and then there is nothing to ask
  // with.
  if (!alert_window_) return;
  alert_window_->SetLableString(text);
  alert_window_->SetShowCheckBox(check_box);
  alert_window_->Open();
}

// Both the confirmed dialog and the direct path end here, so row 1 is sent as mode 0 either way.
void TeamEquipPage::OnClickOkCallBack() { fb_.EnterTeamEquip(select_index_ - 1); }

}  // namespace corvanth
