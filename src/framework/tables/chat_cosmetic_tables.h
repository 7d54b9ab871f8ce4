#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/chat_cosmetic_rows.h"

// The chat cosmetics' tables: gold text (tuhaojin_auto), big faces (bigchatface_auto) and the
// bubbles, frames and bubble-rim suits (personalize_window_auto), which the chat windows and the
// appearance suits show and the practice server raises and charges by.

namespace corvanth {

struct GoldTextColorRow {
  int seq = 0;
  std::string color_id;  // "ff#d2#4a"
  FIELDS(seq, color_id)
};

struct GoldTextTable {
  static constexpr TableName kTable{"tuhaojin_auto"};
  std::vector<GoldTextLevelRow> level_cfg;
  std::vector<GoldTextColorRow> jinghua_attr_cfg;
  FIELDS(level_cfg, jinghua_attr_cfg)
};

struct BigFaceGroupRow {
  int big_face_id = 0;
  std::string res_id;  // Its faces, counted from 1: "6;7;8;9;10".
  FIELDS(big_face_id, res_id)
};

struct BigFaceTable {
  static constexpr TableName kTable{"bigchatface_auto"};
  std::vector<BigFaceGroupRow> group;
  std::vector<BigFaceLevelRow> level_cfg;
  FIELDS(group, level_cfg)
};

struct ChatFrameBonusRow {
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(maxhp, gongji, fangyu)
};

// One part of a suit of bubble rims. The rows of a suit stand together, suits in ascending seq.
struct BubbleRimSuitRow {
  int seq = 0;  // From 0.
  std::string suit_name;
  int part = 0;          // 0 to 3.
  int active_stuff = 0;  // One of it activates the part.
  FIELDS(seq, suit_name, part, active_stuff)
};

struct PersonalizeWindowTable {
  static constexpr TableName kTable{"personalize_window_auto"};
  ChatFrameBonusRow other;  // For each fashion item given, and for each part of a suit.
  std::vector<ChatFashionRow> comsume_item;
  std::vector<ChatFrameRow> chat_rim;
  std::vector<ChatFrameRow> speaker_rim;
  std::vector<ChatFrameRow> bubble_rim;
  std::vector<ChatFrameBonusRow> extra_attr;  // For a set of frames, by ChatFrameKind.
  std::vector<BubbleLevelRow> bubble_level_cfg;
  std::vector<BubbleRimSuitRow> bubble_rim_suit;
  FIELDS(other, comsume_item, chat_rim, speaker_rim, bubble_rim, extra_attr, bubble_level_cfg,
         bubble_rim_suit)
};

}  // namespace corvanth
