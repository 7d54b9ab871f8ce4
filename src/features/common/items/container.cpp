#include "features/common/items/container.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "features/common/items/item_facts.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/open_cell_cost_table.h"
#include "player/items/bag_ctrl.h"
#include "player/shop/shop_data.h"
#include "protocol/knapsack.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {

bool RefuseOnCrossServer() {
  if (IS_ON_CROSSSERVER()) SysMsgCtrl::ErrorRemind(Lang("Common", "OnCrossServerTip"));
  return IS_ON_CROSSSERVER();
}

int Container::OpenCount() const {
  const ItemData& items = ItemData::Instance();
  return IsBag() ? std::clamp(items.max_knapsack_valid_num, 0, GameEnum::ROLE_BAG_SLOT_NUM)
                 : std::clamp(items.max_storage_valid_num, 0, GameEnum::STORAGER_SLOT_NUM);
}

ItemGrids Container::Items() const {
  const ItemData& items = ItemData::Instance();
  return IsBag() ? items.GetBagItemDataList() : items.GetStorgeItemDataList();
}

std::optional<int> Container::FirstEmptyGrid() const {
  const int first = IsBag() ? 0 : COMMON_CONSTS::MAX_BAG_COUNT;
  for (int index = first; index < first + OpenCount(); ++index) {
    if (!ItemData::Instance().GetGridData(index)) return index;
  }
  return std::nullopt;
}

namespace {

// Whether two lists hold the same stacks in the same grids.
bool SameStacks(const ItemGrids& before, const ItemGrids& after) {
  return std::ranges::equal(before, after, [](const auto& one, const auto& other) {
    return one.first == other.first && one.second.item_id == other.second.item_id &&
           one.second.num == other.second.num && one.second.is_bind == other.second.is_bind;
  });
}

}  // namespace

Token Container::Sort(bool merges_bound) const {
  if (RefuseOnCrossServer()) return {};
  const ItemGrids before = Items();
  BagCtrl::SendKnapsackStoragePutInOrder(type_, merges_bound ? 1 : 0);
  // An answer that moves nothing (an empty or an ordered container) would leave the tap looking
  // dead, so it is said in words.
  auto waiting = std::make_shared<bool>(true);
  return ItemData::Instance().NotifyDataListChangeCallBack([container = *this, before, waiting] {
    if (!std::exchange(*waiting, false)) return;
    if (SameStacks(before, container.Items())) {
      SysMsgCtrl::FloatingLabel(Lang("Bag", container.IsBag() ? "InOrderBag" : "InOrder"));
    }
  });
}

std::string Container::GetOpenBagCellTip(int cell) const {
  const int grids = cell - OpenCount() + 1;
  const int key = IsBag() ? COMMON_CONSTS::OpenBagItemId : COMMON_CONSTS::OpenStorgeItemId;
  if (grids <= 0 || key == 0) return "";
  const OpenCellCostTable& costs = *ConfigManager::GetAutoConfig<OpenCellCostTable>();
  int64_t needed = 0;
  for (int grid = OpenCount(); grid <= cell; ++grid) needed += costs.CellOpenNeedCount(grid);
  const int64_t owned = ItemData::Instance().GetItemNumInBagById(key);
  const int64_t gold = (needed - owned) * ShopData::GetItemGold(key);
  const std::string name = ItemFacts::ColoredName(key);
  if (gold <= 0) {
    return Lang("BackPack", IsBag() ? "KaiQiBeiBaoZu" : "KaiQiCangKuZu", grids, needed, name,
                owned);
  }
  return Lang("BackPack", IsBag() ? "KaiQiBeiBaoBuZu" : "KaiQiCangKuBuZu", grids, needed, name,
              owned, needed - owned, gold);
}

OpenableGrids Container::GetCanOpenHowManySlot(int64_t keys) const {
  const int limit = IsBag() ? GameEnum::ROLE_BAG_SLOT_NUM : GameEnum::STORAGER_SLOT_NUM;
  if (OpenCount() == limit) return {.count = -1};
  const OpenCellCostTable& costs = *ConfigManager::GetAutoConfig<OpenCellCostTable>();
  OpenableGrids grids;
  for (int grid = OpenCount(); grid < limit; ++grid) {
    grids.keys_through_next += costs.CellOpenNeedCount(grid);
    if (keys < grids.keys_through_next) break;
    grids.keys = grids.keys_through_next;
    ++grids.count;
  }
  return grids;
}

Token Container::TryOpenCell(int cell) const {
  const std::string question = GetOpenBagCellTip(cell);
  // A question without words (no item opens grids) is not asked: put up all the same, a yes would
  // spend gold at a price never shown.
  if (question.empty()) return {};
  // The request spends gold for lacking keys, so it goes out only at the price that was shown, not
  // at whatever price the bag has come to meanwhile.
  const auto confirm = [container = *this, cell, question] {
    if (container.GetOpenBagCellTip(cell) != question) {
      return SysMsgCtrl::ErrorRemind(Lang("BackPack", "PriceChanged"));
    }
    BagCtrl::SendKnapsackStorageExtendGridNum(container.Type(), cell - container.OpenCount() + 1);
  };
  return Alert::Ask({.text = question, .on_ok = confirm, .title = Lang("BackPack", "OpenTitle")});
}

}  // namespace corvanth
