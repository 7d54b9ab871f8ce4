#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"

// The sky tower's table, as its window shows the floors and the practice server stands the
// guardians.

namespace corvanth {

// One floor of the sky tower; its position in the list, from 1, is the floor.
struct TianxiangeLevelRow {
  int level = 0;
  std::string title_name;
  int64_t capability = 0;  // The combat power the floor asks for.
  int boss_id = 0;         // The guardian, a monster id.
  float scale = 1;         // The guardian's size on its terrace.
  // What the floor's title gives.
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  int64_t mingzhong = 0;
  int64_t shanbi = 0;
  FIELDS(level, title_name, capability, boss_id, scale, gongji, fangyu, maxhp, mingzhong, shanbi)
};

// A group of floors, from layer_min to layer_max.
struct TianxiangeLayerSeqRow {
  int seq = 0;
  int layer_min = 0;
  int layer_max = 0;
  FIELDS(seq, layer_min, layer_max)
};

struct TianxiangeRewardShowRow {
  int level = 0;
  FIELDS(level)
};

// A floor's reward of the day, by its level.
struct TianxiangeDayRewardRow {
  int level = 0;
  FIELDS(level)
};

struct TianxiangeTable {
  static constexpr TableName kTable{"tianxiangefbcfg_auto"};
  std::vector<TianxiangeLevelRow> level_cfg;
  std::vector<TianxiangeLayerSeqRow> layer_seq;
  std::vector<TianxiangeRewardShowRow> reward_show;
  std::vector<TianxiangeDayRewardRow> day_reward;
  FIELDS(level_cfg, layer_seq, reward_show, day_reward)
};

}  // namespace corvanth
