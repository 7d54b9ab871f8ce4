/*
 * Opens the blacklist and settings windows when chat asks through its seams, and adds all three
 * windows to the tour; scope_ holds these registrations.
 */
#include "features/social/blocking/blocking_ctrl.h"

#include "features/social/chat/chat_seams.h"
#include "ui/windows/tour.h"

namespace corvanth {

BlockingCtrl::BlockingCtrl() {
  ChatSeams& chat = ChatSeams::Instance();
  scope_ += chat.open_blacklist.Provide([this] { blacklist_view_.Open(); });
  scope_ += chat.open_settings.Provide([this] { setting_view_.Open(); });
  scope_ += Tour::Add(blacklist_view_);
  scope_ += Tour::Add(add_blacklist_view_);
  scope_ += Tour::Add(setting_view_);
}

REGISTER_CONTROLLER(BlockingCtrl);

}  // namespace corvanth
