#pragma once

#include <cstdint>
#include <map>

#include "protocol/message.h"

namespace corvanth {

// The words of settings that the server keeps for a role.
enum class HOT_KEY {
  SYS_SETTING = 1,    // A bit for each SETTING_TYPE.
  GUAJI_SETTING = 2,  // A bit for each GUAJI_SETTING_TYPE.
  SUPPLY = 3,         // Two bytes, lowest first: see SupplySettings.
  PICK_BREAK = 4,     // Four bytes: see PickBreakSettings.
};

// The words that were ever stored. Sent on entering the game.
struct SCHotkeyInfoAck {
  static constexpr MessageType kType = MessageBlock::kSetting + 1;
  std::map<int, uint32_t> words;
  FIELDS(words)
};

struct CSChangeHotkeyReq {
  static constexpr MessageType kType = MessageBlock::kSetting + 2;
  HOT_KEY index = HOT_KEY::SYS_SETTING;
  uint32_t word = 0;
  FIELDS(index, word)
};

}  // namespace corvanth
