#pragma once

#include <map>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// The kinds of look that the fashion side keeps. Pieces are kinds 0 to 7; titles that can be
// raised stand apart.
namespace SHIZHUANG_TYPE {
inline constexpr int WUQI = 0;
inline constexpr int BODY = 1;
inline constexpr int FOOT = 2;
inline constexpr int GUANGHUAN = 3;
inline constexpr int WING = 4;
inline constexpr int FABAO = 5;
inline constexpr int SHENBING = 6;
inline constexpr int LINGGONG = 7;
inline constexpr int MAX = 8;
inline constexpr int TitleUpgrade = 100;
}  // namespace SHIZHUANG_TYPE

namespace SHIZHUANG_OPERATE {
inline constexpr int SHIZHUANG_REQ_INFO = 0;
inline constexpr int SHIZHUANG_USE = 1;
inline constexpr int SHIZHUANG_UPLEVEL = 2;
}  // namespace SHIZHUANG_OPERATE

// The one title request: raise the title whose seq is param1 + 1 by one level.
inline constexpr int kNewTitleUplevel = 1;

// A kind's pieces: a 64-bit activation set split in two, and the levels by piece index.
struct ShizhuangItem {
  int64_t active_flag = 0;   // Bits 0 to 31.
  int64_t active_flag2 = 0;  // Bits 32 to 63.
  int use_idx = 0;
  std::map<int, int> level_list;   // Index 0 to 31.
  std::map<int, int> level_list2;  // Index 32 to 63, keyed by index - 32.
  FIELDS(active_flag, active_flag2, use_idx, level_list, level_list2)
};

struct CSShizhuangOperate {
  static constexpr MessageType kType = MessageBlock::kAppearance + 50;
  int operate = SHIZHUANG_OPERATE::SHIZHUANG_REQ_INFO;
  int param1 = 0;  // The kind.
  int param2 = 0;  // The piece index.
  FIELDS(operate, param1, param2)
};

struct SCShizhuangInfo {
  static constexpr MessageType kType = MessageBlock::kAppearance + 51;
  std::map<int, ShizhuangItem> item_list;  // By kind.
  FIELDS(item_list)
};

struct CSNewTitleOpearReq {
  static constexpr MessageType kType = MessageBlock::kAppearance + 52;
  int opera_type = 0;
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  FIELDS(opera_type, param1, param2, param3)
};

struct NewTitleUpgradeLevel {
  int index = 0;  // The title's seq.
  int level = 0;  // From 0.
  FIELDS(index, level)
};

struct SavedTitle {
  int title_id = 0;
  int64_t expired_time = 0;  // Server seconds; 0 for never.
  FIELDS(title_id, expired_time)
};

struct SCNewTitleUpgradeAllInfo {
  static constexpr MessageType kType = MessageBlock::kAppearance + 53;
  std::map<int, NewTitleUpgradeLevel> new_title_upgrade_level_list;  // By seq.
  std::vector<SavedTitle> saved_title_list;
  FIELDS(new_title_upgrade_level_list, saved_title_list)
};

}  // namespace corvanth
