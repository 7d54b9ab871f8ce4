/*
 * Works out which mount a role rides and keeps two riders together on a shared one. The record
 * names the mount and says who carries whom; UpdateMountResId stores the resulting id, and
 * UpdateMountAnimation does so before it redraws. OtherRider finds the partner in the scene, and
 * FollowMountOwner copies the carrier's place and facing to the passenger.
 */
#include <algorithm>
#include <cmath>

#include "base/status.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/boards/title_board.h"
#include "world/actors/role.h"
#include "world/actors/role/role_res_ids.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kMountChangeSeconds = 0.5;
constexpr float kPassengerGap = 26;
constexpr float kBoardsGap = 4;  // Between the carrier's boards and the passenger's above them.

// How far the lines of a board reach above and below its object's position.
std::pair<float, float> ReachOf(const Node* board) {
  float low = 0;
  float high = 0;
  if (board == nullptr || !board->IsVisible()) return {low, high};
  // The first visible line replaces the zeros instead of being compared with them. A board at 100
  // with a line from -5 to 15 reaches from 95 to 115; compared with 0, its low end would come out
  // as 0.
  bool first = true;
  for (const std::unique_ptr<Node>& line : board->Children()) {
    if (!line->IsVisible()) continue;
    const Rect bounds = line->BoundsInParent();
    const float y = board->Position().y;
    low = first ? y + bounds.y : std::min(low, y + bounds.y);
    high = first ? y + bounds.Top() : std::max(high, y + bounds.Top());
    first = false;
  }
  return {low, high};
}

}  // namespace

int Role::WantedMountResId() const {
  const int res_id = ResIdsOf(GetVo()).mount;
  const bool is_two_rider = res_id > 0 && res_id == GetVo().multi_mount_res_id;
  // The replacement id applies only while the shared mount is the one ridden. A passenger gets 0
  // from ResIdsOf and so never reaches it.
  return is_two_rider && multi_mount_huanhua_res_id_ > 0 ? multi_mount_huanhua_res_id_ : res_id;
}

void Role::UpdateMountResId() { mount_res_id_ = WantedMountResId(); }

void Role::UpdateMountAnimation() {
  UpdateMountResId();
  RefreshAnimation();
}

void Role::MountAppeChange() {
  // Set before the redraw, so IsInMountChange already holds while the new animation is requested.
  mount_change_end_time_ = Status::NowTime() + kMountChangeSeconds;
  UpdateMountAnimation();
}

bool Role::IsInMountChange() const { return Status::NowTime() < mount_change_end_time_; }

void Role::SetMultiMountIdAndOnwerFlag(int res_id, int is_owner, int64_t other_role_id) {
  RoleVo& vo = GetVo();
  vo.multi_mount_res_id = res_id;
  vo.multi_mount_is_owner = is_owner;
  vo.multi_mount_other_uid = other_role_id;
  UpdateMountAnimation();
  // A role that is no longer a passenger gives up the lift from FollowMountOwner; SetHeight is
  // what carries the new offset to the board.
  if (!IsMultiMountPartner() && object_height_offset_y_ != 0) {
    object_height_offset_y_ = 0;
    SetHeight(GetHeight());
  }
}

void Role::SetMountOtherObjId(int obj_id) { mount_other_obj_id_ = obj_id; }

bool Role::IsMultiMountPartner() const {
  return GetVo().multi_mount_res_id > 0 && GetVo().multi_mount_is_owner == 0;
}

Role* Role::OtherRider() const {
  if (GetVo().multi_mount_res_id <= 0) return nullptr;
  Role* other = Scene::Instance().GetRoleByObjId(mount_other_obj_id_);
  // Its object id may since have gone to somebody else.
  return other && other != this && other->GetRoleId() == GetVo().multi_mount_other_uid ? other
                                                                                       : nullptr;
}

Role* Role::GetMountOwnerRole() const { return IsMultiMountPartner() ? OtherRider() : nullptr; }

Role* Role::GetMountParnterRole() const { return IsMultiMountPartner() ? nullptr : OtherRider(); }

void Role::FollowMountOwner() {
  const Role* owner = GetMountOwnerRole();
  if (!owner || IsDead()) return;
  constexpr Vec2 kBehind[] = {{0, -0.5}, {-1, 0.05}, {0, 0.5}, {1, 0.05}};  // By direction number.
  // A carrier with direction number 1 has its passenger at x - 26 and y + 1.3.
  SetRealPos(owner->GetRealPos() + kBehind[owner->GetDirNumber()] * kPassengerGap);
  // The two riders take one place, so the passenger's boards stand on top of the carrier's.
  const float owner_top =
      std::max(ReachOf(owner->GetNameBoard()).second, ReachOf(owner->title_board_.Get()).second) +
      (owner->GetRealPos().y - GetRealPos().y);
  // The lift already in force is taken out, or each call would build on the last one. If the
  // carrier's boards end at 150 and the passenger's would begin at 120, the lift is 150 + 4 - 120
  // = 34.
  const float own_bottom = ReachOf(GetNameBoard()).first - object_height_offset_y_;
  const float lift = std::max(0.0F, owner_top + kBoardsGap - own_bottom);
  if (std::abs(lift - object_height_offset_y_) >= 1) {
    object_height_offset_y_ = lift;
    SetHeight(GetHeight());
  }
  if (GetDirNumber() == owner->GetDirNumber()) return;
  SetDirNumber(owner->GetDirNumber());
  RefreshAnimation();
}

}  // namespace corvanth
