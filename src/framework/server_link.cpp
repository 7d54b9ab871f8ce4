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
  intake_.emplace(Format("server %s:%d", host_, port_));
}

void ServerLink::Disconnect(std::optional<DisconnectReason> reason) {
  const bool was_connected = connected_;
  Reset();
  if (was_connected) GlobalEventSystem::Fire(disconnected_event_, reason);
}

void ServerLink::Send(std::string_view frame) {
  if (connected_) socket_->Send(frame);
}

void ServerLink::Update(const std::function<Result<>(const MessageFrame&)>& deliver) {
  if (!socket_) return;
  const double now = Status::NowTime();
  const std::string bytes = socket_->Poll(now, intake_->WantsBytes());
  intake_->StartPoll(bytes, now);
  // A server may accept, have its say and close, all between two frames.
  if (!connected_ && (socket_->GetState() == TcpConnection::State::kOpen || !bytes.empty())) {
    connected_ = true;
    GlobalEventSystem::Fire(connected_event_, true);
  }
  // A handler may close or reopen the link, which ends or replaces the intake.
  while (intake_) {
    const std::optional<MessageFrame> frame = intake_->Next();
    if (!frame) break;
    const Result<> delivered = deliver(*frame);
    if (!delivered && intake_) intake_->Reject(delivered.Message());
  }
  if (intake_ && !intake_->DropReason().empty()) return DropFlooder();
  // Bytes still wait in the system while frames wait, so the end comes after them.
  if (socket_ && intake_->WantsBytes() && socket_->GetState() == TcpConnection::State::kClosed) {
    OnClosedByPeer();
  }
}

void ServerLink::Reset() {
  socket_.reset();
  intake_.reset();
  connected_ = false;
}

void ServerLink::DropFlooder() {
  WarningLog("[GameNet] dropped %s:%d: %s", host_, port_, intake_->DropReason());
  if (connected_) return Disconnect(DisconnectReason::kNormal);
  Reset();
  GlobalEventSystem::Fire(connected_event_, false);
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
