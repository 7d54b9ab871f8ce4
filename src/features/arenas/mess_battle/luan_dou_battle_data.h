#pragma once

#include <optional>
#include <vector>

#include "base/singleton.h"
#include "features/events/event_tables/mess_battle_table.h"
#include "framework/mirror.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"
#include "protocol/mess_battle.h"

namespace corvanth {

// What one turn earned: the band of places it fell in, its items and, last, the honour won.
struct LuanDouEarnedReward {
  int turn = 0;  // From 1.
  int min_rank = 0;
  int max_rank = 0;
  std::vector<ItemDataWrapper> reward_item;
};

// One turn's reward value, split: the place (from 0) and the honour won.
struct LuanDouTurnValue {
  int rank = 0;
  int honour = 0;
};

// The mess battle as the server last told it: the player's record, both rankings exactly as sent,
// and the value of every turn. Each message replaces what the last of its kind said; nothing is
// cleared when a battle ends.
class LuanDouBattleData : public Singleton<LuanDouBattleData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[LuanDouBattleData] attempt to create singleton twice!";

  Mirror<SCMessBattleHurtRankInfo> hurt_rank;
  Mirror<SCMessBattleRankInfo> jifen_rank;
  static constexpr int kRankBase = 100;

  // A negative value earned nothing.
  static std::optional<LuanDouTurnValue> DecodeTurnValue(int value);

  void SetRoleInfo(const SCMessBattleRoleInfo& info) {
    role_info_ = info;
    has_role_info_ = true;
  }
  const SCMessBattleRoleInfo& GetRoleInfo() const { return role_info_; }
  // Whether any record has come yet.
  bool HasRoleInfo() const { return has_role_info_; }

  const std::vector<MessBattleScoreEntry>& GetJiFenRankInfo() const {
    return jifen_rank->rank_info_list;
  }
  const std::vector<MessBattleHurtEntry>& GetHurtRankInfo() const {
    return hurt_rank->rank_info_list;
  }

  void SetBattleReward(const SCMessBattleReward& info) { item_id_list_ = info.item_id_list; }
  const std::vector<int>& GetBattleReward() const { return item_id_list_; }
  // Every band each turn's place fell into, turn by turn and within a turn in table order, each
  // ending with the turn's honour.
  std::vector<LuanDouEarnedReward> GetAllRankReward() const;

  void SetRoleInfoJiFen(int score) { score_ = score; }
  int GetRoleInfoJiFen() const { return score_; }

  // A table without its first row of `other` names no scene.
  const MessBattleOtherRow* GetOtherCfg() const;

 private:
  SCMessBattleRoleInfo role_info_;
  bool has_role_info_ = false;
  std::vector<int> item_id_list_;
  int score_ = 0;
  Table<MessBattleTable> table_;
};

}  // namespace corvanth
