#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/fields.h"

// The rows of shenge_system_cfg_auto, shared by the client and the practice server.

namespace corvanth {

// A rune of a type and quality at one level.
struct RuneGAttrRow {
  int types = 0;
  int quality = 0;
  int level = 0;
  std::string name;
  int quyu = 0;  // The zone of cells it fits, 1-4.
  int attr_type_0 = 0;
  int64_t add_attributes_0 = 0;
  int attr_type_1 = 0;
  int64_t add_attributes_1 = 0;
  int attr_type_2 = 0;  // Shown only for rune type 13.
  int64_t add_attributes_2 = 0;
  int64_t return_score = 0;  // Marrow a decomposed rune gives.
  int64_t next_level_need_marrow_score = 0;
  FIELDS(types, quality, level, name, quyu, attr_type_0, add_attributes_0, attr_type_1,
         add_attributes_1, attr_type_2, add_attributes_2, return_score,
         next_level_need_marrow_score)
};

struct RuneGItemRow {
  int types = 0;
  int quality = 0;
  int item_id = 0;  // Its icon stands for the rune.
  std::string fu_name;
  FIELDS(types, quality, item_id, fu_name)
};

// A set bonus for holding runes of some types on the page in use.
struct RuneGComboRow {
  int seq = 0;
  std::map<int, int> type_need;  // Runes asked for, by rune type 0-17.
  int attr_type_0 = 0;
  int add_attr_percen_0 = 0;  // Whole percents.
  int attr_type_1 = 0;
  int add_attr_percen_1 = 0;
  int attr_type_2 = 0;
  int add_attr_percen_2 = 0;
  int effect_type_0 = 0;   // 10 raises every attribute.
  int percen_value_0 = 0;  // Hundredths of a percent.
  int effect_type_1 = 0;
  int percen_value_1 = 0;
  static constexpr ColumnName kColumns[] = {{"type_need", "type_%d", 0}};
  FIELDS(seq, type_need, attr_type_0, add_attr_percen_0, attr_type_1, add_attr_percen_1,
         attr_type_2, add_attr_percen_2, effect_type_0, percen_value_0, effect_type_1,
         percen_value_1)

  int Need(int type) const {
    const auto found = type_need.find(type);
    return found == type_need.end() ? 0 : found->second;
  }
};

// When a cell opens within a page; the last row's level is what one page spans.
struct RuneGGrooveRow {
  int rune_groove = 0;
  int rune_open = 0;
  int open_groove = 0;  // The cell that opens after this row's level.
  FIELDS(rune_groove, rune_open, open_groove)
};

struct RuneGShowRow {
  int item_id = 0;
  FIELDS(item_id)
};

struct RuneGOtherRow {
  int free_choujiang_times = 0;
  int64_t one_chou_need_gold = 0;
  int64_t ten_chou_need_gold = 0;
  int ten_chou_stuff_id = 0;
  FIELDS(free_choujiang_times, one_chou_need_gold, ten_chou_need_gold, ten_chou_stuff_id)
};

struct RuneGSheets {
  std::vector<RuneGAttrRow> attributescfg;
  std::vector<RuneGItemRow> item_id_to_rune;
  std::vector<RuneGComboRow> combination;
  std::vector<RuneGGrooveRow> runegroove;
  std::vector<RuneGShowRow> show;
  std::vector<RuneGOtherRow> other;
  FIELDS(attributescfg, item_id_to_rune, combination, runegroove, show, other)
};

}  // namespace corvanth
