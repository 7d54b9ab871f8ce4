#pragma once

#include <vector>

#include "base/singleton.h"
#include "framework/mirror.h"
#include "protocol/guild_storage.h"

namespace corvanth {

// What the server sends whole of the guild's economy: today's exchanges and the territory stars.
// GuildStorage owns it and registers both mirrors.
class GuildStorageData : public Singleton<GuildStorageData> {
 public:
  Mirror<SCExchangeInfo> exchanges;
  // By equipment slot from 0, a star level per colour from 0.
  Mirror<SCLingyuInfo> stars;

  // How often the role exchanged the item today; 0 before any word of it.
  int GetExchangeList(int item_id) const {
    const auto found = exchanges->exchange_t.find(item_id);
    return found == exchanges->exchange_t.end() ? 0 : found->second;
  }
  // The star levels of one slot by colour, null when the server sent none for it.
  const std::vector<int>* GetLingYuCellData(int slot) const {
    const std::vector<std::vector<int>>& slots = stars->starlevel_t;
    return slot >= 0 && slot < static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(slot)]
                                                              : nullptr;
  }
};

}  // namespace corvanth
