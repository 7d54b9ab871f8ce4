#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/token.h"

namespace corvanth {

class GuildWars;

// The guild's places on the rankings: on the level ranking (0) and the war ranking (1) as each
// list arrives, and whether the guild stands in the war ranking's first five, which decides the
// tax and the battle's red dots. The guild controller owns it.
class GuildRankings {
 public:
  // `level_place_changed` redraws the page that shows the level place.
  GuildRankings(GuildWars& wars, std::function<void()> level_place_changed);

  // Asks the guild war's ranking again; the answer decides the tax (AckGuildRankList).
  static void RequestGuildWarRanking();

  // Keeps the guild's place on the level ranking (0) or the war ranking (1) and redraws.
  void GuildInfoFlush(int rank_type, std::optional<int> my_rank);
  int MyGuildRankLevel() const { return my_guild_lv_rank_.value_or(0); }
  int MyGuildLingDiRankLevel() const { return my_guild_lingdi_lv_rank_.value_or(0); }
  // The day counter of the guild-war reward changed: the ranking is asked again.
  void SetXianMengZhanRewardCounter(int counter_value);
  // The guild-war ranking's answer: whether the guild stands in the first five, and whether
  // today's reward is still to take.
  void AckGuildRankList(const std::vector<int>& ranked_guild_ids);
  bool IsCanGetTax() const { return is_can_get_tax_; }
  bool HasGuildReward() const { return guild_reward_; }

 private:
  std::function<void()> level_place_changed_;
  bool is_can_get_tax_ = false;
  bool guild_reward_ = false;
  std::optional<int> my_guild_lv_rank_;
  std::optional<int> my_guild_lingdi_lv_rank_;
  Scope scope_;
};

}  // namespace corvanth
