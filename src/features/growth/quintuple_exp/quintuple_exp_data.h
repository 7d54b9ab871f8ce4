#pragma once

#include <cstdint>
#include <optional>

#include "base/singleton.h"
#include "features/growth/offline_rest/rest_table.h"

namespace corvanth {

// Where the hang-up button sends the role: a hang-up task's target.
struct GuaJiPos {
  int task_id = 0;
  int task_type = 0;
  int scene_id = 0;
  int x = 0;  // Logic tiles.
  int y = 0;
};

// The experience that kills gave during the current multiplied-experience opening.
class QuintupleExpData : public Singleton<QuintupleExpData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[QuintupleExpData] Attempt to create singleton twice!";

  static constexpr int kGuaJiTaskId = 999999;

  void IncreaseExp(int64_t delta) { exp_num_ += delta; }
  // In ten thousands, rounded down.
  int64_t GetExpNum() const;
  void EmptyExpNum() { exp_num_ = 0; }
  // The hang-up spot of exactly that level; none without a row.
  std::optional<GuaJiPos> GetGuaJiPos(int level) const;
  int GetHangBeginCalcTime() const;

 private:
  int64_t exp_num_ = 0;
  Table<RestTable> table_;
};

}  // namespace corvanth
