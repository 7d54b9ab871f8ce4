/*
 * Picks the sheets and the offset of a follower's mount, then plays both on the rider's model.
 */
#include "world/followers/mount_layers.h"

#include "framework/resources/res_path.h"
#include "world/actors/role/role_look.h"

namespace corvanth {

MountLayers MountLayers::Of(int mount_id, std::string_view action, int res_dir) {
  // Without head art the path stays empty, so Play also removes the head of an earlier mount.
  const bool has_head = HasMountUpRes(mount_id, res_dir, action);
  return {ResPath::GetMountAnimPath(mount_id, action, res_dir),
          has_head ? ResPath::GetMountUpAnimPath(mount_id, action, res_dir) : AnimPath{},
          OffsetOf(mount_id)};
}

float MountLayers::OffsetOf(int mount_id) {
  if (mount_id == kStoodOn) return 10;
  return mount_id == kHighSeat ? 38 : 0;
}

void MountLayers::Play(DrawObj& model, LayerAnimOptions options) const {
  // Overrides the caller's position, so body and head move together.
  options.position = Vec2{0, offset_y};
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Mount, body, options);
  model.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::MountHead, head, options);
}

}  // namespace corvanth
