/*
 * Holds the messages and table rows of the dragon soul: one message reports level and longhun
 * value with the reason for sending, and another asks for a level-up. Costs and attributes are
 * looked up by level.
 */
#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

enum class LongHunReason { kValue = 0, kLevelUp = 1 };

struct SCLongHunInfo {
  static constexpr MessageType kType = MessageBlock::kDragonSoul + 1;
  int longmai_level = 0;
  int64_t longhun_val = 0;
  LongHunReason notify_reason = LongHunReason::kValue;
  FIELDS(longmai_level, longhun_val, notify_reason)
};

// Names no level, so the step has to follow from the level the server holds.
struct CSLongHunUplevel {
  static constexpr MessageType kType = MessageBlock::kDragonSoul + 2;
  FIELDS()
};

// ---- The rows that the client and the server read alike ----

// The attributes are totals.
struct LongHunLevelRow {
  int level = 0;
  int grade = 0;
  int64_t need_longhun = 0;  // To reach this level.
  // With maxhp 100 at level 4 and 150 at level 5, the step adds 50, and its cost stands in row 5.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  int64_t baoji = 0;
  int64_t wuxing_gongji = 0;
  int64_t wuxing_fangyu = 0;
  FIELDS(level, grade, need_longhun, maxhp, gongji, fangyu, fa_fangyu, pojia, baoji, wuxing_gongji,
         wuxing_fangyu)
};

struct LongHunBonusRow {
  int level = 0;  // The first that has it.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int attr_per = 0;
  FIELDS(level, maxhp, gongji, attr_per)
};

struct LongHunOtherRow {
  int open_longhun_level = 0;
  FIELDS(open_longhun_level)
};

// Unlike the two lists, other is a single row.
struct LongHunSheets {
  LongHunOtherRow other;
  std::vector<LongHunLevelRow> longhun_level_grade;
  std::vector<LongHunBonusRow> longhun_grade_addation;
  FIELDS(other, longhun_level_grade, longhun_grade_addation)
};

}  // namespace corvanth
