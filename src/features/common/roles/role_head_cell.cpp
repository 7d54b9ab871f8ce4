/*
 * Builds a round, tappable head from a sprite inside a clipping node, with an optional ring added
 * after it. Setting a role stores the brief that a later tap hands to the menu, and refreshes the
 * picture from the same values.
 */
#include "features/common/roles/role_head_cell.h"

#include "engine/nodes/clip_node.h"
#include "framework/resources/res_path.h"
#include "ui/notices/avatar_manager.h"

namespace corvanth {
namespace {

constexpr float kRadius = 36;

}  // namespace

RoleHeadCell::RoleHeadCell(bool has_frame) {
  SetContentSize({SIZE, SIZE});
  const Vec2 middle = ContentSize().Center();
  auto avatar = std::make_unique<Sprite>("", Size{2 * kRadius, 2 * kRadius});
  avatar_ = avatar.get();
  Node& outline = AddChild(AvatarManager::AvatarClippingNode(std::move(avatar), kRadius));
  outline.SetPosition(middle);
  // Stays null if the node handed back is no ClipNode; SetHeadShape then does nothing.
  outline_ = dynamic_cast<ClipNode*>(&outline);
  if (has_frame) Add<Sprite>(ResPath::GetCommon("head_ring"), ContentSize()).SetPosition(middle);
  SetOnClick([this] { OpenMenu(); });
}

void RoleHeadCell::SetRoleInfo(int64_t role_id, std::string role_name, int prof, bool is_online) {
  role_ = {role_id, std::move(role_name), prof, is_online};
  AvatarManager::Instance().UpdateAvatarImg(*avatar_, role_id, prof, false, !is_online);
}

void RoleHeadCell::SetHeadShape(std::string_view stencil_path) {
  if (outline_) outline_->SetStencil(stencil_path);
}

void RoleHeadCell::OpenMenu() {
  // The point is (80, 40) in the cell's own space, the middle of its right edge.
  menu_ = RoleMenu::Open(role_, ConvertToScreen({SIZE, SIZE / 2}), left_out_);
}

}  // namespace corvanth
