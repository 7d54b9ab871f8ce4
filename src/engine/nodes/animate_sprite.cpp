/*
 * Plays a frame animation as a state machine: Play asks for the load, its callback installs the
 * frames, and later updates report events and move the frames on. Time is held in progress_,
 * counted in frames, from which Advance works out what to show. Updates come from a parent Figure
 * or from the sprite's own runner entry. Listeners are called through Report and may play, stop or
 * remove the sprite, so work that follows an event goes on only when Report returns true.
 */
#include "engine/nodes/animate_sprite.h"

#include <algorithm>
#include <cmath>

#include "base/maths.h"
#include "base/runner.h"
#include "engine/graphics/canvas.h"
#include "engine/nodes/figure.h"
#include "engine/resources/resource_mgr.h"

namespace corvanth {
namespace {

constexpr int kRunPriority = 100;  // After whatever decides what to play.
// Lower bound for the interval, so that zero or a negative one neither divides by zero nor runs
// time backwards.
constexpr double kShortestInterval = 0.001;
constexpr double kRoundingSlack = 1e-6;

}  // namespace

AnimateSprite::AnimateSprite() = default;

AnimateSprite::AnimateSprite(const AnimPath& path, const AnimOptions& options) {
  Play(path, options);
}

AnimateSprite::~AnimateSprite() = default;

void AnimateSprite::Play(const AnimPath& path, const AnimOptions& options) {
  if (path.Empty()) return Stop();
  ++run_;
  path_ = path;
  options_ = options;
  // Set before the load is asked for, so that a callback that runs at once is not overwritten. The
  // animation before is not cleared here and stays in view until the callback.
  state_ = State::kLoading;
  load_ = ResourceMgr::Instance().LoadAnimation(path_, [this](ResourceMgr::AnimationPtr loaded) {
    state_ = loaded ? State::kStarting : State::kFailed;
    animation_ = std::move(loaded);
    if (animation_) {
      frame_count_ = static_cast<int>(animation_->frames.size());
      anchor_ = animation_->anchor;
      blend_ = animation_->blend;
    }
    ShowFrame(0);
    progress_ = 0;
    // Taken over only now because options_ changed at once in Play, while the old picture, with
    // its own flip, was still showing.
    mirrored_ = options_.flip_x;
  });
  if (!update_.Active()) return StartClock();
  // What it was due to hear was of the animation before.
  if (auto* figure = dynamic_cast<Figure*>(Parent())) figure->TakeBehind(*this);
}

void AnimateSprite::StartClock() {
  auto* figure = Figure::IsPlainNodes() ? nullptr : dynamic_cast<Figure*>(Parent());
  update_ =
      figure ? figure->Drive(*this)
             : Runner::AddRunObj([this](double, double elapsed) { Update(elapsed); }, kRunPriority);
}

void AnimateSprite::Stop() {
  // Makes a Report that is under way return false, so that its caller leaves the sprite alone.
  ++run_;
  state_ = State::kIdle;
  path_ = {};
  animation_.reset();
  picture_ = nullptr;
  last_shown_ = {};
  load_.Reset();
  update_.Reset();
}

bool AnimateSprite::IsPlaying() const { return state_ != State::kIdle; }

const AnimPath& AnimateSprite::Path() const { return path_; }

void AnimateSprite::SetFrameInterval(double seconds) {
  // The time that its figure has not told it yet ran at the old pace. It shows no new frame, or
  // nobody hears of it, since the figure tells a listened sprite before a new frame is due.
  auto* figure = update_.Active() ? dynamic_cast<Figure*>(Parent()) : nullptr;
  const double behind = figure ? figure->TakeBehind(*this) : 0;
  if (state_ == State::kPlaying && behind > 0) Advance(behind);
  // Progress is in frames, not seconds, so a frame half over at the old pace is still half over at
  // the new one.
  options_.frame_interval = seconds;
}

void AnimateSprite::SetPauseOnLastFrame(bool pause) { options_.pause_on_last_frame = pause; }

Signal<AnimateEventType, int>& AnimateSprite::Events() { return events_; }

bool AnimateSprite::Report(AnimateEventType event) {
  if (events_.Empty()) return true;
  const Handle<Node> self = this;
  if (!self) return false;
  const int run = run_;
  // Listeners get a copy of the number, which stays the same even if one of them changes the
  // frame.
  events_.Emit(event, int{frame_});
  // The handle is asked first: when a listener has removed the sprite, run_ must not be read.
  return self && run_ == run;
}

void AnimateSprite::Update(double elapsed) {
  if (state_ == State::kFailed) {
    if (Report(AnimateEventType::AsyncLoadFail)) Finish();
  } else if (state_ == State::kStarting) {
    // The time elapsed so far is not counted, so the first frame gets its full interval from here.
    state_ = State::kPlaying;
    Report(AnimateEventType::Start);
  } else if (state_ == State::kPlaying) {
    Advance(elapsed);
  }
}

double AnimateSprite::SecondsUntilDue() const {
  if (state_ != State::kPlaying) return 0;
  // The slack is taken off because Advance adds it, so both agree on when a frame is due. At
  // progress 2.5 and an interval of 0.2 the answer is just under 0.1 seconds.
  const double next = std::floor(progress_ + kRoundingSlack) + 1 - kRoundingSlack;
  return (next - progress_) * std::max(options_.frame_interval, kShortestInterval);
}

void AnimateSprite::ShowFrame(int frame) {
  frame_ = frame;
  picture_ = animation_ ? animation_->frames[frame].get() : nullptr;
}

void AnimateSprite::Advance(double elapsed) {
  // 64 bits are needed: 22 frames times kEndlessLoops is 2199999978, more than a 32-bit int holds.
  const int64_t count = frame_count_;
  const int64_t end = count * std::max(1, options_.loops);
  const int64_t before = FloorToInt64(progress_ + kRoundingSlack);
  progress_ += elapsed / std::max(options_.frame_interval, kShortestInterval);
  const int64_t now = FloorToInt64(progress_ + kRoundingSlack);
  // A slow frame skips no event, up to one loop's worth.
  const int64_t last = std::min(now, end - 1);
  // With 4 frames, 2 loops and progress going from 2 to 9, `last` is 7 and the steps are 4 to 7,
  // showing frames 0 to 3. Step 3 is dropped as more than a loop behind, and Finish follows since
  // 9 is past the end of 8.
  for (int64_t step = std::max(before, last - count) + 1; step <= last; ++step) {
    ShowFrame(static_cast<int>(step % count));
    if (!Report(AnimateEventType::Update)) return;
  }
  if (now >= end) Finish();
}

void AnimateSprite::Finish() {
  state_ = State::kIdle;
  update_.Reset();
  if (!options_.pause_on_last_frame) {
    animation_.reset();
    picture_ = nullptr;
  }
  // Comes last, when the state and the clock are settled, so that a listener may call Play from
  // this event.
  Report(AnimateEventType::Stop);
}

float AnimateSprite::Height() const {
  if (!animation_) return 0;
  if (animation_->first_top) return *animation_->first_top;
  const Picture& first = *animation_->frames.front();
  // Painting it now would stall the frame, each time that a figure turns or strikes in a new way.
  const bool is_awaited = first.NeedsPainting(1) && ResourceMgr::Instance().Loads().HasWorkers();
  // The old picture's top stands in for now. It is not noted in the animation, so the true value
  // is still found later.
  if (is_awaited && last_shown_.image) return last_shown_.Bounds().Top();
  animation_->NoteFirstTop(first.Painted(1));
  return animation_->first_top.value_or(0);
}

bool AnimateSprite::HitTest(Vec2 local) const {
  if (!animation_) return false;
  // A flip by the animation and one by the node cancel each other out.
  if (mirrored_ != FlipX()) local.x = -local.x;
  if (FlipY()) local.y = -local.y;
  const Picture& frame = *animation_->frames[frame_];
  return frame.IsOpaqueAt(local - animation_->Corner(frame));
}

void AnimateSprite::PrefetchDrawing() const {
  __builtin_prefetch(picture_);
  __builtin_prefetch(last_shown_.image.get());
}

void AnimateSprite::Draw(Canvas& canvas) const {
  if (!picture_) return;
  const Picture& frame = *picture_;
  const Vec2 corner{-anchor_.x * frame.size.width, -anchor_.y * frame.size.height};
  // Has to come before the visibility test, since a picture whose anchor is off centre covers
  // another area once mirrored.
  if (mirrored_) canvas.Mirror();
  if (!canvas.IsVisible({corner, frame.size})) return;

  const float density = canvas.DensityFor(frame.size, frame.size);
  const Painting& painting = frame.NeedsPainting(density) ? ResourceMgr::Instance().FramePainting(
                                                                *animation_, frame_, density)
                                                          : frame.painting;
  // A frame that needs no painting and has no image is blank, and replaces the old picture too.
  // Only a frame still waiting for its painting leaves the old one standing.
  if (painting.image || !frame.NeedsPainting(density)) {
    if (last_shown_.image != painting.image) {
      last_shown_.image = painting.image;
      last_shown_.other = painting.other;
    }
    // Painting areas are measured from the picture's corner, so they are moved to the node's
    // coordinates.
    last_shown_.area = {corner + painting.area.Corner(), painting.area.GetSize()};
    if (last_shown_.other) {
      last_shown_.other_area = {corner + painting.other_area.Corner(),
                                painting.other_area.GetSize()};
    }
  }
  if (!last_shown_.image) return;
  canvas.SnapOrigin();
  canvas.DrawImage(*last_shown_.image, last_shown_.area, {.blend = blend_});
  if (last_shown_.other)
    canvas.DrawImage(*last_shown_.other, last_shown_.other_area, {.blend = blend_});
}

}  // namespace corvanth
