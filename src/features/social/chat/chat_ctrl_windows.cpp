#include "features/social/chat/chat_ctrl.h"

namespace corvanth {

void ChatCtrl::Close() {}
void ChatCtrl::OpenPrivate(int) {}
void ChatCtrl::FlushChatWindowIcon() {}

}  // namespace corvanth
