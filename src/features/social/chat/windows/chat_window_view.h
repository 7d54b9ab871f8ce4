#pragma once

#include <optional>

#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_msg_input.h"
#include "features/social/chat/windows/chat_action_panel.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ChatListStack;
class ChatPrivatePanel;
class ChatViewIcon;
class HornTicker;
class Tabbar;

// The chat panel that slides in from the left edge. It keeps its own tab, not the window base's.
class ChatWindow : public XuiBaseView {
 public:
  ChatWindow();

  // A tab that is given while the window shows waits for its next showing.
  void OpenAt(std::optional<ChatWindowIndex> tab);
  void OpenPrivate(int partner_index);
  void SlideOut();
  // Null while the window is not built.
  ChatMsgInput* Input() const { return input_view_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int index) override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override { actions_.reset(); }

  void PlaceTabs();
  void PlaceButtons();
  void SelectTabCallback(ChatWindowIndex tab);
  void RefreshChannel();
  void UpdateRollTransmit();
  void ShowBanner();

  ChatWindowIndex last_select_index_ = ChatWindowIndex::World;
  std::optional<ChatWindowIndex> need_show_tabbar_;
  std::optional<int> wanted_partner_;
  Vec2 shown_position_;
  Handle<Tabbar> tabbar_;
  Handle<ChatListStack> lists_;
  Handle<ChatPrivatePanel> private_;
  Handle<ChatMsgInput> input_view_;
  Handle<HornTicker> ticker_;
  Handle<ChatViewIcon> cosmetics_icon_;
  std::optional<ChatActionPanel> actions_;
  Token close_timer_;
  Token quiz_tick_;
};

}  // namespace corvanth
