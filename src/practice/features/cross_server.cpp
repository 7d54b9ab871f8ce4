#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/tcp.h"
#include "practice/feature.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/cross_server.h"
#include "protocol/login.h"

namespace corvanth::practice {
namespace {

// The id that the cross server goes by.
constexpr int kCrossServerId = 2001;
// The pond of the fishing.
constexpr int kFishingPond = 5701;

// The guild hunting ground's zones, as far as the hop needs them: where each one lies.
struct HopLieKunZone {
  int zone = 0;
  int scene_id = 0;
  FIELDS(zone, scene_id)
};
struct HopLieKunTable {
  static constexpr TableName kTable{.name = "cross_liekun_auto", .partial = true};
  std::vector<HopLieKunZone> zone;
  FIELDS(zone)
};

// A hop under way: the activity and its parameter, as the home server was asked.
struct Hop {
  int activity_type = 0;
  int param = 0;
};

}  // namespace

// Plays both ends of the hop. The home server names its own second login port as the cross
// server's; a login there puts the role into the ground of the activity it asked for, and the next
// login on the home port brings it back where it stood in the open world.
class CrossServer : public Feature {
 public:
  explicit CrossServer(Server& server) : Feature(server) {
    On(&CrossServer::OnStart);
    On<CSLoginReq, Session>([this](Session& session, const CSLoginReq& request) {
      if (session.IsCross()) {
        arriving_[request.plat_name] = true;
      } else if (abroad_.erase(request.plat_name) > 0) {
        returning_[request.plat_name] = true;
      }
    });
    // "cross:back" sends the player home, as the cross server does when its activity ends.
    OnGm("cross", [](Player& player, const GmArguments& words) {
      if (words.Word(0) == "back") return player.Send(SCReturnOriginalServer{});
      player.Refuse("cross takes back.");
    });
  }

  void OnEnter(Player& player) override {
    const std::string& account = player.role.account;
    if (arriving_.erase(account) > 0) return ArriveAbroad(player);
    if (returning_.erase(account) > 0) Use<World>().ReturnToOpenWorld(player);
  }

 private:
  void OnStart(Player& player, const CSCrossStartReq& request) {
    if (player.session.IsCross() || abroad_.contains(player.role.account)) {
      return player.Refuse("You are on the cross server already.");
    }
    hops_[player.role.account] = {request.cross_activity_type, request.param};
    player.Send(SCCrossEnterServer{.server = kCrossServerId,
                                   .pname = player.role.account,
                                   .login_server_ip = std::string(kLoopbackAddress),
                                   .login_server_port = server_.CrossLoginPort()});
  }

  void ArriveAbroad(Player& player) {
    const auto hop = hops_.find(player.role.account);
    if (hop == hops_.end()) return;
    abroad_.insert(player.role.account);
    if (const std::optional<int> scene = GroundOf(hop->second)) {
      Use<World>().Teleport(player, *scene);
    }
  }

  std::optional<int> GroundOf(const Hop& hop) const {
    if (hop.activity_type == ACTIVITY_TYPE::kf_FISHING) return kFishingPond;
    if (hop.activity_type != ACTIVITY_TYPE::KF_LIEKUN) return std::nullopt;
    for (const HopLieKunZone& row : Table<HopLieKunTable>().zone) {
      if (row.zone == hop.param) return row.scene_id;
    }
    return std::nullopt;
  }

  // By account name: what was asked, who logs in abroad next, who is abroad, who comes home next.
  std::map<std::string, Hop> hops_;
  std::map<std::string, bool> arriving_;
  std::set<std::string> abroad_;
  std::map<std::string, bool> returning_;
};

REGISTER_FEATURE(CrossServer);

}  // namespace corvanth::practice
