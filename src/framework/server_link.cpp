#include "framework/server_link.h"

#include "base/log.h"
#include "base/status.h"

namespace corvanth {

void ServerLink::SetAddress(std::string host, int port) {
  host_ = std::move(host);
  port_ = port;
}

void ServerLink::Connect(double timeout) {
  Reset();
  socket_.emplace(host_, port_, Status::NowTime() + timeout);
}

void ServerLink::Disconnect(std::optional<DisconnectReason> reason) {
  const bool was_connected = connected_;
  Reset();
  if (was_connected) GlobalEventSystem::Fire(disconnected_event_, reason);
}

void ServerLink::Send(std::string_view frame) {
  if (connected_) socket_->Send(frame);
}

void ServerLink::Update(const std::function<void(const MessageFrame&)>& deliver) {
  if (!socket_) return;
  const std::string bytes = socket_->Poll(Status::NowTime());
  reader_.Feed(bytes);
  // A server may accept, have its say and close, all between two frames.
  if (!connected_ && (socket_->GetState() == TcpConnection::State::kOpen || !bytes.empty())) {
    connected_ = true;
    GlobalEventSystem::Fire(connected_event_, true);
  }
  while (const std::optional<MessageFrame> frame = reader_.Next()) deliver(*frame);
  if (socket_ && socket_->GetState() == TcpConnection::State::kClosed) OnClosedByPeer();
}

void ServerLink::Reset() {
  socket_.reset();
  reader_ = {};
  connected_ = false;
}

void ServerLink::OnClosedByPeer() {
  if (connected_) {
    Log("[GameNet] lost %s:%d: %s", host_, port_, socket_->CloseReason());
    return Disconnect(DisconnectReason::kNormal);
  }
  WarningLog("[GameNet] cannot connect to %s:%d: %s", host_, port_, socket_->CloseReason());
  Reset();
  GlobalEventSystem::Fire(connected_event_, false);
}

}  // namespace corvanth
