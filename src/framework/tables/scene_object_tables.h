#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/tables/table.h"

namespace corvanth {

struct NpcRow {
  int id = 0;
  std::string show_name;
  std::optional<int> resid;  // Absent when the cell holds no number.
  float scale = 100;         // Percent.
  int headid = 0;            // The portrait in dialogues.
  int sex = 1;
  std::string fun;   // The window that talking opens; empty for the dialogue.
  std::string talk;  // What it says when it has no task to speak of.
  FIELDS(id, show_name, resid, scale, headid, sex, fun, talk)
};

struct NpcTable {
  static constexpr TableName kTable{"npc_auto"};
  std::map<int, NpcRow> npc_list;
  FIELDS(npc_list)
};

struct GatherRow {
  int id = 0;
  std::string name;
  std::string show_name;
  // A picture, or an animation when `effect` is 1; absent when the cell holds no number.
  std::optional<int> resid;
  float scale = 1;
  int effect = 0;
  std::string size;  // "width|height" of an animation.
  int shine = 0;
  int visual = 1;  // 0 is invisible, but still answers taps.
  std::string toptip;
  FIELDS(id, name, show_name, resid, scale, effect, size, shine, visual, toptip)
};

struct GatherTable {
  static constexpr TableName kTable{"gather_auto"};
  std::map<int, GatherRow> gather_list;
  FIELDS(gather_list)
};

struct DecorationRow {
  // The resource: an animation, or above 10000 a particle system; absent when the cell holds no
  // number.
  std::optional<int> id;
  std::string name;
  float scale = 1;
  int effect_id = 0;  // An effect's animation to draw instead.
  FIELDS(id, name, scale, effect_id)
};

struct DecorationTable {
  static constexpr TableName kTable{"decoration", TableFolder::kOlder};
  std::map<int, DecorationRow> rows;
  FIELDS(rows)
};

}  // namespace corvanth
