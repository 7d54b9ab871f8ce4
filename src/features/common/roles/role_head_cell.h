#pragma once

#include "engine/nodes/sprite.h"
#include "features/common/roles/role_menu.h"

namespace corvanth {

class ClipNode;

// A role's head in a round frame. A tap opens the RoleMenu.
class RoleHeadCell : public Node {
 public:
  static constexpr float SIZE = 80;

  explicit RoleHeadCell(bool has_frame = true);

  // The head of a role that is offline is grey.
  void SetRoleInfo(int64_t role_id, std::string role_name, int prof, bool is_online = true);
  const RoleBrief& GetRoleInfo() const { return role_; }
  // While it cannot, taps go to whatever lies under it.
  void SetIsCanOpenMenu(bool can) { SetTouchEnabled(can); }
  void RemoveMenuEntry(std::string name) { left_out_.push_back(std::move(name)); }
  void OpenMenu();
  // The head's outline takes a picture's shape; it is a circle until then.
  void SetHeadShape(std::string_view stencil_path);
  // What the head shows until a role is set.
  void SetDefaultHead(std::string_view picture) { avatar_->SetPicture(picture); }

 private:
  RoleBrief role_;
  std::vector<std::string> left_out_;
  Sprite* avatar_ = nullptr;
  ClipNode* outline_ = nullptr;
  Token menu_;
};

}  // namespace corvanth
