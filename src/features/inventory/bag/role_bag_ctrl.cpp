/*
 * Owns the bag's windows and ties them to the rest of the game. The constructor registers the item
 * tip buttons, the HUD icon, the route by module name and the tours, and keeps their handles in
 * scope_. Other code opens the windows through the small Open methods. Smelting and decomposing go
 * out from here as requests to the server, the latter after the player has chosen a count and
 * confirmed it.
 */
#include "features/inventory/bag/role_bag_ctrl.h"

#include "base/text.h"
#include "engine/resources/resource_mgr.h"
#include "features/common/items/container.h"
#include "features/common/items/item_facts.h"
#include "features/common/tips/item_actions.h"
#include "features/common/tips/tips_api.h"
#include "features/hud/hud.h"
#include "features/inventory/bag/auto_sell_view.h"
#include "features/inventory/bag/bag_quick_use_view.h"
#include "features/inventory/bag/recycle_view.h"
#include "features/inventory/bag/role_bag_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "player/items/bag_ctrl.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// What the bag window shows besides its items, in res/xui/.
constexpr std::string_view kWindowPictures[] = {
    "bag/satchel",        "common/window_frame", "common/title_plate", "common/btn_close",
    "common/side_tab_on", "common/side_tab_off", "common/tab_on",      "common/tab_off",
    "common/panel",       "common/inset",        "common/divider",     "common/btn_gold",
    "common/btn_dark",    "common/edit_box",     "common/glod",        "common/bind_gold",
    "common/coin",        "common/bind_coin",    "common/cell",        "common/quality_0",
    "common/quality_1",   "common/quality_2",    "common/quality_3",   "common/quality_4",
    "common/quality_5",   "common/quality_6",    "common/lock",        "common/star",
    "common/arrow_better"};

// Moves the tip's item to the first empty grid of the target. With none free nothing is sent, and
// the message depends on which side is full.
void MoveInto(Container container, const TipItem& tip) {
  if (const std::optional<int> grid = container.FirstEmptyGrid()) {
    return BagCtrl::SendMoveItem(tip.item.index, *grid);
  }
  SysMsgCtrl::ErrorRemind(container.IsBag() ? Lang("Bag", "NotBagRoom")
                                            : Lang("Role", "StorgeFull"));
}

}  // namespace

// Defined here rather than in the header, so that code including the controller need not know the
// window classes.
struct RoleBagCtrl::Windows {
  RoleBagView view;
  BagQuickUseView quick_use_view;
  RoleBagAutoSell auto_sell_view;
  RecycleView recycle_view;
};

RoleBagCtrl::RoleBagCtrl() : windows_(std::make_unique<Windows>()) {
  RegisterMirror(data_.shenlu_info);
  // A picked-up piece is smelted by a request with a single index, and just when RoleBagData says
  // that it can be forged.
  scope_ += BagCtrl::Instance().PickUp().smelt_if_spare.Provide([](const ItemDataWrapper& item) {
    if (RoleBagData::GetItemCanForge(item)) SendShenluRonglian({item.index});
  });
  AddTipActions();
  AddHudIcons();
  // The pictures wait until the main interface has opened, so that they are not requested while
  // the controller is being built.
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, &RoleBagCtrl::WarmPictures);
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::Bag, windows_->view);
  scope_ += Tour::Add(windows_->view);
  scope_ += Tour::Add(windows_->quick_use_view);
  scope_ += Tour::Add(windows_->auto_sell_view);
  scope_ += Tour::Add(windows_->recycle_view);
}

// Has to stay in this file: deleting through the unique_ptr needs the full Windows type, which is
// incomplete elsewhere.
RoleBagCtrl::~RoleBagCtrl() = default;

void RoleBagCtrl::Open(std::optional<int> tab) { windows_->view.Open(tab); }
void RoleBagCtrl::OpenQuickUseView() { windows_->quick_use_view.Open(); }
void RoleBagCtrl::OpenAutoSellView() { windows_->auto_sell_view.Open(); }
void RoleBagCtrl::OpenRecycleView() { windows_->recycle_view.Open(); }

void RoleBagCtrl::SendShenluRonglian(std::vector<int> indexes) {
  // Counted before the vector is moved into the message, since its size cannot be relied on
  // afterwards. Indexes 4, 7 and 9 go out with a count of 3.
  const int count = static_cast<int>(indexes.size());
  Send(CSShenluRonglian{count, std::move(indexes)});
}

void RoleBagCtrl::SendItemDecompose(int index, int64_t num) { Send(CSItemDecompose{index, num}); }

void RoleBagCtrl::WarmPictures() {
  for (const std::string_view name : kWindowPictures) {
    // The callback is empty because just the loading matters here. The name bag/satchel becomes
    // res/xui/bag/satchel.png.
    scope_ += ResourceMgr::Instance().AsyncGetPicture(Format("res/xui/%s.png", name), [](auto) {});
  }
}

void RoleBagCtrl::AddHudIcons() {
  scope_ += Hud::AddIcon({.name = MainuiIconName::Bag,
                          .area = HudIconArea::kSide,
                          .order = 10,
                          .route = GuideModuleName::Bag,
                          .fun_name = GuideModuleName::Bag,
                          .remind_group = RemindGroupId::RoleBag});
  // The event carries both directions: true shows the tip, false takes it away by resetting its
  // handle. Tapping it opens the window on the BB tab.
  scope_ += Bind(KnapsackEventType::KNAPSACK_NEARLY_FULL, [this](bool is_nearly_full) {
    if (!is_nearly_full) return clear_bag_tip_.Reset();
    Hud::ShowTip(clear_bag_tip_, {.type = MAINUI_TIP_TYPE::CLEAR_BAG,
                                  .on_click = [this] { Open(ROLEBAG_TAB_TYPE::BB); }});
  });
}

void RoleBagCtrl::AddTipActions() {
  // Each action pairs a test with a handler. The two storage tests look for the origins that
  // StoragePage gives its grids, so a changed origin there would make the button disappear.
  scope_ += ItemTipParts::AddAction(
      {"btn_store", Lang("Bag", "Store"), 10,
       [](const TipItem& tip) { return tip.origin == ItemTipOrigin::FROM_BAG_ON_BAG_STORGE; },
       [](const TipItem& tip) { MoveInto(Container::Storage(), tip); }});
  scope_ += ItemTipParts::AddAction(
      {"btn_take_out", Lang("Bag", "TakeOut"), 10,
       [](const TipItem& tip) { return tip.origin == ItemTipOrigin::FROM_STORGE_ON_BAG_STORGE; },
       [](const TipItem& tip) { MoveInto(Container::Bag(), tip); }});
  scope_ += ItemTipParts::AddAction({"btn_decompose", Lang("Bag", "Decompose"), 60,
                                     [](const TipItem& tip) {
                                       // The origin limits decomposing to the bag tab's own grid.
                                       // The second test matters beyond display: AskToDecompose
                                       // reads the item's decompose entry directly and counts on
                                       // there being one.
                                       return tip.origin == ItemTipOrigin::FROM_BAG &&
                                              RoleBagData::IsCanDecompose(tip.item.item_id);
                                     },
                                     [this](const TipItem& tip) { AskToDecompose(tip); }});
}

void RoleBagCtrl::AskToDecompose(const TipItem& tip) const {
  const ItemDataWrapper& item = tip.item;
  // Item and rewards are captured by value, because the count is answered later, when the tip may
  // be gone.
  const auto ask = [item,
                    rewards = data_.GetCanDecompose(item.item_id)->reward_item](int64_t count) {
    std::vector<std::string> yields;
    for (const ItemDataWrapper& reward : rewards) {
      // Rewards are listed for the whole count: a reward of 2 per piece with 5 pieces chosen reads
      // × 10.
      yields.push_back(
          Format("%s × %d", ItemFacts::ColoredName(reward.item_id), reward.num * count));
    }
    tips::Actions().Confirm(item,
                            Lang("Bag", "DecomposeAsk", ItemFacts::ColoredName(item.item_id), count,
                                 Join(yields, ", ")),
                            [index = item.index, count] { SendItemDecompose(index, count); });
  };
  // The steps run in the reverse of their order above: the count is asked first, its answer calls
  // ask, and the confirmation there sends the request.
  tips::Actions().AskCount(item, ask);
}

REGISTER_CONTROLLER(RoleBagCtrl);

}  // namespace corvanth
