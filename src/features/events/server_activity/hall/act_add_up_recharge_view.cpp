/*
 * Shows the main role twice, once for each look, with the bag's count of the exchange item, and
 * sends the chosen side to the server. The displays are made at load and their handles cleared at
 * release, while the count is redrawn at load, at opening and at each bag change until the window
 * closes.
 */
#include "features/events/server_activity/hall/act_add_up_recharge_view.h"

#include "features/common/roles/role_display.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kDisplayOrder = 998;

}  // namespace

ActAddUpRechargeView::ActAddUpRechargeView(ServerActivityCtrl& ctrl)
    : XuiBaseView(
          {.name = "ActAddUpRechargeView",
           .view_name = std::string(GuideModuleName::ActAddUpRechargeView),
           .config_tab = {{.table = "act_subview_ui_cfg", .record = "layout_addUpRecharge"}},
           .texture_path_list = {"res/xui/openserver.png"},
           .is_modal = false}),
      ctrl_(ctrl) {}

void ActAddUpRechargeView::LoadCallBack(int, int) {
  left_ = MakeDisplay("ph_display_left", kLeftFootPrint);
  right_ = MakeDisplay("ph_display_right", kRightFootPrint);
  OnClick("btn_adduprecharge_c", [this] { Close(); });
  // 0 asks for the left look and 1 for the right. The request goes out whatever the count shows.
  OnClick("btn_adduprecharge_l", [this] { ctrl_.OnCSOpenGameExchangeReq(0); });
  OnClick("btn_adduprecharge_r", [this] { ctrl_.OnCSOpenGameExchangeReq(1); });
  RefreshView();
}

RoleDisplay& ActAddUpRechargeView::MakeDisplay(std::string_view placeholder, int foot_print) {
  Node& holder = GetNode("layout_addUpRecharge");
  const Rect place = GetNode(placeholder).BoundsInParent();
  auto& display = holder.Add<RoleDisplay>();
  display.SetZOrder(kDisplayOrder);
  // Centred across the placeholder, at its y. These are coordinates of the placeholder's parent,
  // so they fit only while that parent is layout_addUpRecharge.
  display.SetPosition({place.x + place.width / 2, place.y});
  display.SetScale(kDisplayScale);
  display.FollowMainRole();
  display.SetFootPrintResId(foot_print);
  return display;
}

// The counts follow the bag while the panel shows.
void ActAddUpRechargeView::OpenCallBack() {
  UntilClose() +=
      ItemData::Instance().NotifyDataChangeCallBack([this](const ItemChange&) { RefreshView(); });
  RefreshView();
}

void ActAddUpRechargeView::RefreshView() {
  // The text nodes below are needed, so a call before loading does nothing.
  if (!IsLoaded()) return;
  const int64_t pieces = ItemData::Instance().GetItemNumInBagById(kExchangeItem);
  // 5 pieces are green and 4 red; both lines share the colour.
  const Color color = pieces >= kEnoughPieces ? COLOR3B::GREEN : COLOR3B::RED;
  Rich("rich_left_txt").Set(HtmlTool::GetHtml(Lang("LeiJiChongZhi", "Text1", pieces), color));
  Rich("rich_right_txt").Set(HtmlTool::GetHtml(Lang("LeiJiChongZhi", "Text2", pieces), color));
}

void ActAddUpRechargeView::ReleaseCallBack() {
  left_ = {};
  right_ = {};
}

}  // namespace corvanth
