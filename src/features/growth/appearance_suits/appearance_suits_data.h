#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "framework/tables/chat_cosmetic_tables.h"
#include "framework/tables/config_manager.h"
#include "protocol/bubble_suit.h"

namespace corvanth {

// A suit as its list shows it.
struct BubbleSuitEntry {
  int seq = 0;
  std::string suit_name;
  bool active = false;  // All four parts are.
};

// A part as its card shows it.
struct BubbleSuitPart {
  int part = 0;
  int active_stuff = 0;
  int active_flag = 0;  // 1 when active.
};

// The suits of bubble rims: the last suit the server announced, and the table's suits and parts.
// The parts each suit has live with the chat cosmetics, which the chat windows read.
class AppearanceSuitsData : public Singleton<AppearanceSuitsData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[AppearanceSuitsData] attempt to create singleton twice!";

  // Also records the suit's set with the chat cosmetics.
  void SetPersonalizeWindowBubbleSuitSingleInfo(
      const SCPersonalizeWindowBubbleSuitSingleInfo& info);
  const SCPersonalizeWindowBubbleSuitSingleInfo& LastInfo() const { return info_; }

  // The chat cosmetics' set of that suit, or nothing when they have no record of it.
  std::optional<int> GetBubbleRimInfoBySeq(int seq) const;
  // One entry a suit, named from its first row.
  std::vector<BubbleSuitEntry> GetSuitNameCfg() const;
  // In table order, numbered from 0. A suit without a record has every part active.
  std::vector<BubbleSuitPart> GetFashionCfgBySeq(int seq) const;

 private:
  Table<PersonalizeWindowTable> table_;
  SCPersonalizeWindowBubbleSuitSingleInfo info_;
};

}  // namespace corvanth
