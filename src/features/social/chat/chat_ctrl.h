#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_filter.h"
#include "features/social/chat/chat_inbox.h"
#include "features/social/chat/chat_seams.h"
#include "framework/base_controller.h"

namespace corvanth {

class ChatWindows;
class EditBox;

// Chat's controller; other features reach it through chat_api.h (docs/chat.md). A send that is
// refused tells the player why, and gives false.
class ChatCtrl : public BaseController, public Singleton<ChatCtrl> {
 public:
  ChatCtrl();
  ~ChatCtrl() override;

  // ---- Sending. Content is markup, as ChatLinks::FormattingMsg makes it. ----

  // What the player has written or spoken. In the world channel it starts the cool-down.
  bool SendTo(ChatTarget target, const std::string& content,
              CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
  // The line shows when the server echoes it.
  bool SendChannelChat(CHANNEL_TYPE channel, const std::string& content,
                       CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
  // To a friend. With `convert` the text is taken as typed.
  bool SendPrivateChatMsg(int64_t role_id, const std::string& text,
                          CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT, bool keep_copy = true,
                          bool convert = true);
  // Checks nothing, and keeps no copy.
  void SendSingleChat(int64_t role_id, const std::string& content,
                      CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT);
  static void SendCurrentTransmit(bool is_auto_buy, const std::string& content,
                                  CHAT_CONTENT_TYPE type, SPEAKER_TYPE speaker_type);
  static void SendAddBlackReq(int64_t role_id) { Send(CSAddBlackReq{role_id}); }
  static void SendDeleteBlackReq(int64_t role_id) { Send(CSDeleteBlackReq{role_id}); }
  static void SendChatNeed() { Send(CSChatNeed{}); }

  // ---- Lines of the client's own making ----

  // The time is the server's; 0 for now.
  void AddSystemMsg(std::string text, int64_t time = 0) {
    inbox_.AddSystemMsg(std::move(text), time);
  }
  void AddChannelMsg(ChatMsgInfo info) { inbox_.Post(std::move(info)); }

  // ---- Windows ----

  void Open(std::optional<ChatWindowIndex> tab = {});
  void Close();
  // At a partner's index.
  void OpenPrivate(int index);
  bool IsPrivateOpen() const { return data_.shown_channel == CHANNEL_TYPE::PRIVATE; }
  // Opens the conversation with a player, who is looked up by name unless it has begun already.
  void AddPrivateRequset(const std::string& name, std::function<void()> on_success = {},
                         int64_t role_id = 0);
  // The face and item pickers open that far from the middle of the screen.
  void OpenFace(Vec2 offset = {});
  void OpenBigFace();
  void CloseFace();
  void OpenWordFace();
  void OpenItem(Vec2 offset = {});
  void CloseItem();
  void OpenLocation();
  // The list of provinces or cities; `on_pick` gets the picked position, from 1.
  void OpenCitySceleMenu(std::vector<std::string> names, int selected,
                         std::function<void(int)> on_pick);
  void FlushChatWindowIcon();

  // ---- Writing ----

  // The box that the pickers write into, if there is one.
  EditBox* GetEditTextByCurPanel() const;
  void PickLink(ChatLink link);
  // Picks the place where the main role stands.
  void GetMainRolePos();
  // Says a ready-made phrase in the chat window's channel.
  void SendChatText(const std::string& text);

 private:
  void JoinOtherFeatures();
  void AddRoleMenuEntries();
  void LiftShieldWords();
  bool AddPartner(const FoundRole* role);

  ChatSeams seams_;
  ChatFilter filter_;
  ChatData data_;
  ChatInbox inbox_{data_};
  std::unique_ptr<ChatWindows> windows_;
  Token look_up_;
};

}  // namespace corvanth
