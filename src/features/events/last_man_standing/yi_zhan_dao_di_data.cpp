/*
 * Answers the windows' questions from the configuration tables and from the last lists the server
 * sent. Lookups by activity kind scan shared tables, while score, place and level lookups use the
 * battle's own table. The band and level searches stop at the first match, so they depend on rows
 * in ascending order.
 */
#include "features/events/last_man_standing/yi_zhan_dao_di_data.h"

#include "features/events/bizuo/activity_hall_rows.h"
#include "features/events/daily_activity/daily_activity_tables.h"
#include "framework/tables/config_manager.h"
#include "player/role/role_data.h"

namespace corvanth {

int64_t YiZhanDaoDiData::GetSkillCdTimeByIndex(int skill) const {
  // Skills count from 1: with two entries, skill 2 reads index 1 and skill 3 gives 0.
  if (skill < 1 || skill > static_cast<int>(skill_cd_time_list_.size())) return 0;
  return skill_cd_time_list_[static_cast<size_t>(skill - 1)];
}

const ActivityHallRow* YiZhanDaoDiData::GetYiZhanDaoDiReward(int act_type) {
  const auto table = ConfigManager::GetAutoConfig<DailyWorkHallTable>();
  if (!table) return nullptr;
  for (const ActivityHallRow& row : table->activity_hall) {
    if (row.act_type == act_type) return &row;
  }
  return nullptr;
}

// A missing table and a missing row give the same empty result.
std::optional<std::string> YiZhanDaoDiData::GetYiZhanDaoDiText(int act_type) {
  const auto table = ConfigManager::GetAutoConfig<DailyActCfgTable>();
  if (!table) return std::nullopt;
  for (const DailyActShowRow& row : table->show_cfg) {
    if (row.act_type == act_type) return row.dec;
  }
  return std::nullopt;
}

const std::vector<YiZhanDaoDiRankRewardRow>& YiZhanDaoDiData::GetYiZhanDaoDiRank() const {
  return table_->rank_reward;
}

std::optional<YiZhanDaoDiScoreStep> YiZhanDaoDiData::GetChaoswarScoreReward(int score) const {
  const YiZhanDaoDiScoreRewardRow* row = table_->ScoreStepOf(score);
  if (row == nullptr) return std::nullopt;
  // Reached only when a row was found, so back() has an element. It is the highest threshold only
  // while the rows ascend by score.
  return YiZhanDaoDiScoreStep{.row = row, .max_score = table_->score_item_reward.back().score};
}

std::pair<int, int> YiZhanDaoDiData::GetChaoswarRewardOer(int rank) const {
  int kept = 0;
  for (const YiZhanDaoDiRankShareRow& row : table_->rank) {
    // With bands starting at 1, 4 and 11 that pay 50, 30 and 10, place 5 gives {30, 10}, place 0
    // gives {0, 50} and place 20 gives {10, 0}.
    if (row.rank > rank) return {kept, row.reward_per};
    kept = row.reward_per;
  }
  return {kept, 0};
}

const YiZhanDaoDiBaseRewardRow* YiZhanDaoDiData::GetChaoswarReward(int level) const {
  const std::vector<YiZhanDaoDiBaseRewardRow>& rows = table_->rank_base_reward;
  if (rows.empty()) return nullptr;
  // Searching from the end finds the highest row reached: with rows for levels 1, 50 and 80, level
  // 60 takes the row for 50.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (row->role_level <= level) return &*row;
  }
  return &rows.front();
}

const YiZhanDaoDiBaseRewardRow* YiZhanDaoDiData::GetChaoswarReward() const {
  return GetChaoswarReward(RoleData::Level());
}

}  // namespace corvanth
