#include "features/arenas/mess_battle/luan_dou_battle_view.h"

#include <string>

#include "features/arenas/mess_battle/luan_dou_battle_ctrl.h"
#include "features/arenas/mess_battle/luan_dou_battle_data.h"
#include "features/common/items/cell_row.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/society/society_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/role_vo.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

// Above the window's other content.
constexpr int kCellZOrder = 400;

}  // namespace

LuanDouBattleView::LuanDouBattleView(const LuanDouBattleData& data)
    : XuiBaseView({.name = "LuanDouBattleView",
                   .view_name = std::string(GuideModuleName::LuanDouBattle),
                   .title = Lang("LuanDouBattle", "Title"),
                   .config_tab = {{"luandou_ui_cfg", "layout_luandou"}},
                   .texture_path_list = {"res/xui/yizhandaodi.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

LuanDouBattleView::~LuanDouBattleView() = default;

const BaseCell* LuanDouBattleView::Cell(int k) const {
  if (k < 0 || k >= kRewardCells) return nullptr;
  return cells_[static_cast<size_t>(k)].Get();
}

void LuanDouBattleView::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) CreateTopTitle(ResPath::GetYiZhanDaoDi("t_luandou"));
  CreateItemSlot();
  OnClick("btn_action", [] { OnClickHandler(); });
  OnClick("btn_question", [] { OnBtnTipsClickHandler(); });
  OnClick("layout_honor_shop", [] { OpenExchange(); });
}

// Five cells a step apart from the placeholder's place. Without the table's first row of `other`
// they stay empty and the schedule is not written. The plain rule would write the schedule only
// when that row has show rewards too; the schedule says when the battle runs, whatever it shows as
// rewards, so a row without rewards still shows its schedule here.
void LuanDouBattleView::CreateItemSlot() {
  const std::vector<Handle<BaseCell>> row = AddCellRow(
      GetNode("layout_luandou"), {GetNode("ph_item_cell"), kRewardCells, kCellStep, kCellZOrder});
  const MessBattleOtherRow* other = data_.GetOtherCfg();
  const std::vector<ItemDataWrapper> rewards = other != nullptr
                                                   ? MessBattleRules::InKeyOrder(other->reward_item)
                                                   : std::vector<ItemDataWrapper>{};
  for (size_t i = 0; i < row.size(); ++i) {
    cells_[i] = row[i];
    if (i < rewards.size()) row[i]->SetData(rewards[i]);
  }
  if (other != nullptr) {
    RichTextUtil::ParseRichText(Rich("rich_show_time"), other->content, kScheduleFont,
                                COLOR3B::GREEN);
  }
}

void LuanDouBattleView::ShowIndexCallBack(int) {
  Text("label_honor").Set(std::to_string(RoleData::Vo().honour));
}

void LuanDouBattleView::ReleaseCallBack() {
  for (Handle<BaseCell>& cell : cells_) {
    if (BaseCell* alive = cell.Get()) alive->RemoveFromParent();
    cell = {};
  }
}

// Nobody enters in a team: a leader breaks it up, a member leaves it, and the request goes at once.
void LuanDouBattleView::OnClickHandler() {
  const SocietyData& society = SocietyData::Instance();
  if (society.GetIsInTeam()) {
    if (society.GetIsTeamLeader()) {
      SocietyCtrl::SendDismissTeam();
    } else {
      SocietyCtrl::SendExitTeam();
    }
  }
  LuanDouBattleCtrl::SendMessBattleEnterReq();
}

void LuanDouBattleView::OnBtnTipsClickHandler() {
  DescTip::SetContent(Lang("LuanDouBattle", "LuanDouAfterTips"),
                      Lang("LuanDouBattle", "LuanDouTips"));
}

void LuanDouBattleView::OpenExchange() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Shop, TabIndex::shop_honor);
}

}  // namespace corvanth
