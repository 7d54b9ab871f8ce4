#pragma once

#include <map>
#include <type_traits>

#include "player/role/role_data.h"
#include "protocol/base_vo.h"
#include "world/actors/character.h"
#include "world/actors/role/jump_arc.h"
#include "world/actors/role/role_look.h"

namespace corvanth {

class TitleBoard;

// A player's character: its looks, boards, mount and jumps, and the followers that it keeps.
class Role : public Character {
 public:
  explicit Role(std::shared_ptr<RoleVo> vo);

  RoleVo& GetVo() const { return static_cast<RoleVo&>(SceneObj::GetVo()); }
  int64_t GetRoleId() const { return GetVo().role_id; }
  bool IsRole() const override { return true; }
  void Update(double now, double elapsed) override;
  void OnClick() override;

  // ---- The record ----

  // Stores a field and shows it: SetRoleVoValue(&RoleVo::wing_appeid, 3). Speeds are in pixels.
  template <typename T, std::derived_from<BaseVo> Owner>
  void SetRoleVoValue(T Owner::*field, std::type_identity_t<T> value) {
    // The main role hears of it from RoleData, like everyone else.
    if (IsMainRole()) return RoleData::Instance().SetMainRoleVoValue(field, std::move(value));
    GetVo().*field = std::move(value);
    OnVoValueChange(field);
  }
  void SetRoleVoValue(std::string_view key, int64_t value) override;
  void SetAppearance(const RoleAppearance& appearance);
  void SetAttackMode(int attack_mode) { SetRoleVoValue(&RoleVo::attack_mode, attack_mode); }
  bool GetIsOfflineRest() const;

  // ---- Looks. The Update... operations read the record again. ----

  // 1 to 4.
  int GetRoleBaseProf() const;
  void RefreshAnimation() override;
  void UpdateAppearance() { RefreshAnimation(); }
  void UpdateWingResId() { RefreshAnimation(); }
  BodyLook GetBodyLook(std::string_view action) const { return look_.Body(action); }
  // A still of the body where it is now, for an after-image; null on most frames, so that they
  // stand apart.
  std::unique_ptr<AnimateSprite> CreateJumpGhost() const;
  Vec2 GetFaBaoPos() const;
  bool AreWingsAway() const;
  void PlayRoleGetSword();
  // The hot spring: who the role bathes with (an object id, -1 for none), and the splash of the
  // last snowball or hot water that hit it.
  void SetShuangxiuPartner(int obj_id) { SetRoleVoValue(&RoleVo::shuangxiu_partner_obj, obj_id); }
  void UpdateSpecialAppearance() override;

  // ---- Boards ----

  void SetHeight(float height) override;
  void UpdateNameBoard();
  void UpdateTitle();
  // All that goes with the figure but is not part of it, the shadow included.
  void SetBoardsVisible(bool visible);
  // Hiding by force takes the special icon away too.
  void SetTitleLayerVisible(bool visible, bool force = false);
  void SetSpecialIcon(std::string_view name);
  void RemoveSpecialIcon() { SetSpecialIcon({}); }
  // Counts down to a server time.
  void SetSpecialTime(int64_t end_time);
  void RemoveSpecialTime() { SetSpecialTime(0); }

  // ---- Fighting ----

  bool DoAttack(const Attack& attack) override;
  double GetLaskAtkTime() const { return last_atk_time_; }
  double GetBeHitTime() const { return be_hit_the_time_; }
  void DelayAudioEffect(int sound_id, double delay);

  // ---- Mounts ----

  // 0 on foot, and for the passenger of a two-rider mount.
  int GetMountResId() const { return mount_res_id_; }
  void UpdateMountResId();
  void UpdateMountAnimation();
  virtual void MountAppeChange();
  bool IsInMountChange() const;
  static MountResInfo GetMountResInfo(std::string_view action, int mount_id, int res_dir) {
    return RoleLook::GetMountResInfo(action, mount_id, res_dir);
  }

  void SetMultiMountIdAndOnwerFlag(int res_id, int is_owner, int64_t other_role_id);
  void SetMultiMountHuanhuaResId(int res_id) { multi_mount_huanhua_res_id_ = res_id; }
  void SetMountOtherObjId(int obj_id);
  bool IsMultiMountPartner() const;
  // The other rider, when this one is the passenger and when it is the owner; else null.
  Role* GetMountOwnerRole() const;
  Role* GetMountParnterRole() const;

  // ---- Jumps ----

  void DoMove(Vec2 world) override;
  double GetMoveSpeed() const override;
  bool IsJumping() const override;
  bool IsJumpingDown() const;
  const JumpArc& GetJump() const { return jump_; }
  void SetJumpingStep(int step) { jump_.jumping_step = step; }
  // The jump spans the present segment; a hop leaves the walk as it is.
  virtual void StartJumpUp(int action, double extra_height = 0, bool is_hop = false);
  // Takes up the jump that its record was in when it came into view.
  void CalcJumpProcessOnEnter();

  // ---- Followers, which are client objects of the scene. Each getter may give null. ----

  double GetFollowerSpeed() const { return mover_.move_speed; }
  // By the follower's type, from TruckObj on.
  Character* GetFollower(SceneObjType kind) const;
  void SetFollowerObjId(SceneObjType kind, int obj_id);
  Character* GetTruckObj() const { return GetFollower(SceneObjType::TruckObj); }
  Character* GetPetObj() const { return GetFollower(SceneObjType::PetObj); }
  Character* GetSmallPetObj() const { return GetFollower(SceneObjType::SmallPetObj); }
  Character* GetShenJiangObj() const { return GetFollower(SceneObjType::ShenJiangObj); }
  Character* GetSoulBoyObj() const { return GetFollower(SceneObjType::SoulBoyObj); }
  Character* GetJingLingObj() const { return GetFollower(SceneObjType::JingLingObj); }
  Character* GetXiaoGuiObj() const { return GetFollower(SceneObjType::XiaoGuiObj); }
  void SetTruckObjId(int id) { SetFollowerObjId(SceneObjType::TruckObj, id); }
  void SetPetObjId(int id) { SetFollowerObjId(SceneObjType::PetObj, id); }
  void SetSmallPetObjId(int id) { SetFollowerObjId(SceneObjType::SmallPetObj, id); }
  void SetSoulBoyObjId(int id) { SetFollowerObjId(SceneObjType::SoulBoyObj, id); }
  void SetJingLingObjId(int id) { SetFollowerObjId(SceneObjType::JingLingObj, id); }
  void SetXiaoGuiObjId(int id) { SetFollowerObjId(SceneObjType::XiaoGuiObj, id); }

 protected:
  Role(SceneObjType type, std::shared_ptr<RoleVo> vo);

  void LoadInfoFromVo() override;
  void CreateBoard() override;
  void InitAnimation() override;
  void InitDirNumber() override;
  double GetStandFrameTime() const override { return FrameTime::RoleStand; }
  std::string_view GetAttackAction() const override;
  void OnLogicPosChange() override;
  void EnterStateSit() override;
  void OnBeHit(int64_t real_blood, Vec2 deliverer_pos, int skill_id) override;

  // Shows a field that has just been stored.
  void OnVoValueChange(RoleField field);
  virtual void StartJumpDown() {}
  virtual void OnJumpingDownEnd();

  JumpArc jump_;

 private:
  void UpdateJump(double elapsed);
  void FitJumpToSegment();
  void ApplyJumpHeight();
  int WantedMountResId() const;
  void FollowMountOwner();
  Role* OtherRider() const;
  TitleBoard& Titles();

  RoleLook look_{*this};
  Handle<TitleBoard> title_board_;
  std::map<SceneObjType, int> follower_ids_;
  int mount_other_obj_id_ = COMMON_CONSTS::INVALID_OBJID;
  int multi_mount_huanhua_res_id_ = 0;
  double mount_change_end_time_ = 0;
  double last_atk_time_ = 0;
  double be_hit_the_time_ = 0;
  bool is_hop_ = false;
  Token audio_timer_;
};

}  // namespace corvanth
