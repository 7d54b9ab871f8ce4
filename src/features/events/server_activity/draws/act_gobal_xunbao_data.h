#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/server_activity_tables.h"
#include "framework/tables/treasure_hunt_table.h"
#include "protocol/treasure_hunt.h"

namespace corvanth {

// The global treasure hunt: the role's and the server's hand-ins, and the milestones on the bar.
class ActGobalXunbaoData {
 public:
  static constexpr int kMarks = 8;        // The bar has a mark for no more milestones.
  static constexpr int kRewardCells = 6;  // Shown rewards past these have no cell.
  static constexpr int kFetchedHere = 2;  // The reward_type of a milestone fetched on the page.
  static constexpr double kFirstMark = 0.08;
  static constexpr double kMarkStep = 0.12;

  Mirror<SCRANationalCelebrationInfo> info;

  // The mark of milestone k, 1 to 8, as a share of the bar.
  static double GetPercent(int k);
  // The bar's fill for a count of hand-ins, against the milestones' counts: linear between
  // neighbouring marks, full past the last, and up to the first mark from nothing.
  static double GetBarPercent(const std::vector<int64_t>& milestones, int64_t count);

  // The milestones that have a mark.
  std::vector<NationalCelebrationProgressRow> Milestones() const;
  double BarPercent() const;
  // The rewards marked to show, as many as there are cells.
  std::vector<ItemDataWrapper> ShownRewards() const;
  // The hand-in item and its gold price; nothing without the row.
  const NationalCelebrationOtherRow* Other() const;
  bool IsFetched(int seq) const;
  // Reached by the server, fetched here and not fetched yet: it glows.
  bool CanFetch(const NationalCelebrationProgressRow& milestone) const;
  int GetRemindNum() const;

 private:
  Table<GobalXunbaoTable> table_;
};

}  // namespace corvanth
