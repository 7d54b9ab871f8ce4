#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "features/social/cosmetics/chat_win_data.h"
#include "framework/base_controller.h"
#include "framework/constants/tab_index.h"

namespace corvanth {

namespace ChatWinViewIndex {
inline constexpr int TUHAOJIN = TabIndex::TabOf(TabIndex::tuhaojin_window);
inline constexpr int BIGFACECHAT = TabIndex::TabOf(TabIndex::bigfacechat_window);
inline constexpr int BUBBLE = TabIndex::TabOf(TabIndex::bubble_window);
}  // namespace ChatWinViewIndex

// The chat cosmetics' messages, red dots and windows, and their answers to chat.
class ChatWinCtrl : public BaseController, public Singleton<ChatWinCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[ChatWinCtrl] attempt to create singleton twice!";

  ChatWinCtrl();
  ~ChatWinCtrl() override;

  void Open(std::optional<int> tab = {});
  // No button leads here: servers do not send the chat-window and horn frames.
  void OpenFrames(ChatFrameKind kind);
  void OpenActiveBag(ChatFrameKind kind, const ChatFrameRow& frame);
  void OpenChatWinAttrTipView();

  static void SendCSUseTuHaoJinReq(int color) { Send(CSUseTuHaoJinReq{color}); }
  static void SendCSTuhaojinUpLevelReq() { Send(CSTuhaojinUpLevelReq{}); }
  static void SendCSBigChatFaceUpLevelReq() { Send(CSBigChatFaceUpLevelReq{}); }
  static void SendCSPersonalizeWindowOperaReq(CHAT_WIN_REQ_TYPE type, int param_1 = 0,
                                              int param_2 = 0, int param_3 = 0) {
    Send(CSPersonalizeWindowOperaReq{type, param_1, param_2, param_3});
  }

 private:
  struct Windows;

  void AddReminders();
  void AnswerChat();
  void AddTourStops();
  void OnTuHaoJinInfo(const SCTuHaoJinInfo& info);
  void OnBigChatFaceAllInfo(const SCBigChatFaceAllInfo& info);
  void OnBubbleWindowInfo(const SCBubbleWindowInfo& info);
  void OnBubbleRimInfo(const SCPersonalizeWindowBubbleRimInfo& info);
  void Announce(int tab, std::string_view remind_id, const std::vector<int>& cost_items);

  ChatWinData data_;
  std::unique_ptr<Windows> windows_;
  std::map<int, Token> cost_items_;  // By tab: the items that its red dot counts.
};

}  // namespace corvanth
