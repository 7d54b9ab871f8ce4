#include "protocol/connection.h"

#include "practice/feature.h"
#include "protocol/system.h"

namespace corvanth::practice {
namespace {

// Heartbeats, leaving, and the door to the GM commands.
class Connection : public Feature {
 public:
  explicit Connection(Server& server) : Feature(server) {
    On<CSLHeartBeat, Session>([](Session& session) { session.Send(SCLHeartBeat{}); });
    On<CSHeartBeat, Session>([](Session&) {});
    On<CSSpeedUpHello, Session>([](Session&) {});
    On<CSDisconnectReq, Session>([](Session& session) { session.Close(); });
    On(&Connection::OnGmCommand);
    OnGm("kick", [](Player& player, const GmArguments&) { player.session.Close(); });
  }

 private:
  void OnGmCommand(Player& player, const CSGMCommand& request) {
    if (server_.IsPublicTest()) return player.Refuse("GM commands are closed for this test.");
    if (server_.RunGmCommand(player, request.type, request.command)) return;
    constexpr int kShownCharacters = 40;
    player.Refuse(Format("The practice server has no GM command \"%s\".",
                         FirstCharacters(request.type, kShownCharacters)));
  }
};

}  // namespace

REGISTER_FEATURE(Connection);

}  // namespace corvanth::practice
