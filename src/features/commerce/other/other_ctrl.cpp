#include "features/commerce/other/other_ctrl.h"

#include "base/event_bus.h"
#include "base/log.h"
#include "base/timers.h"
#include "features/commerce/other/agent_promote_view.h"
#include "features/commerce/other/quick_buy_view.h"
#include "features/hud/hud.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/shop/operate_results.h"
#include "player/shop/shop_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/operate_result.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// An item with a price that the tour shows.
constexpr int kTourItem = 22001;
// The HUD's name for the promotion window's icon.
constexpr std::string_view kAgentPromoteIcon = "btn_agentpromote";

}  // namespace

OtherCtrl::OtherCtrl()
    : get_item_view_(std::make_unique<QuickBuyView>(QuickBuyView::Kind::kQuickBuy)),
      get_item_no_recharge_view_(
          std::make_unique<QuickBuyView>(QuickBuyView::Kind::kNoFirstRecharge)),
      agent_promote_view_(std::make_unique<AgentPromoteView>()) {
  RegisterProtocol<SCOperateResult>(
      [](const SCOperateResult& result) { OperateResults::Instance().Dispatch(result); });
  scope_ += GlobalEventSystem::Bind(
      KnapsackEventType::KNAPSACK_LECK_ITEM, [this](int item_id, int count) {
        OpenGetItemView(item_id, count > 0 ? std::optional(count) : std::nullopt);
      });
  scope_ +=
      QuickBuy::Instance().open_no_recharge_item.Provide([this](int item_id, int count, int line) {
        OpenGetNoRechargeItemView(item_id, count, line);
      });
  scope_ += Tour::Add(*get_item_view_, [this] { OpenGetItemView(kTourItem, 5); });
  scope_ += Tour::Add(*get_item_no_recharge_view_,
                      [this] { OpenGetNoRechargeItemView(kTourItem, 3, 0); });
  scope_ += Hud::AddIcon({.name = kAgentPromoteIcon, .area = HudIconArea::kTop, .on_click = [this] {
                            OpenAgentPromoteView();
                          }});
  scope_ += Tour::Add(*agent_promote_view_);
  // The router is made after this controller.
  scope_ += GlobalTimerQuest::AddDelayTimer([this] { AddRoutes(); }, 0);
}

OtherCtrl::~OtherCtrl() = default;

void OtherCtrl::AddRoutes() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::AgentPromote,
      [this](std::optional<int>, const RouteParams&) { OpenAgentPromoteView(); });
}

bool OtherCtrl::MayOffer(int item_id) {
  DebugLog("Item not enough-->> id : %d", item_id);
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  if (config == nullptr) {
    DebugLog("Item does not exist, please update the configuration-->> id : %d", item_id);
    return false;
  }
  if (config->search_type == kNeverOfferedSearchType) return false;
  // The quick-buy rule refuses only the earn-only range and opens the window for any other item
  // in the table. An item that the shop gives no price would be offered there for nothing, and its
  // purchase could only be refused: it gets the shortage tip as the earn-only items do.
  const bool earn_only = item_id >= kFirstEarnOnlyItem && item_id <= kLastEarnOnlyItem;
  if (earn_only || ShopData::GetItemGold(item_id) <= 0) {
    SysMsgCtrl::ErrorRemind(Lang("Common", "ItemNotEnough"));
    return false;
  }
  return true;
}

void OtherCtrl::OpenGetItemView(int item_id, std::optional<int> count) {
  if (!MayOffer(item_id)) return;
  get_item_view_->SetItemId(item_id, count);
  if (IS_FREE_VERSION()) return;
  get_item_view_->Open();
}

void OtherCtrl::OpenGetNoRechargeItemView(int item_id, int count, int body_show_type) {
  if (!MayOffer(item_id)) return;
  get_item_no_recharge_view_->SetItemId(item_id, count);
  get_item_no_recharge_view_->SetBodyShowType(body_show_type);
  if (IS_FREE_VERSION()) return;
  get_item_no_recharge_view_->Open();
}

void OtherCtrl::OpenAgentPromoteView() { agent_promote_view_->Open(); }

REGISTER_CONTROLLER(OtherCtrl);

}  // namespace corvanth
