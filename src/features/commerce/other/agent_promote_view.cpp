/*
 * Fills the promotion window with a code picture, the reward cells, the account name and the
 * role's signed code. The fixed parts are placed once at first load, while OnFlush sets the two
 * labels anew each time. The copy buttons read those labels back, so what reaches the clipboard is
 * the text on show.
 */
#include "features/commerce/other/agent_promote_view.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/login/login_api.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/values/vo_store.h"
#include "platform/device_bridge.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "protocol/agent_promote.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr float kDescFont = 22;
constexpr std::string_view kCodePicture = "2d_code";  // A painting, in its JPEG form.

std::string RewardCell(int index) { return Format("ph_reward%d", index); }

}  // namespace

AgentPromoteView::AgentPromoteView()
    : XuiBaseView({.name = "AgentPromoteView",
                   .title = Lang("Common", "PromoteTitle"),
                   .config_tab = {{"common_ui_cfg", "wx_promotion_ui"}},
                   .is_modal = true,
                   .is_async_load = false}) {}

std::string AgentPromoteView::getWxCode() {
  // The key stays wrapped in Secret until the call that needs it. The code depends on the current
  // channel, server and role, so it is made again on each flush rather than stored.
  const Secret key = GLOBAL_CONFIG().SignKey(PromoteCode::kSignKeyName);
  return PromoteCode::Make(login::GetSpid(), VoStore::Account().plat_server_id,
                           RoleData::Vo().role_id, key.Reveal());
}

void AgentPromoteView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Place<Sprite>("ph_2d_code", ResPath::GetPainting(kCodePicture, true),
                GetNode("ph_2d_code").ContentSize());
  FillRewards();
  OnClick("btn_copy_name", [this] { OnClickCopyWxName(); });
  OnClick("btn_copy_code", [this] { OnClickSendRewardCode(); });
  RichTextUtil::ParseRichText(Rich("rich_promote_desc"), Lang("Common", "WeiXinTuiGuang"),
                              kDescFont);
}

void AgentPromoteView::FillRewards() {
  const std::optional<GiftConfig> gift = ItemCatalogue::GetGiftConfig(kPromotionGift);
  for (int index = 1; index <= kRewardCells; ++index) {
    BaseCell& cell = Place<BaseCell>(RewardCell(index));
    // Without a gift config the cells are still placed, but they get no data and their visibility
    // is left as it was.
    if (!gift) continue;
    // Cells count from 1 and items from 0: a gift of three fills cells 1 to 3 from item_data[0] to
    // [2] and hides 4 to 7, and an eighth item would have no cell.
    const bool has_item = index <= static_cast<int>(gift->item_data.size());
    GetNode(RewardCell(index)).SetVisible(has_item);
    if (has_item) cell.SetData(gift->item_data[index - 1]);
  }
}

void AgentPromoteView::OnFlush(const FlushRequests&, int) {
  Text("label_wx_name").Set(GLOBAL_CONFIG().settings.promote_account);
  Text("label_wx_code").Set(getWxCode());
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
