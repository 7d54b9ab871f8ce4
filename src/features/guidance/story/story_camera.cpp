/*
 * Glides the view centre in a straight line and shakes the scene's layers, both driven by Update.
 * The two can run together, since one moves the view and the other offsets the layers. Each
 * empties its slot before it calls its report, so that the report may start the next one at once;
 * a report must therefore be callable. Clear drops both without reporting.
 */
#include "features/guidance/story/story_camera.h"

#include "base/maths.h"
#include "engine/stage/game_scene.h"
#include "ui/render_unit.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/placed_objects.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kDefaultGlideSpeed = 500;
constexpr double kShakeStepSeconds = 0.03;

// Each entry is an offset from the rest position, not from the entry before it.
constexpr Vec2 kJolt[] = {{-6, -6}, {6, 6},   {-6, -6}, {5, 5}, {-4, -4},
                          {3, 3},   {-2, -2}, {1, 1},   {0, 0}};
constexpr Vec2 kQuake[] = {{-25, -25}, {23, 23}, {-22, -22}, {20, 20}, {-22, -22}, {20, 20},
                           {-20, -18}, {18, 18}, {-16, -16}, {14, 14}, {-12, -12}, {10, 10},
                           {-12, -12}, {10, 10}, {-10, -10}, {9, 9},   {-10, -10}, {9, 9},
                           {-8, -8},   {8, 8},   {-6, -6},   {4, 4},   {-2, -2}};
constexpr Vec2 kBlow[] = {{-25, -25}, {23, 23}, {-22, -22}, {20, 20}, {-20, -18}, {18, 18},
                          {-16, -16}, {14, 14}, {-12, -12}, {10, 10}, {-10, -10}, {9, 9},
                          {-8, -8},   {8, 8},   {-6, -6},   {4, 4},   {-2, -2}};
constexpr Vec2 kTremor[] = {
    {2, 0},   {2, 3},   {-3, 0},  {-1, 0},  {-1, 3},  {1, -2},  {-2, -1}, {-1, 0},  {-2, 0},
    {-2, 1},  {-1, -2}, {0, -2},  {3, 2},   {3, -2},  {1, 3},   {-2, -2}, {-3, 1},  {-1, -3},
    {-2, -2}, {-2, 1},  {3, 3},   {1, -3},  {-1, -3}, {-3, -1}, {2, 2},   {3, 2},   {-2, 1},
    {-3, -2}, {3, -3},  {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {-1, 1},
    {-3, 0},  {-3, 2},  {-2, -1}, {1, 2},   {-1, 0},  {-3, -2}, {3, -3},  {3, 0},   {-2, 1},
    {1, -3},  {-1, -2}, {0, -2},  {-2, 1},  {3, -1},  {3, 0},   {2, -1},  {-2, -3}, {-3, -2},
    {-1, -1}, {-1, -3}, {2, 3},   {-1, -1}, {2, 2},   {-3, 1},  {3, -1},  {3, -1},  {1, 3},
    {3, 2},   {3, 2},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {-1, -2}, {1, 2},
    {0, -1},  {0, 3},   {0, 2},   {-2, 1},  {-2, -2}, {1, 3},   {1, 1},   {1, 1},   {-3, -3},
    {-3, 0},  {0, -1},  {2, 2},   {0, 3},   {-1, 3},  {3, -3},  {1, -1},  {-2, 0},  {2, 1},
    {3, -2},  {-2, 1},  {-2, 1},  {3, 3},   {2, -2},  {3, -1},  {0, 3},   {3, 0},   {2, 3},
    {-3, 1},  {0, 0},   {0, 0},   {0, 0},   {0, 0},   {0, 0},   {1, 2},   {2, 0},   {0, -1},
    {0, 1},   {1, 3},   {-2, 1},  {2, -1},  {-3, -3}, {-2, 2},  {2, 0},   {0, 2},   {-2, -1},
    {1, -1},  {2, 2},   {0, 3},   {0, 0}};
constexpr std::span<const Vec2> kShakes[] = {kJolt, kQuake, kBlow, kTremor};

}  // namespace

void StoryCamera::JumpTo(Vec2 world) {
  HandleGameMapHandler().setViewCenterPoint(world);
  Scene::Instance().Placed().CheckClientObj();
}

void StoryCamera::MoveCamera(Vec2 target, std::optional<double> speed, bool resumes,
                             Report report) {
  // A resuming glide sets off from the stored position, which a direct JumpTo leaves alone. After
  // Clear there is none, so even a resuming glide starts at the current view centre.
  if (!resumes || !glide_pos_) glide_pos_ = HandleGameMapHandler().GetViewCenterPoint();
  // The default speed serves an empty field, and a speed of 0 or below too: that glide would never
  // arrive, and a show waiting for its report would never end.
  glide_ = Glide{target, speed > 0 ? *speed : kDefaultGlideSpeed, std::move(report)};
}

void StoryCamera::Shake(int strength, Report report) {
  if (shake_) return;
  shake_.emplace();
  shake_->report = std::move(report);
  // Strength 1 picks the first table. The subtraction is done in 64 bits so that the lowest int
  // cannot overflow. For a strength without a table the steps stay empty, and the next shake step
  // only reports.
  if (const auto* steps = At(kShakes, int64_t{strength} - 1)) shake_->steps = *steps;
  // The world shakes, and with it the show's pictures and subtitles above the interface; the
  // windows and the curtains, which lie among the interface, stay where they are.
  GameScene& scene = HandleRenderUnit().GetCoreScene();
  scene.RenderGroup(GRQ_UI_UP);
  for (const auto& group : scene.Children()) {
    if (group->ZOrder() != GRQ_UI) shake_->layers.emplace_back(group.get());
  }
}

void StoryCamera::Update(double now, double elapsed) {
  // At most one step is taken per update, so a slow frame delays the shake instead of skipping
  // steps. The nine entries of kJolt and the closing report need ten such updates, which spread
  // over more than 0.27 seconds.
  if (shake_ && now - prve_shake_time_ > kShakeStepSeconds) {
    prve_shake_time_ = now;
    UpdateShake();
  }
  if (glide_) UpdateMoveCamera(elapsed);
}

void StoryCamera::UpdateMoveCamera(double elapsed) {
  const Vec2 left = glide_->target - *glide_pos_;
  const double step = elapsed * glide_->speed;
  // At speed 500, an update of 0.1 seconds covers 50 pixels; with 50 or fewer left, the glide
  // lands exactly on the target. A glide of no length arrives at once, so a zero vector is never
  // normalized.
  const bool arrives = step >= left.Length();
  glide_pos_ = arrives ? glide_->target : *glide_pos_ + left.Normalized() * step;
  JumpTo(*glide_pos_);
  if (arrives) std::exchange(glide_, std::nullopt)->report();
}

void StoryCamera::UpdateShake() {
  if (shake_->steps.empty()) {
    // A table need not end at rest: kQuake stops at {-2, -2}, and this takes that last offset
    // back.
    OffsetWorld({});
    return std::exchange(shake_, std::nullopt)->report();
  }
  OffsetWorld(shake_->steps.front());
  shake_->steps = shake_->steps.subspan(1);
}

void StoryCamera::OffsetWorld(Vec2 offset) {
  // Only the difference is applied, so a move that something else makes to a layer during the
  // shake is kept. Going from {-6, -6} to {6, 6} moves each layer by {12, 12}.
  const Vec2 change = offset - std::exchange(shake_->offset, offset);
  for (const Handle<Node>& layer : shake_->layers) {
    if (layer) layer->SetPosition(layer->Position() + change);
  }
}

void StoryCamera::Clear() {
  // This must come before the reset, because shake_ holds both the offset to undo and the layers
  // to move.
  if (shake_) OffsetWorld({});
  shake_.reset();
  glide_.reset();
  glide_pos_.reset();
}

}  // namespace corvanth
