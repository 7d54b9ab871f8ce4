#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/tower_defence.h"

namespace corvanth {

// The tower-defence dungeon's table: the towers by type and level, the build spots, and the
// dungeon's settings.
struct BuildTowerFbTable {
  struct Tower {
    int tower_type = 0;   // 0 to 3.
    int tower_level = 0;  // From 1.
    std::string tower_name;
    int64_t need_douhun = 0;    // To build it at level 1, or to raise it to this level.
    int64_t return_douhun = 0;  // Refunded when a tower of this level is removed.
    std::string instruction;    // Plain text: what a tower of this level does.
    std::string tower_spec;     // Markup, for the build picker.
    std::string preview;        // HTML-like text, for the tower information pop-up.
    int monster_id = 0;         // The monster that stands for a built tower of this level.
    FIELDS(tower_type, tower_level, tower_name, need_douhun, return_douhun, instruction, tower_spec,
           preview, monster_id)
  };
  struct Spot {
    int pos_index = 0;
    int pos_x = 0;  // Logic tiles.
    int pos_y = 0;
    FIELDS(pos_index, pos_x, pos_y)
  };
  struct Other {
    int64_t extra_call_gold = 0;  // One extra boss.
    int64_t buy_times_gold = 0;   // One bought entry.
    int enter_level = 0;
    int sweep_level = 0;
    int enter_free_times = 0;  // A day.
    int sweep_item_id = 0;
    int sweep_item_num = 0;
    std::vector<ItemDataWrapper> reward_item;  // Shown in the hall, from position 0.
    FIELDS(extra_call_gold, buy_times_gold, enter_level, sweep_level, enter_free_times,
           sweep_item_id, sweep_item_num, reward_item)
  };

  // The items that a run may drop, as the server's designers listed them; the client reads none.
  struct DropRecord {
    int item_id = 0;
    int record_type = 0;
    FIELDS(item_id, record_type)
  };

  static constexpr TableName kTable{"build_tower_fb_auto"};
  std::vector<Tower> tower_config;
  std::vector<Spot> tower_pos;
  Other other;
  // The server's; carried so that the table reads whole.
  std::vector<std::vector<int>> monster_path;
  std::vector<DropRecord> drop_record;
  FIELDS(tower_config, tower_pos, other, monster_path, drop_record)
};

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
  // A run that was left keeps nothing for the next.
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
  // the flag set, and only once for each wave however often the wave is reported.
  bool TakeAutoCall(const BuildTowerFbInfo& info);

 private:
  std::optional<BuildTowerFbInfo> info_;
  bool auto_call_boss_ = false;
  int last_called_wave_ = -1;
  Table<BuildTowerFbTable> table_;
};

}  // namespace corvanth
