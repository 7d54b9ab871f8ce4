#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/attr_columns.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

namespace LoveStampOperaType {
inline constexpr int LOVE_STAMP_OPERA_TYPE_ALL_INFO = 0;
inline constexpr int LOVE_STAMP_OPERA_TYPE_NORMAL_UP_STAR = 1;
inline constexpr int LOVE_STAMP_OPERA_TYPE_AUTO_UP_STAR = 2;
inline constexpr int LOVE_STAMP_OPERA_TYPE_USE_IMG = 3;  // param1: the appearance's img_id.
}  // namespace LoveStampOperaType

struct CSLoveStampUpStarReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 31;
  int type = 0;
  int param1 = 0;
  FIELDS(type, param1)
};

struct SCLoveStampSendAllInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 131;
  int love_stamp_level = 1;
  int love_stamp_star = 1;
  int64_t current_score = 0;  // Progress towards the next star.
  int64_t own_love_stamp_score = 0;
  int img_id = 0;  // The appearance worn.
  FIELDS(love_stamp_level, love_stamp_star, current_score, own_love_stamp_score, img_id)
};

// The appearance that a role in the scene wears.
struct SCLoveStampImgInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 132;
  int obj_id = 0;
  int img_id = 0;
  FIELDS(obj_id, img_id)
};

// The rows of lovestamp_auto, shared by the client and the practice server.
struct LoveStampImgRow {
  int img_id = 0;
  int img_active_level = 0;  // The stamp level that unlocks it.
  std::string img_name;
  FIELDS(img_id, img_active_level, img_name)
};

struct LoveStampRow : AttrColumns {
  int level = 0;
  int star = 0;
  int64_t cost_score = 0;          // Spent by one attempt.
  int64_t up_star_need_score = 0;  // Progress this star needs for the next.
  FIELDS(level, star, cost_score, up_star_need_score, gongji, fangyu, maxhp, mingzhong, shanbi,
         baoji, jianren)
};

struct LoveStampSheets {
  std::vector<LoveStampImgRow> img;
  std::vector<LoveStampRow> stamp;
  FIELDS(img, stamp)
};

}  // namespace corvanth
