#pragma once

#include <cstdint>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What a banquet request asks for.
namespace HUNYAN_OPERA_TYPE {
inline constexpr int HUNYAN_GET_APPLICANT_INFO = 0;
// 1 to bow with the lover, 0 to refuse.
inline constexpr int HUNUAN_OPERA_TYPE_BAITANG_RET = 1;
inline constexpr int HUNYAN_OPERA_TYPE_BAITANG_REQ = 2;  // Asks the lover to bow.
inline constexpr int HUNYAN_OPERA_TYPE_JOIN = 3;         // param1: the banquet's wedding_index.
inline constexpr int HUNYAN_OPERA_TYPE_USE_ITEM = 4;     // param1: the item, param2: auto-buy.
inline constexpr int HUNYAN_OPERA_TYPE_APPLY = 5;        // Asks the couple for a place.
// param1: the applicant, param2: 1 to let in, 0 to turn away.
inline constexpr int HUNYAN_OPERA_APPLICANT_OPERA = 6;
inline constexpr int HUNYAN_GET_WEDDING_ROLE_INFO = 7;  // Answered by SCWeddingRoleInfo.
// Answered by SCHunYanCurWeddingAllInfo: the banquet being held, if any.
inline constexpr int HUNYAN_GET_WEDDING_INFO = 8;
}  // namespace HUNYAN_OPERA_TYPE

struct CSMarryHunyanOpera {
  static constexpr MessageType kType = MessageBlock::kWedding + 1;
  int opera_type = 0;
  int64_t param1 = 0;
  int64_t param2 = 0;
  FIELDS(opera_type, param1, param2)
};

}  // namespace corvanth
