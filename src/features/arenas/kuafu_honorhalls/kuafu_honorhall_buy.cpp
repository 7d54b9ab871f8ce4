/*
 * Shows the honour hall's entry window and starts the hop to the tower. Loading lays out the
 * rewards from the activity's hall row and wires the two buttons, opening plays a sound and sends
 * a room status request, and each showing styles and writes the opening-time line. The join button
 * consults the honour hall's stored attributes before it asks for the hop. The hall row may be
 * absent, and the window still opens without it.
 */
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_buy.h"

#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_data.h"
#include "features/common/arenas/reward_cells.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr float kOpenTipFont = 22;

}  // namespace

KuafuHonorhallBuy::KuafuHonorhallBuy()
    : XuiBaseView({.name = "KuafuHonorhallBuy",
                   .view_name = std::string(GuideModuleName::KuafuHonorhalls),
                   .title = Lang("Honorhalls", "Title"),
                   .config_tab = {{"kuafu_honorhalls_ui_cfg", "layout_xiuluota"}},
                   .texture_path_list = {"res/xui/yizhandaodi.png"},
                   .is_modal = true,
                   .is_async_load = false}) {}

KuafuHonorhallBuy::~KuafuHonorhallBuy() = default;

void KuafuHonorhallBuy::LoadCallBack(int, int loaded_times) {
  if (loaded_times == 1) CreateTopTitle(ResPath::GetWord("t_xiuluota"));
  const ActivityHallRow* row =
      KuafuHonorhallData::GetKuaFuActivityCfg(ACTIVITY_TYPE::KF_HONORHALLS);
  const Node& placeholder = GetNode("ph_item_cell");
  // The cells become siblings of the placeholder and so share its coordinates. If it has no
  // parent, the window's main layout takes them.
  Node& parent =
      placeholder.Parent() != nullptr ? *placeholder.Parent() : GetNode("layout_xiuluota");
  // A missing hall row is handed on as an empty reward list, so the layout step runs in either
  // case.
  LayRewardCells(parent, placeholder, kCellSpacing,
                 row != nullptr ? row->reward_item : std::vector<ItemDataWrapper>{}, cells_);
  OnClick("btn_action", [] { OnClickAction(); });
  OnClick("btn_question", [] {
    DescTip::SetContent(Lang("Honorhalls", "HonorhallAfterTips"),
                        Lang("Honorhalls", "HonorhallTips"));
  });
}

void KuafuHonorhallBuy::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  ActivityData::SendActivityRoomStatusReq(ACTIVITY_TYPE::CHAOSWAR);
}

void KuafuHonorhallBuy::ShowIndexCallBack(int) {
  // Without a hall row the line keeps the text and style it has.
  if (!KuafuHonorhallData::GetKuaFuActivityCfg(ACTIVITY_TYPE::KF_HONORHALLS)) return;
  RichText& open_tip = Rich("rich_show_time");
  // Starting from the current style changes only size and colour and keeps the layout's other text
  // settings.
  TextStyle style = open_tip.Style();
  style.size = kOpenTipFont;
  style.color = COLOR3B::LIGHT_BROWN;
  open_tip.SetStyle(style);
  open_tip.SetHAlign(HAlign::kRight);
  open_tip.Set(Lang("Honorhalls", "OpenTip"));
}

void KuafuHonorhallBuy::ReleaseCallBack() {
  // The array has a fixed length, so its handles are emptied in place and the slots can be filled
  // again by a later load.
  for (Handle<BaseCell>& cell : cells_) cell = {};
}

// The activity's state is the server's to judge; only a finished climb is refused here.
void KuafuHonorhallBuy::OnClickAction() {
  const KuafuHonorhallData* data = KuafuHonorhallData::TryInstance();
  // With no data object there is nothing to refuse on, and the request goes out. Any value but 0
  // counts as a finished climb and stops it with a message.
  if (data != nullptr && data->GetAttrInfo().is_pass_all_layer != 0) {
    SysMsgCtrl::ErrorRemind(Lang("Daily", "MaxTiaoZhanLevel"));
    return;
  }
  // The window is not closed here, so it stays up while the server decides.
  ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_HONORHALLS, 0);
}

}  // namespace corvanth
