#pragma once

#include <string>

#include "protocol/common_struct.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

class BaseCell;
class LayoutNodes;

// What the small windows about one item have in common.
namespace PromptCard {
// A record of guide_ui_cfg, built at once and hidden during cut-scenes.
ViewSettings Settings(std::string record, Vec2 align, Vec2 offset = {});
// They stand apart on the screen, and an offer hands its item on to the strip that puts it on, so
// they share their turns among the game's pop-ups.
inline constexpr std::string_view kPopupGroup = "item prompts";
// The prompts that name the count beside the item leave it off the cell below this.
inline constexpr int64_t kCountShownFrom = 100000;
// Fills `ph_cell`, and writes the caption into `label` in the item's colour.
BaseCell& Show(const LayoutNodes& nodes, const ItemDataWrapper& item, std::string_view label,
               std::string_view caption);
}  // namespace PromptCard

}  // namespace corvanth
