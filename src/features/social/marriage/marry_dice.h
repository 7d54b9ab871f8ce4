#pragma once

#include <cstdint>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/marry_games_tables.h"
#include "protocol/marry_dungeon.h"

namespace corvanth {

// What the dice tab's start button does now.
namespace DICE_BTN_MODE {
inline constexpr int NONE = -1;  // Nothing drawn yet.
inline constexpr int THROW = 1;
inline constexpr int CHANGE_LIFE = 2;
inline constexpr int REWARD = 3;
}  // namespace DICE_BTN_MODE

// The couple's dice game: the last dice and reward states, whether the partner is in the game, and
// the counts and prices the tab shows. Every outcome is the server's.
class MarryDice {
 public:
  static constexpr int kNoCdPrice = 99999;

  Mirror<SCCoupleDianChunInfo> info;
  Mirror<SCCoupleDianChunGetRewardInfo> reward;

  bool HasInfo() const { return info.Received(); }
  void SetFereDianChunStatus(int status) { fere_status_ = status; }
  int GetFereDianChunStatus() const { return fere_status_; }

  int GetDianChunRemainNum() const;
  int GetVipBuyRemainNum() const;
  int GetBuyNumGold() const { return Other().vip_dian_chun_count; }
  int GetDianChunSingleGold() const { return Other().dian_chun_use_gold; }
  int GetChangeLifeGold() const { return Other().change_life_use_gold; }
  int GetRemoveCDGold() const;
  // The tiers, most sixes first.
  std::vector<DiceRewardRow> GetChunRewardList() const;
  // 1 while no reward state has come; 0 while a reward waits.
  int GetCoupleDianChunGetRewardFlage() const;
  bool IsDoubled() const { return reward.Received() && reward->double_reward == 2; }

  bool ChangeLifeOpen(double now) const;
  bool CoolingDown(double now) const;
  // The change-fate window outranks a waiting reward; -1 without dice state.
  int StartMode(double now) const;
  int GetDianChunRemindNum(double now) const;

  // The sixes in a row of dice, which runs from place 1.
  static int CountSixes(const std::vector<int>& row);
  // The face of the die at place n from 1; 0 for one the row lacks.
  static int FaceAt(const std::vector<int>& row, int place);

 private:
  const CoupleGamesOtherRow& Other() const { return table_->other; }

  int fere_status_ = 0;
  Table<CoupleGamesTable> table_;
};

}  // namespace corvanth
