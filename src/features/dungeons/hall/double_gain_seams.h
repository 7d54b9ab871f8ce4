#pragma once

#include <optional>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

// A dungeon kind's place in the double-drop event's list.
enum class DOUBLE_DROP_FB_TYPE {
  EQUIP_FB = 0,
  COPPER_FB = 1,
  PET_FB = 2,
  TAFANG_FB = 3,
  FIGHT_MOUNT_FB = 4
};

inline constexpr int kDoubleDropKinds = static_cast<int>(DOUBLE_DROP_FB_TYPE::FIGHT_MOUNT_FB) + 1;

// What the dungeons ask of the operator's double-gain events, whose model knows the double
// periods; neutral until those events plug in. The dungeon hall's model owns it, so it exists
// before the events' controller is made.
class DoubleGainSeams : public Singleton<DoubleGainSeams> {
 public:
  // Whether the period of double experience runs now.
  Seam<bool()> double_exp_version_open{"double_exp_version_open"};
  // While the period of double drops runs, its list of dungeon kinds (1 at a kind's place, from
  // 0); none otherwise.
  Seam<std::optional<std::vector<int>>()> double_drop_kinds{"double_drop_kinds"};
};

}  // namespace corvanth
