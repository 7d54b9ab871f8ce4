#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/seam.h"
#include "practice/feature.h"
#include "protocol/cross_server.h"

namespace corvanth::practice {

// Plays both ends of the hop. The home server names its own second login port as the cross
// server's; a login there puts the role into the ground of the activity it asked for, and the next
// login on the home port brings it back where it stood in the open world.
class CrossServer : public Feature {
 public:
  explicit CrossServer(Server& server);

  void OnEnter(Player& player) override;

  // Whether the player plays on the cross server now. Its game connection is the home server's
  // own, so only the hop can tell.
  bool IsAbroad(const Player& player) const;

  // What arriving on the cross server does, by the activity the hop was asked for, with the
  // parameter of the request. An activity with none leaves the role where the login put it.
  Registry<int, std::function<void(Player&, int param)>> grounds{"cross_grounds"};

 private:
  // A hop under way: the activity and its parameter, as the home server was asked.
  struct Hop {
    int activity_type = 0;
    int param = 0;
  };

  void OnStart(Player& player, const CSCrossStartReq& request);
  void ArriveAbroad(Player& player);
  void SendToLieKunZone(Player& player, int zone);

  // By account name: what was asked, who logs in abroad next, who is abroad, who comes home next.
  std::map<std::string, Hop> hops_;
  std::set<std::string> arriving_;
  std::set<std::string> abroad_;
  std::set<std::string> returning_;
};

}  // namespace corvanth::practice
