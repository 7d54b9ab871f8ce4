/*
 * Plugs the horn window into chat, as its open request and one of its edit boxes, and into the
 * tour.
 */
#include "features/social/horn/horn_ctrl.h"

#include "features/social/chat/chat_seams.h"
#include "ui/windows/tour.h"

namespace corvanth {

HornCtrl::HornCtrl() {
  ChatSeams& chat = ChatSeams::Instance();
  scope_ += chat.open_horn.Provide([this] { view_.Open(); });
  scope_ += chat.edit_boxes.Add([this] { return view_.GetEditText(); });
  scope_ += Tour::Add(view_);
}

REGISTER_CONTROLLER(HornCtrl);

}  // namespace corvanth
