#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/geometry.h"
#include "base/json.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "protocol/mijing.h"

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
struct MiJingSweepRow {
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
  static std::string CellText(const Json& cell);

  // A module type the map cannot hold, a tap or a status line of no known kind, a window that the
  // game does not know or a cross-server hop without its activity type leave the row out.
  Result<> AfterRead() const;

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

struct MiJingTable {
  static constexpr TableName kTable{"mijingcfg_auto"};
  std::vector<MiJingSweepRow> sweep_cfg;
  std::vector<MiJingMapInfoRow> map_info_cfg;
  FIELDS(sweep_cfg, map_info_cfg)
};

// A module as the sweep list shows it: its row, with today's sweeps from the server.
struct MiJingSweepListRow {
  MiJingSweepRow cfg;
  int day_sweep_count = 0;
  int forever_free_sweep_mark = 0;
};

// A grid of mask values, indexed [y][x] with y counted from the bottom of the picture.
using MiJingMask = std::vector<std::vector<int>>;

// The secret realm: the server's sweep state of each module, the modules' table and the map's
// click mask.
class MiJingData : public Singleton<MiJingData> {
 public:
  static constexpr int kMaxModules = 20;

  Mirror<SCMijingSweepInfo> info;  // MiJingCtrl registers it.

  const std::vector<MijingSweepInfo>& GetMijingSweepInfo() const { return info->sweep_info_list; }
  // The entry at position k, which describes module type k.
  const MijingSweepInfo* GetMijingSweepInfoByIndex(int k) const;
  const MijingSweepInfo* GetMijingSweepInfoByType(int module_type) const;

  const std::vector<MiJingSweepRow>& SetMijingSweepCfg() const { return table_->sweep_cfg; }
  const MiJingSweepRow* SetMijingSweepCfgByType(int module_type) const;
  // The modules that may be swept, by ascending module type, with today's sweeps.
  std::vector<MiJingSweepListRow> GetMijingSweepInfoList() const;

  // 1 while a module that the role has reached still has counted entries left today.
  int GetMiJingMapRemind(int role_level) const;
  // Whether the module shows entries left today, and so its red dot.
  bool HasEntriesLeft(const MiJingSweepRow& row, int role_level) const;

  // The mask value of a tile of the picture; 0 outside the mask, or where no module lies.
  int GetPointInfoByLogicPos(TilePos tile) const;
  const MiJingMask& GetMapMask() const;
  // Builds a mask from `height` lines of `width` digits read one after the other. Zeros close up
  // within a line, and a line with 11 zeros or more is dropped, its successor taking its place.
  static MiJingMask MapInfoTransformation(std::string_view digits, int height, int width);

 private:
  void LoadMapMask() const;

  Table<MiJingTable> table_;
  mutable std::optional<MiJingMask> map_mask_;  // Read from the table on first use.
};

}  // namespace corvanth
