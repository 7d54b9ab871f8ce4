#pragma once

#include <cstdint>
#include <optional>

#include "protocol/appearance.h"

// What the appearance feature offers others.
namespace corvanth::appearance {

// Tells the server that the player has opened a window that it counts.
void SendOnOpenView(OPEN_VIEW_TYPE view_type);

// The look that an item grants, as a reward shows it.
struct ItemLook {
  int look_id = 0;   // The model's resource id; for a title, the item's id.
  int line = 0;      // A MOUTN_LINGCHONG_APPE_TYPE value; CHENGHAO for a title.
  int title_id = 0;  // For a title only.
  // The combat power of the look: a title's own, an image's at its first grade. Nothing when the
  // tables give it no attributes.
  std::optional<int64_t> power;
};

// Nothing for an item that grants no look.
std::optional<ItemLook> GetFashionResByItemId(int item_id);

}  // namespace corvanth::appearance
