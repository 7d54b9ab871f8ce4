#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/attr_columns.h"
#include "protocol/common_struct.h"

// The rows of the mitama table, which the client and the practice server both read.

namespace corvanth {

// A mitama at a level, from 0; raising a spirit from this level costs the items.
struct MitamaLevelRow : AttrColumns {
  int seq = 0;
  int level = 0;
  std::string name;
  std::vector<ItemDataWrapper> consume_item;
  FIELDS(seq, level, name, maxhp, gongji, fangyu, mingzhong, shanbi, baoji, jianren, consume_item)
};

struct MitamaTaskRow {
  int seq = 0;
  int level = 0;  // Stars, 1 to 6.
  std::string name;
  int need_time = 0;  // Minutes.
  int reward_item_count = 0;
  FIELDS(seq, level, name, need_time, reward_item_count)
};

struct MitamaTaskRewardRow {
  int seq = 0;  // The mission.
  int is_show = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, is_show, reward_item)
};

struct MitamaExchangeRow {
  int seq = 0;
  int64_t need_score = 0;  // Per item.
  ItemDataWrapper exchange_item;
  FIELDS(seq, need_score, exchange_item)
};

struct MitamaSheets {
  std::vector<MitamaLevelRow> level;
  std::vector<MitamaTaskRow> task_info;
  std::vector<MitamaTaskRewardRow> task_reward;
  std::vector<MitamaExchangeRow> exchange;
  FIELDS(level, task_info, task_reward, exchange)
};

}  // namespace corvanth
