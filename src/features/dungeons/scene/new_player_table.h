#pragma once

#include <string>
#include <vector>

#include "framework/tables/table.h"

namespace corvanth {

// The new-player dungeon's variants: the boss that each one ends with, and the sound that
// greets it.
struct NewPlayerFbTable {
  struct Variant {
    int fb_type = 0;
    int boss_id = 0;         // A monster id.
    std::string boss_audio;  // A sound of the other-sounds folder.
    FIELDS(fb_type, boss_id, boss_audio)
  };

  static constexpr TableName kTable{"newplayer_fb_cfg_auto"};
  std::vector<Variant> fb_type;
  FIELDS(fb_type)
};

}  // namespace corvanth
