#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/fields.h"

// The synthesis rows of equipforge_auto, which the client and the server read alike.

namespace corvanth {

// A target row of a synthesis list: up to eleven target pieces, one per part. An id of 0 is none.
struct HechengTargets {
  int cao1 = 0;
  int cao2 = 0;
  int cao3 = 0;
  int cao4 = 0;
  int cao5 = 0;
  int cao6 = 0;
  int cao7 = 0;
  int cao8 = 0;
  int cao9 = 0;
  int cao10 = 0;
  int cao11 = 0;

  std::array<int, 11> Targets() const {
    return {cao1, cao2, cao3, cao4, cao5, cao6, cao7, cao8, cao9, cao10, cao11};
  }
};

// What the common synthesis offers to a profession: pieces of one order and star count.
struct EquipExchangeRow : HechengTargets {
  int limit_prof = 0;
  int type = 0;  // The family of the targets; it names the group.
  int compose_equip_best_attr_num = 0;
  int order = 0;
  FIELDS(limit_prof, type, compose_equip_best_attr_num, order, cao1, cao2, cao3, cao4, cao5, cao6,
         cao7, cao8, cao9, cao10, cao11)
};

// From this role level, the common synthesis shows the orders from min_order to max_order.
struct EquipExchangeOrderShowRow {
  int level = 0;
  int min_order = 0;
  int max_order = 0;
  FIELDS(level, min_order, max_order)
};

// What the treasure and special synthesis offer: kind 1 and kind 2.
struct SpecialComposeShowRow : HechengTargets {
  int kind = 0;
  int type = 0;
  int compose_equip_best_attr_num = 0;
  int order = 0;
  FIELDS(kind, type, compose_equip_best_attr_num, order, cao1, cao2, cao3, cao4, cao5, cao6, cao7,
         cao8, cao9, cao10, cao11)
};

// A common recipe: materials of one order, colour and star count, and perhaps an extra item.
struct EquipComposeRecipeRow {
  int limit_prof = 0;
  int compose_equip_id = 0;
  int compose_equip_best_attr_num = 0;
  int order = 0;
  int color = 0;
  int best_attr_count = 0;
  int stuff1_id = 0;  // 0 for none.
  int stuff1_num = 0;
  FIELDS(limit_prof, compose_equip_id, compose_equip_best_attr_num, order, color, best_attr_count,
         stuff1_id, stuff1_num)
};

// One material of a special recipe.
struct SpecialRequirement {
  int order = 0;
  int color = 0;
  int star_num = 0;
};

// A special recipe: up to three materials, each of its own kind, and up to two extra items.
struct JzSzComposeRow {
  int equip_id = 0;
  int new_star_num = 0;
  int tis_id = 0;  // Which family of requirement texts the tab shows.
  int consume_equip_count = 0;
  int equip1_order = 0;
  int equip1_color = 0;
  int equip1_star_num = 0;
  int equip2_order = 0;
  int equip2_color = 0;
  int equip2_star_num = 0;
  int equip3_order = 0;
  int equip3_color = 0;
  int equip3_star_num = 0;
  int stuff1_id = 0;
  int stuff1_num = 0;
  int stuff2_id = 0;
  int stuff2_num = 0;
  FIELDS(equip_id, new_star_num, tis_id, consume_equip_count, equip1_order, equip1_color,
         equip1_star_num, equip2_order, equip2_color, equip2_star_num, equip3_order, equip3_color,
         equip3_star_num, stuff1_id, stuff1_num, stuff2_id, stuff2_num)

  static constexpr int kRequirements = 3;

  // Requirement 1 to 3; nothing for another number.
  std::optional<SpecialRequirement> Requirement(int number) const {
    switch (number) {
      case 1:
        return SpecialRequirement{equip1_order, equip1_color, equip1_star_num};
      case 2:
        return SpecialRequirement{equip2_order, equip2_color, equip2_star_num};
      case 3:
        return SpecialRequirement{equip3_order, equip3_color, equip3_star_num};
      default:
        return std::nullopt;
    }
  }
};

struct SynthesisSheets {
  std::vector<EquipExchangeRow> equip_exchange;
  std::vector<EquipExchangeOrderShowRow> equip_exchange_order_show;
  std::vector<SpecialComposeShowRow> special_equip_compose_show;
  std::vector<EquipComposeRecipeRow> equip_compose;
  std::vector<JzSzComposeRow> jz_sz_compose;
  FIELDS(equip_exchange, equip_exchange_order_show, special_equip_compose_show, equip_compose,
         jz_sz_compose)
};

}  // namespace corvanth
