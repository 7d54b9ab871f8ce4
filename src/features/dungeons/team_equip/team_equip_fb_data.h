#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/team_equip_tables.h"
#include "protocol/team_equip_fb.h"

namespace corvanth {

struct VipRightRow;

// The day's entries of the team equipment dungeon as the tab counts them: those used (never above
// the day's number, since help entries beyond it do not count) and those left.
struct TeamEquipEntries {
  int used = 0;
  int left = 0;
  int of_the_day = 0;
};

// The model of both team equipment dungeons: the last records the server sent of each, which are
// overwritten by each message and never cleared, the day's counts, and the rules the hall's tabs
// and the in-scene panels read.
class TeamEquipFbData : public Singleton<TeamEquipFbData> {
 public:
  // ---- Team equipment
  void SetTeamEquipFBInfo(const SCTeamEquipFBInfo& info) { team_equip_all_data_ = info; }
  // Null before the first record.
  const SCTeamEquipFBInfo* GetTeamEquipFBInfo() const;
  void SetTeamEquipRoleInfo(const SCTeamEquipFBRoleInfo& info) { team_equip_role_data_ = info; }
  const std::optional<SCTeamEquipFBRoleInfo>& GetTeamEquipRoleInfo() const {
    return team_equip_role_data_;
  }
  const TeamEquipFbTable& GetTeamEquipFbCfg() const { return *team_equip_fb_cfg_; }
  // The rewards of a layer row counted from 1; null past the rows.
  const std::vector<ItemDataWrapper>* GetTeamEquipReward(int row) const;
  // The drop chance of the current layer for the stars the party keeps; empty before a record.
  std::string GetTeamEquipProbability() const;
  std::string GetTeamEquipFbName() const;
  TeamEquipEntries GetTeamEquipEntries() const;
  bool CheckTeamEquipCount() const { return GetTeamEquipEntries().left > 0; }
  // The row (from 1) that the tab selects for a role level: the last row that the role may enter
  // whose next row it may not, or the last row; 1 when none fits.
  int GetNaturalLayer(int role_level) const;

  // ---- High team equipment
  const HighTeamEquipFbTable::Other& GetHighTeamEquipFbOther() const {
    return high_team_equip_fb_cfg_->other;
  }
  const std::vector<HighTeamEquipFbTable::Layer>& GetHighTeamEquipFbList() const {
    return high_team_equip_fb_cfg_->layer;
  }
  static const VipRightRow& GetHTEVipCfg();
  // The VIP level to show beside `vip_level`: the first that buys more, or `vip_level` itself once
  // it buys as much as the top level; -1 when neither holds.
  static int GetVipBuyTimes(const VipRightRow& row, int vip_level);
  void SetHTEFbInfo(const SCYuanGuFBInfo& info) { hte_info_ = info; }
  const std::optional<SCYuanGuFBInfo>& GetHTEFbInfo() const { return hte_info_; }
  // The boss grade of the last record; 0 before any.
  int GetHteFbLevelNum() const { return hte_info_ ? hte_info_->cur_level_num : 0; }
  void SetHTEFbTimes(int rewarded) { hte_entered_times_ = rewarded; }
  void SetHTEFbVipBuyTimes(int bought) { hte_buy_times_ = bought; }
  int GetHTEFbVipBuyTimes() const { return hte_buy_times_; }
  // (left, total): the day's entries and those bought, less those rewarded; left may go below 0.
  std::pair<int, int> GetHTEFbTimes() const;
  // The row of a boss layer, or null.
  const HighTeamEquipFbTable::Layer* GetBossByLayer(int layer) const;

 private:
  std::optional<SCTeamEquipFBInfo> team_equip_all_data_;
  std::optional<SCTeamEquipFBRoleInfo> team_equip_role_data_;
  std::optional<SCYuanGuFBInfo> hte_info_;
  int hte_entered_times_ = 0;
  int hte_buy_times_ = 0;
  Table<TeamEquipFbTable> team_equip_fb_cfg_;
  Table<HighTeamEquipFbTable> high_team_equip_fb_cfg_;
};

}  // namespace corvanth
