#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Divine equipment: thirteen parts raised apart from the worn equipment, by level, grade and
// infusion; and the imperial-city melee that the same controller follows.

namespace corvanth {

enum class SHEN_OPERA_TYPE {
  UPLEVEL = 0,                     // param1 the part.
  SHENZHUANG_REQ_DROP_RECORD = 1,  // No parameters.
};

enum class SHENZHUANG_OPERATE_TYPE {
  REQ = 0,
  SHENZHUANG_OPREATE_JINJIE = 1,   // index the part, is_auto_buy, repeat_times.
  SHENZHUANG_OPERATE_SHENZHU = 2,  // index the part.
};

struct ShenZhuangPart {
  int index = 0;
  int level = 0;  // 0: not activated.
  int grade = 0;
  int jinjie_bless_val = 0;  // Gathered towards the next grade.
  int szlevel = 0;           // Infusion level.
  FIELDS(index, level, grade, jinjie_bless_val, szlevel)
};

struct CSShenZhuangOperate {
  static constexpr MessageType kType = MessageBlock::kEquipShen + 51;
  SHEN_OPERA_TYPE operate = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(operate, param1, param2, param3, param4)
};

struct CSShenzhuangOperaReq {
  static constexpr MessageType kType = MessageBlock::kEquipShen + 52;
  SHENZHUANG_OPERATE_TYPE operate_type = {};
  int index = 0;
  int is_auto_buy = 0;
  int repeat_times = 0;
  FIELDS(operate_type, index, is_auto_buy, repeat_times)
};

struct SCShenZhuangInfo {
  static constexpr MessageType kType = MessageBlock::kEquipShen + 1;
  std::map<int, ShenZhuangPart> part_list;  // By part index.
  FIELDS(part_list)
};

struct HuiZhanRankItem {
  std::string role_name;
  int64_t hurt = 0;
  FIELDS(role_name, hurt)
};

struct SCHuangChengHuiZhanInfo {
  static constexpr MessageType kType = MessageBlock::kEquipShen + 2;
  int monster_num = 0;
  int64_t next_refrestime = 0;  // Server time, in seconds.
  int64_t my_total_hurt = 0;
  std::vector<HuiZhanRankItem> rank_list;  // Best first.
  FIELDS(monster_num, next_refrestime, my_total_hurt, rank_list)
};

}  // namespace corvanth
