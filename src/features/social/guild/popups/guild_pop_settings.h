#pragma once

#include <string_view>

#include "engine/nodes/label.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

// The guild's pop-ups share a layout table and an atlas; each is a framed, modal window.
inline constexpr std::string_view kGuildPopLayouts = "guild_pop_ui_cfg";

ViewSettings GuildPopSettings(std::string_view name, std::string_view title_key,
                              std::string_view record);

// The theme's rich text at a size of the pop-ups' own.
TextStyle GuildPopRichStyle(float size);

}  // namespace corvanth
