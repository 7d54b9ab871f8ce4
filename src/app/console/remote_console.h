#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/token.h"
#include "platform/tcp.h"

namespace corvanth {

class ClientCmdCtrl;

// Takes console commands, one a line, from programs on this machine.
class RemoteConsole {
 public:
  // Null, after a warning, when the port cannot be had.
  static std::unique_ptr<RemoteConsole> Open(ClientCmdCtrl& console, int port);

  RemoteConsole(ClientCmdCtrl& console, TcpListener listener);

  int Port() const { return listener_.Port(); }

 private:
  struct Peer {
    std::unique_ptr<TcpConnection> connection;
    std::string unread;
  };

  void Update();
  void ReadLines(Peer& peer);
  void RunLine(Peer& peer, std::string_view line);

  ClientCmdCtrl& console_;
  TcpListener listener_;
  std::vector<Peer> peers_;
  Scope scope_;
};

}  // namespace corvanth
