/*
 * Turns what features tell a player into messages, and writes them as frames to the socket of the
 * player's connection.
 */
#include "practice/core/session.h"

#include "platform/tcp.h"
#include "protocol/system.h"

namespace corvanth::practice {

void Player::Send(MessageRef message) { session.Send(message); }

void Player::Refuse(std::string_view text) { Tell(text); }

void Player::Tell(std::string_view text) {
  Send(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_PERSONAL, .content = std::string(text)});
}

void Player::Notify(std::string_view text) {
  Send(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_FLOATING, .content = std::string(text)});
}

void Player::SendErrNum(int err_num) { Send(SCNoticeNum{.notice_num = err_num}); }

Session::Session(std::unique_ptr<TcpConnection> socket, Port port, std::string name)
    : socket_(std::move(socket)), port_(port), name_(std::move(name)), intake_(name_) {}

// Defaulted here and not in the header, where TcpConnection is only declared and unique_ptr could
// not delete it.
Session::~Session() = default;

void Session::Send(MessageRef message) { socket_->Send(EncodeFrame(message)); }

bool Session::IsOpen() const { return socket_->GetState() == TcpConnection::State::kOpen; }

void Session::Close() {
  socket_->Close();
  // A fresh intake forgets whatever the old one still held of the client's input.
  intake_ = FrameIntake(name_);
}

}  // namespace corvanth::practice
