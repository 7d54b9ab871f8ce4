#include "features/commerce/other/agent_promote_view.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "framework/game_net.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "platform/device_bridge.h"
#include "player/items/item_catalogue.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr float kDescFont = 22;
constexpr std::string_view kCodePicture = "2d_code";  // A painting, in its JPEG form.

std::string RewardCell(int index) { return Format("ph_reward%d", index); }

}  // namespace

AgentPromoteView::AgentPromoteView(const Mirror<SCAgentPromoteCode>& code)
    : XuiBaseView({.name = "AgentPromoteView",
                   .title = Lang("Common", "PromoteTitle"),
                   .config_tab = {{"common_ui_cfg", "wx_promotion_ui"}},
                   .is_modal = true,
                   .is_async_load = false}),
      code_(code) {}

void AgentPromoteView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Place<Sprite>("ph_2d_code", ResPath::GetPainting(kCodePicture, true),
                GetNode("ph_2d_code").ContentSize());
  FillRewards();
  OnClick("btn_copy_name", [this] { OnClickCopyWxName(); });
  OnClick("btn_copy_code", [this] { OnClickSendRewardCode(); });
  RichTextUtil::ParseRichText(Rich("rich_promote_desc"), Lang("Common", "WeiXinTuiGuang"),
                              kDescFont);
  UntilRelease() += code_.Follow(*this);
}

// The server makes the code on the first ask; later asks get the same one back.
void AgentPromoteView::OpenCallBack() {
  if (!code_.Received()) GameNet::Send(CSAgentPromoteCodeReq{});
  Flush();
}

void AgentPromoteView::FillRewards() {
  const std::optional<GiftConfig> gift = ItemCatalogue::GetGiftConfig(kPromotionGift);
  for (int index = 1; index <= kRewardCells; ++index) {
    BaseCell& cell = Place<BaseCell>(RewardCell(index));
    if (!gift) continue;
    const bool has_item = index <= static_cast<int>(gift->item_data.size());
    GetNode(RewardCell(index)).SetVisible(has_item);
    if (has_item) cell.SetData(gift->item_data[index - 1]);
  }
}

void AgentPromoteView::OnFlush(const FlushRequests&, int) {
  Text("label_wx_name").Set(GLOBAL_CONFIG().settings.promote_account);
  const bool has_code = !getWxCode().empty();
  Text("label_wx_code").Set(has_code ? getWxCode() : Lang("Common", "PromoteCodeWaiting"));
  GetNode("btn_copy_code").SetVisible(has_code);
}

void AgentPromoteView::OnClickSendRewardCode() {
  if (getWxCode().empty()) return;
  CopyLabel("label_wx_code");
}

// A copy the clipboard refused says so: telling success whatever the clipboard did would report a
// failure as success, and the player would paste nothing.
void AgentPromoteView::CopyLabel(std::string_view label) {
  if (!DeviceBridge::Instance().CopyToClipboard(Text(label).Text())) {
    return SysMsgCtrl::ErrorRemind(Lang("Setting", "CopyFail"));
  }
  SysMsgCtrl::ErrorRemind(Lang("Setting", "CopySucc"));
}

}  // namespace corvanth
