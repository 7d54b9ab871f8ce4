#pragma once

#include <memory>
#include <optional>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/seam.h"
#include "framework/base_controller.h"
#include "protocol/fight.h"
#include "world/fight/fight_data.h"
#include "world/fight/fight_events.h"
#include "world/fight/fight_throttles.h"

namespace corvanth {

class FightPlayback;
class SceneObj;
struct EffectRequest;

// A cast that the main role is to make as soon as its cool-down allows.
struct AtkOperate {
  int skill_index = 0;
  TilePos tile = {};                 // Where it is aimed.
  Handle<SceneObj> target_obj = {};  // With one, the role first walks into range.
  bool is_auto = false;
  int is_specialskill = 0;  // 1 for a skill of a scene, an activity or a special form.
  int distance = 100;       // The range of a special skill; any other has its row's.
};

// Sends the main role's casts, and plays the server's combat messages on the scene's objects.
class FightCtrl : public BaseController, public Singleton<FightCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[FightCtrl] attempt to create singleton twice!";

  FightCtrl();
  ~FightCtrl() override;

  // ---- The pending attack ----

  // Replaces the pending one: DoAtkOperate({.skill_index = 0, .tile = tile, .target_obj = monster})
  void DoAtkOperate(AtkOperate operate);
  void ClearOperateCache() { atk_operate_cache_.reset(); }
  bool HasAtkOperate() const { return atk_operate_cache_.has_value(); }
  // The id of the skill that every cast becomes while the main role is in a special form.
  Hooks<std::optional<int>()> special_form_skill{"special_form_skill"};

  // Casts the profession's once skill, if it is learned, a few times over.
  void PerformOnceSkillOnLearnSkill();

  // ---- Requests ----

  // A negative index means the default skill. Nothing is sent during a jump or a charge.
  static void SendPerformSkillReq(int skill_index, TilePos tile, int is_specialskill,
                                  int target_id);
  static void SendRoleReAliveReq(REALIVE_TYPE type, bool is_timeout = false, int item_index = -1);
  static void SendGetEffectListReq(int target_obj_id);
  static void SendChongfengReq(int target_obj_id);

  // ---- Showing ----

  // Unless there are too many already.
  void CreateEffect(const EffectRequest& request);
  FightThrottles& Throttles() { return throttles_; }
  // The serial number of the latest attack, under which its delayed hits are filed.
  int GetAttackKey() const;

 private:
  struct PendingAttack {
    AtkOperate operate;
    bool has_target = false;  // If so, the cast is dropped once the target has gone.
    double cd_end_time = 0;
  };

  struct OnceSkill {
    int index = -1;
    double next_time = 0;
    int times = 0;
  };

  void RegisterMessages();
  void ServeActors();
  void Update(double now);
  void DelayAtk(double now);
  void AttemptOnceSkill(double now);

  FightData data_;
  FightThrottles throttles_;
  std::unique_ptr<FightPlayback> playback_;
  std::optional<PendingAttack> atk_operate_cache_;
  OnceSkill once_skill_;
};

}  // namespace corvanth
