#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "features/events/bizuo/activity_hall_rows.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/honorhall_table.h"
#include "protocol/common_struct.h"
#include "protocol/honour_hall.h"

namespace corvanth {

// The copy loaded at start-up: its layers carry no rewards and only its constants are read.
struct HonorhallStartTable {
  static constexpr TableName kTable{"kuafu_rongyudiantang_auto", TableFolder::kOlder};
  std::vector<HonorhallOtherRow> other;
  std::vector<HonorhallLayerRow> show_cfg;
  FIELDS(other, show_cfg)
};

// The player's climb. Before the first report the player stands on the second layer.
struct HonorhallRoleInfo {
  int cur_layer = 1;  // From 0.
  int cur_layer_kill_count = 0;
  int immediate_realive_count = 0;
  int kill_role_count = 0;
  int total_kill_count = 0;
  int64_t reward_cross_honor = 0;
  std::optional<int64_t> exp;  // None before the first report.
};

// The honour hall's state as the servers report it, and its look-ups in the tower's table.
class KuafuHonorhallData : public Singleton<KuafuHonorhallData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuHonorhallData] attempt to create singleton twice!";

  Mirror<SCCrossXiuluoTowerRankInfo> rank;
  Mirror<SCCrossXiuluoTowerInfo> attr_info;
  static constexpr int RANK_LINE_COUNT = 6;
  // Where the main role stands when the ranking lacks it.
  static constexpr int kUnrankedPosition = 11;

  KuafuHonorhallData();

  // The first row of the daily work's activities of that type.
  static const ActivityHallRow* GetKuaFuActivityCfg(int act_type);

  void SetRoleInfo(const XiuluoTowerSelfInfo& info);
  const HonorhallRoleInfo& GetRoleInfo() const { return role_info_; }
  const SCCrossXiuluoTowerInfo& GetAttrInfo() const { return *attr_info; }
  const std::vector<XiuluoTowerRankEntry>& GetRankInfo() const { return rank->rank; }

  // Of the layer counted from 1; 0 for a layer the table lacks.
  int GetUpLayerKills(int layer) const;
  int GetMaxLayer() const;
  // Null for a layer the table lacks.
  const std::vector<ItemDataWrapper>* GetRewardItem(int layer) const;
  // The main role's place in the ranking, from 1, found by its object id.
  int SetRankNum() const;
  // Null when no band holds the position.
  const std::vector<ItemDataWrapper>* GetRankRewardAuto(int position) const;
  // The next rewarded layer, or the words for the top.
  std::string GetNextRewardLayer(int layer) const;
  std::string GetReviveTxt() const;
  std::vector<XiuluoTowerRankEntry> GetRankDataByPage(int page) const;
  int GetRankDataMaxPage() const;
  // The page that holds the main role, found by its name; 1 when it is not ranked.
  int GetRoleRankPage() const;
  // No query for a ranked role's id is kept: the ranking carries no role ids, so it could only
  // ever answer nothing, and nothing asks it.

 private:
  const HonorhallLayerRow* FindLayer(int layer) const;

  HonorhallOtherRow other_;  // From the start-up copy.
  HonorhallRoleInfo role_info_;
  Table<HonorhallTable> table_;
};

}  // namespace corvanth
