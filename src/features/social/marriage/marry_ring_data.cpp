/*
 * Works out, from the mirrored ring records and the ring tables, what the couple ring slots hold,
 * how strong the rings are, and when the next slot or level is within reach. Slots count from 0. A
 * worn ring's item id and star level together find its level row, which gives the love bonus, the
 * level sums and the progress needed. Missing records and rows are ordinary input: lookups answer
 * with an empty record or a null pointer, and callers test for that before reading on. Results are
 * computed anew on each call, so they follow the records.
 */
#include "features/social/marriage/marry_ring_data.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "base/maths.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr double kTenThousandthsPerPercent = 100;
constexpr double kFullBar = 100;
constexpr int kStepsPerPack = 10;
// Both rings of the last slot must be of this order before the next slot is offered.
constexpr int kLeastOrderToBuy = 6;
constexpr int kSlotsPerTen = 10;
constexpr std::string_view kModule = "Marry";
// The star whose ring row names the slot that a ring item is worn in.
constexpr int kSlotStar = 1;

// Returns a pointer into the table itself, not a copy, or null when no row matches. Where several
// rows match, the first in table order wins.
template <typename Rows, typename Pred>
auto FirstOf(const Rows& rows, Pred pred) -> decltype(&rows.front()) {
  const auto found = std::find_if(rows.begin(), rows.end(), pred);
  return found == rows.end() ? nullptr : &*found;
}

// The ring attributes the rings name, in the order they are listed.
constexpr std::array<std::pair<std::string_view, int RingLevelRow::*>, 7> kAllAttr{{
    {"gongji", &RingLevelRow::gongji},
    {"maxhp", &RingLevelRow::maxhp},
    {"fangyu", &RingLevelRow::fangyu},
    {"mingzhong", &RingLevelRow::mingzhong},
    {"shanbi", &RingLevelRow::shanbi},
    {"baoji", &RingLevelRow::baoji},
    {"jianren", &RingLevelRow::jianren},
}};

}  // namespace

const ItemDataWrapper& MarryRingData::GetRingInfo(int slot) const {
  // Static, because the function returns a reference and the fallback must outlive the call.
  // Callers tell an empty slot by an item id that is not above 0.
  static const ItemDataWrapper kEmpty;
  const ItemDataWrapper* ring = At(rings_->equip_data_list, slot);
  return ring ? *ring : kEmpty;
}

std::vector<ItemDataWrapper> MarryRingData::WornRings() const {
  std::vector<ItemDataWrapper> worn;
  for (int slot = 0; slot < kSlots; ++slot) worn.push_back(GetRingInfo(slot));
  return worn;
}

bool MarryRingData::GetIsBetterEquip(const ItemDataWrapper& ring) const {
  const ItemConfig* config = ItemData::GetItemConfig(ring.item_id);
  const RingLevelRow* row = config ? GetEquipCfgById(ring.item_id, kSlotStar) : nullptr;
  if (!row) return false;
  const ItemDataWrapper* worn = At(rings_->equip_data_list, row->eq_type);
  const ItemConfig* worn_config = worn ? ItemData::GetItemConfig(worn->item_id) : nullptr;
  // The comparison is strict, so a ring of the same order as the worn one is not better. A worn
  // item without a config counts as an empty slot.
  return !worn_config || worn_config->order < config->order;
}

bool MarryRingData::CheckHasEquipBySlot(int slot) const {
  const ItemDataWrapper* ring = At(rings_->equip_data_list, slot);
  return ring && ring->item_id > 0;
}

bool MarryRingData::CheckLoverHasEquipBySlot(int slot) const {
  const LoverRing* ring = At(rings_->equip_lover_data_list, slot);
  return ring && ring->equip_id > 0;
}

bool MarryRingData::IsCanPutOnRing(int slot) const {
  // For slot 0 this looks up slot -1, which has no record, so the first slot is open from the
  // start. The index is widened before the subtraction, so even the lowest int cannot overflow.
  const ItemDataWrapper* before = At(rings_->equip_data_list, int64_t{slot} - 1);
  return !before || before->item_id > 0;
}

int MarryRingData::WornCount() const {
  int count = 0;
  for (int slot = 0; slot < kSlots; ++slot) count += GetRingInfo(slot).item_id > 0 ? 1 : 0;
  return count;
}

const RingLevelRow* MarryRingData::GetEquipCfgById(int item_id, int star) const {
  return FirstOf(table_->uplevel, [&](const RingLevelRow& row) {
    return row.equip_id == item_id && row.star == star;
  });
}

const RingLevelRow* MarryRingData::GetEquipCfgByIndex(int slot, int level) const {
  return FirstOf(table_->uplevel, [&](const RingLevelRow& row) {
    return row.eq_type == slot && row.level == level;
  });
}

bool MarryRingData::GetEquipIsMax(int slot) const {
  const ItemDataWrapper& ring = GetRingInfo(slot);
  const RingLevelRow* row = GetEquipCfgById(ring.item_id, ring.param.star_level);
  if (!row) return false;
  return FirstOf(table_->uplevel, [&](const RingLevelRow& other) {
           return other.level == row->level + 1;
         }) == nullptr;
}

double MarryRingData::GetMarryAllLoveAttr() const {
  double bonus = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    const ItemDataWrapper& ring = GetRingInfo(slot);
    if (const RingLevelRow* row = GetEquipCfgById(ring.item_id, ring.param.star_level)) {
      // The table holds ten-thousandths: an add_attr_per of 250 adds 2.5 per cent. Dividing by a
      // double keeps the fraction.
      bonus += row->add_attr_per / kTenThousandthsPerPercent;
    }
  }
  return bonus;
}

int MarryRingData::GetQingYuannEquipmentAllLevel(int slot) const {
  int sum = 0;
  // Slots past the last are clamped, so asking for slot 9 sums all four. A slot whose ring has no
  // level row adds nothing.
  for (int before = 0; before <= std::min(slot, kSlots - 1); ++before) {
    const ItemDataWrapper& ring = GetRingInfo(before);
    if (const RingLevelRow* row = GetEquipCfgById(ring.item_id, ring.param.star_level)) {
      sum += row->level;
    }
  }
  return sum;
}

const RingSlotRow* MarryRingData::SlotRow(int slot) const {
  return FirstOf(table_->equip_buy_puton_limit,
                 [&](const RingSlotRow& row) { return row.index == slot; });
}

int MarryRingData::BuyGold(int slot) const {
  const RingSlotRow* row = SlotRow(slot);
  return row ? row->buy_gold : kNoSlotRow;
}

int MarryRingData::NeedLevelSum(int slot) const {
  const RingSlotRow* row = SlotRow(slot);
  return row ? row->need_level_sum : kNoSlotRow;
}

std::optional<int> MarryRingData::NextBuyableSlot() const {
  const int worn = WornCount();
  // The count of worn rings doubles as the index of the next slot, which holds while slots fill in
  // order. With rings in slots 0 and 2 the count is 2, but slot 2 is taken, so nothing is offered.
  // Without a first ring nothing is offered either.
  if (worn < 1 || worn >= kSlots || GetRingInfo(worn).item_id > 0) return std::nullopt;
  if (NeedLevelSum(worn) > GetQingYuannEquipmentAllLevel(worn)) return std::nullopt;
  return worn;
}

RingPurchase MarryRingData::IsCanBuy(int slot) const {
  if (slot <= 0) return {.notice = Lang(kModule, "LockRing")};
  // A filled slot is refused without a notice, unlike the two other refusals.
  if (GetRingInfo(slot).item_id > 0) return {};
  const int need = NeedLevelSum(slot);
  if (GetQingYuannEquipmentAllLevel(slot) < need) {
    // The notice gets one number made from the sum and the slot: a need of 30 for slot 2 gives 30
    // / 10 + 2 = 5. The division drops any remainder.
    return {.notice = Lang(kModule, "EquipmentTip", need / kSlotsPerTen + slot)};
  }
  return {.allowed = true};
}

int MarryRingData::RemindHunJie() const {
  const int worn = WornCount();
  // With rings in slots 0 and 1, worn is 2, so slot 1 is checked on both sides. This check must
  // stay ahead of the direct index into the lover's list below, since it proves that the entry
  // exists. With no ring worn the slot is -1 and the answer is 0.
  if (!CheckHasEquipBySlot(worn - 1) || !CheckLoverHasEquipBySlot(worn - 1)) return 0;
  const int own_ring = GetRingInfo(worn - 1).item_id;
  const int lover_ring = rings_->equip_lover_data_list[static_cast<size_t>(worn - 1)].equip_id;
  const auto order_of = [](int item_id) {
    const ItemConfig* config = ItemData::GetItemConfig(item_id);
    // An item without a config gets order 0, which is below the least order and so keeps the dot
    // off.
    return config ? config->order : 0;
  };
  if (order_of(own_ring) < kLeastOrderToBuy || order_of(lover_ring) < kLeastOrderToBuy) {
    return 0;
  }
  const RoleInfo& money = RoleData::Instance().GetRoleInfo();
  return BuyGold(worn) <= money.gold + money.bind_gold ? 1 : 0;
}

int MarryRingData::CanLevelUpRemind() const {
  const ItemDataWrapper& ring = GetRingInfo(0);
  if (ring.item_id <= 0) return 0;
  // Asked before the level row, so a first ring that cannot rise further still shows the dot when
  // the next slot can be bought.
  if (RemindHunJie() == 1) return 1;
  const RingLevelRow* row = GetEquipCfgById(ring.item_id, ring.param.star_level);
  if (!row || !GetEquipCfgByIndex(0, row->level + 1)) return 0;
  const RingStuffRow* stuff = GetStuff();
  if (!stuff) return 0;
  const int64_t held = ItemData::Instance().GetItemNumInBagById(stuff->stuff_id);
  // Compares the progress the bag can give with what is still missing. With exp 100, param1 at 40
  // and 10 progress per item, 6 items give 60 and light the dot, while 5 do not. Both sides are
  // computed in 64 bits.
  return held * stuff->add_exp >= int64_t{row->exp} - ring.param.param1 ? 1 : 0;
}

const RingStuffRow* MarryRingData::GetStuff() const {
  return table_->uplevel_stuff.empty() ? nullptr : &table_->uplevel_stuff.front();
}

std::vector<int> MarryRingData::GetHunJieItemList() const {
  const RingStuffRow* stuff = GetStuff();
  if (!stuff) return {};
  return {stuff->stuff_id};
}

double MarryRingData::StepDelay() const {
  const RingStuffRow* stuff = GetStuff();
  // Catches a pack number of 0 before it is used as a divisor.
  if (!stuff || stuff->pack_num <= 0) return kLeastStepSeconds;
  return std::max(1.0 / (stuff->pack_num * kStepsPerPack), kLeastStepSeconds);
}

double MarryRingData::BarPercent(int64_t progress, int exp) {
  if (exp <= 0) return kFullBar;
  // The cast comes first, or whole-number division would turn 30 of 120 into 0 instead of 25. The
  // result is not capped, so progress beyond exp gives more than 100.
  return static_cast<double>(progress) / exp * kFullBar;
}

std::optional<Attribute> MarryRingData::RingAttributes(int item_id, int star) const {
  const RingLevelRow* row = GetEquipCfgById(item_id, star);
  if (!row) return std::nullopt;
  return CommonDataManager::GetAttributteByClass(*row);
}

std::optional<std::vector<std::pair<std::string, int>>> MarryRingData::GetRquipAttr(
    int equip_id) const {
  const RingLevelRow* row = GetEquipCfgById(equip_id, kSlotStar);
  if (!row) return std::nullopt;
  std::vector<std::pair<std::string, int>> raised;
  for (const auto& [name, field] : kAllAttr) {
    // Reads the field through the member pointer paired with its name. Attributes at 0 are left
    // out, so a known ring that raises nothing gives an empty list rather than none.
    if (row->*field > 0) raised.emplace_back(name, row->*field);
  }
  return raised;
}

std::vector<ItemDataWrapper> MarryRingData::GetAllRing() {
  std::vector<ItemDataWrapper> rings;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
    // Bag items without a config are skipped. The bag index is dropped, so a position in the
    // result is not a bag position.
    if (config && config->sub_type == GameEnum::EQUIP_TYPE_HUNJIE) rings.push_back(item);
  }
  return rings;
}

}  // namespace corvanth
