#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "features/hud/hud.h"

// Where everything of the HUD stands on a screen of a given size.
namespace corvanth::HudGeometry {

struct SlotPlace {
  Rect frame;
  Vec2 corner;  // The point of the frame, as a fraction, that a part is held to.
};

SlotPlace PlaceOf(HudSlot slot, Size screen);

struct IconCells {
  std::vector<Vec2> centers;
  float scale = 1;
};

// Rows that run left from the mini-map, around the target's place. The activities start a new row.
// When they would reach the middle of the screen, the icons shrink.
IconCells TopCells(Size screen, int icon_count, int activity_count);
// A row at the right edge below the fighters of a duel, which hold the top corners.
IconCells DuelCells(Size screen, int count);
// What the cells from `first` on fill; empty when there are none.
Rect CellsSpan(const IconCells& cells, size_t first = 0);
// Columns that rise from the menu button.
IconCells SideCells(Size screen, int count);
// Rows that run left from the lower right corner, as far as the joystick.
IconCells MenuCells(Size screen, int count);

// The controls that stand in a row above the skill wheel, counted from the right edge: the menu
// button is 0.
Vec2 AboveWheel(Size screen, int place);
Vec2 TopFoldButton(Size screen);
// The part of the screen that the HUD leaves to the hero's fight: between the follow panels (and
// the head above them) and the side icons with the row above the skill wheel, above the skill
// wheel and the chat strip with its row of tips and the counter-attack panel over them, and below
// the head and the mini-map. The top rows fold away for him, so he may stand under them.
Rect FreeRoom(Size screen, int side_count);
// The band for the passing notices that run across the screen: below the top rows and the lines
// under their icons, between the follow panels with their fold tab and the side icons.
Rect NoticeRoom(Size screen);
// Where a tutorial or a cut-scene puts its skip button: at the right edge, between the mini-map and
// the side icons, so that it covers neither the place's name nor a control. Where that would
// cover one of `kept_clear` (what a tutorial's step shows the player), it goes to the first corner
// of the screen that covers none of them.
Rect SkipButton(Size screen, std::span<const Rect> kept_clear = {});

}  // namespace corvanth::HudGeometry
