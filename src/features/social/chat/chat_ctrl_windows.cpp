/*
 * Forwards chat's window calls to the views behind windows_, and steers what the player picks into
 * the box being written in. A link, the main role's position among them, goes through PickLink to
 * the box GetEditTextByCurPanel finds, and is dropped when there is none. Ready-made phrases skip
 * that box and go to the chat window's own input.
 */
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/windows/chat_windows.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {

void ChatCtrl::Open(std::optional<ChatWindowIndex> tab) { windows_->chat_window.OpenAt(tab); }
void ChatCtrl::Close() { windows_->chat_window.SlideOut(); }
void ChatCtrl::OpenPrivate(int index) { windows_->chat_window.OpenPrivate(index); }
void ChatCtrl::OpenFace(Vec2 offset) {
  // Set on each opening, so an offset from an earlier call does not linger when OpenFace() is
  // called with none.
  windows_->face_view.SetOffset(offset);
  windows_->face_view.Open();
}
void ChatCtrl::OpenBigFace() { windows_->big_face_view.Open(); }
void ChatCtrl::OpenWordFace() { windows_->word_face_view.Open(); }
void ChatCtrl::OpenItem(Vec2 offset) {
  windows_->item_view.SetOffset(offset);
  windows_->item_view.Open();
}
void ChatCtrl::CloseItem() { windows_->item_view.Close(); }
void ChatCtrl::OpenLocation() { windows_->location_view.Open(); }

void ChatCtrl::OpenCitySceleMenu(std::vector<std::string> names, int selected,
                                 std::function<void(int)> on_pick) {
  windows_->city_select_menu.SetMenuData(std::move(names), selected, std::move(on_pick));
  windows_->city_select_menu.Open();
}
void ChatCtrl::FlushChatWindowIcon() { windows_->chat_window.Flush(); }

void ChatCtrl::CloseFace() {
  windows_->face_view.Close();
  windows_->big_face_view.Close();
}

// A box in the seams' list wins over the chat window's own input. Null when there is neither, so
// callers must test the result.
EditBox* ChatCtrl::GetEditTextByCurPanel() const {
  if (EditBox* box = seams_.edit_boxes.First()) return box;
  const ChatMsgInput* input = windows_->chat_window.Input();
  return input ? &input->GetInputEdit() : nullptr;
}

void ChatCtrl::PickLink(ChatLink link) {
  if (EditBox* box = GetEditTextByCurPanel()) data_.Links().Pick(*box, std::move(link));
}

void ChatCtrl::GetMainRolePos() {
  const Scene& scene = Scene::Instance();
  // The role's position is read only once the scene is known to have one.
  if (!scene.HasMainRole()) return;
  const TilePos tile = scene.GetMainRole().GetLogicPos();
  PickLink(ChatLink::Point(scene.GetSceneName(), tile.x, tile.y, scene.GetSceneId()));
}

// With no input in the chat window the phrase is dropped without a word to the player.
void ChatCtrl::SendChatText(const std::string& text) {
  if (const ChatMsgInput* input = windows_->chat_window.Input()) input->SendText(text);
}

}  // namespace corvanth
