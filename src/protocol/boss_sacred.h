#pragma once

#include <vector>

#include "protocol/boss_cross.h"

// The sacred boss grounds, reached across servers: one boss on each layer.

namespace corvanth {

// What was picked up from the sacred bosses; the lobby lists it with the cross-server pickups.
struct SCSacredBossDropRecord {
  static constexpr MessageType kType = MessageBlock::kBoss + 90;
  std::vector<CrossBossDropRecord> dorp_record_list;
  FIELDS(dorp_record_list)
};

}  // namespace corvanth
