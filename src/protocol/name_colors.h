#pragma once

namespace corvanth {

// The values of RoleVo::name_color: white for a player who has killed nobody lately, then the reds
// of a growing infamy.
enum EvilColorList { NAME_COLOR_WHITE, NAME_COLOR_RED_1, NAME_COLOR_RED_2, NAME_COLOR_RED_3 };

}  // namespace corvanth
