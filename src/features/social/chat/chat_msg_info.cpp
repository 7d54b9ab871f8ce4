/*
 * Fills in and classifies single chat lines, and keeps a list of them within its limit.
 */
#include "features/social/chat/chat_msg_info.h"

#include <array>

#include "base/maths.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"

namespace corvanth {

bool ChatMsgInfo::HasChannelMark() const {
  using enum CHANNEL_TYPE;
  return Contains(std::array{WORLD, CAMP, SCENE, TEAM, SYSTEM, SPEAKER, CROSS, GUILD},
                  channel_type);
}

bool ChatMsgInfo::IsOwn() const {
  const int64_t own = RoleData::Vo().role_id;
  // An own id of 0 matches nothing, or lines without a sender would count as the player's.
  return own != 0 && (from_uid == own || from_cross_uuid == own);
}

void ChatMsgInfo::SetSendTime(int64_t time) {
  msg_timestamp = time > 0 ? time : FloorToInt64(TimeCtrl::GetServerTime());
  send_time_str =
      TimeUtil::FormatTable2HMS(TimeUtil::ToCalendar(static_cast<double>(msg_timestamp)));
}

void AppendChatLine(ChatLines& lines, ChatLine line, int most) {
  lines.push_back(std::move(line));
  // One drop per call is enough only while the list was within the limit before.
  if (std::ssize(lines) > most) lines.pop_front();
}

}  // namespace corvanth
