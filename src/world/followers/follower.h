#pragma once

#include <optional>

#include "framework/resources/path_builders.h"
#include "world/actors/character.h"
#include "world/followers/follow_rule.h"
#include "world/followers/follower_vo.h"

namespace corvanth {

class Role;
class TitleBoard;

// A companion that the server knows nothing of. It keeps near its owner by its kind's rule, and
// wanders about while the owner rests. A kind adds only its looks.
class Follower : public Character {
 public:
  FollowerVo& GetVo() const { return static_cast<FollowerVo&>(SceneObj::GetVo()); }
  int64_t GetOwerRoleId() const { return GetVo().owner_role_id; }
  // Null when the owner has gone.
  Role* GetOwner() const;

  void Update(double now, double elapsed) override;
  // Follows, teleports or plans a stroll. True when it began to walk.
  bool CheckMove();
  // From now on it stays where it is put.
  void Pin();
  // Where it stands in tiles, with the fraction that its last teleport left.
  Vec2 GetLogicPoint() const;

  bool CanClick() const override { return false; }
  bool IsCharacter() const override { return false; }
  void ChangeToCommonState() override { DoStand(); }
  void RefreshAnimation() override;
  void SetHeight(float height) override;
  void SetHpBoardVisible(bool /*visible*/) override {}
  void OnFlyingDownEnd() override;

  // 0 for none.
  void SetTitle(int title_id);
  // The player's setting and the type of scene may hide it all the same.
  void SetTitleLayerVisible(bool visible);

 protected:
  // What a kind shows. Ids of 0 show nothing.
  struct Look {
    const ActionSheets* sheets = nullptr;
    int res_id = 1;
    float scale = 1;
    double stand_frame_time = FrameTime::RoleStand;
    Color name_color = kWhite;
    float hover = 0;  // How far it floats above the ground, on its cloud if it has one.
    int cloud_id = 0;
    int halo_id = 0;
    float halo_y = 0;
    double halo_frame_time = FrameTime::PetHalo;
    int formation_id = 0;
  };

  static constexpr float kCloudHover = 70;

  // The rule must outlive the follower.
  Follower(SceneObjType type, std::shared_ptr<FollowerVo> vo, const FollowRule& rule);

  // Fills `look_` and `name_` from the record.
  virtual void InitResId() = 0;
  // Runs at the rule's interval, while the follower stands.
  virtual void Think() { CheckMove(); }
  // The stroll and the follow check. False when the check came due while the follower was busy:
  // the rest of that frame's own work waits for the next one.
  bool UpdateFollowing(double now);

  void LoadInfoFromVo() override;
  void InitAnimation() override;
  double GetStandFrameTime() const override { return look_.stand_frame_time; }
  bool MoveEnd() override;

  // Takes what belongs to the kind from `info`, and shows it.
  template <typename Vo>
  void TakeInfo(Vo info) {
    static_cast<FollowerVo&>(info) = GetVo();
    static_cast<Vo&>(GetVo()) = std::move(info);
    InitResId();
    ShowLook();
    RefreshAnimation();
  }

  // The next check comes a whole interval from now, whatever the cadence's phase.
  void RestartCheckClock();
  // A wander stays held from its arming until a walk ends, even after it has fired.
  void CancelWander() { stroll_.reset(); }
  void WalkTo(Vec2 world, double speed);
  AnimateSprite* PlayLayer(int layer, const AnimPath& path, const LayerAnimOptions& options);
  // False in the types of scene where followers go on foot.
  bool AllowsMounts() const;

  Look look_;

 private:
  struct Stroll {
    double time = 0;
    TilePos around;
    bool has_fired = false;
  };
  // A point in tiles, and where that put it in the world. It holds while the follower stays there.
  struct ExactPlace {
    Vec2 tiles;
    Vec2 world;
  };

  double SpeedBehind(const Role& owner) const;
  void PlaceAt(Vec2 tiles);
  void Wander();
  void ShowLook();
  void ShowCloud();
  void UpdateTitle();

  const FollowRule& rule_;
  double next_check_time_ = 0;
  std::optional<Stroll> stroll_;
  std::optional<ExactPlace> exact_place_;
  bool is_pinned_ = false;
  bool wants_title_ = true;
  Handle<TitleBoard> title_layer_;
};

}  // namespace corvanth
