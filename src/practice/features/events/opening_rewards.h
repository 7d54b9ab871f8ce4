#pragma once

#include <cstdint>

#include "practice/feature.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {

// The opening week's rewards that ask about the whole server: the guild founding rewards, each in
// a stock shared by all roles, and the group buy, whose tiers open as the server counts buyers.
// ServerActivity hands them their requests.
class OpeningRewards {
 public:
  // The group buy's random activity, as its client row names it.
  static constexpr int kGroupBuyingType = 2086;
  // Roles of other servers' making that bought before anyone here: the tiers' counts start there.
  static constexpr int kSeededBuyers = 46;

  explicit OpeningRewards(Server& server) : server_(server) {}

  void SendGuildFounding(Player& player);
  // Once for each role and reward, while the stock lasts and the role's guild meets it.
  bool FetchGuildFounding(Player& player, int position);

  void SendGroupBuying(Player& player);
  void OperateGroupBuying(Player& player, const CSRandActivityOperaReq& request);
  void SetBuyers(int buyers) { buyers_ = buyers; }

 private:
  // The role has topped up: it counts as a buyer and may claim what the count has opened.
  bool HasBought(Player& player) const;

  Server& server_;
  int buyers_ = kSeededBuyers;
};

}  // namespace corvanth::practice
