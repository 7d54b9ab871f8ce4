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
#include "framework/tables/mijing_table.h"
#include "protocol/mijing.h"

namespace corvanth {

// One module of the secret realm, checked as it loads against the windows the game routes.
struct MiJingSweepRow : MiJingModuleRow {
  // A module type the map cannot hold, a tap or a status line of no known kind, a window that the
  // game does not know or a cross-server hop without its activity type leave the row out.
  Result<> AfterRead() const;
};

struct MiJingTable : MiJingSheets<MiJingSweepRow> {
  static constexpr TableName kTable{.name = "mijingcfg_auto", .partial = true};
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
  static constexpr const char* kSecondCopyLog = "[MiJingData] Attempt to create singleton twice!";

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
