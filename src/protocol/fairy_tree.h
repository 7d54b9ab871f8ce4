#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "protocol/attr_columns.h"
#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What a player asks of the fairy tree.
namespace FAIRY_TREE_REQ_TYPE {
inline constexpr int FAIRY_TREE_REQ_TYPE_FETCH_GIFT_REWARD = 0;
inline constexpr int FAIRY_TREE_REQ_TYPE_FETCH_MONEY_REWARD = 1;
inline constexpr int FAIRY_TREE_REQ_TYPE_UPLEVEL = 2;
inline constexpr int FAIRY_TREE_REQ_TYPE_DRAW_ONCE = 3;
inline constexpr int FAIRY_TREE_REQ_TYPE_DRAW_TEN_TIMES = 4;
// param_1 is 1 for a step of an automatic upgrade, 0 for a single one.
inline constexpr int FAIRY_TREE_REQ_TYPE_UPGRADE = 5;
}  // namespace FAIRY_TREE_REQ_TYPE

struct CSFairyTreeOperaReq {
  static constexpr MessageType kType = MessageBlock::kFairyTree + 1;
  int req_type = 0;
  int param_1 = 0;
  FIELDS(req_type, param_1)
};

struct SCFairyTreeAllInfo {
  static constexpr MessageType kType = MessageBlock::kFairyTree + 51;
  int64_t cur_gold_can_fetch = 0;  // Bound gold ready to fetch.
  int64_t cur_coin_can_fetch = 0;  // Bound coin ready to fetch.
  int64_t online_time_s_for_gift = 0;
  int level = 1;
  int grade = 0;
  int grade_val = 0;  // Progress towards the next grade.
  int64_t funny_farm_score = 0;
  FIELDS(cur_gold_can_fetch, cur_coin_can_fetch, online_time_s_for_gift, level, grade, grade_val,
         funny_farm_score)
};

// The rewards that the last draw gave, by their row's seq; 100 stands for the first-draw reward.
struct SCFairyTreeDrawRewardInfo {
  static constexpr MessageType kType = MessageBlock::kFairyTree + 52;
  int reward_count = 0;
  std::vector<int> reward_seq_list;
  FIELDS(reward_count, reward_seq_list)
};

// The rows of fairy_tree_auto, shared by the client and the practice server.
struct FairyTreeOtherRow {
  int64_t draw_once_need_score = 100000;
  int64_t draw_ten_times_need_score = 100000;
  ItemDataWrapper first_draw_reward_item;
  int open_level = 0;
  FIELDS(draw_once_need_score, draw_ten_times_need_score, first_draw_reward_item, open_level)
};

struct FairyTreeLevelRow {
  int level = 0;
  int consume_item = 0;
  int consume_item_count = 0;  // From this level to the next.
  int64_t reward_bind_coin = 0;
  int reward_bind_coin_interval = 0;  // Minutes per yield.
  int64_t reward_bind_coin_max_count = 0;
  int64_t reward_bind_gold = 0;
  int reward_bind_gold_interval = 0;
  int64_t reward_bind_gold_max_count = 0;
  int reward_gift_interval = 0;  // Minutes of online time per gift.
  ItemDataWrapper reward_gift;
  FIELDS(level, consume_item, consume_item_count, reward_bind_coin, reward_bind_coin_interval,
         reward_bind_coin_max_count, reward_bind_gold, reward_bind_gold_interval,
         reward_bind_gold_max_count, reward_gift_interval, reward_gift)
};

// A grade's attributes are totals, not increments.
struct FairyTreeGradeRow : AttrColumns {
  int grade = 0;
  int consume_item = 0;
  int consume_item_count = 0;  // For one step at this grade.
  int need_val = 0;            // Progress that leaves this grade.
  int add_val = 0;             // Progress one step adds.
  FIELDS(grade, consume_item, consume_item_count, need_val, add_val, maxhp, gongji, fangyu,
         mingzhong, shanbi, baoji, jianren)
};

struct FairyTreeDrawRow {
  int seq = 0;
  ItemDataWrapper reward_item;
  int weight = 0;
  int is_show = 0;  // 1: one of the lottery's showcase.
  int is_broadcast = 0;
  FIELDS(seq, reward_item, weight, is_show, is_broadcast)
};

struct FairyTreeSheets {
  std::vector<FairyTreeOtherRow> other;
  std::vector<FairyTreeLevelRow> online_reward;
  std::vector<FairyTreeGradeRow> upgrade;
  std::vector<FairyTreeDrawRow> draw_reward_info;
  FIELDS(other, online_reward, upgrade, draw_reward_info)
};

}  // namespace corvanth
