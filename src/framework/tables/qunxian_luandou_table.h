#pragma once

#include <map>

#include "framework/tables/table.h"

// The three-side melee's table, as its panel shows the honour steps and the practice server runs
// the battle.

namespace corvanth {

// An honour step: reached at need_score, giving reward_honor.
struct QunXianLuanDouScoreRewardRow {
  int need_score = 0;
  int reward_honor = 0;
  FIELDS(need_score, reward_honor)
};

// The battle's scene, length and scores, as the server plays them; the client reads none of them.
struct QunXianLuanDouOtherRow {
  int scene_id = 0;
  int battle_time_s = 0;
  int kill_score = 0;
  int assist_score = 0;
  int shenshi_score = 0;
  FIELDS(scene_id, battle_time_s, kill_score, assist_score, shenshi_score)
};

struct QunXianLuanDouTable {
  static constexpr TableName kTable{.name = "qunxianluandou_auto", .partial = true};
  std::map<int, QunXianLuanDouScoreRewardRow> score_reward_cfg;  // Steps by key, growing.
  QunXianLuanDouOtherRow other;
  FIELDS(score_reward_cfg, other)
};

}  // namespace corvanth
