#include "world/actors/character/flight.h"

#include <algorithm>

#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "world/actors/main_role.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/scene.h"
#include "world/scene/scene_constants.h"

namespace corvanth {
namespace {

using enum FLYING_PROCESS_TYPE;
using namespace COMMON_CONSTS;

constexpr int kAboveTheGround = 20000;
constexpr double kOnlookerFactor = 0.85;
constexpr double kSoulBoyScale = 0.8;

float CloudLift(int mount_res_id) {
  const auto& lifts = Table<SceneConstantsTable>()->MountOffY;
  const auto found = lifts.find(mount_res_id);
  return found == lifts.end() ? 0.0F : static_cast<float>(found->second);
}

float CloudScale(SceneObjType type) {
  return type == SceneObjType::PetObj || type == SceneObjType::ShenJiangObj ? 0.5F : 1.5F;
}

}  // namespace

void Flight::Enter(FLYING_PROCESS_TYPE phase) {
  if (phase == phase_) return;
  const bool leaves_or_meets_ground = phase_ == NONE_FLYING || phase == NONE_FLYING;
  phase_ = phase;
  DrawObj& model = owner_.GetModel();
  model.SetZorderOffest(phase == NONE_FLYING ? 0 : kAboveTheGround);
  // The offset is applied now rather than at the model's next move: a flier taking off where it
  // stands would otherwise stay drawn under the ground's objects until it walked.
  model.SetPos(model.GetPos());

  if (phase == NONE_FLYING) {
    height_ = 0;
    RemoveCloud();
    Draw();
    owner_.CheckShadow();
  } else {
    owner_.ShadowChange(false);
    if (phase != FLYING_DOWN && !cloud_) owner_.CreateJinDouYun(cloud_res_id_);
  }
  if (leaves_or_meets_ground && owner_.GetState() != ActorState::None) owner_.RefreshAnimation();
}

void Flight::Update(double elapsed) {
  if (phase_ == NONE_FLYING) return;
  const bool has_risen = phase_ == FLYING_UP && height_ >= FLYING_MAX_HEIGHT;
  const bool has_landed = phase_ == FLYING_DOWN && height_ <= 0;
  if (phase_ == FLYING_UP) {
    // The last frame of a rise may carry it past full height; the next one sets it there.
    height_ = has_risen ? FLYING_MAX_HEIGHT : height_ + elapsed * kRiseSpeed;
    owner_.OnFlyingUpProcess();
  } else if (phase_ == FLYING_DOWN) {
    // Likewise a landing may dip below the ground for a frame.
    height_ = has_landed ? 0 : height_ - elapsed * kLandingSpeed;
    owner_.OnFlyingDownProcess();
  } else {
    height_ = FLYING_MAX_HEIGHT;
  }
  Draw();
  if (has_risen) owner_.OnFlyingUpEnd();
  if (has_landed) owner_.OnFlyingDownEnd();
}

// A flier grows by as much as the camera draws back, so that it keeps its size on the screen.
double Flight::CameraFactor() const {
  if (owner_.IsMainRole()) return FLYING_CAMCERA_SCALE;
  const FLYING_PROCESS_TYPE watcher = Scene::Instance().GetMainRole().GetFlyingProcess();
  if (watcher == NONE_FLYING) return kOnlookerFactor;
  if (watcher == FLYING_IN_MAX_HEIGHT) return FLYING_CAMCERA_SCALE;
  return std::min<double>(HandleGameMapHandler().GetCameraScale(), kOnlookerFactor);
}

void Flight::Draw() {
  const double share = height_ / FLYING_MAX_HEIGHT;
  const double scale = share != 0 ? std::lerp(1, Ratio(1, CameraFactor()), share) : 1;
  const bool is_soul_boy = owner_.GetType() == SceneObjType::SoulBoyObj;
  owner_.SetScale(static_cast<float>(is_soul_boy ? scale * kSoulBoyScale : scale), true);
  owner_.ApplyModelHeight();

  if (Sprite* shadow = owner_.GetShadow()) {
    // Past either end the shadow keeps its limits, but for a size that may dip under 1.
    const double opacity = std::lerp(255, FLYING_SHADOW_MIN_OPACITY, share);
    shadow->SetOpacity(std::clamp(RoundToInt(opacity), FLYING_SHADOW_MIN_OPACITY, 255));
    const double size = std::lerp(1, FLYING_SHADOW_MAX_SCALE, share);
    shadow->SetScale(static_cast<float>(std::min(size, FLYING_SHADOW_MAX_SCALE)));
  }
  if (cloud_) {
    const DrawObj& model = owner_.GetModel();
    const float size = model.GetScale() * CloudScale(owner_.GetType());
    cloud_->SetPosition({0, model.GetHightOffest() + CloudLift(owner_.mount_res_id_)});
    cloud_->SetScale(Vec2{owner_.GetResDirNumAndFlipFlag().flip_x ? -size : size, size});
  }
}

void Flight::CreateCloud(int res_id) {
  if (res_id != cloud_res_id_) RemoveCloud();
  cloud_res_id_ = res_id;
  if (cloud_ || res_id <= 0) return;
  cloud_ = owner_.GetModel().AttachNode(
      std::make_unique<AnimateSprite>(ResPath::GetEffectAnimPath(res_id)), {}, GRQ_SCENE_OBJ,
      InnerLayerType::JinDouYun);
}

void Flight::RemoveCloud() {
  if (cloud_) cloud_->RemoveFromParent();
}

}  // namespace corvanth
