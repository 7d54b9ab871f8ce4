#pragma once

#include "features/social/chat/pickers/chat_face_view.h"
#include "features/social/chat/pickers/chat_item_view.h"
#include "features/social/chat/pickers/chat_location_view.h"
#include "features/social/chat/windows/chat_window_view.h"

namespace corvanth {

// The windows that ChatCtrl owns, with their route, their tour stops and chat's parts of the HUD.
class ChatWindows {
 public:
  ChatWindows();

  ChatWindow chat_window;
  ChatFaceView face_view;
  ChatBigFaceView big_face_view;
  ChatWordFaceView word_face_view;
  ChatItemView item_view;
  CitySelectMenu city_select_menu;
  ChatLocation location_view;

 private:
  Scope scope_;
};

}  // namespace corvanth
