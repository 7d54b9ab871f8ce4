/*
 * Lays out the battle's entry window and passes its two requests to the activity registry. Loading
 * builds the title, the reward cells and the button handlers, opening asks for the room status,
 * and showing writes the schedule text. The action button enters through the registry and closes
 * the window. The reward cells are held as handles from loading until release.
 */
#include "features/events/last_man_standing/yi_zhan_dao_di_view.h"

#include <string>

#include "features/common/items/cell_row.h"
#include "features/events/bizuo/activity_hall_rows.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_ctrl.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kCellZOrder = 400;

// The header writes the kind as a plain 9; this stops the build if the protocol's value differs,
// since the reward row is looked up by one and the room requests use the other.
static_assert(YiZhanDaoDiView::YiZhanDaoDiType == ACTIVITY_TYPE::CHAOSWAR);

}  // namespace

YiZhanDaoDiView::YiZhanDaoDiView(const YiZhanDaoDiData& data)
    : XuiBaseView({.name = "YiZhanDaoDiView",
                   .view_name = std::string(GuideModuleName::YiZhanDaoDi),
                   .title = Lang("Activity", "YiZhanDaoDiTitle"),
                   .config_tab = {{"yizhandaodi_ui_cfg", "layout_yizhandaodi"}},
                   .texture_path_list = {"res/xui/yizhandaodi.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

YiZhanDaoDiView::~YiZhanDaoDiView() = default;

void YiZhanDaoDiView::LoadCallBack(int, int loaded_times) {
  // The title is added on the first load alone, while the lines after it run at each load.
  if (loaded_times == 1) CreateTopTitle(ResPath::GetYiZhanDaoDi("t_label"));
  Rich("rich_show_time").SetAlign(HAlign::kCenter, VAlign::kCenter);
  CreateRewardCells();
  OnClick("btn_action", [this] { OnClickAction(); });
  OnClick("btn_question", [] {
    DescTip::SetContent(Lang("Activity", "YiZhanDaoDiTips"),
                        Lang("Activity", "YiZhanDaoDiTipsTitle"));
  });
  OnClick("btn_rankreward", [] { YiZhanDaoDiCtrl::Instance().OpenRankRawardView(); });
}

// Five cells in a row from the placeholder's place; a reward the row lacks leaves its cell empty.
void YiZhanDaoDiView::CreateRewardCells() {
  const ActivityHallRow* row = YiZhanDaoDiData::GetYiZhanDaoDiReward(YiZhanDaoDiType);
  const std::vector<Handle<BaseCell>> made =
      AddCellRow(GetNode("layout_yizhandaodi"), {.placeholder = GetNode("ph_item_cell"),
                                                 .count = kRewardCells,
                                                 .step = kCellStep,
                                                 .z_order = kCellZOrder,
                                                 .first_number = 1});
  // cells_ has room for kRewardCells, the count asked for above, so one index serves both. A row
  // of three rewards fills cells 0 to 2 and leaves 3 and 4 without data.
  for (size_t i = 0; i < made.size(); ++i) {
    cells_[i] = made[i];
    if (row != nullptr && i < row->reward_item.size()) made[i]->SetData(row->reward_item[i]);
  }
}

void YiZhanDaoDiView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  ActivityData::SendActivityRoomStatusReq(ACTIVITY_TYPE::CHAOSWAR);
}

void YiZhanDaoDiView::ShowIndexCallBack(int) {
  Rich("rich_show_time").Set(YiZhanDaoDiData::GetYiZhanDaoDiText(DisType).value_or(""));
}

void YiZhanDaoDiView::ReleaseCallBack() {
  for (Handle<BaseCell>& cell : cells_) {
    // A handle can outlive its cell, so the cell is removed only if it still exists; emptying the
    // handle leaves nothing stale for the next load.
    if (BaseCell* alive = cell.Get()) alive->RemoveFromParent();
    cell = {};
  }
}

// Entering picks a room of the registry's; without its rooms yet the registry asks again.
void YiZhanDaoDiView::OnClickAction() {
  const ActivityData& activities = ActivityData::Instance();
  if (!activities.GetActivityIsOpen(ACTIVITY_TYPE::CHAOSWAR)) {
    SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi"));
    return;
  }
  // The window closes as soon as entry is asked for, without waiting to learn whether it
  // succeeded.
  activities.OnEnterRoom(ACTIVITY_TYPE::CHAOSWAR);
  Close();
}

}  // namespace corvanth
