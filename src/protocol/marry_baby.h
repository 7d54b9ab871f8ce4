#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What a couple asks of their babies; the parameters of each are given beside it.
namespace BABY_REQ_TYPE {
inline constexpr int BABY_REQ_TYPE_ALL_INFO = 0;
inline constexpr int BABY_REQ_TYPE_ACTIVE_BABY = 1;  // Type, id.
inline constexpr int BABY_REQ_TYPE_UPGRADE = 2;      // Type, id: one blessing item.
inline constexpr int BABY_REQ_TYPE_CHANGE_BABY = 3;  // Type, id: the baby that follows the role.
inline constexpr int BABY_REQ_TYPE_QIFU = 4;         // Blessing kind 1 to 3.
inline constexpr int BABY_REQ_TYPE_CHAOSHENG = 5;    // An extra birth.
// The born baby's place from 0, the sprite 0 to 3.
inline constexpr int BABY_REQ_TYPE_TRAIN_SPIRIT = 6;
}  // namespace BABY_REQ_TYPE

// The baby series: two types of babies, activated one after the other.
inline constexpr int kBabyTypes = 2;
// A baby's last grade; the next baby of its type opens there.
inline constexpr int kBabyTopGrade = 10;
// The guardian sprites of each born baby.
inline constexpr int kBabySprites = 4;
// The longest name a born baby may have, in characters.
inline constexpr int kBabyNameMostCharacters = 6;

// Two parameters only: a third that a caller has is not sent.
struct CSBabyOperaReq {
  static constexpr MessageType kType = MessageBlock::kBaby + 1;
  int opera_type = BABY_REQ_TYPE::BABY_REQ_TYPE_ALL_INFO;
  int param_1 = 0;
  int param_2 = 0;
  FIELDS(opera_type, param_1, param_2)
};

// Names a born baby, by its place in the born list from 0. The server checks the name as the
// client does, and answers with a notice.
struct CSBabyRenameReq {
  static constexpr MessageType kType = MessageBlock::kBaby + 2;
  int index = 0;
  std::string name;
  FIELDS(index, name)
};

// One baby of the series, by id within its type.
struct BabyGradeInfo {
  int grade = 0;
  int bless_value = 0;     // Gathered within the grade.
  int skill_act_flag = 0;  // Bit k - 1: the baby's k-th skill is active.
  FIELDS(grade, bless_value, skill_act_flag)
};

struct BabyTypeInfo {
  int64_t baby_act_flag = 0;  // Bit n: baby n of the type is activated.
  std::vector<BabyGradeInfo> baby_list;
  FIELDS(baby_act_flag, baby_list)
};

struct SCBabyAllInfo {
  static constexpr MessageType kType = MessageBlock::kBaby + 51;
  std::vector<BabyTypeInfo> baby_type_list;  // Types 0 and 1.
  int role_qy_equip_level = 0;
  int lover_qy_equip_level = 0;
  // Below 100 a baby of type 0; else type * 100 + id. -1 for none.
  int use_baby_id = -1;
  FIELDS(baby_type_list, role_qy_equip_level, lover_qy_equip_level, use_baby_id)
};

// One baby changed; the activation words of both types come with it.
struct SCBabyInfo {
  static constexpr MessageType kType = MessageBlock::kBaby + 52;
  std::vector<int64_t> baby_act_flag;
  int baby_type = 0;
  int baby_id = 0;
  int bless_value = 0;
  int grade = 0;
  int skill_act_flag = 0;
  FIELDS(baby_act_flag, baby_type, baby_id, bless_value, grade, skill_act_flag)
};

// A guardian sprite of a born baby.
struct BabySpiritInfo {
  int spirit_level = 0;
  int spirit_train = 0;  // Gathered within the level.
  FIELDS(spirit_level, spirit_train)
};

// A baby the couple has given birth to, with its four sprites.
struct BornBabyInfo {
  int grade = 0;
  std::vector<BabySpiritInfo> spirit_list;
  FIELDS(grade, spirit_list)
};

// The couple's born babies: blessings bring them, extra births add to how many may come.
struct SCBabyBornInfo {
  static constexpr MessageType kType = MessageBlock::kBaby + 53;
  int chaosheng_count = 0;  // Extra births bought.
  std::vector<BornBabyInfo> baby_list;
  FIELDS(chaosheng_count, baby_list)
};

}  // namespace corvanth
