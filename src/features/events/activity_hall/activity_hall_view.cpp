/*
 * Lists today's activities, one render to a row. The window takes the rows from the hall's data as
 * it loads and hands them to the list; each render then draws its own row and answers its two
 * buttons. Joining passes the whole row to the hall controller, which decides how to enter. Room
 * statuses are requested at each opening, not just at the load.
 */
#include "features/events/activity_hall/activity_hall_view.h"

#include <string_view>

#include "features/common/items/base_cell.h"
#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

constexpr float kListMargin = 10;
constexpr float kListGap = 10;
// The HUD button that leads here stands at the window's top as its icon.
constexpr std::string_view kTopIcon = "btn_activity_hall";

}  // namespace

void ActIvityHallItemRender::CreateChild() {
  // The cells are placed once here and refilled by each flush.
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i] = Place<BaseCell>(Format("ph_item_%d", i));
  // Both handlers read the row at the moment of the tap, so a render that has been given another
  // row acts on the new one.
  OnClick("btn_tips", [this] { DescTip::SetContent(GetData().tips, GetData().name); });
  OnClick("btn_attend", [this] { ActIvityHallCtrl::Instance().JoinFromHall(GetData()); });
}

void ActIvityHallItemRender::OnFlush() {
  const HallActivity& row = GetData();
  Text("lbl_timer_title").Set(row.open_tips);
  Text("lbl_timer").Set(row.open_time + "-" + row.close_time);
  Image("img_head").SetPicture(ResPath::GetActIvityHall("img_head_" + row.res_head));
  Image("img_name").SetPicture(ResPath::GetActIvityHall("img_name_" + row.res_name));
  // A row with fewer than three rewards must clear the cells left over, or they would keep the
  // items of the row drawn there before.
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (i < row.reward_item.size()) {
      cells_[i]->SetData(row.reward_item[i]);
    } else {
      cells_[i]->ClearData();
    }
  }
}

ActIvityHallView::ActIvityHallView()
    : XuiBaseView({.view_name = std::string(GuideModuleName::ActIvityHall),
                   .title = Lang("ActivityHall", "Title"),
                   .config_tab = {{"activity_hall_ui_cfg", "layout_activity_hall"}},
                   .texture_path_list = {"res/xui/activity_hall.png"},
                   .is_modal = true}) {}

void ActIvityHallView::LoadCallBack(int, int) {
  Image("img_top_icon").SetPicture(ResPath::GetMainui(kTopIcon));
  CreateTopTitle(ResPath::GetActIvityHall("t_activity_hall"));
  list_ = Place<ListView<ActIvityHallItemRender>>("ph_item_list");
  list_->SetMargin(kListMargin);
  list_->SetItemsInterval(kListGap);
  std::vector<HallActivity> today = ActIvityHallCtrl::Instance().Data().GetActivityHallCfg();
  // Taken before the rows are moved into the list, since today says nothing reliable after that.
  const bool has_any = !today.empty();
  list_->SetDataList(std::move(today));
  list_->JumpToIndex(1);
  // Only a list with rows gets a selection; an empty one shows the label for a day without
  // activities.
  if (has_any) list_->SetSelected(1);
  Show("lbl_none_today", !has_any);
}

// So that a room activity entered from here finds its rooms.
void ActIvityHallView::OpenCallBack() {
  ActivityData::SendActivityRoomStatusReq(ACTIVITY_TYPE::ZHUXIE);
  ActivityData::SendActivityRoomStatusReq(ACTIVITY_TYPE::CHAOSWAR);
}

}  // namespace corvanth
