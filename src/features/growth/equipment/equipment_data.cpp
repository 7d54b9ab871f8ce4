/*
 * Holds the forging state that the server reports and answers questions about it by joining it
 * with the configuration sheets and the player's worn and carried items. Setters and mirrored
 * messages replace or merge the stored state; the getters work their answers out anew on each
 * call, so nothing has to be invalidated when items change. The red-dot counts are built on the
 * same entry lists and cost rules as the other getters, and come out as 1 or 0.
 */
#include "features/growth/equipment/equipment_data.h"

#include <algorithm>
#include <limits>

#include "base/maths.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// Walks a totals sheet from its last row; `first_next` is the row next when none is reached.
template <typename Row, typename Threshold>
TotalRows<Row> ReachedRows(const std::vector<Row>& rows, int total, Threshold threshold,
                           size_t first_next) {
  // Rows must ascend by threshold for the first hit from the end to be the highest one reached.
  // With thresholds 10, 20 and 30 and a total of 25, 30 fails and 20 matches, giving the rows for
  // 20 and 30. On the last row the next index is past the end, so there is no next row.
  for (size_t i = rows.size(); i-- > 0;) {
    if (rows[i].*threshold <= total) return {&rows[i], At(rows, static_cast<int64_t>(i) + 1)};
  }
  return {nullptr, At(rows, static_cast<int64_t>(first_next))};
}

}  // namespace

EquipmentData::EquipmentData() {
  // The indexes hold pointers into the sheets, not copies, so `forge_` and `stones_` must keep
  // those sheets alive and unchanged as long as this object lives. If two rows share a key, the
  // later one wins.
  for (const NewStrengthRow& row : forge_->new_strength) {
    new_strength_[row.equip_index][row.strength_level] = &row;
  }
  for (const RefineStuffRow& row : stones_->refine_stuff) {
    refine_stuff_[row.part_index][row.seq] = &row;
  }
  on_strength_ = strength_info.Connect(
      [this](const SCEquipGridStrAllInfo& info) { is_baoji_ = info.is_baoji != 0; });
}

// ---- From the server ----

void EquipmentData::SetStoneInfo(const SCStoneInfo& info) {
  // The gem and refine tables are replaced whole, unlike the slot masks in SetStoneSlotInfo, which
  // are merged.
  total_stone_level_ = info.total_stone_level;
  stone_infos_ = info.stone_infos;
  refine_level_ = info.refine_level;
  refine_val_ = info.refine_val;
  UpdateRefineSuccess(info.refine_level);
}

// Every part is compared and remembered. The first rule stops at the first part whose level rose
// and stores only that one; the other risen parts keep their old levels, so the next message
// would find their rise again and report a second success that never happened.
void EquipmentData::UpdateRefineSuccess(const std::map<int, int>& levels) {
  // The first levels are only a baseline, as there is nothing to compare them with. An empty first
  // message leaves the baseline empty, so the next one is taken as the baseline too.
  if (old_refine_level_.empty()) {
    old_refine_level_ = levels;
    return;
  }
  for (const auto& [index, level] : levels) {
    const auto known = old_refine_level_.find(index);
    // With known levels 3 and 5, a message of 4 and 6 sets the flag and stores both, so the same
    // message again finds no rise. A part not seen before is stored without counting as a success,
    // and an unchanged level does not clear the flag.
    if (known != old_refine_level_.end() && level > known->second) is_jl_succ_ = true;
    old_refine_level_[index] = level;
  }
}

void EquipmentData::SetStoneSlotInfo(const SCStoneSlotInfo& info) {
  // Only the parts named in the message are overwritten; the others keep the mask they had.
  for (const auto& [index, mask] : info.slot_open_list) stone_slot_open_list_[index] = mask;
}

// ---- Strengthening ----

int EquipmentData::GetStrengthLevelByIndex(int index) const {
  const int* level = Find(strength_info->strength_level, index);
  return level ? *level : 0;
}

int64_t EquipmentData::GetShuLianDuByIndex(int index) const {
  const int64_t* value = Find(strength_info->shuliandu_list, index);
  return value ? *value : 0;
}

const NewStrengthRow* EquipmentData::GetNewStrengthCfgByLevel(int index, int level) const {
  const auto* levels = Find(new_strength_, index);
  if (!levels) return nullptr;
  // The map stores row pointers, so the lookup yields a pointer to a pointer: null means no such
  // level, and otherwise it is followed once to reach the row.
  const NewStrengthRow* const* row = Find(*levels, level);
  return row ? *row : nullptr;
}

std::pair<const NewStrengthRow*, const NewStrengthRow*> EquipmentData::GetNewStrengthCfgByIndex(
    int index) const {
  const int level = GetStrengthLevelByIndex(index);
  return {GetNewStrengthCfgByLevel(index, level), GetNewStrengthCfgByLevel(index, level + 1)};
}

int EquipmentData::GetMaxStrengthLevelByOrder(int order) const {
  const auto* row =
      FindBy(forge_->strength_grade_level, &StrengthGradeLevelRow::equip_order, order);
  return row ? row->max_strength_level : 0;
}

int EquipmentData::GetEquipStrengthMaxLevel(int index) const {
  const ItemDataWrapper* worn = EquipData::Instance().GetGridData(index);
  const ItemConfig* config = worn ? ItemData::GetItemConfig(worn->item_id) : nullptr;
  return config ? GetMaxStrengthLevelByOrder(config->order) : 0;
}

bool EquipmentData::GetIsEquipStrengthMaxLevel(int index) const {
  // A part with nothing worn, or whose item or order has no configuration, has a maximum of 0. As
  // 0 is not above any level from 0 up, such a part counts as finished and is never offered for
  // strengthening.
  return GetEquipStrengthMaxLevel(index) <= GetStrengthLevelByIndex(index);
}

// The coins that the steps to the next level take; -1 when they cannot be counted.
int64_t EquipmentData::StrengthStepsCost(int index) const {
  // Say the levels need 100 and 250, a step gains 40 and costs 500 coins. At proficiency 130, 30
  // is gained and 120 remains, so 3 steps cost 1500. At 120, 130 remains, and the part step rounds
  // up to 4 steps and 2000 coins.
  const auto [cur, next] = GetNewStrengthCfgByIndex(index);
  if (!cur || !next) return -1;
  // What the current level still lacks: its span less the proficiency gained within it.
  // The server's figure may be anything, so the sums are held at the ends of the type.
  const int64_t gained = SaturatingSub(GetShuLianDuByIndex(index), cur->need_shuliandu);
  const int64_t remaining =
      SaturatingSub(SaturatingSub(next->need_shuliandu, cur->need_shuliandu), gained);
  if (remaining <= 0) return 0;
  // A level that gains nothing per step can never be reached.
  if (cur->one_shuliandu <= 0) return -1;
  // Rounds up by testing the remainder; adding the divisor before dividing could overflow when
  // `remaining` is near the top of the type.
  const int64_t steps =
      remaining / cur->one_shuliandu + (remaining % cur->one_shuliandu != 0 ? 1 : 0);
  int64_t cost = 0;
  // A product too large for the type becomes the largest cost. A wrapped one could turn negative,
  // which GetIsGoodsStrengthEquip would read as a cost that cannot be counted.
  if (__builtin_mul_overflow(int64_t{cur->coin}, steps, &cost)) {
    return std::numeric_limits<int64_t>::max();
  }
  return cost;
}

bool EquipmentData::GetIsGoodsStrengthEquip(int index) const {
  if (GetIsEquipStrengthMaxLevel(index)) return false;
  const int64_t cost = StrengthStepsCost(index);
  return cost >= 0 && RoleData::GetIsEnoughAllCoin(cost);
}

std::vector<StrengthEntry> EquipmentData::GetRoleEquipStrengthRemind() const {
  std::vector<StrengthEntry> entries;
  for (const auto& [index, worn] : EquipData::Instance().GetDataList()) {
    if (index >= SUIT_ROLE_INDEX_MAX - 1) continue;  // The main parts and the ornaments.
    StrengthEntry entry{.item = worn};
    entry.can_strength = GetIsGoodsStrengthEquip(index);
    entry.can_strength_num = entry.can_strength ? 1 : 0;
    entry.strengthen_level = GetStrengthLevelByIndex(index);
    entry.item.param.strengthen_level = entry.strengthen_level;
    entries.push_back(std::move(entry));
  }
  // The order of these two steps matters. The sort is stable, so WeaponFirst's order survives
  // within each group, while parts that can be strengthened still come ahead of those that cannot.
  WeaponFirst(entries);
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.can_strength_num > b.can_strength_num;
  });
  return entries;
}

const ItemDataWrapper* EquipmentData::GetEquipForgeGridListById(int index) const {
  return EquipData::Instance().GetGridData(index);
}

TotalRows<TotalStrengthRow> EquipmentData::GetEquipTotalStrengthCfg(int total) const {
  return ReachedRows(forge_->total_strength, total, &TotalStrengthRow::total_level, 1);
}

std::pair<bool, int> EquipmentData::IsEquipTotalStrengthEnoughLevel(int total) const {
  const TotalStrengthRow* first = At(forge_->total_strength, 0);
  // An empty sheet has no threshold to reach, so the answer is false with 0. Otherwise the first
  // threshold is returned whether or not it is reached.
  if (!first) return {false, 0};
  return {total >= first->total_level, first->total_level};
}

TotalRows<TotalStarRow> EquipmentData::GetEquipTotalStarCfg(int total) const {
  return ReachedRows(forge_->equip_total_star_attr, total, &TotalStarRow::total_star_level, 0);
}

// ---- Upgrading ----

std::vector<UpgradeEntry> EquipmentData::GetUpgradeItemList() const {
  std::vector<UpgradeEntry> entries;
  const auto add = [&](const ItemGrids& grids, int is_bag_index) {
    for (const auto& [index, item] : grids) {
      // There is no break after a match: an item that several rows upgrade gives one entry for
      // each row.
      for (const SpecialEquipUpgradeRow& row : forge_->special_equip_upgrade) {
        if (row.old_equip_id != item.item_id) continue;
        entries.push_back({.item = item,
                           .item_id = item.item_id,
                           .upgrade_cfg = row,
                           .is_bag_index = is_bag_index});
      }
    }
  };
  add(EquipData::Instance().GetDataList(), 0);
  add(ItemData::Instance().GetBagItemDataList(), 1);

  const auto covers = [&](int part) {
    return std::any_of(entries.begin(), entries.end(), [&](const UpgradeEntry& entry) {
      const ItemConfig* config = ItemData::GetItemConfig(entry.item.item_id);
      return config && EquipData::GetEquipIndexByType(config->sub_type) == part;
    });
  };
  // Both parts are searched for before any placeholder is added, so the second search runs over
  // real items only.
  const bool has_xianjie = covers(EQUIP_INDEX_XIANJIE);
  const bool has_xianzhuo = covers(EQUIP_INDEX_XIANZHUO);
  if (!has_xianjie) entries.push_back({.item_id = kUpgradePlaceholderXianJie, .tip_id = 1});
  if (!has_xianzhuo) entries.push_back({.item_id = kUpgradePlaceholderXianZhuo, .tip_id = 2});
  return entries;
}

void EquipmentData::SetEquipShowUpgradeRemind(bool shows) {
  // Stored before the reminder runs, because that check ends in GetEquipUpgradeRemindNum, which
  // reads this flag first.
  is_show_upgrade_remind_ = shows;
  Remind::Instance().DoRemind(RemindId::equipment_upgrade);
}

// ---- Red dots ----

int EquipmentData::GetEquipStrengthRemindNum() const {
  const auto entries = GetRoleEquipStrengthRemind();
  const auto can = [](const StrengthEntry& entry) { return entry.can_strength; };
  return std::any_of(entries.begin(), entries.end(), can) ? 1 : 0;
}

int EquipmentData::GetEquipBaptizeRemindNum() const {
  // In 64 bits: the used count is the server's, and may be anything.
  const int64_t left = int64_t{baptize_->other.everyday_free_times} - GetBaptizeUsedFreeTimes();
  // Free tries alone light no dot: something must be worn to use them on. With 3 free tries a day
  // and 1 used, 2 are left and the dot shows; with 3 used it goes out.
  return left > 0 && EquipData::Instance().GetDataCount() > 0 ? 1 : 0;
}

int EquipmentData::GetEquipUpgradeRemindNum() const {
  if (!is_show_upgrade_remind_) return 0;
  for (const UpgradeEntry& entry : GetUpgradeItemList()) {
    if (entry.IsPlaceholder() || !entry.upgrade_cfg) continue;
    const SpecialEquipUpgradeRow& row = *entry.upgrade_cfg;
    if (ItemData::Instance().GetItemNumInBagById(row.consume_stuff_id) >= row.consume_stuff_num) {
      return 1;
    }
  }
  return 0;
}

std::vector<int> EquipmentData::GetEquipUpgradeRemindItemList() const {
  // Rows that share a material yield its id once. EquipmentCtrl registers this list, so a change
  // in these items brings the upgrade count up again.
  return DistinctIds(forge_->special_equip_upgrade, &SpecialEquipUpgradeRow::consume_stuff_id);
}

// ---- Lookups for other features ----

std::shared_ptr<const EquipForgeTable> EquipmentData::GetConfig() {
  return ConfigManager::GetAutoConfig<EquipForgeTable>();
}

std::pair<int, int> EquipmentData::FormatLevelStar(int level) {
  constexpr int kStarsPerStage = 5;
  const int stage = level / kStarsPerStage;
  const int star = level % kStarsPerStage;
  // A full stage is shown as five stars of the stage before, not as zero stars of the next. Level
  // 5 gives 0 and 5, level 6 gives 1 and 1, level 10 gives 1 and 5, and level 0 stays 0 and 0.
  if (stage > 0 && star == 0) return {stage - 1, kStarsPerStage};
  return {stage, star};
}

std::map<std::string, std::string, std::less<>> EquipmentData::ServerClientAttriMap() {
  return {{"baoji", "bao_ji"},         {"fangyu", "fang_yu"}, {"gongji", "gong_ji"},
          {"jianren", "jian_ren"},     {"maxhp", "max_hp"},   {"mingzhong", "ming_zhong"},
          {"movespeed", "move_speed"}, {"shanbi", "shan_bi"}};
}

std::optional<int> EquipmentData::GetEquipJingLianNumBySeq(int seq) const {
  const auto* row = FindBy(forge_->refine_max_count, &RefineMaxCountRow::seq, seq);
  return row ? std::optional(row->refine_max_count) : std::nullopt;
}

int EquipmentData::GetEquipJingLianNumByLevel(int level) const {
  const auto& rows = forge_->refine_max_count;
  // The number of rows reached is used as the `seq` to look up, which holds only while `seq` runs
  // from 1 in order of level. With rows at levels 10, 20 and 30, level 25 counts 2 and reads row
  // 2; level 5 counts 0, and without a row 0 the result is 0.
  const auto count = std::count_if(
      rows.begin(), rows.end(), [&](const RefineMaxCountRow& row) { return row.level <= level; });
  return GetEquipJingLianNumBySeq(static_cast<int>(count)).value_or(0);
}

const RefineMaxCountRow* EquipmentData::GetEquipJingLianNextByLevel(int level) const {
  // Takes the first row above the level, which is the nearest one only if the sheet ascends. Null
  // means that no further step exists.
  return FindIf(forge_->refine_max_count,
                [&](const RefineMaxCountRow& row) { return row.level > level; });
}

std::optional<int> EquipmentData::GetEquipBigTypeByIndex(int index) {
  // The inclusive ranges depend on the order of the index constants, so one inserted between two
  // bounds joins that type. An index outside them all has no type.
  if (index >= EQUIP_INDEX_TOUKUI && index <= EQUIP_INDEX_XIEZI) return EQUIP_BIG_TYPE_FANG;
  if (index >= EQUIP_INDEX_WUQI && index <= EQUIP_INDEX_XIANFU) return EQUIP_BIG_TYPE_GONG;
  if (index == EQUIP_INDEX_XIANJIE || index == EQUIP_INDEX_XIANZHUO) return EQUIP_BIG_TYPE_SPECIAL;
  return std::nullopt;
}

}  // namespace corvanth
