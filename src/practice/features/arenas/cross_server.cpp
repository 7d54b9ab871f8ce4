/*
 * Carries an account through a hop by moving its name between sets. OnStart stores what was asked
 * and names the second login port; the login that follows marks the account as arriving or
 * returning, and OnEnter uses that mark up to choose the ground or the way home. The marks are
 * written under the login's plat_name and read by role.account, so the two must be the same text.
 */
#include "practice/features/arenas/cross_server.h"

#include <vector>

#include "framework/tables/cross_liekun_table.h"
#include "platform/tcp.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/cross_server.h"
#include "protocol/login.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

// The id that the cross server goes by.
constexpr int kCrossServerId = 2001;

}  // namespace

CrossServer::CrossServer(Server& server) : Feature(server) {
  On(&CrossServer::OnStart);
  // Takes the Session, as no role has entered yet at login and a handler with a Player would not
  // be called.
  On<CSLoginReq, Session>([this](Session& session, const CSLoginReq& request) {
    if (session.IsCross()) {
      arriving_.insert(request.plat_name);
    } else if (abroad_.erase(request.plat_name) > 0) {
      returning_.insert(request.plat_name);
    }
  });
  // Leaving a ground of the cross server is going home.
  On<CSLeaveFB>([this](Player& player) {
    if (IsAbroad(player)) player.Send(SCReturnOriginalServer{});
  });
  // "cross:back" sends the player home, as the cross server does when its activity ends.
  OnGm("cross", [](Player& player, const GmArguments& words) {
    if (words.Word(0) == "back") return player.Send(SCReturnOriginalServer{});
    player.Refuse("cross takes back.");
  });
  scope_ += grounds.Register(ACTIVITY_TYPE::KF_LIEKUN,
                             [this](Player& player, int zone) { SendToLieKunZone(player, zone); });
}

void CrossServer::OnEnter(Player& player) {
  const std::string& account = player.role.account;
  if (arriving_.erase(account) > 0) return ArriveAbroad(player);
  if (returning_.erase(account) > 0) Use<World>().ReturnToOpenWorld(player);
}

bool CrossServer::IsAbroad(const Player& player) const {
  return abroad_.contains(player.role.account);
}

void CrossServer::OnStart(Player& player, const CSCrossStartReq& request) {
  if (player.session.IsCross() || IsAbroad(player)) {
    return player.Refuse("You are on the cross server already.");
  }
  hops_[player.role.account] = {request.cross_activity_type, request.param};
  player.Send(SCCrossEnterServer{.server = kCrossServerId,
                                 .pname = player.role.account,
                                 .login_server_ip = std::string(kLoopbackAddress),
                                 .login_server_port = server_.CrossLoginPort()});
}

void CrossServer::ArriveAbroad(Player& player) {
  const auto hop = hops_.find(player.role.account);
  // The hop is read but not removed, so another login on the cross port leads to the same ground.
  // Without a hop the account is not marked as abroad.
  if (hop == hops_.end()) return;
  abroad_.insert(player.role.account);
  if (const auto* ground = grounds.Find(hop->second.activity_type)) {
    (*ground)(player, hop->second.param);
  }
}

void CrossServer::SendToLieKunZone(Player& player, int zone) {
  // A zone that the table lacks leaves the role where the login put it.
  for (const CrossLieKunZoneRow& row : Table<CrossLieKunTable>().zone) {
    if (row.zone == zone) Use<World>().Teleport(player, row.scene_id);
  }
}

REGISTER_FEATURE(CrossServer);

}  // namespace corvanth::practice
