#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/attr_columns.h"

// The fashion table, as the fashion window shows it and the practice server raises the pieces.

namespace corvanth {

// A piece of fashion: one look of a kind, named within the kind by its index (0 to 63).
struct FashionPieceRow : AttrColumns {
  int part_type = 0;
  int index = 0;
  int item_id = 0;          // Shown in cells.
  int active_stuff_id = 0;  // Activates the piece, and keys its level rows.
  int resouce = 0;          // What the scene draws; the image id of an upgrade line's look.
  int view_resouce = 0;     // What the preview plays.
  int zhuanzhi_level = 0;   // The profession-change tier needed to activate; 0 for none.
  std::string name;
  std::string image_name;
  FIELDS(part_type, index, item_id, active_stuff_id, resouce, view_resouce, zhuanzhi_level, name,
         image_name, maxhp, gongji, fangyu, mingzhong, shanbi)
};

// What reaching a level of a piece costs and gives.
struct FashionLevelRow : AttrColumns {
  int part_type = 0;
  int index = 0;
  int level = 0;
  int stuff_id = 0;  // The piece's active_stuff_id.
  int stuff_num = 0;
  FIELDS(part_type, index, level, stuff_id, stuff_num, maxhp, gongji, fangyu, mingzhong, shanbi)
};

struct FashionTable {
  static constexpr TableName kTable{"shizhuangcfg_auto"};
  std::vector<FashionPieceRow> cfg;
  std::vector<FashionLevelRow> uplevel;
  FIELDS(cfg, uplevel)
};

}  // namespace corvanth
