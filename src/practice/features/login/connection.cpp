/*
 * Answers the connection's housekeeping messages and passes typed GM commands on to the server's
 * command runner. The plain messages are handled on the session alone, while GM commands need a
 * player.
 */
#include "protocol/connection.h"

#include "practice/feature.h"
#include "protocol/scene.h"
#include "protocol/system.h"

namespace corvanth::practice {
namespace {

// Heartbeats, leaving, and the door to the GM commands.
class Connection : public Feature {
 public:
  explicit Connection(Server& server) : Feature(server) {
    On<CSLHeartBeat, Session>([](Session& session) { session.Send(SCLHeartBeat{}); });
    // Registered with empty bodies, so these two messages are accepted without a reply.
    On<CSHeartBeat, Session>([](Session&) {});
    On<CSSpeedUpHello, Session>([](Session&) {});
    On<CSDisconnectReq, Session>([](Session& session) { session.Close(); });
    On(&Connection::OnGmCommand);
    OnGm("kick", [](Player& player, const GmArguments&) { player.session.Close(); });
  }

 private:
  void OnGmCommand(Player& player, const CSGMCommand& request) {
    // Checked before anything runs, so during a public test no command sent by this message is
    // carried out, "kick" included.
    if (server_.IsPublicTest()) return player.Refuse("GM commands are closed for this test.");
    constexpr int kShownCharacters = 40;
    if (server_.RunGmCommand(player, request.type, request.command)) {
      // The developer's log notes what the server did with the command.
      const std::string done = Format("[Practice] GM command \"%s\" done",
                                      FirstCharacters(request.type, kShownCharacters));
      player.Send(SCServerDebugMsg{.content = done});
      return;
    }
    // Only the command's type is echoed, cut to 40 characters, as it is the player's own text.
    player.Refuse(Format("The practice server has no GM command \"%s\".",
                         FirstCharacters(request.type, kShownCharacters)));
  }
};

}  // namespace

REGISTER_FEATURE(Connection);

}  // namespace corvanth::practice
