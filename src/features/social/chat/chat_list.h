#pragma once

#include <map>

#include "features/social/chat/chat_item.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// The lines of one channel or conversation, the newest at the bottom.
class ChatListView : public ListView<ChatItemRender> {
 public:
  ChatListView();

  // Lays out only the lines that are new since the last call. It follows the newest line, unless
  // the player is holding the list or has scrolled well back.
  void UpdateContentListView(const ChatLines& lines);

  bool InterceptTouch(const Touch& touch) override;
  bool HandleTouch(const Touch& touch) override;

 private:
  // What the player's finger is on stays where it is as others talk.
  bool IsHeld() const { return is_touched_; }
  void NoteTouch(const Touch& touch);

  bool is_touched_ = false;
};

// Several lists in one place, of which one shows. Each keeps its lines and its scroll position.
class ChatListStack : public Node {
 public:
  static constexpr bool kFillsPlaceholder = true;

  // Any number will do as a key: a channel's, or a partner's role id.
  void ShowList(int64_t key, const ChatLines& lines);
  void RemoveList(int64_t key);

 private:
  void OnResize() override;

  std::map<int64_t, Handle<ChatListView>> lists_;
};

}  // namespace corvanth
