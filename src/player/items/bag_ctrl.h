#pragma once

#include <string_view>
#include <vector>

#include "framework/base_controller.h"
#include "player/items/auto_pick_up.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/items/item_flights.h"

namespace corvanth {

namespace KnapsackEventType {
inline constexpr Event<> KNAPSACK_EXTEND_BAG{"KNAPSACK_EXTEND_BAG"};
inline constexpr Event<> KNAPSACK_EXTEND_STORAGE{"KNAPSACK_EXTEND_STORAGE"};
// An item is lacking, with its id and how many: the quick-buy window offers it.
inline constexpr Event<int, int> KNAPSACK_LECK_ITEM{"KNAPSACK_LECK_ITEM"};
// The bag has become nearly full, or has room again: the HUD's tip to clear it follows this.
inline constexpr Event<bool> KNAPSACK_NEARLY_FULL{"KNAPSACK_NEARLY_FULL"};
// The server has confirmed the use of the item with this id.
inline constexpr Event<int> KNAPSACK_ITEM_USED{"KNAPSACK_ITEM_USED"};
}  // namespace KnapsackEventType

// The knapsack's messages and requests. It owns the item and worn-equipment models.
class BagCtrl : public BaseController, public Singleton<BagCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[BagCtrl] Attemp to create a singleton twice !";

  BagCtrl();

  // What a Use or Wear button does: a feature may take it over, or else the request is sent with
  // the item's own part and price.
  void UseItem(int index, int64_t num = 1);
  // A handler answers true when it has dealt with the use, by refusing it or by opening a window.
  Hooks<bool(const ItemDataWrapper&, const ItemConfig&, int64_t num)> use_handlers{"use_handlers"};

  // With a price for each piece, the player is asked first.
  void SendUseItem(int index, int64_t num = 1, int equip_index = 0, int64_t gold_price = 0,
                   std::vector<int> select_list = {});
  static void SendDiscardItem(int index, int64_t discard_num, int item_id_in_client,
                              int64_t item_num_in_client,
                              DiscardMethod method = DiscardMethod::kSell);
  static void SendKnapsackStoragePutInOrder(int is_storage, int ignore_bind = 0);
  static void SendMoveItem(int from_index, int to_index);
  static void SendNPCShopSell(std::vector<int> indexes);
  static void SendKnapsackStorageExtendGridNum(int type, int extend_num, int can_use_gold = 1);

  void PlayAnimationOnGetItem(int item_id) { flights_.Add(item_id); }
  bool IsNearlyFull() const { return is_nearly_full_; }
  // False while the bag window is open.
  bool is_show = true;
  // For RemindId::open_package and RemindId::open_yuyi_item.
  static int CheckBagRemind(std::string_view remind_id);

  ItemFlights& Flights() { return flights_; }
  AutoPickUp& PickUp() { return pick_up_; }

 private:
  void OnKnapsackInfoAck(const SCKnapsackInfoAck& info);
  void OnKnapsackItemChange(const ItemGridChange& change);
  void OnKnapsackInfoParam(const SCKnapsackInfoParam& params);
  void OnUseItemSuc(const SCUseItemSuc& used);
  void OnKnapsackMaxGridNum(const SCKnapsackMaxGridNum& grids);
  void OnStorageMaxGridNum(const SCStorageMaxGridNum& grids);
  void OnGained(int item_id, int64_t count);
  void CheckRoom();

  ItemData item_data_;
  EquipData equip_data_;
  ItemFlights flights_;
  AutoPickUp pick_up_;
  bool is_nearly_full_ = false;
  Token gold_question_;
};

}  // namespace corvanth
