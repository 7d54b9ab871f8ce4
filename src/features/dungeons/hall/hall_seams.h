#pragma once

#include <string>

#include "base/seam.h"

namespace corvanth {

// What the dungeon hall answers for the runtime; neutral until the hall plugs in.
struct FuBenHallSeams {
  // Opens the hall on the tab of a dungeon kind; false when the kind has no tab there.
  Seam<bool(int fb_type)> open_tab_of_kind{"open_tab_of_kind"};
  // Takes the hall's pending guide flag ("task|time|step"), clearing it; empty when none.
  Seam<std::string()> take_guide_flag{"take_guide_flag"};
  // Whether a guide flag waits, without clearing it.
  Seam<bool()> exist_guide_flag{"exist_guide_flag"};
  // Stores a guide flag, for a scene that moves the guide on by a step.
  Seam<void(std::string)> put_guide_flag{"put_guide_flag"};
  // Leaving the team experience dungeon makes the hall enter team dungeons as a team again.
  Seam<void()> enter_as_team{"enter_as_team"};
  // Whether the pet dungeon's last reward record says the run failed.
  Seam<bool()> pet_run_failed{"pet_run_failed"};
  // Assist rewards left today in a team kind, from the daily dungeons' counts; 0 until they come.
  Seam<int(int team_type)> team_fb_assists_left{"team_fb_assists_left"};
  // The bounty panel's word tip: an id above 0 shows that tip, 0 hides it. The panel ignores it
  // while it is closed.
  Seam<void(int tip_id)> vist_word_img{"vist_word_img"};
};

}  // namespace corvanth
