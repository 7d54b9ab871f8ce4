/*
 * Works out, from a screen size and a few counts alone, where the parts and icons of the HUD
 * stand; nothing is remembered between calls. The y axis points up, so whatever hangs from the top
 * is subtracted from the screen's height. The icon layouts return centres in the order of the
 * icons they are for, and CellsSpan turns such a list back into the rectangle it covers. FreeRoom
 * is derived from SideCells, AboveWheel and PlaceOf, so it follows when one of those is moved.
 */
#include "features/hud/hud_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace corvanth::HudGeometry {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kBottomRight{1, 0};

constexpr float kFloor = 14;  // Above the experience bar.
constexpr float kHeadWidth = 336;
constexpr float kMapWidth = 190;
constexpr float kMapHeight = 94;
constexpr float kFoldWidth = 34;
constexpr float kJoystickWidth = 240;
constexpr float kFollowTop = 158;  // From the top edge.
constexpr Size kTarget{380, 88};
constexpr Size kFollow{280, 300};
constexpr Size kPreview{280, 70};
constexpr Size kWheel{370, 286};
constexpr Size kCounterAttack{240, 76};
constexpr float kChatShare = 0.35F;
constexpr float kChatHeight = 112;
constexpr float kTipRowHeight = 66;
constexpr float kGap = 8;

constexpr Size kCell{78, 88};  // An icon, and the line below it.
// Three rows at full size: the first is made as deep as the mini-map, so 94 + 2 * 88 = 270.
constexpr float kTopRowsHeight = kMapHeight + 2 * kCell.height;
constexpr float kSmallestScale = 0.5F;
constexpr float kScaleStep = 0.05F;
constexpr float kSidePitch = 80;
constexpr int kAboveWheelPlaces = 3;  // The menu button, the potion and the nearby list.
constexpr int kSideRows = 3;
constexpr Size kSkipButton{80, 36};
constexpr float kSkipInset = 6;  // From the right edge, and from the mini-map above.
// A duel's fighters hold both top corners down to this far from the top edge.
constexpr float kDuelHeadsDepth = 132;
// A count-down under an icon's name reaches this far below the icon's cell.
constexpr float kIconLinesOverhang = 8;

Rect ChatFrame(Size screen) {
  const float width = std::round(screen.width * kChatShare);
  const float centred = std::round((screen.width - width) / 2);
  // The strip is centred until it would come too near the skill wheel, then it slides left. A
  // screen 1280 wide gives min(416, 454) = 416; one 1024 wide gives min(333, 288) = 288.
  const float left = std::min(centred, screen.width - kWheel.width - kGap - width);
  return {{left, kFloor}, Size{width, kChatHeight}};
}

// Returns how far down the rows reach. The first lies between the target and the mini-map, and the
// others run on below both.
float FlowTopRows(Size screen, int icon_count, int activity_count, IconCells& cells) {
  const Size cell = kCell * cells.scale;
  float depth = 0;
  float left = kHeadWidth + kTarget.width;
  float x = screen.width - kMapWidth - kFoldWidth;
  for (int i = 0; i < icon_count + activity_count; ++i) {
    // At 1280 wide and full scale the first row runs from 1056 down to 716 and holds four cells of
    // 78. The test for i > 0 lets the activities use that row when no other icon precedes them.
    // After a break the icon is placed without a second check, so a very narrow screen still gets
    // one icon per row.
    if ((i == icon_count && i > 0) || x - cell.width < left) {
      // A full-size first row is 88 deep, less than the mini-map's 94. Without the max the second
      // row, which runs on below the map, would overlap it.
      depth = std::max(depth + cell.height, kMapHeight);
      left = kHeadWidth;
      x = screen.width - kSidePitch - kGap;
    }
    x -= cell.width;
    // The centre is that of the square icon at the top of the cell, hence half the width and not
    // half the height.
    cells.centers.push_back(
        {std::round(x + cell.width / 2), std::round(screen.height - depth - cell.width / 2 - 2)});
  }
  return depth + cell.height;
}

}  // namespace

SlotPlace PlaceOf(HudSlot slot, Size screen) {
  // On a screen 720 high this is 720 - 158 - 300 = 262; the preview then hangs directly below,
  // from 192.
  const float follow_bottom = screen.height - kFollowTop - kFollow.height;
  switch (slot) {
    case HudSlot::kTarget:
      return {{{kHeadWidth, screen.height - kTarget.height}, kTarget}, kTopLeft};
    case HudSlot::kTaskFollow:
    case HudSlot::kSceneFollow:
      return {{{0.0F, follow_bottom}, kFollow}, kTopLeft};
    case HudSlot::kPreview:
      return {{{0.0F, follow_bottom - kPreview.height}, kPreview}, kTopLeft};
    case HudSlot::kChat:
      return {ChatFrame(screen), kAnchorBottomLeft};
    case HudSlot::kSkillWheel:
      return {{{screen.width - kWheel.width, kFloor}, kWheel}, kBottomRight};
    case HudSlot::kCounterAttack: {
      const Rect chat = ChatFrame(screen);
      // Right-aligned with the chat strip and one row of tips above it: the bottom edge lies at 14
      // + 112 + 66 = 192.
      const Vec2 corner =
          chat.Corner() + Vec2{chat.width - kCounterAttack.width, chat.height + kTipRowHeight};
      return {{corner, kCounterAttack}, kBottomRight};
    }
    case HudSlot::kScreen:
      break;
  }
  return {{Vec2{}, screen}, kAnchorBottomLeft};
}

IconCells TopCells(Size screen, int icon_count, int activity_count) {
  for (float scale = 1;; scale -= kScaleStep) {
    IconCells cells{{}, scale};
    const float depth = FlowTopRows(screen, icon_count, activity_count, cells);
    // A fourth row at full size would reach 94 + 3 * 88 = 358, beyond 270, so the flow is tried
    // again with smaller cells. The lower bound on the scale ends the loop and accepts the rows
    // however deep they are.
    if (depth <= kTopRowsHeight || scale <= kSmallestScale) return cells;
  }
}

Rect CellsSpan(const IconCells& cells, size_t first) {
  const Size cell = kCell * cells.scale;
  // Starting from no rectangle, rather than a default one, keeps the screen's origin out of the
  // union.
  std::optional<Rect> span;
  for (size_t i = first; i < cells.centers.size(); ++i) {
    const Rect one{cells.centers[i] - Vec2{cell.width / 2, cell.height / 2}, cell};
    span = span ? span->Union(one) : one;
  }
  return span.value_or(Rect{});
}

IconCells DuelCells(Size screen, int count) {
  IconCells cells;
  float x = screen.width - kGap;
  for (int i = 0; i < count; ++i) {
    x -= kCell.width;
    cells.centers.push_back({std::round(x + kCell.width / 2),
                             std::round(screen.height - kDuelHeadsDepth - kCell.width / 2)});
  }
  return cells;
}

IconCells SideCells(Size screen, int count) {
  IconCells cells;
  for (int i = 0; i < count; ++i) {
    // Index 4 is the second icon of the second column and rises by 160. The rise starts at one
    // pitch, which leaves the row of controls itself free.
    const float rise = kSidePitch * static_cast<float>(i % kSideRows + 1);
    cells.centers.push_back(AboveWheel(screen, i / kSideRows) + Vec2{0.0F, rise});
  }
  return cells;
}

IconCells MenuCells(Size screen, int count) {
  constexpr int kMostColumns = 9;
  constexpr float kPitch = 84;
  const int fitting = static_cast<int>((screen.width - kJoystickWidth) / kPitch);
  // A screen 1280 wide would fit 12 columns and gets 9; one 960 wide gets 8. The lower bound of 1
  // keeps the division by columns below valid on a very narrow screen.
  const int columns = std::clamp(fitting, 1, kMostColumns);
  IconCells cells;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // Row 0 is the lowest and its first cell the rightmost; MainUiIconbar::ArrangeMenu measures
    // its tray from that cell.
    cells.centers.push_back(
        {screen.width - kGap - kPitch * (static_cast<float>(i % columns) + 0.5F),
         kFloor + kGap + kCell.height * (static_cast<float>(row) + 0.5F)});
  }
  return cells;
}

Vec2 AboveWheel(Size screen, int place) {
  return {screen.width - 4 - kSidePitch * (static_cast<float>(place) + 0.5F),
          kFloor + kWheel.height + kSidePitch / 2};
}

Vec2 TopFoldButton(Size screen) {
  return {screen.width - kMapWidth - kFoldWidth / 2, screen.height - kCell.width / 2};
}

Rect FreeRoom(Size screen, int side_count) {
  // Clear of the head too, whose lower right corner holds the experience pool's button.
  const float left = std::max(kFollow.width + kFoldWidth, kHeadWidth) + kGap;
  const Rect side = CellsSpan(SideCells(screen, side_count));
  const float above_wheel = AboveWheel(screen, kAboveWheelPlaces - 1).x - kCell.width / 2;
  // At 1280 wide the third place above the wheel begins at 1037. Three columns of side icons reach
  // no further left, so these narrow the room from the tenth icon on.
  const float right = std::min(side.Empty() ? screen.width : side.x, above_wheel) - kGap;
  // The room reaches over the skill wheel's left part, so it starts above the wheel as well.
  const float bottom = std::max(PlaceOf(HudSlot::kCounterAttack, screen).frame.Top(),
                                PlaceOf(HudSlot::kSkillWheel, screen).frame.Top());
  const float top = screen.height - kMapHeight;
  return {left, bottom, std::max(0.0F, right - left), std::max(0.0F, top - bottom)};
}

Rect NoticeRoom(Size screen) {
  const float left = kFollow.width + kFoldWidth + kGap;
  const float right = screen.width - kSidePitch - kGap;
  const float top = screen.height - kTopRowsHeight - kIconLinesOverhang;
  const float bottom = kFloor + kWheel.height;
  return {left, bottom, std::max(0.0F, right - left), top - bottom};
}

Rect SkipButton(Size screen, std::span<const Rect> kept_clear) {
  const float right = screen.width - kSkipInset - kSkipButton.width;
  const float top = screen.height - kSkipInset - kSkipButton.height;
  // In order of preference: below the mini-map, then the lower right, lower left and upper left
  // corners.
  const Rect places[] = {{{right, top - kMapHeight}, kSkipButton},
                         {{right, kSkipInset}, kSkipButton},
                         {{kSkipInset, kSkipInset}, kSkipButton},
                         {{kSkipInset, top}, kSkipButton}};
  for (const Rect& place : places) {
    if (std::ranges::none_of(kept_clear, [&](const Rect& kept) { return kept.Intersects(place); }))
      return place;
  }
  // Every place covers something that should stay clear, so the preferred one is used after all.
  return places[0];
}

}  // namespace corvanth::HudGeometry
