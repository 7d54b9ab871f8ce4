/*
 * Plays one animation and, for a figure, holds back the fitting until its first frame can be
 * measured. Show picks the path and starts the sprite. Its Start event, a resize or the end of the
 * background painting then leads to OnResize, which places and scales it.
 */
#include "features/common/model_animate.h"

#include "base/runner.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

// As shares of the room's height.
constexpr float kFloor = 0.12F;
constexpr float kHeadRoom = 0.08F;
// Of wings and tails, as a share of the figure's height.
constexpr float kUsualSpan = 1.15F;
constexpr float kLargestScale = 2.4F;
constexpr float kMeasuredDensity = 1;  // As a sprite's height is read.

}  // namespace

void StandFigureIn(Size room, Node& figure, float height) {
  figure.SetPosition({room.width / 2, room.height * kFloor});
  if (room.Empty() || height <= 0) return;
  // In a room of 300 by 400, a figure 200 high could grow to 1.6 by height but only to about 1.3
  // by width, so it gets 1.3.
  figure.SetScale(std::min({kLargestScale, room.height * (1 - kFloor - kHeadRoom) / height,
                            room.width / (kUsualSpan * height)}));
}

ModelAnimate::ModelAnimate(PathFunc paths, int direction) : paths_(paths), direction_(direction) {
  GetScope() += sprite_.Events().Connect([this](AnimateEventType event, int) {
    if (event == AnimateEventType::Start) OnResize();
  });
}

void ModelAnimate::Show(int res_id, int loops) {
  if (res_id <= 0) return sprite_.Stop();
  const auto [direction, flipped] = GameMath::GetResDirNumAndFlipFlag(direction_);
  const AnimPath path = IsFigure() ? std::get<ActionSheets>(paths_)(res_id, action_, direction)
                                   : std::get<SingleSheets>(paths_)(res_id);
  // The flip is compared as well as the path, since a mirrored direction can share its sheets with
  // another.
  const bool is_same = sprite_.IsPlaying() && sprite_.Path() == path && is_flipped_ == flipped;
  // A limited number of loops starts again even when the same animation is playing.
  if (is_same && loops == kEndlessLoops) return;
  is_flipped_ = flipped;
  const double usual_interval = IsFigure() ? FrameTime::Stand : FrameTime::ModuleEffect;
  if (path != sprite_.Path()) {
    sprite_.Stop();  // The last figure must not lend this one its height.
    animation_.reset();
    fit_.Reset();
    load_ = ResourceMgr::Instance().LoadAnimation(
        path, [this](ResourceMgr::AnimationPtr loaded) { animation_ = std::move(loaded); });
  }
  sprite_.Play(path, {.frame_interval = frame_interval_.value_or(usual_interval),
                      .loops = loops,
                      .flip_x = flipped});
  OnResize();
}

void ModelAnimate::SetAnimPosition(Vec2 offset) {
  offset_ = offset;
  OnResize();
}

bool ModelAnimate::IsFirstFramePainted() const {
  // Before anything is loaded there is nothing to measure, so this does not hold the figure back.
  if (!animation_ || animation_->frames.empty()) return true;
  return !animation_->frames.front()->NeedsPainting(kMeasuredDensity) ||
         !ResourceMgr::Instance().Loads().HasWorkers();
}

// Asks for the first frame in the background, and fits the figure once it is there.
void ModelAnimate::AwaitFirstFrame() {
  // animation_ is not null here: OnResize comes this way only after IsFirstFramePainted has found
  // loaded frames.
  ResourceMgr::Instance().FramePainting(*animation_, 0, kMeasuredDensity);
  if (fit_.Active()) return;
  fit_ = Runner::AddRunObj([this] {
    if (IsFirstFramePainted()) return OnResize();
    ResourceMgr::Instance().FramePainting(*animation_, 0, kMeasuredDensity);  // If it was dropped.
  });
}

void ModelAnimate::OnResize() {
  if (!IsFigure()) {
    sprite_.SetScale(1);
    sprite_.SetPosition(ContentSize().Center());
  } else if (IsFirstFramePainted()) {
    fit_.Reset();
    sprite_.SetVisible(true);
    StandFigureIn(ContentSize(), sprite_, sprite_.Height());
  } else {
    sprite_.SetVisible(false);
    // A height of 0 sets the position but leaves the scale alone.
    StandFigureIn(ContentSize(), sprite_, 0);
    AwaitFirstFrame();
  }
  // The branches above set the position afresh, so repeated resizes do not add the offset up.
  sprite_.SetPosition(sprite_.Position() + offset_);
}

}  // namespace corvanth
