#pragma once

#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Beast equipment: the pieces a role keeps in its beast pack, and their synthesis.

namespace corvanth {

enum class SHENSHOU_REQ_TYPE {
  SHENSHOU_REQ_TYPE_ALL_INFO = 0,
  // param_1 the target's item id; param_2 to param_4 the pack indexes of three pieces.
  SHENSHOU_REQ_TYPE_COMPOSE = 1,
};

// A piece in the beast pack. Its index names it in requests.
struct ShenShouEquipItem {
  int index = 0;
  int item_id = 0;
  int star_level = 0;
  int strength_level = 0;
  FIELDS(index, item_id, star_level, strength_level)

  bool operator==(const ShenShouEquipItem&) const = default;
};

struct SCShenshouBackpackInfo {
  static constexpr MessageType kType = MessageBlock::kShenShou + 1;
  std::vector<ShenShouEquipItem> grid_list;
  FIELDS(grid_list)
};

struct CSShenshouOperaReq {
  static constexpr MessageType kType = MessageBlock::kShenShou + 51;
  SHENSHOU_REQ_TYPE req_type = {};
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  int param_4 = 0;
  FIELDS(req_type, param_1, param_2, param_3, param_4)
};

// ---- shenshou_cfg_auto ----

// A kind of beast equipment.
struct ShenShouEquipRow {
  int item_id = 0;
  std::string name;
  int quality = 0;     // A colour grade.
  int slot_index = 0;  // The beast's slot it goes into, from 1.
  int icon_id = 0;
  int gongji = 0;
  int fangyu = 0;
  int maxhp = 0;
  FIELDS(item_id, name, quality, slot_index, icon_id, gongji, fangyu, maxhp)
};

// What the beast-equipment synthesis offers from a role level: up to five targets.
struct ShenShouExchangeRow {
  int level = 0;
  int type = 0;
  int compose_equip_best_attr_num = 0;
  int cao1 = 0;
  int cao2 = 0;
  int cao3 = 0;
  int cao4 = 0;
  int cao5 = 0;
  FIELDS(level, type, compose_equip_best_attr_num, cao1, cao2, cao3, cao4, cao5)

  std::vector<int> Targets() const { return {cao1, cao2, cao3, cao4, cao5}; }
};

// A beast recipe: three pieces of one quality and star count, and perhaps an extra item.
struct ShenShouComposeRow {
  int v_item_id = 0;
  int give_start_num = 0;
  int need_qualit = 0;
  int need_start_num = 0;
  int item_id = 0;  // 0 for none.
  int item_num = 0;
  FIELDS(v_item_id, give_start_num, need_qualit, need_start_num, item_id, item_num)
};

struct ShenShouSheets {
  std::vector<ShenShouEquipRow> equip_cfg;
  std::vector<ShenShouExchangeRow> equip_exchange;
  std::vector<ShenShouComposeRow> compose_cfg;
  FIELDS(equip_cfg, equip_exchange, compose_cfg)
};

}  // namespace corvanth
