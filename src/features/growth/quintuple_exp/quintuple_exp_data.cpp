/*
 * Turns the summed kill experience into the number shown, and finds a level's hang-up spot in the
 * rest table.
 */
#include "features/growth/quintuple_exp/quintuple_exp_data.h"

#include "base/maths.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

constexpr int64_t kTenThousand = 10000;

}  // namespace

// A sum of 29999 gives 2; the sum itself keeps the remainder, so small gains still add up.
int64_t QuintupleExpData::GetExpNum() const { return FloorDiv(exp_num_, kTenThousand); }

std::optional<GuaJiPos> QuintupleExpData::GetGuaJiPos(int level) const {
  for (const RestRewardRow& row : table_->rest_reward) {
    // There is no fallback to a nearby level, and the first matching row wins.
    if (row.level != level) continue;
    return GuaJiPos{.task_id = kGuaJiTaskId,
                    .task_type = GameEnum::TASK_TYPE_GUAJI,
                    .scene_id = row.scene_id,
                    .x = row.pos_x,
                    .y = row.pos_y};
  }
  return std::nullopt;
}

int QuintupleExpData::GetHangBeginCalcTime() const { return table_->HangBeginCalcTime(); }

}  // namespace corvanth
