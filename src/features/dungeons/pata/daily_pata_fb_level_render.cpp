/*
 * Writes the level's number and its unit in white, and hides the cell while it has no data.
 */
#include "features/dungeons/pata/daily_pata_fb_level_render.h"

#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"

namespace corvanth {

void DailyPataFbLevelRender::OnFlush() {
  SetVisible(HasData());
  if (!HasData()) return;
  const std::string words = Format("%d", GetData().level) + Lang("Daily", "Ceng");
  Rich("rich_level").Set(Colored(words, COLOR3B::WHITE));
}

}  // namespace corvanth
