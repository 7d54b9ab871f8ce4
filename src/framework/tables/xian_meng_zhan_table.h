#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

// The guild war's table, as its panels show it and the practice server calls the guild.

namespace corvanth {

struct XianMengZhanOtherRow {
  int center_gather_id = 0;        // The marker of the centre area.
  int guild_call_count_limit = 0;  // Free guild calls per role.
  int guild_call_gold_cost = 0;    // Gold of a paid call.
  FIELDS(center_gather_id, guild_call_count_limit, guild_call_gold_cost)
};

// Row k (from 1) describes the defend area of index k - 1.
struct XianMengZhanDefendAreaRow {
  int index = 0;
  int area_gather_id = 0;
  std::string area_name;
  FIELDS(index, area_gather_id, area_name)
};

struct XianMengZhanTable {
  static constexpr TableName kTable{"xianmengzhan_auto"};
  std::vector<XianMengZhanOtherRow> other;
  std::vector<XianMengZhanDefendAreaRow> defend_area;
  FIELDS(other, defend_area)
};

}  // namespace corvanth
