/*
 * Serves the guild founding rewards, limited by a stock that all roles draw on, and the group buy,
 * whose tiers open by a count of buyers. What a role has taken is kept as bits in
 * OpeningRewardsRole, and what the server has given out in GuildFoundingStock. For both rewards
 * the send method reports the state and the claiming method repeats the checks before it marks and
 * pays. Only the group buy sends its state again by itself after a claim; FetchGuildFounding
 * leaves that to its caller.
 */
#include "practice/features/events/opening_rewards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/bit.h"
#include "framework/tables/server_activity_tables.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"

namespace corvanth::practice {
namespace {

// What every role has taken of each founding reward, by its place from 1.
struct GuildFoundingStock {
  static constexpr std::string_view kSaveName = "guild_founding_stock";
  // Index 0 is unused, so the vector is one longer than the reward table.
  std::vector<int> taken;
  FIELDS(taken)
};

struct OpeningRewardsRole {
  static constexpr std::string_view kSaveName = "opening_rewards";
  int64_t guild_fetched = 0;      // Bit p: the founding reward at place p.
  int64_t group_buy_fetched = 0;  // Bit seq.
  FIELDS(guild_fetched, group_buy_fetched)
};

}  // namespace

void OpeningRewards::SendGuildFounding(Player& player) {
  const std::vector<GuildFoundingRewardRow>& rows = server_.Table<OpeningWeekTable>().create_guild;
  GuildFoundingStock& stock = server_.Shared<GuildFoundingStock>();
  // A new or shorter saved stock is padded with zeros, which makes taken[k + 1] valid for each row
  // below.
  stock.taken.resize(rows.size() + 1, 0);
  SCOpenGameGuildFoundingInfo info{.fetch_flag = player.State<OpeningRewardsRole>().guild_fetched};
  Guild& guilds = server_.Use<Guild>();
  if (const GuildRecord* guild = guilds.GuildOf(player.role.role_id)) {
    info.guild_level = guild->level;
    info.guild_member_count = static_cast<int>(guild->members.size());
    // A role without a guild skips this block and keeps the record's defaults.
    info.create_guild_reward = guilds.PostOf(player.role.role_id) == GuildPost::kLeader;
  }
  info.reward_left.push_back(0);  // Before the first place.
  for (size_t k = 0; k < rows.size(); ++k) {
    // Held at 0 in case more were taken than the table now offers: 10 offered and 12 taken shows
    // 0, not -2.
    info.reward_left.push_back(std::max(0, rows[k].reward_num - stock.taken[k + 1]));
  }
  player.Send(info);
}

bool OpeningRewards::FetchGuildFounding(Player& player, int position) {
  const std::vector<GuildFoundingRewardRow>& rows = server_.Table<OpeningWeekTable>().create_guild;
  // The last test keeps the place within the bits of the fetched mask, however long the table is.
  if (position < 1 || static_cast<size_t>(position) > rows.size() || position >= bit::kFlagBits) {
    player.Refuse("No such reward.");
    return false;
  }
  const GuildFoundingRewardRow& row = rows[static_cast<size_t>(position) - 1];
  int64_t& fetched = player.State<OpeningRewardsRole>().guild_fetched;
  GuildFoundingStock& stock = server_.Shared<GuildFoundingStock>();
  stock.taken.resize(rows.size() + 1, 0);
  // Taken after the resize, which may move the elements and would leave an earlier reference
  // dangling.
  int& taken = stock.taken[static_cast<size_t>(position)];
  Guild& guilds = server_.Use<Guild>();
  const GuildRecord* guild = guilds.GuildOf(player.role.role_id);
  std::string why;
  // The first reason that fits is the one told. The order matters for the guild too: the test for
  // no guild must stand before the branch that reads its level and members.
  if (bit::Flag(fetched, position)) {
    why = "You have taken that reward.";
  } else if (taken >= row.reward_num) {
    why = "That reward is all gone.";
  } else if (!guild) {
    why = "Join a guild first.";
  } else if (position == 1 && guilds.PostOf(player.role.role_id) != GuildPost::kLeader) {
    why = "Only the guild's founder may take that.";
  } else if (position > 1 && (guild->level < row.reward_level ||
                              static_cast<int>(guild->members.size()) < row.reward_condition)) {
    why = "Your guild does not meet that yet.";
  } else if (!server_.Use<Bag>().HasRoomFor(player, row.reward_item)) {
    why = "Bag full.";
  }
  if (!why.empty()) {
    player.Refuse(why);
    return false;
  }
  // The role's bit and the shared count change together, and only after every check has passed.
  fetched |= int64_t{1} << position;
  ++taken;
  server_.Use<Bag>().GiveOrKeep(player, row.reward_item);
  return true;
}

bool OpeningRewards::HasBought(Player& player) const { return HistoryRecharge(player) > 0; }

void OpeningRewards::SendGroupBuying(Player& player) {
  const int64_t fetched = player.State<OpeningRewardsRole>().group_buy_fetched;
  const bool bought = HasBought(player);
  // The role adds itself to the count once it has topped up: with 46 others it sees 47, and a tier
  // that needs 47 is open to it.
  const int buyers = buyers_ + (bought ? 1 : 0);
  int64_t can = 0;
  for (const GroupBuyRow& row : server_.Table<GroupBuyingTable>().group_buying) {
    // Tiers already claimed, or whose seq has no bit in the mask, are never offered.
    if (row.seq < 0 || row.seq >= bit::kFlagBits || bit::Flag(fetched, row.seq)) continue;
    if (bought && buyers >= row.groupbuy_active_need_person) can |= int64_t{1} << row.seq;
  }
  // As in the races' gift, can_reward_flag carries the claimed bits and reward_flag the tiers open
  // to claim.
  player.Send(SCRandActivityRewardInfo{.rand_activity_type = kGroupBuyingType,
                                       .cur_value = buyers,
                                       .can_reward_flag = fetched,
                                       .reward_flag = can});
}

void OpeningRewards::OperateGroupBuying(Player& player, const CSRandActivityOperaReq& request) {
  if (request.opera_type == RandActOperaType::QUERY_INFO) return SendGroupBuying(player);
  if (request.opera_type != RandActOperaType::FETCH_REWARD) return player.Refuse("Not here.");
  if (!server_.Use<Activities>().IsOpen(kGroupBuyingType)) {
    return player.Refuse("The event has ended.");
  }
  const std::vector<GroupBuyRow>& rows = server_.Table<GroupBuyingTable>().group_buying;
  const int seq = request.param_1;
  const auto row = std::ranges::find(rows, seq, &GroupBuyRow::seq);
  // The bounds on seq matter even when a row is found, since seq is used as a shift below.
  if (row == rows.end() || seq < 0 || seq >= bit::kFlagBits) {
    return player.Refuse("No such reward.");
  }
  int64_t& fetched = player.State<OpeningRewardsRole>().group_buy_fetched;
  if (bit::Flag(fetched, seq)) return player.Refuse("That reward has been claimed.");
  if (!HasBought(player)) return player.Refuse("Top up during the event to join the group buy.");
  // The 1 is the role itself, already known to have bought, so this agrees with the count in
  // SendGroupBuying.
  if (buyers_ + 1 < row->groupbuy_active_need_person) {
    return player.Refuse("Not enough buyers yet.");
  }
  if (!server_.Use<Bag>().HasRoomFor(player, row->reward_item)) return player.Refuse("Bag full.");
  fetched |= int64_t{1} << seq;
  server_.Use<Bag>().GiveOrKeep(player, row->reward_item);
  // Shows the client the tier as claimed; the refusals above return without sending the state.
  SendGroupBuying(player);
}

}  // namespace corvanth::practice
