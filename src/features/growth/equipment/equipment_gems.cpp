// The gem and refining share of the forging model.

#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/maths.h"
#include "features/growth/equipment/equipment_data.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// Gem recipes need two of a kind besides the inlaid one at the least.
constexpr int64_t kLeastGemsToRaise = 2;
// Rates are stored in hundredths of a percent, so a value of 1500 is shown as 15%.
constexpr double kRatePerPercent = 100;

// Values under these keys are divided by kRatePerPercent and get a percent sign. A rate bonus
// whose key is absent here is printed as its raw stored number.
bool IsRateShownAsPercent(std::string_view name) {
  return name == "per_pofang" || name == "per_jingzhun" || name == "per_mianshang";
}

int64_t BagCount(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// The attribute of the role's record that a gem's attribute type raises.
int64_t* GemAttrField(Attribute& attribute, int attr_type) {
  // The pointer leads into the caller's record and lasts only as long as that does. A type without
  // a case gives null, so the caller has to test before adding.
  switch (attr_type) {
    case FIGHT_CHARINTATTR_TYPE_MAXHP:
      return &attribute.max_hp;
    case FIGHT_CHARINTATTR_TYPE_GONGJI:
      return &attribute.gong_ji;
    case FIGHT_CHARINTATTR_TYPE_FA_GONGJI:
      return &attribute.fa_gong_ji;
    case FIGHT_CHARINTATTR_TYPE_FANGYU:
      return &attribute.fang_yu;
    case FIGHT_CHARINTATTR_TYPE_FA_FANGYU:
      return &attribute.fa_fang_yu;
    case FIGHT_CHARINTATTR_TYPE_MINGZHONG:
      return &attribute.ming_zhong;
    case FIGHT_CHARINTATTR_TYPE_SHANBI:
      return &attribute.shan_bi;
    case FIGHT_CHARINTATTR_TYPE_BAOJI:
      return &attribute.bao_ji;
    case FIGHT_CHARINTATTR_TYPE_JIANREN:
      return &attribute.jian_ren;
    case FIGHT_CHARINTATTR_TYPE_POJIA:
      return &attribute.po_jia;
    default:
      return nullptr;
  }
}

}  // namespace

// The result is compared with a gem's atk_type when the knapsack is filtered for a slot. A
// profession outside the four falls through to kAny.
int EquipmentData::AttackClass() {
  const int prof = RoleData::BaseProf();
  if (prof == ROLE_PROF_1 || prof == ROLE_PROF_2)
    return static_cast<int>(GemAttackClass::kPhysical);
  if (prof == ROLE_PROF_3 || prof == ROLE_PROF_4) return static_cast<int>(GemAttackClass::kMagic);
  return static_cast<int>(GemAttackClass::kAny);
}

// Null means the part has no entry at all, which differs from an entry whose slots are empty. The
// pointer leads into stone_infos_, so it must not be kept across a change to that map.
const std::vector<StoneItem>* EquipmentData::GetStoneInfoListByIndex(int index) const {
  return Find(stone_infos_, index);
}

const StoneRow* EquipmentData::GetBaoShiCfgByItemId(int item_id) const {
  return FindBy(stones_->stone, &StoneRow::item_id, item_id);
}

// Only the first attribute type places a gem in a line. The rows stay in table order, which
// CanReplaceGem depends on when it reads the line from its end.
std::vector<const StoneRow*> EquipmentData::GetBaoShiCfgList(int attr_type) const {
  std::vector<const StoneRow*> rows;
  for (const StoneRow& row : stones_->stone) {
    if (row.attr_type1 == attr_type) rows.push_back(&row);
  }
  return rows;
}

// A step down the line: the row names the lower gem and how many of it one new gem takes.
const StoneLevelUpRow* EquipmentData::GetBaoShiLevelUpCfg(int new_item_id) const {
  return FindBy(stones_->stone_level_up, &StoneLevelUpRow::new_stone_item_id, new_item_id);
}

const StoneLevelUpRow* EquipmentData::GetBaoShiLevelUpCfgByOldId(int old_item_id) const {
  return FindBy(stones_->stone_level_up, &StoneLevelUpRow::old_stone_item_id, old_item_id);
}

std::vector<ItemDataWrapper> EquipmentData::GetBagBaoShiItemInfo() const {
  std::vector<ItemDataWrapper> gems;
  for (const auto& [index, item] : ItemData::Instance().GetBagItemDataList()) {
    // Both tables must know the item. The gem row found here is what lets GetBaoShiInlayAttrType
    // use its own lookup without a null test.
    if (IsBaoShiItem(item.item_id) && ItemData::GetItemConfig(item.item_id)) gems.push_back(item);
  }
  return gems;
}

// A part takes one gem of each attribute type, so the types in its other slots are gathered first
// and knapsack gems of those types are left out.
std::vector<ItemDataWrapper> EquipmentData::GetBaoShiInlayAttrType(int index, int slot) const {
  std::set<int> used_types;
  if (const std::vector<StoneItem>* slots = GetStoneInfoListByIndex(index)) {
    for (int other = 0; other < std::ssize(*slots); ++other) {
      // The slot's own gem doesn't count as used, so a gem of the same type may take its place.
      if (other == slot) continue;
      const StoneRow* gem = GetBaoShiCfgByItemId((*slots)[other].item_id);
      if (gem) used_types.insert(gem->attr_type1);
    }
  }
  const int attack_class = AttackClass();
  std::vector<ItemDataWrapper> fitting;
  for (const ItemDataWrapper& item : GetBagBaoShiItemInfo()) {
    const StoneRow* gem = GetBaoShiCfgByItemId(item.item_id);
    const int gem_class = static_cast<int>(gem->atk_type);
    // A gem of class 0 suits every role; any other class has to equal the role's own.
    const bool fits_role = gem_class == 0 || gem_class == attack_class;
    if (fits_role && !used_types.contains(gem->attr_type1)) fitting.push_back(item);
  }
  return fitting;
}

// Lower gems of the line make up for what the knapsack lacks, level by level.
bool EquipmentData::CanRaiseGem(const StoneRow& gem) const {
  if (gem.level >= kMaxGemLevel) return false;
  // The number of rows in the line bounds the walk. Past the lowest gem no recipe is found, so cur
  // and need stay put and the remaining rounds repeat the same failed test.
  const auto steps = std::ssize(GetBaoShiCfgList(gem.attr_type1));
  int64_t need = kLeastGemsToRaise;
  int cur = gem.item_id;
  for (int64_t step = 0; step < steps; ++step) {
    const int64_t have = BagCount(cur);
    // The second test matters once need is 0, as after a recipe with a need_num of 0: holding none
    // must not pass as enough.
    if (have >= need && have > 0) return true;
    if (const StoneLevelUpRow* recipe = GetBaoShiLevelUpCfg(cur)) {
      // Only the shortfall is carried down. With 2 needed, 1 held and a need_num of 3, the next
      // round looks for 3 * (2 - 1) = 3 of the lower gem.
      need = recipe->need_num * (need - have);
      cur = recipe->old_stone_item_id;
    }
  }
  return false;
}

// The knapsack holds a gem higher up the inlaid gem's line.
bool EquipmentData::CanReplaceGem(const StoneRow& gem) const {
  const std::vector<const StoneRow*> line = GetBaoShiCfgList(gem.attr_type1);
  const auto steps = std::ssize(line);
  int cur = gem.item_id;
  for (int64_t step = 1; step <= steps; ++step) {
    if (const StoneLevelUpRow* recipe = GetBaoShiLevelUpCfgByOldId(cur)) {
      cur = recipe->new_stone_item_id;
    }
    // Reading the line backwards limits how many steps count, given one row per level in rising
    // order. In a line of 5 with a level 3 gem, the rows read are 5, 4, 3, so two steps pass, just
    // as many as there are higher gems. Without this test a gem at the top, where cur no longer
    // moves, would be offered as its own replacement.
    const StoneRow* from_end = line[static_cast<size_t>(steps - step)];
    if (BagCount(cur) > 0 && from_end->level > gem.level) return true;
  }
  return false;
}

GemActions EquipmentData::GetBaoShiIsShowUpReplace(int gem_id, std::optional<int> index,
                                                   std::optional<int> slot) const {
  GemActions actions;
  if (const StoneRow* gem = GetBaoShiCfgByItemId(gem_id)) {
    actions.up = CanRaiseGem(*gem);
    actions.replace = CanReplaceGem(*gem);
  }
  // Inlaying is judged only for an empty slot whose place is given. Callers that pass just a gem
  // id learn about raising and replacing alone.
  if (index && slot && gem_id <= 0) {
    actions.inlay =
        IsLimitBaoShiOpen(*index, *slot) && !GetBaoShiInlayAttrType(*index, *slot).empty();
  }
  return actions;
}

// Each bit of a part's mask stands for one slot. A part without a mask counts as closed.
bool EquipmentData::IsLimitBaoShiOpen(int index, int slot) const {
  const uint32_t* mask = Find(stone_slot_open_list_, index);
  return mask && HasBit(*mask, slot);
}

StoneSlotOpenLimitRow EquipmentData::GetLimitBaoShiOpenCfg(int index, int slot) const {
  const auto* row = FindIf(stones_->stone_slot_open_limit, [&](const StoneSlotOpenLimitRow& row) {
    return row.part_index == index && row.slot_index == slot;
  });
  return row ? *row : StoneSlotOpenLimitRow{};
}

// The slot's position goes along with its gem id, so that an empty slot can be tested for
// inlaying. The first slot with an action settles the answer.
bool EquipmentData::HasGemAction(int index) const {
  const std::vector<StoneItem>* slots = GetStoneInfoListByIndex(index);
  if (!slots) return false;
  for (int slot = 0; slot < std::ssize(*slots); ++slot) {
    if (GetIsGoodsBaoShiEquip((*slots)[slot].item_id, index, slot)) return true;
  }
  return false;
}

// One piece of one stuff is enough here. GetEquipJinglianUpLevel is stricter and asks whether the
// held stuffs reach the next level, so the list's flag can be set while the red dot stays off.
bool EquipmentData::HasRefineStuffHeld(int index) const {
  const auto* stuffs = GetStoneRefineStuffByPart(index);
  if (!stuffs) return false;
  return std::any_of(stuffs->begin(), stuffs->end(),
                     [](const auto& seq_row) { return BagCount(seq_row.second->stuff_id) > 0; });
}

std::vector<GemEntry> EquipmentData::GetRoleEquipBaoShiRemind() const {
  const int min_order = stones_->other.refine_min_order;
  const int max_level = GetStoneRefineMaxLevel();
  std::vector<GemEntry> entries;
  for (const auto& [index, worn] : EquipData::Instance().GetDataList()) {
    if (index >= kForgePartCount) continue;
    GemEntry entry{.item = worn, .baoshi_jl_min_order = min_order};
    if (const std::vector<StoneItem>* slots = GetStoneInfoListByIndex(index)) entry.stone = *slots;
    const ItemConfig* config = ItemData::GetItemConfig(worn.item_id);
    // A piece without a config has no known order and is treated as not taking refining.
    entry.can_baoshi_jl = config && config->order >= min_order;
    if (entry.can_baoshi_jl) {
      const auto state = GetStoneRefineInfoByPart(index);
      entry.up_level_baoshi_jl = state && state->first < max_level && HasRefineStuffHeld(index);
    }
    entry.can_baoshi = HasGemAction(index);
    entries.push_back(std::move(entry));
  }
  // The data list comes in its own order, so the weapon is moved only after all entries are built.
  WeaponFirst(entries);
  return entries;
}

// The last row in table order within the total wins, which requires thresholds in rising order.
// With thresholds 10, 20 and 30, a total of 25 gives 20 as reached and 30 as next; a total of 5
// reaches nothing and has 10 as next.
const TotalStoneRow* EquipmentData::GetBaoShiTotalStoneCfg(int total, bool want_next) const {
  const auto& rows = stones_->total_stone;
  const TotalStoneRow* reached = nullptr;
  const TotalStoneRow* next = At(rows, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].total_stone > total) continue;
    reached = &rows[i];
    next = At(rows, static_cast<int64_t>(i) + 1);
  }
  return want_next ? next : reached;
}

bool EquipmentData::IsBaoShiTotalStoneEnoughLevel(int total) const {
  return GetBaoShiTotalStoneCfg(total, false) != nullptr;
}

// The keys must match the names in kStrengthTipAttrName, since a name without a value is dropped
// from the tip. The map sorts by key, so the order of display comes from that list.
TierValues TierValuesOf(const TotalStrengthRow& row) {
  return {{"maxhp", row.maxhp},
          {"gongji", row.gongji},
          {"pojia", row.pojia},
          {"fangyu", row.fangyu},
          {"fa_fangyu", row.fa_fangyu}};
}

TierValues TierValuesOf(const TotalStarRow& row) {
  return {{"maxhp", row.maxhp},
          {"gongji", row.gongji},
          {"fangyu", row.fangyu},
          {"fa_fangyu", row.fa_fangyu},
          {"pojia", row.pojia}};
}

// These keys pair with kBaoShiTipAttrName. The two per_ values are rates, which the tip turns into
// percentages.
TierValues TierValuesOf(const TotalStoneRow& row) {
  return {{"maxhp", row.maxhp},
          {"gongji", row.gongji},
          {"min_gongji", row.min_gongji},
          {"fangyu", row.fangyu},
          {"fa_fangyu", row.fa_fangyu},
          {"per_pofang", row.per_pofang},
          {"per_jingzhun", row.per_jingzhun}};
}

std::vector<TipAttrLine> EquipmentData::GetEquipTpsShowAttrList(
    const std::map<std::string, int64_t, std::less<>>& values,
    const std::vector<std::string_view>& names) {
  std::vector<TipAttrLine> lines;
  for (const std::string_view name : names) {
    const int64_t* found = Find(values, name);
    const int64_t value = found ? *found : 0;
    // A missing key reads as 0, so absent and zero bonuses are both left out.
    if (value <= 0) continue;
    TipAttrLine line{.attr_name = CommonDataManager::GetAttrName(name, RoleData::BaseProf()),
                     .attr_value = std::to_string(value)};
    if (IsRateShownAsPercent(name)) {
      line.attr_value = NumberText(static_cast<double>(value) / kRatePerPercent) + "%";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The loop runs over worn pieces, so gems in a part with nothing worn don't light the dot.
int EquipmentData::GetEquipBaoShiRemindNum() const {
  for (const auto& [index, worn] : EquipData::Instance().GetDataList()) {
    if (index < kForgePartCount && HasGemAction(index)) return 1;
  }
  return 0;
}

std::vector<int> EquipmentData::GetEquipBaoshiXQItemList() const {
  return DistinctIds(stones_->stone, &StoneRow::item_id);
}

Attribute EquipmentData::GetBaoShiAttriListByItemId(int item_id) const {
  Attribute attribute;
  const StoneRow* gem = GetBaoShiCfgByItemId(item_id);
  if (!gem) return attribute;
  const std::pair<int, int64_t> pairs[] = {{gem->attr_type1, gem->attr_val1},
                                           {gem->attr_type2, gem->attr_val2}};
  for (const auto& [type, value] : pairs) {
    if (type == 0 || value == 0) continue;
    // Adding rather than assigning lets two pairs of the same type sum up. Types without a field
    // in the record are passed over.
    if (int64_t* field = GemAttrField(attribute, type)) *field += value;
  }
  return attribute;
}

// ---- Refining ----

const StoneRefineRow* EquipmentData::GetStoneRefineByLevel(int level) const {
  return FindBy(stones_->stone_refine, &StoneRefineRow::refine_level, level);
}

// The last row is taken as the highest, so the table must be in rising order. An empty table gives
// 0, which leaves no part able to refine further.
int EquipmentData::GetStoneRefineMaxLevel() const {
  const auto& rows = stones_->stone_refine;
  return rows.empty() ? 0 : rows.back().refine_level;
}

const std::map<int, const RefineStuffRow*>* EquipmentData::GetStoneRefineStuffByPart(
    int index) const {
  return Find(refine_stuff_, index);
}

// The level decides whether the part is known; a missing gathered value just reads as 0.
std::optional<std::pair<int, int64_t>> EquipmentData::GetStoneRefineInfoByPart(int index) const {
  const int* level = Find(refine_level_, index);
  if (!level) return std::nullopt;
  const int64_t* value = Find(refine_val_, index);
  return std::pair{*level, value ? *value : 0};
}

bool EquipmentData::GetEquipJinglianUpLevel(int index) const {
  const auto* stuffs = GetStoneRefineStuffByPart(index);
  const auto state = GetStoneRefineInfoByPart(index);
  if (!stuffs || !state || state->first >= GetStoneRefineMaxLevel()) return false;
  const StoneRefineRow* row = GetStoneRefineByLevel(state->first);
  if (!row) return false;
  // The row of the current level holds the cost of leaving it. With a cost of 100 and 40 gathered,
  // 60 is still needed.
  const int64_t needed = SaturatingSub(row->consume_refine_val, state->second);
  int64_t gathered = 0;
  for (const auto& [seq, stuff] : *stuffs) {
    // Widening the count first keeps the product in 64 bits. For the 60 above, two stuffs worth 10
    // and one worth 50 give 20 + 50 = 70, which is enough.
    gathered += int64_t{BagCount(stuff->stuff_id)} * stuff->add_refine;
    if (gathered >= needed) return true;
  }
  return false;
}

// The controller adds the locks of forging and of gem refining in front.
int EquipmentData::GetEquipBSJinglianRemindNum() const {
  const int min_order = stones_->other.refine_min_order;
  for (const auto& [index, worn] : EquipData::Instance().GetDataList()) {
    if (index >= kForgePartCount) continue;
    const ItemConfig* config = ItemData::GetItemConfig(worn.item_id);
    // The order is tested here because GetEquipJinglianUpLevel looks only at the part's state and
    // not at the piece worn there.
    if (config && config->order >= min_order && GetEquipJinglianUpLevel(index)) return 1;
  }
  return 0;
}

// Parts may share a stuff, so repeated ids are dropped.
std::vector<int> EquipmentData::GetEquipBaoshiUpItemList() const {
  return DistinctIds(stones_->refine_stuff, &RefineStuffRow::stuff_id);
}

}  // namespace corvanth
