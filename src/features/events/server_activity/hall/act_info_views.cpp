/*
 * Builds two notice pages. The super-VIP page writes its fixed lines once, in the constructor, and
 * a refresh then picks the text line and the button's state from the role's current VIP level. The
 * fishing page only hands its module name to the shared link page.
 */
#include "features/events/server_activity/hall/act_info_views.h"

#include "base/format.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/login/login_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;

}  // namespace

ActChaoJiVipView::ActChaoJiVipView(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  root.SetTag(kPageOrder);
  AddPainting(ActBaseDescView::kPainting);
  for (int k = 1; k <= kLines; ++k) {
    Text(Format("lbl_remind%d", k)).Set(Lang("OpenServer", Format("ChaoJiRemain%d", k)));
  }
  Button("btn_chaojivip").SetEnabled(true);
  OnClick("btn_chaojivip", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); });
}

void ActChaoJiVipView::RefreshView(std::string_view) {
  PushButton& button = Button("btn_chaojivip");
  // With the threshold at 7, level 6 ends in this branch and level 7 goes on to the channel
  // lookup, which disables the button; hence the enabling here.
  if (VipData::GetRoleVipLevel() < kSuperVipLevel) {
    Text("lbl_qq").Set(Lang("Common", "NoShowChaoJiVip"));
    button.SetEnabled(true);
    button.SetCaption(Lang("Common", "RightOffChaoJi"));
    return;
  }
  // A channel without a row leaves the line and the button as they were.
  const std::string spid = login::GetSpid();
  // The loop does not stop at a match, so of two rows with the same id the later one's contact
  // line stays.
  for (const AgentAdaptRow& row : channels_->agent_adapt) {
    if (row.spid != spid) continue;
    Text("lbl_qq").Set(row.contect_3);
    button.SetEnabled(false);
    button.SetCaption(Lang("Common", "AlreadyChaoJi"));
  }
}

ActFishingView::ActFishingView(const OperatorPageArgs& args)
    : ActWindowLinkView(args, GuideModuleName::Fishpond) {}

}  // namespace corvanth
