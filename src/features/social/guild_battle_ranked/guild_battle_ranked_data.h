#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/random.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/guild_battle_table.h"
#include "protocol/common_struct.h"
#include "protocol/guild_battle.h"
#include "protocol/special_appearance.h"

namespace corvanth {

// The stage the scene view offers next, and whether it is the last one.
struct GuildBattleStageShown {
  const GuildBattleScoreRewardRow* row = nullptr;
  bool is_last = false;
};

struct GuildBattleEndData {
  int64_t delay_kickout_timestamp = 0;
  int winner_side = -1;
};

// The ranked guild battle as the server last told it: the player's record, both sides' scores
// and the end; with the rules of reward stages, enemy monsters and the machine form.
class GuildBattleRankedData : public Singleton<GuildBattleRankedData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[GuildBattleRankedData] attempt to create singleton twice!";

  GuildBattleRankedData();

  Mirror<SCGuildBattleSceneUserInfo> user_info;
  Mirror<SCGuildBattleSceneGlobalInfo> global_info;

  // Absent until the first user-info message.
  const GuildBattleRoleInfo* GetGuildBattleSceneUserInfo() const;
  std::optional<int> Side() const;
  // Absent until the first global-info message.
  const SCGuildBattleSceneGlobalInfo* GetGuildBattleSceneGlobalInfo() const;
  // Machine type to its cost in machine points.
  const std::map<int, int>& GetGuildBattleSceneSkillConsume() const { return skill_consume_; }
  std::optional<int> MachineCost(int machine_type) const;
  GuildBattleEndData GetGuildBattleEndData() const;
  int GetRoleSpecialAppearanceSkillId() const { return special_appearance_skill_id_; }

  GuildBattleStageShown GetGuildBattleSceneReward(int fetched_stage) const;
  // One entry per item id, summed over every stage reached; in no particular order.
  std::vector<ItemDataWrapper> GetGuildBattleSceneRewardList() const;
  const GuildBattleMonsterRow* GetGuildBattleSceneMonsterCfg(int side) const;
  const GuildBattleMonsterRow* GetGuildBattleSceneEnemyMonsterCfg() const;
  const GuildBattleMachineRow* GetRoleSpecialAppearanceSkillCfg(int machine_type) const;
  static bool GetRoleSpecialAppearance();

  // The own side's gathering tile, scattered by its radius; absent before the side is known.
  std::optional<TilePos> AssemblyTile(Random& random) const;
  // The own side's attack point.
  std::optional<TilePos> AttackTile() const;
  void GetEnterSceneRoleMovePos() const;

  const GuildBattleTable& Config() const { return *table_; }

 private:
  Table<GuildBattleTable> table_;
  std::map<int, int> skill_consume_;
  int special_appearance_skill_id_ = 0;
};

}  // namespace corvanth
