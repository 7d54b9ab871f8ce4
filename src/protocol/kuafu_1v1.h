#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// Which reward CSCross1v1FetchRewardReq claims.
enum CROSS_1V1_FETCH_REWARD_TYPE : int {
  CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES = 0,  // The daily reward for matches joined.
  CROSS_1V1_FETCH_REWARD_TYPE_SCORE = 1,       // A reward for the arena score reached.
};

// The cross-server personal ranking of the arena's score.
namespace CROSS_PERSON_RANK_TYPE {
inline constexpr int CROSS_PERSON_RANK_TYPE_1V1_SCORE = 3;
}  // namespace CROSS_PERSON_RANK_TYPE

// The player's arena record. The two flag words hold a claimed reward's bit at its seq.
struct SCCrossActivity1V1SelfInfo {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 1;
  int cross_score_1v1 = 0;
  int cross_day_join_1v1_count = 0;
  int cross_1v1_curr_activity_add_score = 0;
  int today_buy_times = 0;
  uint32_t cross_1v1_join_time_reward_flag = 0;
  uint32_t cross_1v1_fetch_score_reward_flag = 0;
  FIELDS(cross_score_1v1, cross_day_join_1v1_count, cross_1v1_curr_activity_add_score,
         today_buy_times, cross_1v1_join_time_reward_flag, cross_1v1_fetch_score_reward_flag)
};

// The matching under way: result 0 means none.
struct SCCross1v1MatchAck {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 2;
  int result = 0;
  int match_end_left_time = 0;  // Seconds of matching left.
  FIELDS(result, match_end_left_time)
};

// The opponent of a match, also the opponent's entry of the fight head panel.
struct Cross1v1OppoInfo {
  int result = 0;  // 1: no opponent was found.
  int oppo_plat_type = 0;
  int oppo_sever_id = 0;
  std::string oppo_name;
  int64_t capability = 0;
  int64_t role_id = 0;
  int prof = 0;
  int sex = 0;
  int level = 0;
  FIELDS(result, oppo_plat_type, oppo_sever_id, oppo_name, capability, role_id, prof, sex, level)
};

struct SCCross1v1MatchResult {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 3;
  Cross1v1OppoInfo info;
  FIELDS(info)
};

struct SCCross1v1FightStart {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 4;
  int64_t fight_start_timestmap = 0;  // Server time.
  FIELDS(fight_start_timestmap)
};

struct SCCross1v1FightResult {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 5;
  int result = 0;  // 0 lost, anything else won.
  FIELDS(result)
};

// One recent fight. The score change may be absent.
struct Cross1v1News {
  int oppo_plat_type = 0;
  int oppo_server_id = 0;
  std::string oppo_name;
  int result = 0;  // 0 lost, 1 won, 2 no opponent.
  std::optional<int> add_score;
  FIELDS(oppo_plat_type, oppo_server_id, oppo_name, result, add_score)
};

struct SCCross1v1WeekRecord {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 6;
  std::vector<Cross1v1News> kf_1v1_news;
  FIELDS(kf_1v1_news)
};

struct CSCrossMatch1V1Req {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 20;
  FIELDS()
};

struct CSCross1v1FightReady {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 21;
  FIELDS()
};

struct CSCross1v1MatchQuery {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 22;
  FIELDS()
};

struct CSCross1v1WeekRecordQuery {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 23;
  FIELDS()
};

struct CSCross1v1FetchRewardReq {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 24;
  int fetch_type = CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES;
  int seq = 0;
  FIELDS(fetch_type, seq)
};

struct CSCross1v1BuyTimeReq {
  static constexpr MessageType kType = MessageBlock::kKuafu1v1 + 25;
  FIELDS()
};

}  // namespace corvanth
