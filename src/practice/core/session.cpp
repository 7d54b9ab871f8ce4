#include "practice/core/session.h"

#include "protocol/system.h"

namespace corvanth::practice {

void Player::Send(MessageRef message) { session.Send(message); }

void Player::Refuse(std::string_view text) {
  Send(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_PERSONAL, .content = std::string(text)});
}

void Player::Notify(std::string_view text) {
  Send(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_FLOATING, .content = std::string(text)});
}

void Player::SendErrNum(int err_num) { Send(SCNoticeNum{.notice_num = err_num}); }

void Session::Close() {
  socket_->Close();
  intake_ = FrameIntake(name_);
}

}  // namespace corvanth::practice
