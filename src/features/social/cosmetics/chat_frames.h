#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/tables/chat_cosmetic_tables.h"
#include "framework/tables/config_manager.h"
#include "protocol/attribute.h"
#include "protocol/chat_cosmetic.h"

namespace corvanth {

// What the role has of one kind of frame.
struct ChatFrameRecord {
  int64_t active_flag = 0;          // A bit for each seq.
  int cur_use_seq = 0;              // 0 for none.
  std::map<int, int> consume_list;  // The fashion items given so far, by seq.
};

// The frames of the chat strip, the horn and the bubble, and the four-part suits of bubble frames.
class ChatFrames {
 public:
  // The suits are flags by seq, with a bit for each part.
  void SetPersonalizeWindowAllInfo(ChatFrameRecord chat, ChatFrameRecord horn,
                                   ChatFrameRecord bubble, std::map<int, int> suits);
  void SetPersonalizeWindowBubbleRimInfo(const SCPersonalizeWindowBubbleRimInfo& info);
  void SetBubbleRimInfo(int suit_seq, int suit_active_flag) { suits_[suit_seq] = suit_active_flag; }

  // ---- Frames ----

  const std::vector<ChatFrameRow>& Rows(ChatFrameKind kind) const;
  // Whether the frame's bit is set in its kind's activation flag: one test for all three kinds.
  bool IsActive(ChatFrameKind kind, int seq) const;
  int CurUseSeq(ChatFrameKind kind) const { return RecordOf(kind).cur_use_seq; }
  int ConsumedCount(ChatFrameKind kind, int seq) const;
  // The stacks in the bag that can activate a frame.
  std::vector<ItemDataWrapper> GetFashionItem() const;

  // ---- Suits. One that the server has not mentioned counts as active. ----

  const std::map<int, int>& GetBubbleRimInfo() const { return suits_; }
  int GetSuitActiveCount() const { return suit_count_.value_or(GetTotalSuitActiveCount()); }
  int GetTotalSuitActiveCount() const;
  bool GetBubbleSuitIsActiveByIndex(int suit_seq) const;
  bool GetBubbleSuitIsActiveByIndexAndSeq(int suit_seq, int part) const;

  // ---- Attributes ----

  // For the items given to chat-window and horn frames.
  Attribute GetTotalAttr() const;
  // The bonus for a set of chat-window or of horn frames, and whether the role has that set.
  Attribute ExtraAttr(ChatFrameKind kind) const;
  bool HasExtraAttr(ChatFrameKind kind) const;
  Attribute GetBubbleSuitAttr() const;
  Attribute GetBubbleTotalAttr() const;
  // All of the above that the role has.
  Attribute AllAttr() const;

 private:
  const ChatFrameRecord& RecordOf(ChatFrameKind kind) const;
  Attribute UnitAttrTimes(int64_t count) const;

  Table<PersonalizeWindowTable> table_;
  ChatFrameRecord chat_;
  ChatFrameRecord horn_;
  ChatFrameRecord bubble_;
  std::map<int, int> suits_;
  std::optional<int> suit_count_;  // The server's own count.
};

}  // namespace corvanth
