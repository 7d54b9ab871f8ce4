#include "features/inventory/souls/soul_data.h"

#include <algorithm>

#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kCoreRemindLevel = 340;
constexpr int kListedAttrTypes[] = {1, 3, 5, 7, 10, 11, 2, 4, 6, 8, 9, 12, 13, 14, 15, 16};

auto RankOf(const SoulRow& row) {
  return std::tuple(row.hun_type != 1, row.color, row.hun_id, row.level, row.attr_count_type);
}

}  // namespace

// Read plainly, every item but the soul stone would count as god-soul stones. This count also
// feeds the held-item counts that every window shows, where each other item would then show the
// god-soul stones as its own; so only the god-soul stone's item gets that count, others get none.
std::optional<int64_t> SoulData::GetJuHunStoneNum(int item_id) const {
  if (item_id == table_->other.stuff1_id) return score->hun_stone_num;
  if (item_id == table_->other.stuff2_id) return score->godsoul_stone_num;
  return std::nullopt;
}

WornSoul SoulData::Worn(int slot) const {
  const WornSoul* worn = At(slots->slot_grid_list, slot);
  return worn ? *worn : WornSoul{};
}

const SoulRow* SoulData::WornRow(int slot) const {
  const WornSoul worn = Worn(slot);
  return worn.level > 0 ? table_->SetJuHunItemId(worn.item_id, worn.level) : nullptr;
}

bool SoulData::IsSlotOpen(int slot) const {
  const std::optional<int> level = table_->OpeningLevel(slot);
  return level && *level <= RoleData::Level();
}

std::optional<int> SoulData::GetJunHunGridIndex() const {
  for (int slot = 0; slot < kSoulSlotCount; ++slot) {
    if (Worn(slot).item_id <= 0) return slot;
  }
  return std::nullopt;
}

// Besides the score and the top level, a soul whose next level has no row cannot be raised: its
// dot would lead to a raise that the tips cannot offer.
bool SoulData::CanRaise(int slot) const {
  const SoulRow* soul = WornRow(slot);
  if (!soul || soul->level >= kTopLevel || !table_->SetJuHunItemId(soul->hun_id, soul->level + 1)) {
    return false;
  }
  const SoulGradeRow* grade = table_->GradeOf(*soul);
  return grade && grade->upgrade_need_hun_score <= score->hun_score;
}

std::vector<SoulAttr> SoulData::TotalAttrs() const {
  std::map<int, int64_t> sums;
  for (int slot = 0; slot < kSoulSlotCount; ++slot) {
    const SoulRow* soul = WornRow(slot);
    if (!soul) continue;
    for (const SoulAttr& attr : soul->Attrs()) sums[attr.type] += attr.value;
  }
  std::vector<SoulAttr> totals;
  for (const int type : kListedAttrTypes) {
    if (sums.contains(type) && FindBy(table_->ability_table, &SoulAbilityRow::seq, type)) {
      totals.push_back({type, sums[type]});
    }
  }
  return totals;
}

void SoulData::SetJuHunZhuangBeiInfo(const SCJuhunBackpackInfo& info) {
  if (info.is_full_backpack == 1) bag_.clear();
  for (const BagSoul& soul : info.juhun_grid_list) {
    if (soul.id == 0) {
      bag_.erase(soul.index);
    } else {
      bag_[soul.index] = soul;
    }
  }
  sorted_bag_.reset();
}

const std::vector<BagSoul>& SoulData::GetJuHunZhuangBeiInfo() const {
  if (sorted_bag_) return *sorted_bag_;
  std::vector<BagSoul>& souls = sorted_bag_.emplace();
  for (const auto& [index, soul] : bag_) {
    if (RowOf(soul)) souls.push_back(soul);
  }
  std::ranges::stable_sort(souls, std::greater(),
                           [this](const BagSoul& soul) { return RankOf(*RowOf(soul)); });
  return souls;
}

bool SoulData::IsStillInBag(const BagSoul& soul) const {
  const BagSoul* held = Find(bag_, soul.index);
  return held && *held == soul;
}

int SoulData::GetJuHunBagNum(int id) const {
  return static_cast<int>(std::ranges::count(GetJuHunZhuangBeiInfo(), id, &BagSoul::id) +
                          std::ranges::count(slots->slot_grid_list, id, &WornSoul::item_id));
}

std::vector<BagSoul> SoulData::GetJunHunFenJieGrid(int color) const {
  std::vector<BagSoul> souls = GetJuHunZhuangBeiInfo();
  std::erase_if(souls, [&](const BagSoul& soul) {
    const SoulRow& row = *RowOf(soul);
    return row.IsSynthesised() || (row.color > color && !row.IsSpecial());
  });
  return souls;
}

// An estimate: a soul is counted out once for each reason against it.
bool SoulData::GetJuHunIsCanXiangQian() const {
  const std::vector<BagSoul>& souls = GetJuHunZhuangBeiInfo();
  if (souls.empty() || !IsSlotOpen(kCoreSoulSlot)) return false;
  int64_t objections = 0;
  for (const BagSoul& soul : souls) {
    const SoulRow& row = *RowOf(soul);
    if (row.IsSpecial()) ++objections;
    if (row.is_core_hun != 0) {
      ++objections;
      continue;
    }
    for (int slot = 0; slot < kSoulSlotCount; ++slot) {
      const SoulRow* worn = WornRow(slot);
      if (worn && IsSlotOpen(slot) && worn->SharesAttrWith(row)) ++objections;
    }
  }
  return objections < std::ssize(souls);
}

bool SoulData::GetJuHunHeXinXiangQian() const {
  return RoleData::Level() >= kCoreRemindLevel &&
         std::ranges::any_of(GetJuHunZhuangBeiInfo(),
                             [this](const BagSoul& soul) { return RowOf(soul)->is_core_hun != 0; });
}

bool SoulData::GetJuHunRemind() const {
  bool has_empty_slot = false;
  for (int slot = 0; slot < kSoulSlotCount; ++slot) {
    if (CanRaise(slot)) return true;
    has_empty_slot = has_empty_slot || Worn(slot).level <= 0;
  }
  return has_empty_slot && (GetJuHunIsCanXiangQian() || GetJuHunHeXinXiangQian());
}

// Only the souls that the synthesis list shows under one of its groups can remind.
bool SoulData::GetNingJuRemind() const {
  return std::ranges::any_of(table_->compose_table, [this](const SoulOfferRow& offer) {
    return FindBy(table_->compose_sub_type_name, &SoulGroupRow::sub_type, offer.sub_type) &&
           GetNingJuChildRemind(offer.hun_id);
  });
}

// Only promotions, which take no soul stones by their first stuff, are worth a dot. Their stones
// are the soul stones when the second stuff names that item, and the god-soul stones otherwise.
bool SoulData::GetNingJuChildRemind(int id) const {
  const SoulRecipeRow* recipe = table_->SetHeChengCailiao(id);
  if (!recipe || recipe->stuff1_id || !recipe->stuff_hun_id1 ||
      GetJuHunBagNum(*recipe->stuff_hun_id1) <= 0) {
    return false;
  }
  const bool takes_soul_stones = recipe->stuff2_id == table_->other.stuff1_id;
  return recipe->godsoul_stone_num <=
         (takes_soul_stones ? score->hun_stone_num : score->godsoul_stone_num);
}

}  // namespace corvanth
