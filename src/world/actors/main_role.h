#pragma once

#include "world/actors/boards/scene_text.h"
#include "world/actors/main_role/charge.h"
#include "world/actors/main_role/follow_camera.h"
#include "world/actors/main_role/jumper.h"
#include "world/actors/main_role/path_walker.h"
#include "world/actors/main_role/scene_leap.h"
#include "world/actors/role.h"

namespace corvanth {

struct MountVerdict {
  bool allowed = false;
  std::string reason = {};  // For the player; empty where a refusal needs no words.

  explicit operator bool() const { return allowed; }
};

// The player's own character. It leads and the server follows, so nothing it does waits for a reply
// except the charge.
class MainRole : public Role {
 public:
  using Callback = std::function<void()>;

  // On the record that RoleData holds: VoStore::ShareMainRole().
  explicit MainRole(std::shared_ptr<RoleVo> vo);

  void Update(double now, double elapsed) override;
  bool IsMainRole() const override { return true; }
  bool CanClick() const override { return false; }
  void OnLogicPosChange() override;

  bool CanDoMove() const;
  bool CanDoAttack() const;
  MountVerdict CanMount() const;
  // In the new-player phase.
  bool IsGuide() const;
  bool IsEscorting() const;
  void SetIsGatherState(bool gathering) { is_gather_state_ = gathering; }
  bool GetIsGatherState() const { return is_gather_state_; }
  Vec2 GetViewCenterPos() const { return camera_.Center(); }
  // Puts the view back onto the role at once (ResetViewCenterPoint of the map), the camera's box
  // with it.
  void ResetViewCenter();

  // ---- Paths ----

  // Sets off at once for within `range` tiles of the tile. False without a path, or when it cannot
  // move: during an attack, a charge or a jump the request is then kept for later. `end_func` runs
  // when it stops, for whatever reason. The path uses jump links only when `is_auto_jump` is left
  // out: any value given, true or false, turns them off.
  bool DoMoveOperate(TilePos tile, int range = 0, Callback end_func = {}, bool is_auto = false,
                     std::optional<bool> is_auto_jump = std::nullopt);
  void ClearPathInfo();
  void DoSitOperate() { ClearPathInfo(); }
  const std::vector<PathPoint>& GetPathPosList() const { return walker_.Path().Points(); }
  // Of the point being walked to, from 1; 0 without a path.
  int GetPathPosIndex() const { return walker_.Path().Index(); }
  // (0, 0) without a path.
  Vec2 GetMoveEndRealPos() const;
  bool IsAutoMove() const { return walker_.IsAutoMove(); }
  // In tiles, by default the length of the present leg; the height by default that of the jump.
  void SendMoveReq(std::optional<double> distance = {}, std::optional<double> height = {}) const;

  // ---- Fighting ----

  bool DoAttack(const Attack& attack) override;
  void SetHp(int64_t hp) override;
  void EnterFightState() override;
  void LeaveFightState() override;
  void RemoveAllBuff() { SetBuffMark(0, 0); }

  bool IsChongfenging() const { return charge_.IsPending() || GetIsSpecialMove(); }
  // Whether the request was sent. The callback runs at the end of the dash.
  bool ReqChongfengToObj(const SceneObj& target, Callback callback = {});
  void ChongfengToXY(TilePos tile, std::string_view action) { charge_.OnAnswer(tile, action); }

  // ---- Jumps and flight ----

  bool CanJumpToPoint() const { return jumper_.CanJump(); }
  // With `may_hop`, a point close by gives a hop on the spot.
  void JumpToPoint(Vec2 world, bool may_hop = false, bool clear_path = true);
  void JumpInDistance(double tiles) { jumper_.JumpInDistance(tiles); }
  void SetNextJumpMoveDir(Vec2 dir, int dir_number) { jumper_.SetNextJumpMoveDir(dir, dir_number); }
  void StartJumpUp(int action, double extra_height = 0, bool is_hop = false) override;
  void MountAppeChange() override;

  void StartFlyingUp() override;
  void OnFlyingUpEnd() override;
  void StartFlyingDown() override;
  void OnFlyingDownEnd() override;

  // ---- Entrances and exits. While one plays, another is ignored and its callback never runs. ----

  // The callback runs at the top of the leap: the moment to ask for the other scene.
  void JumpUpSceneChange(Callback callback, std::optional<int> target_scene_id = {});
  void JumpUpToFuBenSceneChange(Callback callback, std::optional<int> target = {});
  void JumpDownSceneChange(Callback callback, bool fly_in = false);
  void JumpDownToFuBenSceneChange(Callback callback, bool fly_in = false);
  int SpecialJumpUpSceneEffect(int fb_type) { return leap_.enter_fb_type = fb_type; }
  bool IsJumpUpSceneChange() const { return leap_.IsPlaying(); }

  void InitMainRoleBirth();
  void StartMainRoleBirth(Callback callback);

 protected:
  void LoadInfoFromVo() override;
  bool MoveEnd() override { return walker_.OnLegEnd(); }
  void OnMoveStop() override { walker_.OnStop(); }
  void OnSpecialMoveEnd() override { charge_.OnSpecialMoveEnd(); }
  void QuitStateMove() override;
  void QuitStateAttack() override;
  void EnterStateDead() override;
  void ReAlive() override;
  void StartJumpDown() override;
  void OnJumpingDownEnd() override;
  void OnFlyingUpProcess() override { camera_.Apply(GetFlyingHeight()); }
  void OnFlyingDownProcess() override { camera_.Apply(GetFlyingHeight()); }

 private:
  void Arrive(SceneLeap::Style style, Callback callback, bool fly_in);
  // From far to the left, where the server does not know it to be.
  void FlyIn(Vec2 home);
  void OnLeaveScene();
  // Hit points regained out of a fight float up from the role as any healing does.
  void FloatRecovery(int64_t amount) const;
  void CheckSafeArea();
  void CheckIdleHunting();
  void RestoreZoom() const;

  PathWalker walker_{*this};
  Jumper jumper_{*this, walker_};
  Charge charge_{*this, walker_};
  SceneLeap leap_{*this};
  FollowCamera camera_;
  SceneText scene_text_;
  int stand_time_ = 0;  // In frames.
  bool is_gather_state_ = false;
  bool is_in_safe_ = false;
  bool no_sync_jump_ = false;  // During the fly-in, of which the server knows nothing.
  bool is_showing_hp_ = false;
};

}  // namespace corvanth
