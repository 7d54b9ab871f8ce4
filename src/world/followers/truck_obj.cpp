/*
 * Draws an escort's cargo and the animal under it, and picks that animal from the owner's record.
 * Setup and every later change of animal go through the same update, which ends by redrawing both
 * layers from the stored mount id. Both layers use the standing, downward-facing art, mirrored
 * when the direction calls for it.
 */
#include "world/followers/truck_obj.h"

#include "framework/resources/res_path.h"
#include "world/actors/role.h"
#include "world/followers/mount_layers.h"
#include "world/objects/object_services.h"
#include "world/scene/scene_constants.h"

namespace corvanth {
namespace {

constexpr FollowRule kRule{
    .check_interval = 0.2, .follow_beyond = 10, .stop_short = 8, .teleport_beyond = 15};
constexpr int kPackAnimal = 301;

// How high the cargo sits on that mount, wherever the mount itself is left out; 0 without a row.
float CargoLift(int mount_res_id) {
  const std::map<int, float>& lifts = Table<SceneConstantsTable>()->RoleUpMountOffY;
  const auto found = lifts.find(mount_res_id);
  return found == lifts.end() ? 0 : found->second;
}

}  // namespace

TruckObj::TruckObj(std::shared_ptr<TruckObjVo> vo)
    : Follower(SceneObjType::TruckObj, std::move(vo), kRule) {}

void TruckObj::InitResId() {
  name_ = GetVo().name;
  // Must come before the update, which leaves the id as it is when there is no owner.
  mount_res_id_ = kPackAnimal;
  UpdateMountResId();
}

void TruckObj::UpdateMountResId() {
  if (const Role* owner = GetOwner()) {
    const int image_id = owner->GetVo().fight_mount_used_old_image_id;
    // Id 0 is still looked up; a negative id, or one without a result, gives animal 301.
    const auto won =
        image_id >= 0 ? ObjectServices::Instance().daily_work_mount(image_id) : std::nullopt;
    mount_res_id_ = won.value_or(kPackAnimal);
  }
  RefreshAnimation();
}

void TruckObj::RefreshAnimation() {
  const bool is_carried = AllowsMounts() && mount_res_id_ != 0;
  const MountLayers mount =
      is_carried ? MountLayers::Of(mount_res_id_, SceneObjState::Stand, GameMath::DirDown)
                 : MountLayers{};
  LayerAnimOptions options{.flip_x = GetResDirNumAndFlipFlag().flip_x,
                           .frame_interval = FrameTime::TruckStand};
  mount.Play(GetModel(), options);

  // Set only after the mount has played, so that the lift goes to the cargo alone.
  options.position = Vec2{0, CargoLift(mount_res_id_)};
  PlayLayer(InnerLayerType::Main,
            ResPath::GetTruckAnimPath(GetVo().truck_color, SceneObjState::Stand, GameMath::DirDown),
            options);
}

}  // namespace corvanth
