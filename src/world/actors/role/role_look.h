#pragma once

#include <string>
#include <string_view>

#include "world/actors/body_look.h"
#include "world/scene/draw_obj.h"

namespace corvanth {

class Role;

struct MountResInfo {
  AnimPath mount;
  AnimPath mount_up;        // The part of it that hides the rider, if any.
  float height_offset = 0;  // Our riders are drawn in the saddle, and need none of these.
  float mount_offset_y = 0;
  float wing_offset_y = 0;
  std::string rel_action_name;  // What the rider does meanwhile.
};

// Whether a mount has a sheet for the part in front of its rider.
bool HasMountUpRes(int mount_id, int res_dir, std::string_view action);

// Turns a role's record and action into the layers of its model.
class RoleLook {
 public:
  explicit RoleLook(Role& role) : role_(role) {}

  void Draw(std::string_view action, LayerAnimOptions options);
  BodyLook Body(std::string_view action) const;
  // Wings are folded away for a while after a blow.
  bool AreWingsFolded() const { return are_wings_folded_; }
  Vec2 FaBaoOffset() const;

  static MountResInfo GetMountResInfo(std::string_view action, int mount_id, int res_dir);

 private:
  std::optional<BodyLook> SpecialBody(std::string_view action) const;
  // What a bather's body does instead of the action: a pair's pose, a daze after a hit.
  std::string_view BathingAction(std::string_view action) const;
  void DrawMount(const MountResInfo& info, std::string_view action, bool flip_x);
  void DrawWeapon(std::string_view action, const LayerAnimOptions& options);
  void DrawWings(std::string_view action, const LayerAnimOptions& options);
  void DrawFaBao(bool shown);
  void DrawHalo(bool shown);
  void Play(int layer, const AnimPath& path, const LayerAnimOptions& options = {});

  Role& role_;
  bool are_wings_folded_ = false;
};

}  // namespace corvanth
