#pragma once

#include "framework/constants/colors.h"
#include "ui/widgets/theme.h"

namespace corvanth {

// Most words of the guild's windows are rich text of this size in light brown.
inline constexpr float kGuildRichSize = 20;

inline TextStyle GuildRichStyle(float size = kGuildRichSize, Color color = COLOR3B::LIGHT_BROWN) {
  TextStyle style = Theme::Font("rich");
  style.size = size;
  style.color = color;
  return style;
}

}  // namespace corvanth
