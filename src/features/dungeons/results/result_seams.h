#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/seam.h"
#include "features/dungeons/runtime/fu_ben_records.h"

namespace corvanth {

struct SCFBSceneLogicInfo;

// What a kind of dungeon adds to the common win panel when it opens. Unset members leave the plain
// result: row 1 with its rewards, the layout's title tip and the stars.
struct CommonWinOpening {
  bool swept = false;  // Shows row 2 and the sweep layer in place of row 1.
  std::optional<std::string> title_tip;
  bool hide_stars = false;
};

// What a kind of dungeon changes on every redraw of the common win panel.
struct CommonWinRedraw {
  // The sweep item and how many a sweep uses: shown as "held/needed".
  struct SweepCost {
    int item_id = 0;
    int64_t needed = 0;
  };
  // The second value with its caption and icon, in place of the coin passed in.
  struct SecondValue {
    std::string caption;
    std::string icon;
    int64_t value = 0;
  };
  std::optional<SweepCost> sweep_cost;
  // True shows row 2 (with the again button), false row 1; unset keeps what the opening chose.
  std::optional<bool> again_row;
  std::optional<SecondValue> second_value;
  // A percentage above 0 shows the record badge with it.
  int64_t record_percent = 0;
};

// A kind's rules for the common win panel. The owner of the kind registers them with
// dungeon::RegisterCommonWinRule; the again button does nothing for a kind without `again`.
struct CommonWinRule {
  std::function<CommonWinOpening()> opening;
  std::function<CommonWinRedraw()> redraw;
  std::function<void()> again;
};

// What the results of a run ask of features that own the models they read; neutral until those
// features plug in.
struct FuBenResultSeams {
  // What a finished floor of the tower scene gives: the climbing tower's pass rewards.
  Seam<RewardList()> pata_finish_reward{"pata_finish_reward"};
  // The sky tower's next-floor panel, for a finished floor.
  Seam<void(const CommonPassVo& pass)> open_next_view{"open_next_view"};
  // Tells the boss model whether the personal boss fell.
  Seam<void(bool killed)> kill_boss_succ{"kill_boss_succ"};
  // The tower-defence sweep dialog of the hall: closed by a new win, redrawn after a sweep.
  Seam<void()> close_tafang_sweep{"close_tafang_sweep"};
  Seam<void()> flush_tafang_sweep{"flush_tafang_sweep"};
  // The hall's bounty panel follows the generic record of the bounty and demons dungeons.
  Seam<void(const SCFBSceneLogicInfo& info)> flush_bounty_task{"flush_bounty_task"};
  // The hall's dungeon count-down at the top of the screen.
  Seam<void()> close_count_down_view{"close_count_down_view"};
};

}  // namespace corvanth
