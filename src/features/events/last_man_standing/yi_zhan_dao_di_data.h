#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/table.h"
#include "framework/tables/yi_zhan_dao_di_table.h"
#include "protocol/common_struct.h"
#include "protocol/fuben.h"

namespace corvanth {

struct ActivityHallRow;

// The score row to reach next, and the highest threshold of all.
struct YiZhanDaoDiScoreStep {
  const YiZhanDaoDiScoreRewardRow* row = nullptr;
  int max_score = 0;
};

// The last-man-standing battle: the special skills' cool-down ends from the server, and the
// reward and schedule rows that its windows show.
class YiZhanDaoDiData : public Singleton<YiZhanDaoDiData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[YiZhanDaoDiData] attempt to create singleton twice!";

  static constexpr int kSkillCount = 2;

  void SetSkillCdTimeList(std::vector<int64_t> list) { skill_cd_time_list_ = std::move(list); }
  // Skill 1 or 2; 0 before the first message or for a skill the server did not list.
  int64_t GetSkillCdTimeByIndex(int skill) const;

  // The activity hall's row of that kind; nothing when there is none.
  static const ActivityHallRow* GetYiZhanDaoDiReward(int act_type);
  // The schedule text of the daily activity of that kind; nothing when there is none.
  static std::optional<std::string> GetYiZhanDaoDiText(int act_type);
  const std::vector<YiZhanDaoDiRankRewardRow>& GetYiZhanDaoDiRank() const;
  // The first row above the score, else the last; nothing without rows.
  std::optional<YiZhanDaoDiScoreStep> GetChaoswarScoreReward(int score) const;
  // The share of the band that the place falls in, and that of the next band down: 0 for a place
  // before the first band, and 0 for the next past the last.
  std::pair<int, int> GetChaoswarRewardOer(int rank) const;
  // The base reward of the level: the last row at or below it, else the first; null without rows.
  const YiZhanDaoDiBaseRewardRow* GetChaoswarReward(int level) const;
  // The same for the main role's level.
  const YiZhanDaoDiBaseRewardRow* GetChaoswarReward() const;

  // The battle's scene record; rank is the main role's place in its list, from 1, and 0 when
  // absent.
  void OnYizhandaodiSceneInfo(const SCYizhandaodiInfo& info, int rank) {
    yizhandaodi_scene_info_ = info;
    yizhandaodi_rank_ = rank;
  }
  const std::optional<SCYizhandaodiInfo>& GetYizhandaodiInfo() const {
    return yizhandaodi_scene_info_;
  }
  int GetYizhandaodiRank() const { return yizhandaodi_rank_; }

 private:
  std::vector<int64_t> skill_cd_time_list_;
  std::optional<SCYizhandaodiInfo> yizhandaodi_scene_info_;
  int yizhandaodi_rank_ = 0;
  Table<YiZhanDaoDiConfigTable> table_;
};

}  // namespace corvanth
