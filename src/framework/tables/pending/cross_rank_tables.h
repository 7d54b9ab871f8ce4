#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "base/text.h"
#include "framework/tables/row_check.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The tables of the cross-server ranking contests (recharge, activity type 4000, and consumption,
// 4002), in numbered variants of one form each, among which the server chooses. No feature reads
// them yet; the first that does moves its records into its folder.
namespace corvanth {

struct CrossRandOtherRow {
  int chongzhi_rank_need_min_num = 0;  // The least amount that enters each ranking.
  int consume_rank_need_min_num = 0;
  int test = 0;  // The third variant's, the server's.
  FIELDS(chongzhi_rank_need_min_num, consume_rank_need_min_num, test)
};

struct CrossRandActivityRow {
  int type = 0;  // The activity type.
  std::string name;
  FIELDS(type, name)
};

struct CrossChongzhiRankRow {
  int rank = 0;  // From 1.
  int64_t need_person_chongzhi = 0;
  int64_t need_total_chongzhi = 0;
  ItemDataWrapper join_reward_item;
  ItemDataWrapper person_reward_item;  // Empty for none.
  FIELDS(rank, need_person_chongzhi, need_total_chongzhi, join_reward_item, person_reward_item)

  Result<> AfterRead() const { return RowCheck().AtLeast("rank", rank, 1).Done(); }
};

struct CrossConsumeRankRow {
  int rank = 0;
  std::string need_person_consume;  // "item:count:bind".
  int64_t need_total_consume = 0;
  ItemDataWrapper join_reward_item;
  ItemDataWrapper person_reward_item;
  FIELDS(rank, need_person_consume, need_total_consume, join_reward_item, person_reward_item)

  Result<> AfterRead() const { return RowCheck().AtLeast("rank", rank, 1).Done(); }
};

// A line of a ranking as shown: its place is a number, or a range written "4-5".
struct CrossRankShowRow {
  Json show_ranking;
  int64_t need_total_chongzhi = 0;
  int64_t need_total_consume = 0;
  ItemDataWrapper join_reward_item;
  ItemDataWrapper person_reward_item;
  FIELDS(show_ranking, need_total_chongzhi, need_total_consume, join_reward_item,
         person_reward_item)

  std::string Places() const {
    return show_ranking.IsString() ? show_ranking.AsString() : show_ranking.Dump();
  }

  Result<> AfterRead() const {
    if (show_ranking.IsInteger() || show_ranking.IsString()) return {};
    return Fail("show_ranking is neither a place nor a range of places");
  }
};

struct CrossWeddingRow {
  std::map<int, ItemDataWrapper> wedding_reward_item;  // From 0.
  FIELDS(wedding_reward_item)
};

struct CrossRandActivityTable {
  CrossRandOtherRow other;
  std::vector<CrossRandActivityRow> activity_info;
  std::vector<CrossChongzhiRankRow> chongzhi_rank;
  std::vector<CrossConsumeRankRow> consume_rank;
  std::vector<CrossRankShowRow> chongzhi_rank_show;
  std::vector<CrossRankShowRow> consume_rank_show;
  CrossWeddingRow dingji_wedding;
  FIELDS(other, activity_info, chongzhi_rank, consume_rank, chongzhi_rank_show, consume_rank_show,
         dingji_wedding)
};

inline constexpr std::array<TableName, 3> kCrossRandActivityTables = {
    TableName{"cross_randactivity_cfg_1_auto"}, TableName{"cross_randactivity_cfg_2_auto"},
    TableName{"cross_randactivity_cfg_3_auto"}};

// When a contest runs: dates written year_month_day.
struct CrossRandOpenRow {
  int activity_type = 0;
  std::string begin_time;
  std::string end_time;
  FIELDS(activity_type, begin_time, end_time)

  // A date that does not read as one, or an end before the beginning, leaves the row out.
  Result<> AfterRead() const {
    const std::vector<int> begin = SplitInts(begin_time, "_");
    const std::vector<int> end = SplitInts(end_time, "_");
    constexpr size_t kParts = 3;
    if (begin.size() != kParts || end.size() != kParts) return Fail("expected year_month_day");
    if (end < begin) return Fail("it ends on %s, before it begins", end_time);
    return {};
  }
};

struct CrossRandOpenTable {
  std::vector<CrossRandOpenRow> act_open_cfg;
  FIELDS(act_open_cfg)
};

inline constexpr std::array<TableName, 2> kCrossRandOpenTables = {
    TableName{"cross_randactivity_open_cfg_1_auto"},
    TableName{"cross_randactivity_open_cfg_2_auto"}};

}  // namespace corvanth
