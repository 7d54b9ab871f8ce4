#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/baptize_table.h"
#include "framework/tables/table.h"
#include "protocol/baptize_rows.h"
#include "protocol/common_struct.h"
#include "protocol/forge.h"

// Re-rolling: each worn part has four slots of one attribute and a rolled value; the server
// rolls, and the client grades the values, rates the part and shows the costs.

namespace corvanth {

inline constexpr int kBaptizeSlotCount = 4;
// The level asked of a part that has no row: never reached.
inline constexpr int kBaptizeNeverOpen = 10000000;

// Grades 1 (white) to 5 (red); orange and red are the good ones.
enum class BaptizeGrade : int { kNone = 0, kWhite = 1, kBlue, kPurple, kOrange, kRed };

struct BaptizeColor {
  BaptizeGrade grade = BaptizeGrade::kNone;  // kNone: the attribute has no row.
  std::string color = "ffffff";
  int rating = 0;

  bool IsGood() const { return grade == BaptizeGrade::kOrange || grade == BaptizeGrade::kRed; }
};

// One slot of the shown part.
struct BaptizeSlot {
  int attr_seq = 0;
  int baptize = 0;
  bool is_open = false;
  bool is_lock = false;
  bool can_lock = false;
  int equip_type = 0;  // The part index.
  std::string color = "ffffff";
};

struct BaptizePartState {
  std::array<BaptizeSlot, kBaptizeSlotCount> slots;
  int64_t rating = 0;
  // Unlocked slots whose roll is orange or red: what a re-roll would throw away.
  int good_unlocked = 0;
};

// A worn part on the re-roll list.
struct BaptizePartEntry {
  ItemDataWrapper item;
  bool is_wear = true;
  bool can_baptize = false;
  int can_role_level = 0;
};

// An attribute of a worn part, as another player's equipment shows it.
struct BaptizeAttrEntry {
  std::string attr_name;
  int baptize_num = 0;
  std::string color;
  bool is_per = false;  // True for a plain number; false for a percentage.
};

// The re-roll rules over the table; the state is the server's last message.
class EquipBaptize {
 public:
  static BaptizeOtherRow GetBaptizeOtherCfg();
  static int GetBaptizePartOpen(int part);
  static const BaptizeLockConsumeRow* GetBaptizeConsumeCfg(int lock_count);
  static const BaptizeAttrRow* GetBaptizeBaptizeAttrCfg(int seq);
  static std::optional<int> GetBaptizeOpenConsumeGold(int slot_index);
  // Both bounds of a colour's range belong to it. Grades nothing: it keeps no count.
  static BaptizeColor GetBaptizeOpenConsumeColorByNum(int value, int seq);
  // "12.5%" for a percentage attribute, the number itself otherwise.
  static std::string FormatValue(const BaptizeAttrRow& row, int value);

  static std::vector<BaptizePartEntry> GetRoleEquipBaptizeList();
  static BaptizePartState GetBaptizeItemListData(const SCEquipBaptizeAllInfo& info, int part);
  static std::vector<BaptizeAttrEntry> GetEquipJingLianAttrById(const SCEquipBaptizeAllInfo& info,
                                                                int part);
};

}  // namespace corvanth
