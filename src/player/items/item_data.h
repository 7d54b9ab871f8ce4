#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "player/items/item_catalogue.h"
#include "protocol/equip.h"
#include "protocol/knapsack.h"

// How the bag judges itself full.
namespace corvanth::COMMON_CONSTS {

inline constexpr int BAG_FULL_COUNT = 5;  // With fewer free grids the bag counts as full.

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

using ItemGrids = std::map<int, ItemDataWrapper>;

// One grid has changed.
struct ItemChange {
  int item_id = 0;  // Of the item that was there, for a removal.
  int index = 0;
  int reason = GameEnum::DATALIST_CHANGE_REASON_UPDATE;
  PUT_REASON_TYPE put_reason = PUT_REASON_TYPE::PUT_REASON_INVALID;
  // Both are 0 when only the item's parameters have changed.
  int64_t old_num = 0;
  int64_t new_num = 0;
};

// So many pieces from one grid.
struct ItemPortion {
  int index = 0;
  int64_t num = 0;
};

// An imp guard, in the knapsack or worn.
struct HeldImp {
  ItemDataWrapper item;
  IMP_GUARD_REQ_TYPE is_inbag = {};  // The request that renews it where it is.
};

struct HeldImps {
  std::vector<HeldImp> expired;
  std::vector<HeldImp> valid;
};

// Whether an imp of a type needs renewing, and the expired one that could be.
struct ImpRenewal {
  bool lacks_valid = true;         // No valid imp of the type is held, worn or carried.
  std::optional<HeldImp> expired;  // The first expired one, when it lacks a valid one.
};

// The knapsack and the storage. A pointer to a grid's item is good until the next message.
// "In the bag" means in the knapsack, and stacks are taken in the order of their grids.
class ItemData : public ItemCatalogue, public Singleton<ItemData> {
 public:
  static constexpr const char* kSecondCopyLog = "[ItemData] Attemp to create a singleton twice !";

  ItemData();

  // ---- Listeners ----

  Token NotifyDataChangeCallBack(Listener<ItemChange> listener, Origin origin = Origin::current());
  // After a full list, for which the listeners above do not run.
  Token NotifyDataListChangeCallBack(Listener<> listener, Origin origin = Origin::current());
  // After either: what a window or a reminder usually wants.
  Token NotifyAnyChange(Listener<> listener, Origin origin = Origin::current());
  // With the cooldown group; 0 for all of them.
  Token NotifyColddownChangeCallBack(Listener<int> listener, Origin origin = Origin::current());
  int GetNotifyCallBackNum() const;

  // The prizes of a draw are announced after its animation, or after a few seconds at the latest.
  // This announces those of one reason, or all, at once.
  void HandleDelayNoticeNow(std::optional<PUT_REASON_TYPE> put_reason = {});
  // For the draws whose animation the player can switch off.
  void SetSkipsAnimation(PUT_REASON_TYPE put_reason, bool skips);

  // A gain to show to the player, with the item's id and the count gained.
  Signal<int, int64_t> gained;
  // After the listeners, for a change that was not held back.
  Signal<ItemChange> changed_at_once;

  // ---- Queries ----

  const ItemDataWrapper* GetGridData(int index) const;
  int64_t GetItemNumInBagById(int item_id, std::optional<int> is_bind = {}) const;
  int64_t GetItemNumInBagByIndex(int index, std::optional<int> item_id = {}) const;
  bool GetHasItemInBag(int item_id) const { return GetItem(item_id) != nullptr; }
  bool IsValidItem(int index, int item_id) const;
  const ItemDataWrapper* GetItem(int item_id) const;
  // -1 for none.
  int GetItemIndex(int item_id) const;
  std::vector<int> GetItemListIndex(int item_id) const;
  // The stack that expires last.
  const ItemDataWrapper* GetItemTime(int item_id) const;
  // Nothing when the bag holds fewer.
  std::optional<std::vector<ItemPortion>> GetContinueUseItem(int item_id, int64_t num) const;

  int GetEmptyNum() const;
  int GetBagItemNum() const;
  // -1 for an empty bag.
  int GetBagMaxIndex() const;
  // The knapsack and the storage together.
  const ItemGrids& GetBagDataList() const { return grid_data_list_; }
  ItemGrids GetBagItemDataList() const;
  // Keyed from 0. The items' own indexes are the shared ones.
  ItemGrids GetStorgeItemDataList() const;
  std::vector<ItemDataWrapper> GetMarketItemDataList() const;

  bool GetIsHasQuickUseItem() const;
  bool GetIsCanUseItem(int item_id, int use_daytimes) const;
  int GetItemUseTimes(int item_id) const;
  // On the frame clock; 0 for none.
  double GetColddownEndTime(int colddown_id) const;

  HeldImps GetBagXiaoGuiList(int imp_type) const;
  ImpRenewal GetGuoQiXiaoGui(int imp_type) const;

  // ---- Written by BagCtrl ----

  void SetDataList(const ItemGrids& grids);
  void ChangeDataInGrid(const ItemGridChange& change);
  void ChangeParamInGrid(const ItemParamChange& change);
  void SetColddownInfo(int colddown_id, double end_time);
  // Server times by group.
  void SetColddownInfoList(const std::map<int, double>& end_times);
  void SetUseTimesList(std::map<int, int> use_times) { use_times_list_ = std::move(use_times); }

  // The open grids.
  int max_knapsack_valid_num = 0;
  int max_storage_valid_num = 0;

 private:
  struct HeldNotice {
    ItemChange change;
    double notice_time_stamp = 0;
  };

  // The knapsack's part of the grids.
  struct BagRange {
    ItemGrids::const_iterator first;
    ItemGrids::const_iterator last;

    auto begin() const { return first; }
    auto end() const { return last; }
  };

  BagRange Bag() const;
  ItemChange Store(const ItemGridChange& change);
  std::optional<double> HoldTime(const ItemChange& change) const;
  void Release(const std::function<bool(const HeldNotice&)>& is_due);
  void Notify(const ItemChange& change);

  ItemGrids grid_data_list_;
  std::vector<HeldNotice> delay_notice_list_;
  std::set<PUT_REASON_TYPE> skipped_animations_;
  std::map<int, double> colddown_info_list_;
  std::map<int, int> use_times_list_;
  Signal<ItemChange> item_changed_;
  Signal<> list_changed_;
  Signal<> any_changed_;
  Signal<int> colddown_changed_;
  Token each_frame_;
};

}  // namespace corvanth
