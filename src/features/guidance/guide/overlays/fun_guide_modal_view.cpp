#include "features/guidance/guide/overlays/fun_guide_modal_view.h"

#include <array>

#include "base/runner.h"
#include "base/timers.h"
#include "engine/nodes/shapes.h"
#include "features/guidance/guide/overlays/guide_art.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr int kTilesPerSide = 3;
constexpr int kHoleTile = 4;
constexpr int kBehindLayout = -1000;
constexpr double kOutlineDelay = 0.3;
constexpr float kOutlineWidth = 2;
constexpr Color kOutlineColor{228, 189, 35};
constexpr float kMarkMargin = 3;  // Kept clear round the hole by what stands beside it.
constexpr float kArrowSway = 12;  // How far the arrow's bobbing takes it.

}  // namespace

FunGuideModalView::FunGuideModalView(std::string record, std::string arrow_picture,
                                     GuideArrowStyle arrow_style)
    : ScreenView(GuideArt::kLayouts, std::move(record),
                 GuideArt::OverlaySettings({.can_penetrate = true})),
      arrow_picture_(std::move(arrow_picture)),
      arrow_style_(arrow_style) {}

void FunGuideModalView::LoadCallBack(int, int) {
  shade_ = GetRootNode()->AddChild(std::make_unique<Node>(), kBehindLayout);
  shade_->SetVisible(false);
  tiles_.clear();
  for (int i = 0; i < kTilesPerSide * kTilesPerSide; ++i) {
    ColorRect& tile = shade_->Add<ColorRect>(kBlack.WithAlpha(GuideArt::kShadeOpacity));
    tile.SetOnClick([this] { DoStartPlayEffect(); });
    tiles_.push_back(tile);
  }
  outline_ = shade_->Add<DrawNode>();
  outline_->SetName("guide_outline");
  click_area_ = shade_->Add();
  click_area_->SetName("guide_hole");
  click_area_->SetOnClick([this] { ClickAreaHandler(); });
  shown_step_ = nullptr;
  arrow_ = GetRootNode()->Add<FunGuideArrowView>(ResPath::GetGuide(arrow_picture_), arrow_style_);
  arrow_->SetName("guide_arrow");
  arrow_->SetVisible(false);
}

void FunGuideModalView::CloseCallBack(CloseReason) {
  StopPlayEffect();
  SetModalEnabled(false);
  arrow_->SetVisible(false);
  arrow_->StopAllActions();
  arrow_placement_.reset();
  hole_ = {};
  is_whole_screen_ = false;
  on_click_ = {};
}

void FunGuideModalView::SetModalEnabled(bool enabled) { shade_->SetVisible(enabled); }

void FunGuideModalView::SetHole(const Rect& hole, std::function<void()> on_click,
                                bool is_whole_screen) {
  // The same hole keeps the callback that came with it. Sameness asks for the same reach too, not
  // only the same hole effect: a step that the whole screen completes, followed on the same control
  // by one that only the hole completes, would otherwise keep the whole screen as its click area
  // and the earlier step's callback.
  if (hole == hole_ && is_whole_screen == is_whole_screen_) return;
  hole_ = hole;
  is_whole_screen_ = is_whole_screen;
  on_click_ = std::move(on_click);
  const Size screen = HandleRenderUnit().GetSize();
  click_area_->SetFrame(is_whole_screen ? Rect{Vec2{}, screen} : hole);

  const std::array<float, kTilesPerSide + 1> xs{0, hole.x, hole.Right(), screen.width};
  const std::array<float, kTilesPerSide + 1> ys{0, hole.y, hole.Top(), screen.height};
  for (int i = 0; i < std::ssize(tiles_); ++i) {
    const int column = i % kTilesPerSide;
    const int row = i / kTilesPerSide;
    const Rect frame{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    tiles_[i]->SetVisible(i != kHoleTile && !frame.Empty());
    if (!frame.Empty()) tiles_[i]->SetFrame(frame);
  }
}

void FunGuideModalView::SetArrow(const Rect& target, std::optional<GuideArrowDir> direction) {
  arrow_->SetVisible(direction.has_value());
  if (!direction) return;
  // Placed once for a rectangle: another direction at the same place leaves the arrow as it is,
  // even when it was hidden in between. Only a completion, or a close, lets the place go.
  if (std::exchange(arrow_placement_, target) != target)
    arrow_->UpdateArrowView(target, *direction);
}

void FunGuideModalView::SetArrowVisible(bool visible) { arrow_->SetVisible(visible); }

std::vector<Rect> FunGuideModalView::Marks() const {
  std::vector<Rect> marks;
  if (!IsOpen()) return marks;
  if (!hole_.Empty()) marks.push_back(hole_.Expanded(kMarkMargin));
  if (arrow_ && arrow_->IsVisible()) marks.push_back(arrow_->BoundsOnScreen().Expanded(kArrowSway));
  return marks;
}

void FunGuideModalView::ClickAreaHandler() {
  const std::function<void()> on_click = on_click_;
  Close();
  if (on_click) on_click();
}

// ---- The outline ----

void FunGuideModalView::StartPlayEffect() {
  if (outline_update_.Active()) return;
  outline_delay_ = GlobalTimerQuest::AddDelayTimer([this] { DoStartPlayEffect(); }, kOutlineDelay);
}

void FunGuideModalView::DoStartPlayEffect() {
  if (outline_update_.Active() || hole_.Empty()) return;
  StopPlayEffect();
  outline_frame_ = 0;
  outline_update_ = Runner::AddRunObj([this] { ShrinkOutline(); });
}

// A step closer to the hole each frame. Once it is no larger than the hole it has done its work
// and goes.
void FunGuideModalView::ShrinkOutline() {
  if (!outline_) return StopPlayEffect();
  const Rect outline =
      GuideArt::ClosingOutline(HandleRenderUnit().GetSize(), hole_, ++outline_frame_);
  const bool reached = outline.width <= hole_.width && outline.height <= hole_.height;
  if (reached || outline_frame_ >= GuideArt::kOutlineFrames) return StopPlayEffect();
  outline_->Clear();
  outline_->AddRect(outline, kTransparent, kOutlineWidth, kOutlineColor);
}

void FunGuideModalView::StopPlayEffect() {
  outline_update_.Reset();
  outline_delay_.Reset();
  if (outline_) outline_->Clear();
}

}  // namespace corvanth
