#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/build_tower_fb_table.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/tower_defence.h"

namespace corvanth {

// A tower type's row at a level, and at the level above; either is absent where the table has
// no such row.
struct TowerLevelRows {
  std::optional<BuildTowerFbTable::Tower> current;
  std::optional<BuildTowerFbTable::Tower> next;
};

// The tower-defence dungeon as the client knows it: the run's last record, the tower table, and
// the automatic boss call that the player may switch on.
class DefenseFbData : public Singleton<DefenseFbData> {
 public:
  using TowerRow = BuildTowerFbTable::Tower;
  using SpotRow = BuildTowerFbTable::Spot;
  static constexpr int kTowerTypes = 4;

  // Replaces the record whole.
  void SetBuildTowerFBSceneLogicInfo(const SCBuildTowerFBSceneLogicInfo& message);
  // Absent before the first record of a run.
  const std::optional<BuildTowerFbInfo>& GetBuildTowerFBSceneLogicInfo() const { return info_; }
  // A run starts clean: no record of the last run, no automatic call that the player did not
  // confirm in this run, no wave already called for.
  void StartRun();
  // A run that was left keeps nothing for the next, so no panel of the next entry shows its waves.
  void ClearRecord() { info_.reset(); }

  const std::vector<SpotRow>& GetDefensePosList() const { return table_->tower_pos; }
  const std::vector<TowerRow>& GetDefenseTowerList() const { return table_->tower_config; }
  const BuildTowerFbTable::Other& GetDefenseTowerOtherCfg() const { return table_->other; }
  TowerLevelRows GetDefenseTowerCfg(int tower_type, int tower_level) const;
  // The level-1 row of each type, by type; a later row of a type replaces an earlier one.
  std::vector<std::optional<TowerRow>> FirstLevelRows() const;
  // The highest level of the type whose refund is at most `douhun`; 0 when none is.
  int GetDefenseTowerCanMaxLevel(int tower_type, int64_t douhun) const;
  // The douhun held; 0 before any record.
  int64_t Douhun() const { return info_ ? info_->douhun : 0; }

  void SetIsAutoCallBoss(bool flag) { auto_call_boss_ = flag; }
  bool GetIsAutoCallBoss() const { return auto_call_boss_; }
  // Whether this record asks for the automatic boss call: a new wave from the second on, with
  // the flag set, and only once for each wave however often the wave is reported. Calling at
  // every record that names a new wave, as the plain rule reads, would call a second boss for a
  // wave whose record came twice.
  bool TakeAutoCall(const BuildTowerFbInfo& info);

 private:
  std::optional<BuildTowerFbInfo> info_;
  bool auto_call_boss_ = false;
  int last_called_wave_ = -1;
  Table<BuildTowerFbTable> table_;
};

}  // namespace corvanth
