// How EquipData scores and compares equipment.

#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// Equipment of this market category never has legendary attributes.
constexpr int kPlainSearchType = 31;
// Rings whose ids are this close are grades of one ring.
constexpr int kRingFamilySpan = 9;

// Forging rows also carry a minimum attack, but the attribute set has no such key, so that bonus
// is never written, as for any key the piece itself lacks.
constexpr int64_t Attribute::*kForgedAttributes[] = {&Attribute::gong_ji, &Attribute::fang_yu,
                                                     &Attribute::max_hp, &Attribute::ming_zhong,
                                                     &Attribute::shan_bi};

// Null stands both for an unknown id and for an item that is not equipment, so a caller covers the
// two cases with one test.
const ItemConfig* FindEquipment(int item_id) {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  return config && config->IsEquipment() ? config : nullptr;
}

// An unknown id matches no sub type, so a stale record among the worn pieces is passed over.
bool HasSubType(const ItemDataWrapper& item, int sub_type) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  return config && config->sub_type == sub_type;
}

}  // namespace

// The score is the configured regular score plus one bonus for each legendary attribute on the
// piece. With a regular score of 1000 and attributes worth 30 and 50 at this colour and order, it
// is 1080. Forging levels and the lucky mark do not enter into it.
int64_t EquipData::GetEquipCapability(const ItemDataWrapper& item) {
  const ItemConfig* config = FindEquipment(item.item_id);
  if (!config) return 0;
  int64_t score = config->regular_score;
  const EquipRandAttrScoreRow* row = GetEquipRandAttrScoreCfg(config->color, config->order);
  for (const int type : item.param.xianpin_type_list) {
    // Without a row for this colour and order, or an entry for this type, the attribute adds
    // nothing and the regular score still stands. A type listed twice is added twice.
    if (const int64_t* bonus = row ? At(row->by_attr_type, type) : nullptr) score += *bonus;
  }
  return score;
}

// This scores the configured attributes alone, so two copies of one item tie whatever their
// legendary attributes are. It is not on the same scale as GetEquipCapability: compare results of
// the same method only.
int64_t EquipData::GetJinjieItemScore(const ItemDataWrapper& item) {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  return config ? CommonDataManager::GetCapability(config->Attributes()) : 0;
}

const EquipRandAttrScoreRow* EquipData::GetEquipRandAttrScoreCfg(int color, int order) {
  return FindIf(Instance().scores_->equip_rand_attr_score, [&](const EquipRandAttrScoreRow& row) {
    return row.color == color && row.order == order;
  });
}

// Each legendary type on the piece is looked up in two sheets, and every matching row adds a line.
// The general sheet matches by big type and colour, the special one by exact sub type, colour and
// order. Equipment whose sub type has no big type gets an empty result, special lines included.
LegendAttrs EquipData::GetLegendAttri(const ItemDataWrapper& item) {
  const ItemConfig* config = FindEquipment(item.item_id);
  const std::optional<int> big_type = config ? GetEquipBigType(config->sub_type) : std::nullopt;
  if (!big_type) return {};
  const EquipRuleTable& rules = *Instance().rules_;
  LegendAttrs attrs;
  for (const int type : item.param.xianpin_type_list) {
    for (const EquipRandAttrRow& row : rules.equip_rand_attr) {
      if (row.attr_type != type || row.color != config->color || row.big_type != *big_type)
        continue;
      const Color color = row.is_star_attr ? COLOR3B::PURPLE : COLOR3B::WHITE;
      attrs.list.push_back({type, row.desc, color, row.attr_weight});
      // Only rows of the general sheet can raise the star count; the pink lines below never do.
      if (row.is_star_attr) ++attrs.star_count;
    }
    for (const EquipRuleTable::SpecialAttr& row : rules.gold_equip_special_attr) {
      const bool fits = row.sub_type == config->sub_type && row.color == config->color &&
                        row.order == config->order;
      if (fits && row.xianpin_type == type)
        attrs.list.push_back({type, row.desc, COLOR3B::PINK, row.attr_weight});
    }
  }
  // A stable sort keeps lines of equal weight in the order in which the piece lists its
  // attributes, so a tip does not reshuffle them.
  std::stable_sort(attrs.list.begin(), attrs.list.end(), [](const auto& first, const auto& second) {
    return first.attr_weight > second.attr_weight;
  });
  return attrs;
}

// Only equipment gets parameters; for other ids the result carries the id alone. A spirit gets
// strengthen level 1 and the attack types, and without_lucky_mark has no effect on it. The plain
// market category keeps has_param set but an empty attribute list.
ItemDataWrapper EquipData::GetItemMaxAttr(int item_id, bool without_lucky_mark) {
  const std::vector<int> attack_types = {1, 2, 3, 4, 5, 6};
  const std::vector<int> defence_types = {7, 8, 9, 10, 11, 12};
  ItemDataWrapper item{.item_id = item_id};
  const ItemConfig* config = FindEquipment(item_id);
  if (!config) return item;
  item.has_param = 1;
  if (IsJLType(config->sub_type)) {
    item.param.strengthen_level = 1;
    item.param.xianpin_type_list = attack_types;
  } else if (config->search_type != kPlainSearchType) {
    const bool attacks = IsWQType(config->sub_type) || IsSPType(config->sub_type);
    item.param.xianpin_type_list = attacks ? attack_types : defence_types;
    item.param.has_lucky = without_lucky_mark ? 0 : 1;
  }
  return item;
}

// Take a piece with 200 gong_ji of its own, and bonuses of 20 for strength, 10 for quality and 5
// for shenzhu. kOwn gives 200, kStrength 20, kForged 35 and kOwnAndForged 235. The bonuses follow
// the parameters of the item passed in, which need not be worn.
Attribute EquipData::GetEquipDataAttrList(const ItemDataWrapper& item, EquipAttrMode mode) const {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (!config) return {};
  const Attribute own = config->Attributes();
  // Leaving here keeps the forge_bonus seam out of it when only the piece's own attributes are
  // wanted.
  if (mode == EquipAttrMode::kOwn) return own;
  Attribute total = mode == EquipAttrMode::kOwnAndForged ? own : Attribute{};
  const EquipForgeBonus bonus = forge_bonus(config->sub_type, item.param);
  for (const auto member : kForgedAttributes) {
    // Forging raises only what the piece has of its own.
    if (own.*member == 0) continue;
    total.*member += bonus.strength.*member;
    if (mode != EquipAttrMode::kStrength)
      total.*member += bonus.quality.*member + bonus.shenzhu.*member;
  }
  return total;
}

bool EquipData::GetIsBetterEquip(const ItemDataWrapper& item) const {
  const ItemConfig* config = FindEquipment(item.item_id);
  if (!config) return false;
  // Growth-line pieces are not kept in the worn grid, so they are fetched through worn_in_line and
  // compared by attributes. One must outscore a worn piece of the same sub type; with none worn
  // the answer is false.
  if (const auto line = ItemData::GetIsJinjieEquip(config->sub_type)) {
    const std::vector<ItemDataWrapper> pieces = worn_in_line(*line);
    return FindIf(pieces, [&](const ItemDataWrapper& worn) {
      return HasSubType(worn, config->sub_type) &&
             GetJinjieItemScore(item) > GetJinjieItemScore(worn);
    });
  }
  const ItemDataWrapper* worn = GetGridData(GetEquipIndexByType(config->sub_type));
  // An empty part counts as beaten, unlike in the growth lines above. Equal scores are not better.
  return !worn || worn->item_id <= 0 || GetEquipCapability(item) > GetEquipCapability(*worn);
}

bool EquipData::GetIsBetterQingYuanEquip(const ItemDataWrapper& item) const {
  const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
  if (!config) return false;
  const std::vector<ItemDataWrapper> rings = worn_rings();
  return FindIf(rings, [&](const ItemDataWrapper& ring) {
    // An id of 0 or less marks an empty slot. With a span of 9, ring 1001 is compared with 1010
    // but not with 1011. Outscoring one worn ring of the family is enough.
    return ring.item_id > 0 && std::abs(ring.item_id - config->id) <= kRingFamilySpan &&
           ItemData::GetItemScore(item) > ItemData::GetItemScore(ring);
  });
}

const ItemDataWrapper* EquipData::IsHaveBetterEquipToUse(const ItemDataWrapper& worn) {
  const ItemConfig* worn_config = FindEquipment(worn.item_id);
  if (!worn_config) return nullptr;
  // Starting from the worn piece means a candidate must strictly beat it. If the worn one scores
  // 500 and the bag holds 520, 560 and 560, the first 560 is returned; if nothing beats 500, best
  // still points at worn and the result is null.
  const ItemDataWrapper* best = &worn;
  for (const auto& [index, item] : ItemData::Instance().GetBagDataList()) {
    const ItemConfig* config = FindEquipment(item.item_id);
    if (!config || config->sub_type != worn_config->sub_type) continue;
    // The profession is checked here, while GetIsBetterEquip leaves it to its caller.
    if (!config->SuitsProf(RoleData::BaseProf())) continue;
    if (GetJinjieItemScore(item) > GetJinjieItemScore(*best)) best = &item;
  }
  return best == &worn ? nullptr : best;
}

// No part is passed in, so the transfer level is read from the helmet's row of this order and
// stands for the other parts too.
bool EquipData::CheckCanUseEquip(int limit_level, int order) {
  return RoleData::Level() >= limit_level &&
         RoleData::GetRoleBaseProf().transfer_level >=
             GetEquipProfLimit(GameEnum::EQUIP_INDEX_TOUKUI, order);
}

int EquipData::GetEquipProfLimit(int equip_part, int order) {
  for (const EquipRuleTable::PutOnLimit& row : Instance().rules_->equip_puton_limit) {
    if (row.equip_part == equip_part && row.equip_order == order)
      return row.role_need_min_prof_level;
  }
  // An order without a row for this part has no transfer requirement.
  return 0;
}

}  // namespace corvanth
