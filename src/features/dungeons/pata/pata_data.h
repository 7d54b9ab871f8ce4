#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/pata_table.h"
#include "protocol/common_struct.h"
#include "protocol/pata.h"

namespace corvanth {

// A title that the tower gives from a level on.
struct PataTitleRow {
  int level = 0;
  int title_id = 0;
  FIELDS(level, title_id)
};

struct PataTitleTable {
  static constexpr TableName kTable{.name = "titleconfig_auto", .partial = true};
  std::vector<PataTitleRow> patafb_title;
  FIELDS(patafb_title)
};

// The climbing tower: the last record the server sent and the tower's levels.
class PataData : public Singleton<PataData> {
 public:
  static constexpr const char* kSecondCopyLog = "[PataData] Attempt to create singleton twice!";

  // The levels ahead that the tower tab lists.
  static constexpr int kShownLevels = 5;

  void OnPataFbAllInfo(const SCPataFbAllInfo& info) { pata_fb_all_info_ = info; }
  // Empty until the first record.
  const std::optional<SCPataFbAllInfo>& GetPataFbAllInfo() const { return pata_fb_all_info_; }

  // The next levels above the player's, highest first, so the last one is the level to challenge
  // next. Empty once the top is passed, or before the first record.
  std::vector<PataLevelRow> GetPaTaFBGridDataList() const;
  // The row of the level last passed, or null.
  const PataLevelRow* GetPataFbLevelConfig() const;
  // What passing that level gives, in the table's order; empty without its row.
  std::vector<ItemDataWrapper> GetPataFbFinishReward() const;
  const PataTitleRow* GetPataFbTitleConfig(int level) const;

 private:
  std::optional<SCPataFbAllInfo> pata_fb_all_info_;
  Table<PataTable> table_;
  Table<PataTitleTable> titles_;
};

}  // namespace corvanth
