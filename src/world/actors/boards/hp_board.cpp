/*
 * Draws a hit-point bar from two pictures straight onto the canvas, with no child nodes for them.
 * The setters store the pictures and a percentage, which Draw turns into the width of the fill.
 * Before any drawing, the track's rectangle is placed on the screen and tested against the covers.
 */
#include "world/actors/boards/hp_board.h"

#include <algorithm>

#include "engine/graphics/canvas.h"
#include "engine/graphics/picture.h"
#include "engine/resources/resource_mgr.h"
#include "ui/screen_covers.h"

namespace corvanth {
namespace {

// Centred on the board's position; the fill starts at its left end.
constexpr Rect kTrack{-34, -5, 68, 10};
constexpr Rect kFill{-32, -3, 64, 6};

// An empty path gives null, which Draw takes as nothing to draw for that part.
std::shared_ptr<const Picture> PictureAt(std::string_view path) {
  return path.empty() ? nullptr : ResourceMgr::Instance().GetPicture(path);
}

}  // namespace

HpBoard::HpBoard() { SetName("hp_board"); }

HpBoard::~HpBoard() = default;

void HpBoard::SetProgress(std::string_view picture) { fill_ = PictureAt(picture); }

void HpBoard::SetBgProgress(std::string_view picture) { track_ = PictureAt(picture); }

void HpBoard::SetPercent(double percent) { percent_ = std::clamp(percent, 0.0, 100.0); }

void HpBoard::Draw(Canvas& canvas) const {
  if (track_) canvas.DrawPicture(*track_, kTrack);
  if (!fill_ || percent_ <= 0) return;
  // At 25 percent the fill is 16 of 64 wide, from x -32 to -16.
  const float shown = kFill.width * static_cast<float>(percent_ / 100);
  canvas.DrawPicture(*fill_, {kFill.x, kFill.y, shown, kFill.height});
}

void HpBoard::DrawWithChildren(Canvas& canvas) const {
  const ScreenCovers* covers = ScreenCovers::TryInstance();
  if (covers != nullptr && covers->Covers(ScreenPlacement(canvas).Apply(kTrack))) return;
  SceneBoard::DrawWithChildren(canvas);
}

void HpBoard::PrefetchDrawing() const {
  __builtin_prefetch(track_.get());
  __builtin_prefetch(fill_.get());
}

}  // namespace corvanth
