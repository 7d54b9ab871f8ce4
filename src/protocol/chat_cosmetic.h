#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// ---- Gold text: a colour for the player's words. Colours count from 1, and 0 is none. ----

struct CSUseTuHaoJinReq {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 1;
  int use_tuhaojin_color = 0;
  int reserve_1 = 0;
  int reserve_2 = 0;
  FIELDS(use_tuhaojin_color, reserve_1, reserve_2)
};

struct CSTuhaojinUpLevelReq {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 2;
  FIELDS()
};

struct SCTuHaoJinInfo {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 3;
  int tuhaojin_level = 0;
  int cur_tuhaojin_color = 0;
  int max_tuhaojin_color = 0;
  FIELDS(tuhaojin_level, cur_tuhaojin_color, max_tuhaojin_color)
};

// ---- Big faces ----

struct CSBigChatFaceUpLevelReq {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 4;
  FIELDS()
};

struct SCBigChatFaceAllInfo {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 5;
  int big_face_level = 0;
  FIELDS(big_face_level)
};

// ---- Bubbles and frames. A seq counts from 1; a bubble's type is its seq less 1. ----

inline constexpr int kNoBubbleType = -1;

enum class ChatFrameKind { kChatWindow = 0, kHorn = 1, kBubble = 2 };

// Each comment lists the parameters. A frame's seq of 0 takes the frame off.
enum class CHAT_WIN_REQ_TYPE {
  PERSONALIZE_WINDOW_CONSUME_ITEM,            // Kind, seq, item id.
  PERSONALIZE_WINDOW_USE_RIM,                 // Kind, seq.
  PERSONALIZE_WINDOW_BUBBLE_ITEM,             // Seq, item id.
  PERSONALIZE_WINDOW_USE_BUBBLE_RIM,          // Seq.
  PERSONALIZE_WINDOW_ACTIVE_BUBBLE_RIM_SUIT,  // Suit seq, part.
  PERSONALIZE_WINDOW_BUBBLE_INFO,
  PERSONALIZE_WINDOW_BUBBLE_UP_LEVEL,  // Type.
  PERSONALIZE_WINDOW_BUBBLE_USE,       // Type.
};
using PERSONALIZE_WINDOW_OPERA_TYPE = CHAT_WIN_REQ_TYPE;

struct CSPersonalizeWindowOperaReq {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 6;
  CHAT_WIN_REQ_TYPE req_type = CHAT_WIN_REQ_TYPE::PERSONALIZE_WINDOW_BUBBLE_INFO;
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(req_type, param_1, param_2, param_3)
};

struct SCBubbleWindowInfo {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 7;
  int cur_use_bubble_type = kNoBubbleType;
  std::vector<int> bubble_level;  // By type.
  FIELDS(cur_use_bubble_type, bubble_level)
};

struct SCPersonalizeWindowBubbleRimInfo {
  static constexpr MessageType kType = MessageBlock::kChatCosmetic + 8;
  int rim_suit_active_count = 0;
  int64_t rim_active_flag = 0;  // A bit for each seq.
  int cur_use_seq = 0;
  std::map<int, int> consume_list;  // The items given so far, by seq.
  FIELDS(rim_suit_active_count, rim_active_flag, cur_use_seq, consume_list)
};

}  // namespace corvanth
