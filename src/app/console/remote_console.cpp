/*
 * Serves console commands over local TCP connections. An update hook accepts peers, gathers their
 * bytes, cuts them into lines and runs each line on the shared console. Whatever the console
 * prints goes to all connected peers, not just to the one that asked.
 */
#include "app/console/remote_console.h"

#include "app/console/client_cmd_ctrl.h"
#include "base/log.h"
#include "base/runner.h"
#include "base/status.h"
#include "base/text.h"

namespace corvanth {
namespace {

constexpr size_t kLongestLine = 4096;

}  // namespace

std::unique_ptr<RemoteConsole> RemoteConsole::Open(ClientCmdCtrl& console, int port) {
  // Bound to the loopback address, so other machines cannot connect.
  Result<TcpListener> listener = TcpListener::Open(port, kLoopbackAddress);
  if (listener) return std::make_unique<RemoteConsole>(console, std::move(*listener));
  WarningLog("[RemoteConsole] %s", listener.Message());
  return nullptr;
}

RemoteConsole::RemoteConsole(ClientCmdCtrl& console, TcpListener listener)
    : console_(console), listener_(std::move(listener)) {
  scope_ += Runner::AddRunObj([this] { Update(); });
  scope_ += console.printed.Connect([this](const std::string& line) {
    for (Peer& peer : peers_) peer.connection->Send(line + "\n");
  });
}

void RemoteConsole::Update() {
  while (auto connection = listener_.Accept()) peers_.push_back({std::move(connection)});
  // Reading comes before closed peers are erased, so complete lines from a last poll still run.
  for (Peer& peer : peers_) ReadLines(peer);
  std::erase_if(peers_, [](const Peer& peer) {
    return peer.connection->GetState() == TcpConnection::State::kClosed;
  });
}

void RemoteConsole::ReadLines(Peer& peer) {
  peer.unread += peer.connection->Poll(Status::NowTime());
  // Handles each complete line and keeps the rest: "fps on\nme" runs "fps on" and leaves "me" for
  // a later poll.
  for (size_t end; (end = peer.unread.find('\n')) != std::string::npos;) {
    // A copy, because the erase below changes the buffer under a view.
    const std::string line(Trim(std::string_view(peer.unread).substr(0, end)));
    peer.unread.erase(0, end + 1);
    if (!line.empty()) RunLine(peer, line);
  }
  // No line break is left by now, so this measures one unfinished line and bounds what a peer can
  // make the buffer hold.
  if (peer.unread.size() > kLongestLine) peer.connection->Close();
}

void RemoteConsole::RunLine(Peer& peer, std::string_view line) {
  // Without a space, find gives npos and the whole line is the name, with an empty argument.
  const std::string_view name = line.substr(0, line.find(' '));
  if (name == "help") {
    peer.connection->Send(console_.HelpText());
  } else if (!console_.Run(name, Trim(line.substr(name.size())))) {
    peer.connection->Send("unknown command; try help\n");
  }
}

}  // namespace corvanth
