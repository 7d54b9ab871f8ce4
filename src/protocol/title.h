/*
 * Messages about titles: a request either asks for the current state or sends the list to use, and
 * the other two messages carry lists back, the last one for the object in obj_id.
 */
#pragma once

#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

inline constexpr int kMostWornTitles = 3;

enum class TITLE_OPERTYPE { REQ_INFO, REQ_USE };

struct CSTitleOperate {
  static constexpr MessageType kType = MessageBlock::kTitle + 1;
  // A default-built request only asks, so its empty list is not a choice of titles.
  TITLE_OPERTYPE operate = TITLE_OPERTYPE::REQ_INFO;
  std::vector<int> used_title_list;
  FIELDS(operate, used_title_list)
};

struct SCTitleInfo {
  static constexpr MessageType kType = MessageBlock::kTitle + 2;
  std::vector<int> title_id_list;
  std::vector<int> used_title_list;  // One of them may be the pet's.
  FIELDS(title_id_list, used_title_list)
};

struct SCRoleUsedTitleChange {
  static constexpr MessageType kType = MessageBlock::kTitle + 3;
  int obj_id = 0;
  std::vector<int> used_title_list;  // One of them may be the pet's.
  FIELDS(obj_id, used_title_list)
};

}  // namespace corvanth
