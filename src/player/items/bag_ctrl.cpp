/*
 * Carries the server's bag and storage messages into `item_data_` and sends the player's item
 * requests back. Item lists, grid changes and new bag sizes end in CheckRoom, which announces when
 * the bag becomes nearly full or stops being so. Using an item starts in UseItem, where plugged-in
 * handlers may take it over; otherwise it goes on to SendUseItem, which asks first when the use
 * costs gold. The request methods leave `item_data_` alone: its items change when the server's
 * messages arrive.
 */
#include "player/items/bag_ctrl.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"

namespace corvanth {
namespace {

constexpr int kNearlyFullFreeGrids = 3;
constexpr int kWingGiftItemId = 22042;

bool HoldsGiftToOpen() {
  for (const auto& [index, item] : ItemData::Instance().GetBagDataList()) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    // The list may hold grids outside the bag, so the index is tested as well as the item's kind.
    if (!IsBagIndex(index) || !config || config->big_type != GameEnum::ITEM_BIGTYPE_GIF) continue;
    // A gift counts only once the role has reached its level, so one the player cannot open yet
    // raises no reminder.
    if (config->is_remind_open == 1 && config->limit_level <= RoleData::Level()) return true;
  }
  return false;
}

}  // namespace

BagCtrl::BagCtrl() {
  RegisterProtocol(&BagCtrl::OnKnapsackInfoAck);
  // Two messages share this handler through ItemGridChange, so the message type has to be named
  // here; the handler's parameter does not tell which one is meant.
  RegisterProtocol<SCKnapsackItemChange>(&BagCtrl::OnKnapsackItemChange);
  RegisterProtocol<SCKnapsackItemChangeParam>(&BagCtrl::OnKnapsackItemChange);
  RegisterProtocol(&BagCtrl::OnKnapsackInfoParam);
  RegisterProtocol(&BagCtrl::OnUseItemSuc);
  RegisterProtocol(&BagCtrl::OnKnapsackMaxGridNum);
  RegisterProtocol(&BagCtrl::OnStorageMaxGridNum);
  RegisterProtocol<SCLeckItem>([](const SCLeckItem& lack) {
    Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, lack.item_id, lack.item_count);
  });
  RegisterProtocol<SCRoleNorexItemUseTimes>([this](const SCRoleNorexItemUseTimes& times) {
    item_data_.SetUseTimesList(times.use_times_list);
  });
  scope_ += item_data_.gained.Connect(Bound(&BagCtrl::OnGained));
}

void BagCtrl::OnKnapsackInfoAck(const SCKnapsackInfoAck& info) {
  item_data_.max_knapsack_valid_num =
      std::clamp(info.max_knapsack_valid_num, 0, COMMON_CONSTS::MAX_BAG_COUNT);
  item_data_.max_storage_valid_num =
      std::clamp(info.max_storage_valid_num, 0, COMMON_CONSTS::MAX_SRORGE_COUNT);
  item_data_.SetDataList(info.info_list);
  // Runs after the limits and the items are both in, so the room is weighed on the new state.
  CheckRoom();
}

void BagCtrl::OnKnapsackItemChange(const ItemGridChange& change) {
  item_data_.ChangeDataInGrid(change);
  CheckRoom();
}

void BagCtrl::OnKnapsackInfoParam(const SCKnapsackInfoParam& params) {
  for (const ItemParamChange& change : params.info_list) item_data_.ChangeParamInGrid(change);
}

void BagCtrl::OnUseItemSuc(const SCUseItemSuc& used) {
  const ItemConfig* config = ItemData::GetItemConfig(used.item_id);
  // An item without a config ends here: no notice, no cooldown and no KNAPSACK_ITEM_USED event.
  if (!config) return;
  if (config->big_type == GameEnum::ITEM_BIGTYPE_EXPENSE ||
      config->big_type == GameEnum::ITEM_BIGTYPE_GIF) {
    SysMsgCtrl::FloatingLabel(
        Lang("Role", "UseItemSucc", C3b2Str(ITEM_COLOR[config->color]), config->name));
  }
  if (config->colddown_id != 0 && config->client_colddown > 0) {
    // Stores the end time under the cooldown id, not the item id: at time 1000 a cooldown of 30 is
    // stored as 1030.
    item_data_.SetColddownInfo(config->colddown_id, Status::NowTime() + config->client_colddown);
  }
  Fire(KnapsackEventType::KNAPSACK_ITEM_USED, used.item_id);
}

void BagCtrl::OnKnapsackMaxGridNum(const SCKnapsackMaxGridNum& grids) {
  DebugLog("BagCtrl:OnKnapsackMaxGridNum-->>max_knapsack_valid_num %d", grids.max_grid_num);
  item_data_.max_knapsack_valid_num =
      std::clamp(grids.max_grid_num, 0, COMMON_CONSTS::MAX_BAG_COUNT);
  Fire(KnapsackEventType::KNAPSACK_EXTEND_BAG);
  // The room is weighed again here too, where the plain rule weighs it only on lists and grid
  // changes: opening grids would otherwise leave the tip to clear the bag standing until the next
  // item came or went.
  CheckRoom();
}

void BagCtrl::OnStorageMaxGridNum(const SCStorageMaxGridNum& grids) {
  item_data_.max_storage_valid_num =
      std::clamp(grids.max_grid_num, 0, COMMON_CONSTS::MAX_SRORGE_COUNT);
  Fire(KnapsackEventType::KNAPSACK_EXTEND_STORAGE);
}

void BagCtrl::OnGained(int item_id, int64_t count) {
  SystemHint::FloatingLabel(
      Lang("SysRemind", "AddItem", ItemData::GetItemColoredName(item_id), count));
  PlayAnimationOnGetItem(item_id);
}

void BagCtrl::CheckRoom() {
  const bool is_nearly_full = item_data_.GetEmptyNum() <= kNearlyFullFreeGrids;
  // Fires only when the answer flips. Going from 4 free grids to 3 announces true, 3 to 2 stays
  // silent, and 2 to 4 announces false.
  if (std::exchange(is_nearly_full_, is_nearly_full) == is_nearly_full) return;
  Fire(KnapsackEventType::KNAPSACK_NEARLY_FULL, is_nearly_full);
}

// The answer is a red dot count, but it is only ever 0 or 1, however many gifts the bag holds; an
// id that is neither of the two gives 0.
int BagCtrl::CheckBagRemind(std::string_view remind_id) {
  if (remind_id == RemindId::open_package) return HoldsGiftToOpen();
  return remind_id == RemindId::open_yuyi_item &&
         ItemData::Instance().GetHasItemInBag(kWingGiftItemId);
}

void BagCtrl::UseItem(int index, int64_t num) {
  const ItemDataWrapper* item = item_data_.GetGridData(index);
  const ItemConfig* config = item ? ItemData::GetItemConfig(item->item_id) : nullptr;
  // A config implies an item, so both can be dereferenced for the handlers, which never see a
  // count of zero or less. When one of them takes the use, nothing is sent from here.
  if (!config || num <= 0 || use_handlers.Any(*item, *config, num)) return;
  const int part = config->IsEquipment() ? EquipData::GetEquipIndexByType(config->sub_type) : 0;
  // The count is capped at what the grid holds, so asking for 8 of 5 sends 5. A negative equipment
  // index becomes 0, the value sent for items that are not equipment.
  SendUseItem(index, std::min(num, item->num), std::max(part, 0), config->need_gold);
}

void BagCtrl::SendUseItem(int index, int64_t num, int equip_index, int64_t gold_price,
                          std::vector<int> select_list) {
  const CSUseItem request{index, num, equip_index, std::move(select_list)};
  // A free use goes out at once, without looking at the grid; only a paid one needs the item for
  // its question.
  if (gold_price <= 0) return Send(request);
  const ItemDataWrapper* item = item_data_.GetGridData(index);
  if (!item) return;
  // The bag may be sorted while the question stands, and the grid then holds something else.
  const auto confirm = [this, request, item_id = item->item_id] {
    if (item_data_.IsValidItem(request.index, item_id)) Send(request);
  };
  // `gold_price` is for one item: 3 items at 5 gold ask about 15.
  const int64_t price = FloorToInt64(static_cast<double>(gold_price) * num);
  gold_question_ =
      Alert::Ask({.text = Lang("Role", "SpendGoldUseItemTips", price), .on_ok = confirm});
}

void BagCtrl::SendDiscardItem(int index, int64_t discard_num, int item_id_in_client,
                              int64_t item_num_in_client, DiscardMethod method) {
  Send(CSDiscardItem{index, discard_num, item_id_in_client, item_num_in_client, method});
}

void BagCtrl::SendKnapsackStoragePutInOrder(int is_storage, int ignore_bind) {
  DebugLog("BagCtrl:SendKnapsackStoragePutInOrder-->> %d %d", is_storage, ignore_bind);
  Send(CSKnapsackStoragePutInOrder{is_storage, ignore_bind});
}

void BagCtrl::SendMoveItem(int from_index, int to_index) { Send(CSMoveItem{from_index, to_index}); }

void BagCtrl::SendNPCShopSell(std::vector<int> indexes) {
  // Taken before the list is moved into the message, which leaves `indexes` without its contents.
  const int count = static_cast<int>(indexes.size());
  for (size_t position = 0; position < indexes.size(); ++position) {
    DebugLog("Selling item %d: grid %d", static_cast<int>(position) + 1, indexes[position]);
  }
  Send(CSNPCShopSell{.count = count, .index_t = std::move(indexes)});
}

void BagCtrl::SendKnapsackStorageExtendGridNum(int type, int extend_num, int can_use_gold) {
  Send(CSKnapsackStorageExtendGridNum{type, extend_num, can_use_gold});
}

REGISTER_CONTROLLER(BagCtrl);

}  // namespace corvanth
