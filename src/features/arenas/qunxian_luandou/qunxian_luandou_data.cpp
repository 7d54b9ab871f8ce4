#include "features/arenas/qunxian_luandou/qunxian_luandou_data.h"

#include <algorithm>

#include "base/maths.h"
#include "framework/time_ctrl.h"

namespace corvanth {

// The plain rule would pack 0 whenever the side or the streak is missing, so a fighter of side 1 or
// 2 whose streak has not come yet would read as side 0, and its name board and its friends and
// foes would be those of side 0. Each missing part counts as 0 here on its own.
int QunXianLuanDouData::GetKillToSpecial(std::optional<int> side, std::optional<int> streak) {
  const int kept_streak = std::clamp(streak.value_or(0), 0, kMaxStreak);
  // A side from the network may be any number: the packed value stays within int.
  return ClampToInt(int64_t{side.value_or(0)} * kSideStride + kept_streak);
}

int QunXianLuanDouData::GetSpecialToSide(std::optional<int> param) {
  return FloorDiv(param.value_or(0), kSideStride);
}

int QunXianLuanDouData::GetSpecialToKill(std::optional<int> param) {
  return FloorMod(param.value_or(0), kSideStride);
}

std::optional<QunXianLuanDouScoreRewardRow> QunXianLuanDouData::NextHonorForScore(
    const std::map<int, QunXianLuanDouScoreRewardRow>& steps, int score) {
  if (score <= 0) {
    const auto first = steps.find(0);
    if (first == steps.end()) return std::nullopt;
    return first->second;
  }
  for (const auto& [key, row] : steps) {
    if (row.need_score > score) continue;
    const auto next = steps.find(key + 1);
    if (next == steps.end()) return row;
    if (score <= next->second.need_score) return next->second;
  }
  return std::nullopt;
}

const std::vector<QunXianLuanDouRankRow>* QunXianLuanDouData::GetRankList() const {
  return rankinfo_ ? &rankinfo_->rank_list : nullptr;
}

void QunXianLuanDouData::SetSideInfo(const QunXianLuanDouSideRecord& record) {
  std::vector<QunXianLuanDouSideVo> rows;
  for (const QunXianLuanDouSideScore& score : record.scores) {
    rows.push_back({.score = score.score, .side = score.side});
  }
  std::ranges::stable_sort(rows, std::ranges::greater{}, &QunXianLuanDouSideVo::score);
  for (size_t k = 0; k < rows.size(); ++k) {
    QunXianLuanDouSideVo& row = rows[k];
    if (row.score > 0) row.islead = row.side == rows.front().side;
    row.index = static_cast<int>(k) + 1;
  }
  sideinfo_ = std::move(rows);
}

bool QunXianLuanDouData::IsSideLead(int side) const {
  return sideinfo_ && !sideinfo_->empty() && sideinfo_->front().side == side;
}

int QunXianLuanDouData::GetRoleScore() const {
  if (!baseinfo_) return 0;
  const QunXianLuanDouUserRecord& info = *baseinfo_;
  const int64_t sum = int64_t{info.kill_honor} + info.assist_honor + info.extra_honor +
                      info.rob_shenshi_honor + info.free_reward_honor;
  return ClampToInt(sum);
}

std::optional<QunXianLuanDouScoreRewardRow> QunXianLuanDouData::GetNextHonorForScore(
    int score) const {
  return NextHonorForScore(ConfigManager::GetAutoConfig<QunXianLuanDouTable>()->score_reward_cfg,
                           score);
}

double QunXianLuanDouData::GetCountdownTime() const {
  const int64_t revived = baseinfo_ ? baseinfo_->last_realive_here_timestamp : 0;
  return TimeCtrl::GetServerTime() - static_cast<double>(revived);
}

}  // namespace corvanth
