#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "base/result.h"
#include "framework/tables/reward_items.h"
#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The opening week's races and the ranked random activities: what their pages show and what the
// practice server ranks and pays by.

namespace corvanth {

// A reward of the guild contention: the guilds' race grants one type of it to each member.
struct GuildBattleRewardRow {
  int type = 0;  // From 1: the entry of the reward texts.
  ItemDataWrapper reward_item;
  FIELDS(type, reward_item)
};

// A reward of the lovers' race; the first row's item is the race's title.
struct PerfectLoverRow {
  int seq = 0;
  ItemDataWrapper reward_item;
  FIELDS(seq, reward_item)
};

// A marriage title, one row for each kind of wedding.
struct QuanmingMarryRow {
  int seq = 0;                               // 1 to 3: the kind of wedding.
  std::vector<ItemDataWrapper> reward_item;  // The first is the title item.
  FIELDS(seq, reward_item)
};

// A shortcut of the day's race to where its value is raised.
struct IconJumpRow {
  int rush_type = 0;      // A RUSH_TYPE.
  int activity_id = 0;    // An activity whose entry the shortcut asks for while it runs; 0 none.
  std::string param_1;    // The window it opens otherwise, as the router writes it.
  std::string jump_icon;  // A HUD picture; empty: the shortcut shows its caption only.
  std::string icon_describe;
  FIELDS(rush_type, activity_id, param_1, jump_icon, icon_describe)
};

// When a race of the opening week runs, and what its rewards ask.
struct OpenServerRushRow {
  int rush_type = 0;       // A RUSH_TYPE.
  int open_day_index = 1;  // The open-server days of its first and last day.
  int close_day_index = 1;
  int64_t reach_value = 0;  // The value that a rank reward needs.
  int64_t join_value = 0;   // The value that the reward for taking part needs.
  FIELDS(rush_type, open_day_index, close_day_index, reach_value, join_value)
};

// A rank band of the day's race and its reward.
struct OpenServerRushRewardRow {
  int race_type = 0;  // The RUSH_TYPE whose rewards these are.
  // The server's code of the race: 2, 3, 8, 9 and 10 count their requirement in star levels of a
  // growth line, shown as its grade.
  int rush_type = 0;
  int min_rank = 1;
  int max_rank = 1;
  ItemDataWrapper reward_item;
  FIELDS(race_type, rush_type, min_rank, max_rank, reward_item)
};

// The opening week's races in the open-game activity table. The daily shop and the group buy of
// the same table are read by OpeningWeekTable.
struct OpenGameRaceTable {
  static constexpr TableName kTable{.name = "opengameactivity_auto", .partial = true};
  std::vector<GuildBattleRewardRow> guild_battle;
  std::vector<PerfectLoverRow> perfect_lover;
  std::vector<QuanmingMarryRow> quanming_marry;
  std::vector<IconJumpRow> icon_jump;
  std::vector<OpenServerRushRow> open_server_rush;
  std::vector<OpenServerRushRewardRow> open_server_rush_reward;  // In table order.
  FIELDS(guild_battle, perfect_lover, quanming_marry, icon_jump, open_server_rush,
         open_server_rush_reward)
};

// A rank band of a ranked random activity.
struct ConsumeRankRow {
  int seq = 0;
  int min_rank = 1;
  int max_rank = 1;  // min_rank for a single rank.
  std::vector<ItemDataWrapper> reward_item;
  int64_t limit_comsume = 0;  // What a place of the band must have spent, in gold.
  FIELDS(seq, min_rank, max_rank, reward_item, limit_comsume)
};

// The gift of the recharge gift: for so much topped up during the event.
struct ChongzhiYouliRow {
  int seq = 0;
  int64_t chongzhi_edu = 0;
  // A sheet writes the gift as one item record or as a list of them: read RewardItems().
  Json reward_item;
  FIELDS(seq, chongzhi_edu, reward_item)

  // The gift's items, a lone record as a list of one.
  std::vector<ItemDataWrapper> RewardItems() const {
    Result<std::vector<ItemDataWrapper>> items = ReadRewardItems(reward_item);
    return items ? std::move(*items) : std::vector<ItemDataWrapper>{};
  }
  // A gift that is neither a record nor a list of them leaves the row out.
  Result<> AfterRead() const {
    const Result<std::vector<ItemDataWrapper>> items = ReadRewardItems(reward_item);
    if (!items) return Fail("reward_item: %s", items.Message());
    return {};
  }
};

// The sheets of the random-activity table that the rank and gift pages read, named by a row's
// big_type.
struct RandRankSheets {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<ConsumeRankRow> consume_rank;
  std::vector<ChongzhiYouliRow> chongzhi_youli;
  FIELDS(consume_rank, chongzhi_youli)
};

}  // namespace corvanth
