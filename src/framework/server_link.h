#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/login_event_type.h"
#include "platform/tcp.h"
#include "protocol/frame_intake.h"

namespace corvanth {

// One of GameNet's two connections. Listeners and handlers may close or reopen it at any point.
class ServerLink {
 public:
  using ConnectedEvent = Event<bool>;
  using DisconnectedEvent = Event<std::optional<DisconnectReason>>;

  ServerLink(const ConnectedEvent& connected, const DisconnectedEvent& disconnected)
      : connected_event_(connected), disconnected_event_(disconnected) {}

  void SetAddress(std::string host, int port);
  void Connect(double timeout);
  void Disconnect(std::optional<DisconnectReason> reason);
  bool IsConnected() const { return connected_; }
  bool IsConnecting() const { return socket_ && !connected_; }

  void Send(std::string_view frame);
  // `deliver` says why a frame could not be used.
  void Update(const std::function<Result<>(const MessageFrame&)>& deliver);

 private:
  void Reset();
  void OnClosedByPeer();
  // The server broke the frame format or sent too many bad frames.
  void DropFlooder();

  const ConnectedEvent& connected_event_;
  const DisconnectedEvent& disconnected_event_;
  std::string host_;
  int port_ = 0;
  std::optional<TcpConnection> socket_;
  std::optional<FrameIntake> intake_;
  bool connected_ = false;
};

}  // namespace corvanth
