/*
 * Works out, from the owner lists, reward tables and today's claim count passed in, what the siege
 * and territory pages show of a place. Both reward record functions look up the place's table row
 * and its holder, then word the state as the own guild's, another guild's or nobody's. Holders are
 * found by position in the list, with place 1 as the first entry. JoinActivity is the part that
 * acts: it checks the activity and the role's level, then sends the request to enter or reports a
 * refusal. Nothing is kept here between calls.
 */
#include "features/social/guild/war/guild_war_rules.h"

#include "base/format.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/activity/daily_activity_config.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth::GuildWarRules {
namespace {

// These marks travel in my_guild_rank, and the siege page compares them with plain 1 and 2, so a
// change here has to be made there too.
constexpr int kRewardWaits = 1;
constexpr int kRewardTaken = 2;

// Counts from 1: position 1 is the first entry, and 0, a negative number or one past the size
// gives null. The test comes before the cast, which would turn a negative position into a huge
// index.
template <typename T>
const T* At(const std::vector<T>& list, int position) {
  if (position < 1 || position > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(position - 1)];
}

// A holder without a name, or held by guild 0, holds nothing.
bool HoldsNothing(const std::string& guild_name, int guild_id) {
  return guild_name.empty() || guild_id == 0;
}

// Where the holder is the own guild or nobody, both rewards read alike.
void SetUnclaimed(GuildBattleRewardRecord& record, const std::string& town) {
  record.cur_state_str = Lang("Guild", "WeiZhanLing", record.rank, town);
}

// This is the one place that sets is_can_get, so a place not held by the own guild keeps the
// default false. A count of 0 makes the reward takeable, 1 or more does not.
void SetOwnGuilds(GuildBattleRewardRecord& record, const std::string& town, int claimed_today) {
  record.is_my_guild = true;
  record.is_can_get = claimed_today < 1;
  record.cur_state_str = Lang("Guild", "BenMengZhanLing", town);
}

}  // namespace

std::vector<GuildRankData> SiegePlaceRows(const std::vector<GuildSiegeEntry>& owners,
                                          int own_guild_id, int claimed_today) {
  std::vector<GuildRankData> rows;
  rows.reserve(owners.size());
  for (const GuildSiegeEntry& owner : owners) {
    int mark = 0;
    // One count covers the whole siege: if the own guild holds two places, a single claim turns
    // both marks from 1 to 2.
    if (owner.guild_id == own_guild_id) mark = claimed_today < 1 ? kRewardWaits : kRewardTaken;
    rows.push_back({.name = owner.guild_name,
                    .rank = owner.rank,
                    .guild_id = owner.guild_id,
                    .my_guild_rank = mark});
  }
  return rows;
}

std::optional<GuildSiegeLingDiConfig> GetLingDiConfig(const GuildSiegeConfigTable& table, int rank,
                                                      bool is_leader) {
  // The table stores the post as 0 or 1, so the flag is converted before rows are compared.
  const int leader_flag = is_leader ? 1 : 0;
  for (const GuildSiegeDayRewardRow& row : table.day_reward) {
    if (row.rank != rank || row.is_tuanzhang != leader_flag) continue;
    // The first row that matches both place and post wins; later duplicates are not looked at.
    return GuildSiegeLingDiConfig{.item_list = {row.item1, row.item2, row.item3},
                                  .town_name = row.town_name};
  }
  return std::nullopt;
}

GuildBattleRewardRecord SiegeRewardRecord(const GuildSiegeConfigTable& table,
                                          const std::vector<GuildSiegeEntry>& owners, int rank,
                                          int own_guild_id, bool is_leader, int claimed_today) {
  GuildBattleRewardRecord record{.rank = rank};
  const std::optional<GuildSiegeLingDiConfig> config = GetLingDiConfig(table, rank, is_leader);
  // Without a reward row there is no town to name, so the record goes back with its rank alone: no
  // text, no items and both flags false.
  if (!config) return record;
  const std::string& town = config->town_name;
  // The holder is the entry at this position in the list; the entry's own rank field is not
  // consulted.
  const GuildSiegeEntry* holder = At(owners, rank);
  if (holder == nullptr) {
    SetUnclaimed(record, town);
  } else if (holder->guild_id == own_guild_id) {
    SetOwnGuilds(record, town, claimed_today);
  } else if (HoldsNothing(holder->guild_name, holder->guild_id)) {
    SetUnclaimed(record, town);
  } else {
    // The state text is markup, so the guild's name is escaped to keep its characters from being
    // read as tags.
    record.cur_state_str = Lang("Guild", "YiBeiZhanLing", town, EscapeMarkup(holder->guild_name));
  }
  record.item_list = config->item_list;
  return record;
}

GuildBattleRewardRecord TerritoryRewardRecord(const LingyuShuishouTable& table,
                                              const std::vector<GuildWarRankRow>& ranking, int rank,
                                              int own_guild_id, int claimed_today) {
  GuildBattleRewardRecord record{.rank = rank};
  std::string town;
  for (const GuildRankRewardRow& row : table.guild_rank_reward) {
    // The table counts territories from 0, so territory 1 takes the row with rank 0 and territory
    // 5 the row with rank 4.
    if (row.rank != rank - 1) continue;
    town = row.town_name;
    // The row holds one ready item and two plain amounts. The amounts are wrapped as items too, so
    // a coin value of 500 becomes 500 of kCoinItem and the window gets one uniform list.
    record.item_list = {row.reward_item,
                        {.item_id = kCoinItem, .num = row.coin, .is_bind = 0},
                        {.item_id = kYuanliItem, .num = row.yuanli, .is_bind = 1}};
    break;
  }
  // A missing table row does not end the work here, unlike in the siege: the state is still
  // worded, with an empty town name and no items.
  const GuildWarRankRow* holder = At(ranking, rank);
  if (holder == nullptr) {
    SetUnclaimed(record, town);
  } else if (holder->guild_id == own_guild_id) {
    SetOwnGuilds(record, town, claimed_today);
  } else {
    // The guild's name is another player's choice: it goes into the colour tag escaped.
    const std::string name = Format("{wordcolor;%s;【%s】}", C3b2Str(CAMP_COLOR3B[holder->camp]),
                                    EscapeMarkup(holder->guild_name));
    record.cur_state_str = Lang("Guild", "YiBeiZhanLing", town, name);
  }
  return record;
}

std::optional<int> GlowingTerritory(const std::vector<GuildWarRankRow>& ranking, int own_guild_id,
                                    int claimed_today) {
  if (claimed_today >= 1) return std::nullopt;
  // Both limits matter, since the ranking can be shorter or longer than the territories. An own
  // guild in third place gives 3, one in sixth place gives no glow.
  for (int k = 1; k <= static_cast<int>(ranking.size()) && k <= kTerritories; ++k) {
    if (ranking[static_cast<size_t>(k - 1)].guild_id == own_guild_id) return k;
  }
  return std::nullopt;
}

// The checks run in a fixed order and the first that fails decides the answer, so a role below the
// level gets the level notice even while the activity is waiting or closed.
JoinOutcome JoinActivity(int activity_type, int role_level,
                         const std::function<void()>& on_entered) {
  const ActivityData* registry = ActivityData::TryInstance();
  const std::optional<ActivityStatus> status =
      registry ? registry->GetActivityStatuByType(activity_type) : std::nullopt;
  // Missing activity data and an activity without a status are answered alike.
  if (!status) {
    SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi"));
    return JoinOutcome::kNoActivity;
  }
  const DailyActivityConfig daily;
  const DailyActivityRow* row = daily.GetActivityConfig(activity_type);
  // No notice is shown in this case; the caller learns of it from the outcome.
  if (row == nullptr) return JoinOutcome::kNoDailyRow;
  if (role_level < row->level) {
    SysMsgCtrl::ErrorRemind(Lang("Activity", "LevelLimit", row->level));
    return JoinOutcome::kLevelTooLow;
  }
  switch (status->status) {
    case ACTIVITY_STATUS::STANDY:
      SysMsgCtrl::ErrorRemind(Lang("Activity", "NaiXinDengDai"));
      return JoinOutcome::kWaiting;
    case ACTIVITY_STATUS::CLOSE:
      // The closed text is written to follow an activity's name (" has ended."); shown alone it
      // floats a sentence without a subject, so the activity's name leads it.
      SysMsgCtrl::ErrorRemind(ActivityData::ClosedNotice(activity_type));
      return JoinOutcome::kClosed;
    case ACTIVITY_STATUS::OPEN:
      break;
  }
  ActivityData::SendActivityEnterReq(activity_type);
  // The callback may be empty. It runs after the request was sent, and the pages use it to close
  // the guild window.
  if (on_entered) on_entered();
  // Means that the request went out, not that the server has let the player in.
  return JoinOutcome::kEntered;
}

}  // namespace corvanth::GuildWarRules
