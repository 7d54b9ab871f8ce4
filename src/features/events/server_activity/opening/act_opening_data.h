#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/invest_plan_table.h"
#include "framework/tables/server_activity_tables.h"
#include "protocol/common_struct.h"
#include "protocol/server_activity.h"

namespace corvanth {

class ServerActivityData;
struct ActRewardRecord;

// Which of the hall's two investment plans the role has bought: 1 for bought.
struct TouZiJiHuaInfo {
  int active_plan_0 = 0;
  int active_plan_1 = 0;
};

// What buying a plan asks of the role. The server checks it all again.
struct InvestPlanPrice {
  int64_t price = 0;  // Gold.
  int need_vip_lv = 0;
  int need_role_lv = 0;
};

// A guild founding reward as its row draws it, with the role's guild beside it.
struct GuildFoundingRow {
  int reward_level = 0;      // The guild level that the reward needs.
  int reward_condition = 0;  // The members that it needs.
  int guild_level = 0;
  int guild_member_count = 0;
  int create_guild_reward = 0;  // 1: the role may take the founder's reward (the first row).
  std::vector<ItemDataWrapper> reward_item;  // Up to three.
};

// The rows of the opening week's pages that the shared sheets do not hold: the investment plans'
// prices, the guild founding rewards with their stock, and the group buy's tiers.
class ActOpeningData {
 public:
  explicit ActOpeningData(const ServerActivityData& owner) : owner_(owner) {}

  // The role's guild and the founding rewards' stock. ServerActivityCtrl registers it.
  Mirror<SCOpenGameGuildFoundingInfo> guild_founding;

  // ---- The investment plans ----

  // None before the server's word.
  std::optional<TouZiJiHuaInfo> GetTouZiJiHuaInfo() const;
  // 1 when the tier's return is collected, 0 when not; none before the server's word.
  std::optional<int> GetRewardFlag(int plan, int seq) const;
  std::optional<InvestPlanPrice> GetPlanPrice(int plan) const;

  // ---- The guild founding rewards ----

  // In table order; the first is the founder's.
  std::vector<GuildFoundingRow> GetOpenInneglectableList() const;
  // The row at place p, from 1: 1 when the role has taken it.
  int GetCreateGuildFlagList(int position) const;
  // Entries of the server's stock list counted from 1, which stands before the first place: the
  // row at place p is entry p + 1. 0 before the server's word.
  int GetCreateGuildNumList(int entry) const;
  // The rewards that the role may claim now.
  int GetCreateGuildRemindNum() const;
  // Whether the row at place p may be claimed: not taken, in stock, and the guild meets it.
  bool CanClaimGuildReward(int position, const GuildFoundingRow& row) const;

  // ---- The group buy ----

  const std::vector<GroupBuyRow>& GetGroupBuyRows() const { return group_buying_->group_buying; }
  // The reward records of the tiers that need so many buyers, in table order.
  std::vector<ActRewardRecord> GetActivityItemDataList(int act_id, int need_person) const;

 private:
  const ServerActivityData& owner_;
  Table<InvestPlanTable> plans_;
  Table<OpeningWeekTable> guild_rows_;
  Table<GroupBuyingTable> group_buying_;
};

}  // namespace corvanth
