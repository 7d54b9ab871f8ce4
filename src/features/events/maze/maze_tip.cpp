/*
 * Sets up the tip window's title and layout, and writes the localised maze text again on each
 * flush.
 */
#include "features/events/maze/maze_tip.h"

#include "framework/language.h"

namespace corvanth {

MazeTip::MazeTip()
    : XuiBaseView({.name = "MazeTip",
                   .title = Lang("Maze", "TipTitle"),
                   .config_tab = {{"maze_ui_cfg", "layout_maze_tip"}}}) {}

void MazeTip::OnFlush(const FlushRequests&, int) { Rich("rich_tip").Set(Lang("Maze", "Tip")); }

}  // namespace corvanth
