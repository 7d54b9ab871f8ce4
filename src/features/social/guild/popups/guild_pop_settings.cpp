/*
 * Builds the window settings and text style the guild's pop-ups share, leaving each to supply its
 * own name, title key and layout record.
 */
#include "features/social/guild/popups/guild_pop_settings.h"

#include "framework/language.h"
#include "ui/widgets/theme.h"

namespace corvanth {

ViewSettings GuildPopSettings(std::string_view name, std::string_view title_key,
                              std::string_view record) {
  return {.name = std::string(name),
          .title = Lang("Guild", title_key),
          .config_tab = {{std::string(kGuildPopLayouts), std::string(record)}},
          .texture_path_list = {"res/xui/guild.png"},
          .is_modal = true};
}

TextStyle GuildPopRichStyle(float size) {
  TextStyle style = Theme::Font("rich");
  // The style is a copy, so the theme's own font keeps its size.
  style.size = size;
  return style;
}

}  // namespace corvanth
