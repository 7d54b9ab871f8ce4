/*
 * Builds the two item tabs of the bag window, one over the knapsack and one over the storage
 * beside it. Both pages place their grids and bind their buttons at load. From then on, item
 * changes and bag or storage extensions lead to Flush, and OnFlush rewrites the room labels.
 * Sorting, merging and selling off start here but are carried out elsewhere, by Container or by
 * windows opened through RoleBagCtrl.
 */
#include "features/inventory/bag/bag_page.h"

#include "features/common/items/container_grid.h"
#include "features/common/money_bar.h"
#include "features/inventory/bag/role_bag_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/util/step_pool.h"
#include "player/guide/guide_targets.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/controls/tabbar.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

using CellCount = ContainerGrid::CellCount;

constexpr std::string_view kFilterPicture = "toggle_115";
// The storage tab's knapsack side shows no more page buttons than this, however many pages it has.
constexpr int kMostBagPageButtons = 10;

// Red means that fewer than BAG_FULL_COUNT open cells are left. With 100 cells open and 97 used
// the label reads 97/100, and it is red if BAG_FULL_COUNT is above 3.
void ShowRoom(Label& label, Container container) {
  const int used = static_cast<int>(container.Items().size());
  const bool is_tight = container.OpenCount() - used < COMMON_CONSTS::BAG_FULL_COUNT;
  label.Set(Format("%d/%d", used, container.OpenCount()),
            Theme::GetColor(is_tight ? "red" : "gold"));
}

// Both halves of a room label can change: items alter the used count, extensions the open one. The
// caller's scope decides how long the bindings last.
void WatchRoom(Scope& scope, const std::function<void()>& on_change) {
  scope += ItemData::Instance().NotifyAnyChange(on_change);
  scope += GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_EXTEND_BAG, on_change);
  scope += GlobalEventSystem::Bind(KnapsackEventType::KNAPSACK_EXTEND_STORAGE, on_change);
}

void SortOrOfferQuickUse(Scope& scope) {
  if (RefuseOnCrossServer()) return;
  // The sort is not lost on this path: the quick-use window asks the server to put the bag in
  // order when it closes. Sorting first would renumber the grids that its rows refer to.
  if (ItemData::Instance().GetIsHasQuickUseItem())
    return RoleBagCtrl::Instance().OpenQuickUseView();
  scope += Container::Bag().Sort();
}

void OfferSellingOff() {
  // During a guide the window opens even with nothing to sell, because the guide may point at the
  // confirm button inside it.
  if (RoleBagData::GetAutoSellGrid().empty() && !GuideTargets::Instance().is_guiding()) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "NoSellItem"));
  }
  RoleBagCtrl::Instance().OpenAutoSellView();
}

}  // namespace

void BagPage::LoadCallBack() {
  auto& grid = Place<ContainerGrid>("ph_bag_grid", Container::Bag(), ItemTip::FROM_BAG,
                                    &RoleBagData::GetBagOpenNum, TabIndex::rolebag_bag);
  Tabbar& filters = Place<Tabbar>("ph_filters");
  filters.SetToggleImage(ResPath::GetCommon(kFilterPicture));
  filters.CreateWithNameList(LangList("Role", "TabBag"));
  filters.ChangeToIndex(static_cast<int>(BAG_SHOW_TAB::ALL));
  // The tab's position is cast straight to BAG_SHOW_TAB, so the names in the language list must
  // stay in the order of that enum. The callback is attached after ALL is picked, so that first
  // pick does not run it.
  filters.SetSelectCallback([&grid](int filter) { grid.SetFilter(BAG_SHOW_TAB{filter}); });
  Place<MoneyBar>("ph_money_bar");

  OnClick("btn_bag_clearup", [this] { SortOrOfferQuickUse(UntilClose()); });
  OnClick("btn_auto_sell", OfferSellingOff);
  OnClick("btn_gold", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge, TabIndex::recharge_cz);
  });
  WatchRoom(UntilRelease(), [this] { Flush(); });
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Bag,
      [this](std::string_view name, const auto&) -> std::optional<GuideTarget> {
        // The selling window answers for the same module with its own names, so a name unknown
        // here must yield nothing rather than some default button.
        if (name != GuideUIName::BagOneKeySell) return std::nullopt;
        return GuideTarget{GetNode("btn_auto_sell")};
      });
}

void BagPage::ShowIndexCallBack() { StepPool::SetFirstGroup(TabIndex::rolebag_bag); }

void BagPage::OnFlush(const FlushRequests&) { ShowRoom(Text("lbl_room"), Container::Bag()); }

void StoragePage::LoadCallBack() {
  const CellCount storage_cells = [] { return COMMON_CONSTS::MAX_SRORGE_COUNT; };
  // The origin given to each grid decides which button its item tips get: this one leads to taking
  // out, the knapsack's below to storing. RoleBagCtrl::AddTipActions tests for these same values.
  Place<ContainerGrid>("ph_storge", Container::Storage(), ItemTip::FROM_STORGE_ON_BAG_STORGE,
                       storage_cells, TabIndex::rolebag_storge)
      .CreateRadioBtn();
  auto& bag =
      Place<ContainerGrid>("ph_storge_bag", Container::Bag(), ItemTip::FROM_BAG_ON_BAG_STORGE,
                           &RoleBagData::GetBagOpenNum, TabIndex::rolebag_storge);
  bag.CreateRadioBtn(kMostBagPageButtons);
  bag.SetMarksCells(false);
  OnClick("btn_ck_clearup", [this] { UntilClose() += Container::Storage().Sort(); });
  // Sorts at once, without the quick-use offer that the bag tab makes first.
  OnClick("btn_storge_clearup", [this] { UntilClose() += Container::Bag().Sort(); });
  OnClick("btn_ck_hebing", [this] { AskToMerge(); });
  WatchRoom(UntilRelease(), [this] { Flush(); });
}

void StoragePage::ShowIndexCallBack() { StepPool::SetFirstGroup(TabIndex::rolebag_storge); }

void StoragePage::OnFlush(const FlushRequests&) {
  ShowRoom(Text("lbl_storge_room"), Container::Storage());
  ShowRoom(Text("lbl_bag_room"), Container::Bag());
}

void StoragePage::AskToMerge() {
  if (RefuseOnCrossServer()) return;
  // The question and the sort that follows it are both tied to the page being open. Passing true
  // is what sets this apart from the plain sort button.
  UntilClose() += Alert::Ask({.text = Lang("Role", "MergeText"), .on_ok = [this] {
                                UntilClose() += Container::Storage().Sort(true);
                              }});
}

}  // namespace corvanth
