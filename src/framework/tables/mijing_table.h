#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "framework/tables/table.h"

namespace corvanth {

// What a tap on a module of the map does.
enum class MiJingCaoZuo : int {
  kOpenWindow = 0,   // open_panel_name is a router string.
  kFlyToScene = 1,   // To (posi_x, posi_y) of scene_id.
  kCrossServer = 2,  // open_panel_name is the activity type that the cross server runs.
};

// The status line under a module's name.
enum class MiJingTipsMode : int {
  kOpenTime = 0,
  kNothing = 1,
  kFubenEntries = 2,
  kActivityEntries = 3,
};

// One module of the secret realm, keyed by its module type from 0.
struct MiJingModuleRow {
  int module_type = 0;
  std::string module_name;
  int open_level = 0;   // The role level at which the module opens on the map.
  int limit_level = 0;  // The role level at which it may be swept.
  int info_type = 0;    // The value of its region in the click mask.
  MiJingCaoZuo caozuo_type = MiJingCaoZuo::kOpenWindow;
  Json open_panel_name;  // Designers write a text, a number, or 0 for none: read OpenPanelName().
  int scene_id = 0;
  int posi_x = 0;  // Logic tiles.
  int posi_y = 0;
  MiJingTipsMode tips_mode = MiJingTipsMode::kNothing;
  Json open_time;    // Markup, or 0 for none: read OpenTime().
  int is_sweep = 0;  // 1 lists it in the sweep list.
  int sweep_need_goldbind = 0;
  int sweep_buy_count = 0;  // Sweeps a day.
  int sweep_need_gold = 0;
  int sweep_free_count = 0;
  int free_need_gold = 0;
  int sweep_param1 = 0;  // The server's.
  FIELDS(module_type, module_name, open_level, limit_level, info_type, caozuo_type, open_panel_name,
         scene_id, posi_x, posi_y, tips_mode, open_time, is_sweep, sweep_need_goldbind,
         sweep_buy_count, sweep_need_gold, sweep_free_count, free_need_gold, sweep_param1)

  // A route text (a tap of kind 0) or an activity type (kind 2); empty for none.
  std::string OpenPanelName() const { return CellText(open_panel_name); }
  std::string OpenTime() const { return CellText(open_time); }
  // The text of a column written as a text or a whole number, of which 0 stands for none.
  static std::string CellText(const Json& cell) {
    if (cell.IsString()) return cell.AsString();
    if (!cell.IsInteger() || cell.AsInteger() == 0) return {};
    return std::to_string(cell.AsInteger());
  }

  bool CountsEntries() const {
    return tips_mode == MiJingTipsMode::kFubenEntries ||
           tips_mode == MiJingTipsMode::kActivityEntries;
  }
};

// The click mask that says which module of the map picture a point belongs to. Cells are logic
// tiles of the picture; the rows are written as the picture is seen, the top one first.
struct MiJingMapInfoRow {
  int map_height = 0;                 // Rows.
  int map_width = 0;                  // Cells a row.
  std::vector<std::string> map_mask;  // One digit a cell: an info_type, or 0 for no module.
  FIELDS(map_height, map_width, map_mask)
};

// The table's two sheets; the client reads its modules with checks of its own.
template <typename Module>
struct MiJingSheets {
  std::vector<Module> sweep_cfg;
  std::vector<MiJingMapInfoRow> map_info_cfg;
  FIELDS(sweep_cfg, map_info_cfg)
};

// The modules as the server reads them, without the client's checks of where a tap leads.
struct MiJingModulesTable : MiJingSheets<MiJingModuleRow> {
  static constexpr TableName kTable{.name = "mijingcfg_auto", .partial = true};
};

}  // namespace corvanth
