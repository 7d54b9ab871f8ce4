#pragma once

#include "framework/tables/config_manager.h"
#include "world/followers/follower.h"
#include "world/followers/follower_tables.h"
#include "world/followers/mount_layers.h"

namespace corvanth {

// The child of a role's spirit-pet line, or its baby. It has a bow, wings and a mount of its own,
// shoots when the server says so, and chats to the main role.
class SoulBoyObj : public Follower {
 public:
  explicit SoulBoyObj(std::shared_ptr<SoulBoyObjVo> vo);

  SoulBoyObjVo& GetVo() const { return static_cast<SoulBoyObjVo&>(SceneObj::GetVo()); }
  void SetSoulBoyInfo(const SoulBoyObjVo& info) { TakeInfo(info); }
  bool IsCharacter() const override { return true; }
  void Update(double now, double elapsed) override;
  void RefreshAnimation() override;
  bool DoAttack(const Attack& attack) override;
  void CheckChatText();

 protected:
  void InitResId() override;

 private:
  struct Riding {
    MountLayers mount = {};
    std::string body_action;
    float height_offset = 0;
    // A boy who stands on his mount keeps the pace of a standing role, and so does the mount.
    std::optional<double> frame_time = {};
  };

  Riding GetMountResInfo(std::string_view action, int res_dir) const;
  void DrawWings(const Riding& riding, LayerAnimOptions options);
  void PlaceWings(const Riding& riding, LayerAnimOptions& options) const;
  bool IsBowInFront() const;

  Table<SoulBoyWingTable> wing_table_;
  int figure_id_ = 0;
  double next_chat_time_ = 0;
  std::optional<double> wings_return_time_;  // They are folded away for a while after a shot.
  Token hide_bubble_;
};

}  // namespace corvanth
