/*
 * Adds effect sprites to the render groups and steps the main role's fade-in, the ghosts of its
 * jump and the clouds. The node tree owns the sprites; this class keeps handles, which turn empty
 * when a node goes, so they are tested before use. The public ways of playing an animation all end
 * in Play, which lists the sprite for Clear. Update drives the fade and the ghosts, while the
 * clouds move only through UpdateClouds.
 */
#include "world/scene/scene_effects.h"

#include "base/maths.h"
#include "base/random.h"
#include "framework/resources/res_path.h"
#include "framework/tables/fb_scene_config_table.h"
#include "ui/render_unit.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/effects/effect_obj.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"
#include "world/scene/scene_constants.h"
#include "world/scene/stage_seams.h"

namespace corvanth {
namespace {

constexpr double kClickFrameTime = 0.17;
constexpr double kFrameTime = 0.15;
constexpr int kOpaque = 255;
constexpr int kInShadow = 127;
constexpr double kGhostSeconds = 1;
constexpr int kGhostFadePerFrame = 6;

constexpr int kCloudDecoration = 24;
constexpr float kCloudsBelowScale = 0.85F;
constexpr Vec2 kCloudPlaces[] = {{-250, 0}, {250, 0}};

Node& Group(int group) { return HandleRenderUnit().GetCoreScene().RenderGroup(group); }

void Remove(const Handle<Node>& node) {
  if (node) node->RemoveFromParent();
}

}  // namespace

SceneEffects::SceneEffects(Scene& scene) : scene_(scene) {
  scope_ += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_START,
                                    [this] { OnMainRoleMoveStart(); });
  scope_ += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_END,
                                    [this] { CancelClickSceneEffect(); });
}

AnimateSprite& SceneEffects::Play(int effect_id, Vec2 point, int group, double frame_interval,
                                  int loops) {
  auto& sprite = Group(group).Add<AnimateSprite>(
      ResPath::GetEffectAnimPath(effect_id),
      AnimOptions{.frame_interval = frame_interval, .loops = loops});
  sprite.SetPosition(point);
  // Sprites that have ended are dropped from the list whenever a new one starts, so it does not
  // grow with every effect played. The tap's mark is listed here too, which is how Clear removes
  // it.
  std::erase_if(sprites_, [](const Handle<Node>& earlier) { return !earlier; });
  sprites_.emplace_back(&sprite);
  return sprite;
}

AnimateSprite& SceneEffects::PlayOnce(int effect_id, Vec2 point, int group, double frame_interval,
                                      std::function<void()> on_stop) {
  AnimateSprite& sprite = Play(effect_id, point, group, frame_interval, 1);
  // The callback runs before the sprite is removed and may itself clear the effects. The handle is
  // empty by then, and Remove does nothing. The connection sits in the sprite's own scope, so it
  // ends with the sprite.
  const auto on_event = [on_stop, self = Handle<Node>(&sprite)](AnimateEventType event, int) {
    if (event != AnimateEventType::Stop) return;
    if (on_stop) on_stop();
    Remove(self);
  };
  sprite.GetScope() += sprite.Events().Connect(on_event);
  return sprite;
}

AnimateSprite& SceneEffects::CreateOnceEffect(int effect_id, Vec2 point, int group,
                                              std::function<void()> on_stop) {
  AnimateSprite& sprite = PlayOnce(effect_id, point, group, kFrameTime, std::move(on_stop));
  sprite.SetName("once_effect");
  return sprite;
}

AnimateSprite& SceneEffects::CreateLoopEffect(int effect_id, Vec2 point, int group) {
  return Play(effect_id, point, group, kFrameTime, kEndlessLoops);
}

void SceneEffects::CreateFootPrint(const Role& role, int effect_id) {
  // A nonzero pb_footprint turns the prints off for the whole scene.
  if (RoleShielding::GetIsHidedRole(role) || scene_.GetCurFbSceneCfg().pb_footprint != 0) return;
  CreateOnceEffect(effect_id, role.GetRealPos(), GRQ_SHADOW);
}

void SceneEffects::ResetClickSceneEffect(Vec2 point) {
  // The mark is made on the first tap and afterwards only moved, hidden and shown. Once Clear has
  // removed it the handle is empty, and the next tap makes a new one.
  if (!click_scene_effect_) {
    click_scene_effect_ =
        &Play(ResPath::ClickScene, point, GRQ_SCENE_OBJ, kClickFrameTime, kEndlessLoops);
    click_scene_effect_->SetName("click_scene_effect");
  }
  click_scene_effect_->SetPosition(point);
  click_scene_effect_->SetZOrder(-CeilToInt(point.y) - 1);  // Behind whoever stands on it.
  click_scene_effect_->SetVisible(true);
}

void SceneEffects::CancelClickSceneEffect() {
  if (click_scene_effect_) click_scene_effect_->SetVisible(false);
}

void SceneEffects::OnMainRoleMoveStart() {
  // A tap puts the mark exactly at the end of its move, so an exact comparison tells that walk
  // from one to another place, for which the old mark must not stay.
  if (click_scene_effect_ &&
      click_scene_effect_->Position() != scene_.GetMainRole().GetMoveEndRealPos()) {
    CancelClickSceneEffect();
  }
}

void SceneEffects::CreateClickBlockEffect(Vec2 point) {
  PlayOnce(ResPath::ClickBlock, point, GRQ_SCENE_OBJ, FrameTime::Effect, {})
      .SetName("cick_blick_effect");
}

SceneEffects::EffectCount SceneEffects::GetEffectCount(int effect_id) const {
  EffectCount count;
  for (const EffectObj& effect : scene_.Objects().OfKind<EffectObj>(SceneObjType::EffectObj)) {
    ++count.all;
    if (effect.GetVo().effect_id == effect_id) ++count.of_id;
  }
  return count;
}

void SceneEffects::CheckSceneEffect() {
  // The old effect is let go before the checks, so that a call also ends it when flowers are now
  // shielded or the scene has no effect.
  scene_effect_.Reset();
  if (scene_.Shielding().IsOn(SETTING_TYPE::FLOWER_EFFECT)) return;
  const Table<SceneConstantsTable> constants;
  if (const std::string* name = Find(constants->SceneEffectCfgList, scene_.GetSceneId())) {
    scene_effect_ = StageSeams::Instance().play_scene_particles(*name);
  }
}

void SceneEffects::FadeInMainRole() {
  MainRole& role = scene_.GetMainRole();
  // The shadow check comes before GetIsInShadow is read below, since that answer fixes where the
  // fade stops.
  role.CheckShadow();
  role.SetOpacity(0);
  fade_in_opacity_ = 0;
  // Fixed as the fade begins: a role that walks out of the shadow meanwhile still stops at half.
  fade_in_end_opacity_ = role.GetIsInShadow() ? kInShadow : kOpaque;
}

void SceneEffects::Update(double now, double elapsed) {
  UpdateFadeInMainRole(elapsed);
  UpdateJumpGhost(now);
}

void SceneEffects::UpdateFadeInMainRole(double elapsed) {
  if (!fade_in_opacity_) return;
  MainRole& role = scene_.GetMainRole();
  const double end = fade_in_end_opacity_;
  // A full fade takes one second, and one that ends at 127 about half of that. The value is kept
  // as a double because a frame of 0.016 seconds adds 4.08, and rounding each step would lose the
  // fraction.
  fade_in_opacity_ = std::min(end, *fade_in_opacity_ + kOpaque * elapsed);
  role.SetOpacity(FloorToInt(*fade_in_opacity_));
  if (*fade_in_opacity_ >= end) fade_in_opacity_.reset();
}

void SceneEffects::UpdateJumpGhost(double now) {
  for (const auto& [time, ghost] : jump_ghost_list_) {
    // Removing an expired ghost empties its handle, so the next line skips it and the erase below
    // drops its entry. Lifetime counts seconds but fading counts frames: from 255 a ghost needs 43
    // frames to reach 0, so at 30 frames a second it is removed while still faintly visible.
    if (now - time >= kGhostSeconds) Remove(ghost);
    if (ghost) ghost->SetOpacity(std::max(0, ghost->Opacity() - kGhostFadePerFrame));
  }
  std::erase_if(jump_ghost_list_, [](const JumpGhost& each) { return !each.ghost; });

  if (!scene_.HasMainRole() || !scene_.GetMainRole().IsJumping()) return;
  if (std::unique_ptr<AnimateSprite> ghost = scene_.GetMainRole().CreateJumpGhost()) {
    // The group takes ownership of the ghost, and the list keeps only its time and a handle.
    jump_ghost_list_.push_back({now, &Group(GRQ_SCENE_OBJ).AddChild(std::move(ghost))});
  }
}

void SceneEffects::UpdateClouds() {
  if (scene_.IsZoomingIn()) return RemoveAllClouds();
  if (!cloud_root_node_) cloud_root_node_ = Group(GRQ_SCENE_OBJ).Add();
  const GameMapHelper& map = HandleGameMapHandler();
  // The number of clouds already there picks the next place, so a call adds at most one and
  // nothing is added after the second. Clouds that exist stay when the camera scale rises above
  // the limit again.
  const Vec2* place = At(kCloudPlaces, std::ssize(cloud_root_node_->Children()));
  if (place && map.GetCameraScale() <= kCloudsBelowScale) {
    auto& cloud = cloud_root_node_->Add<AnimateSprite>(
        ResPath::GetDecorationAnimPath(kCloudDecoration),
        AnimOptions{.frame_interval = kFrameTime, .flip_x = true});
    cloud.SetPosition(*place);
    cloud.SetScale(static_cast<float>(SharedRandom::Instance().Int(3, 4)));
  }
  // The places are offsets from this root, so moving it to the centre of the view keeps the clouds
  // still on the screen while the map scrolls.
  cloud_root_node_->SetPosition(map.GetViewCenterPoint());
}

void SceneEffects::RemoveAllClouds() { Remove(cloud_root_node_); }

void SceneEffects::Clear() {
  // Each list is emptied before its nodes go, so that a removal that leads back into this class
  // cannot change the list being walked.
  for (const Handle<Node>& sprite : std::exchange(sprites_, {})) Remove(sprite);
  for (const JumpGhost& each : std::exchange(jump_ghost_list_, {})) Remove(each.ghost);
  RemoveAllClouds();
  // This drops the fade without finishing it: the role keeps the opacity it has reached.
  fade_in_opacity_.reset();
  scene_effect_.Reset();
}

}  // namespace corvanth
