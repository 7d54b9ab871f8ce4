#pragma once

#include "base/signal.h"
#include "practice/feature.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {

// The opening week's races: today's race with the role's place from the rankings, the guild
// contention's reward, the lovers' race and the marriage titles, and two random activities ranked
// by spending and paid by top-ups. Each reward is checked here and paid once. "/gm wedding:KIND"
// (1 to 3) stands in for a wedding of that kind, which marriage will hold.
class OpenServerRaces : public Feature {
 public:
  explicit OpenServerRaces(Server& server);

  // Writes the races' part of the role's open-server record.
  void Fill(Player& player, SCOpenGameActivityInfo& info);
  // Whether the open-server reward kind is a race's.
  static bool Fetches(int reward_type);
  // Pays the reward, or refuses; true when it paid.
  bool Fetch(Player& player, const CSOpenGameActivityFetchReward& request);
  // Whether the random activity is one of these; the request is then answered.
  bool Operate(Player& player, const CSRandActivityOperaReq& request);
  // The reward record of one of these random activities; nothing for another type.
  void SendRewards(Player& player, int rand_activity_type);
  void SendTodaysAmount(Player& player, int rand_activity_type);

  // The role's open-server record has changed outside a request, and is sent again.
  Signal<Player&> record_changed;

 private:
  bool FetchGuildReward(Player& player, int type);
  bool FetchMarryTitle(Player& player, int kind);
  void FetchRechargeGift(Player& player);
  void Wed(Player& player, int kind);
  int TodayRace() const;
  int GuildRewardType(Player& player);
};

}  // namespace corvanth::practice
