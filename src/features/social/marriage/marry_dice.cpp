/*
 * Turns the last dice state, the last reward state and the games table into the counts, prices and
 * button mode of the dice tab. No result is kept: the getters read `info`, `reward` and the table
 * anew on each call, and those that need a state give a fixed answer before it has come. The
 * caller passes the time as `now`, which must run on the same clock as the server's stamps.
 */
#include "features/social/marriage/marry_dice.h"
#include "base/maths.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr int kTopFace = 6;

}  // namespace

int MarryDice::GetDianChunRemainNum() const {
  if (!HasInfo()) return 0;
  // The sum is made in 64 bits, so large counts cannot overflow before ClampToInt narrows it. With
  // 3 free, 2 bought and 4 thrown, 1 is left.
  return ClampToInt(int64_t{Other().couple_dianchun_free_count} + info->buy_couple_dianchun_count -
                    info->couple_dianchun_count);
}

int MarryDice::GetVipBuyRemainNum() const {
  if (!HasInfo()) return 0;
  return ClampToInt(int64_t{Other().couple_dianchun_free_count} - info->buy_couple_dianchun_count);
}

// Before the first dice state no count is known, whatever row a count of 0 may have.
int MarryDice::GetRemoveCDGold() const {
  if (!HasInfo()) return kNoCdPrice;
  const int made = info->couple_dianchun_count;
  for (const DiceCdRow& row : table_->cd_dianchun) {
    // The first row of an equal count wins; a count without a row costs kNoCdPrice.
    if (row.cd_count == made) return row.use_gold;
  }
  return kNoCdPrice;
}

std::vector<DiceRewardRow> MarryDice::GetChunRewardList() const {
  std::vector<DiceRewardRow> rows = table_->couple_dianchun;
  // Sorts a copy, as the table is shared, and keeps tiers of an equal count in table order.
  std::ranges::stable_sort(rows, std::greater{}, &DiceRewardRow::dianchun_count);
  return rows;
}

int MarryDice::GetCoupleDianChunGetRewardFlage() const {
  return reward.Received() ? reward->get_reward_flage : 1;
}

bool MarryDice::ChangeLifeOpen(double now) const {
  return HasInfo() && static_cast<double>(info->couple_dianchun_changelife_time_stamp) > now;
}

bool MarryDice::CoolingDown(double now) const {
  return HasInfo() && static_cast<double>(info->couple_dianchun_cd_time_stamp) > now;
}

int MarryDice::StartMode(double now) const {
  if (!HasInfo()) return DICE_BTN_MODE::NONE;
  if (ChangeLifeOpen(now)) return DICE_BTN_MODE::CHANGE_LIFE;
  if (GetCoupleDianChunGetRewardFlage() == 0) return DICE_BTN_MODE::REWARD;
  return DICE_BTN_MODE::THROW;
}

// The cool-down must lie in the past: one that ends this very second still waits.
int MarryDice::GetDianChunRemindNum(double now) const {
  // When `now` equals the stamp, CoolingDown is already false while this still gives 0, so the two
  // are not opposites.
  return HasInfo() && static_cast<double>(info->couple_dianchun_cd_time_stamp) < now &&
                 GetDianChunRemainNum() > 0
             ? 1
             : 0;
}

int MarryDice::CountSixes(const std::vector<int>& row) {
  int sixes = 0;
  for (int place = 1; place <= COMMON_CONSTS::COUPLE_DIANCUN_DICE_MAX; ++place) {
    if (FaceAt(row, place) == kTopFace) ++sixes;
  }
  return sixes;
}

int MarryDice::FaceAt(const std::vector<int>& row, int place) {
  if (place < 1 || place > static_cast<int>(row.size())) return 0;
  return row[static_cast<size_t>(place - 1)];
}

}  // namespace corvanth
