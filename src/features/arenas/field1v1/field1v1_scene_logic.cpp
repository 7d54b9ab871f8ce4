/*
 * Runs the arena fight on the client: it passes the server's status to the head panel and answers
 * the scene's questions about movement and enemies. Nearly all answers rest on one shared fact,
 * whether Field1v1Data holds the PROCEED status, so they change together when a new status is
 * stored. Enter subscribes to status changes and Out drops the subscription. Between the two,
 * Update makes the opponent's soul boy strike at a fixed pace, using the same enemy search as the
 * automatic fight.
 */
#include "features/arenas/field1v1/field1v1_scene_logic.h"

#include "features/arenas/field1v1/field1v1_ctrl.h"
#include "features/common/arenas/field_head_panel.h"
#include "player/role/role_data.h"
#include "protocol/actor.h"
#include "ui/windows/base_view.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/fight/fight_ctrl.h"
#include "world/followers/follower.h"
#include "world/logic/logic_consts.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

Field1v1Data& Model() { return Field1v1Ctrl::Instance().Data(); }

std::vector<FieldHeadUser> HeadUsers(const std::vector<ChallengeFieldSceneUser>& users) {
  std::vector<FieldHeadUser> heads;
  for (const ChallengeFieldSceneUser& user : users) {
    heads.push_back({.obj_id = user.obj_id,
                     .role_id = user.role_id,
                     .name = user.name,
                     .sex = user.sex,
                     .prof = user.prof,
                     .level = user.level,
                     .capability = user.capability,
                     .hp = user.hp});
  }
  return heads;
}

}  // namespace

Field1v1SceneLogic::Field1v1SceneLogic() : view_(std::make_unique<FieldHeadPanel>()) {}

// Defined here because the header only declares FieldHeadPanel, and destroying the unique_ptr
// needs the complete type.
Field1v1SceneLogic::~Field1v1SceneLogic() = default;

void Field1v1SceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  Model().SetRoleLevel(RoleData::Level());
  if (const ChallengeFieldOtherRow* other = Field1v1Data::GetChallengeFieldOtherCfg()) {
    view_->SetFallSounds({.men_fail = other->men_fail_audio,
                          .women_fail = other->women_fail_audio,
                          .men_win = other->men_win_audio,
                          .women_win = other->women_win_audio});
  }
  view_->Open();
  BaseView::CloseAllView();
  update_status_event_ =
      Field1v1Ctrl::Instance().FieldStatusChanged().Connect([this] { UpdataStatus(); });
  // Run once by hand, since a status that arrived before the subscription would otherwise not
  // reach the panel until the next change.
  UpdataStatus();
  SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

void Field1v1SceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  view_->Close();
  Field1v1Ctrl::Instance().OpenTiaoZhanPanel();
  update_status_event_ = {};
}

void Field1v1SceneLogic::Update(double now, double elapsed) {
  CommonFbLogic::Update(now, elapsed);
  // The next strike is counted from this frame, so a long frame causes one strike and no burst to
  // catch up. A strike at 10.0 blocks the frame at 10.5 and allows one at 10.6 or later.
  if (soulboy_atk_next_time_ > now) return;
  soulboy_atk_next_time_ = now + kSoulBoyStrikeSeconds;
  EnemySoulboyDoAtk();
}

bool Field1v1SceneLogic::CanMove() const { return Model().Is1v1Proceed(); }

Verdict Field1v1SceneLogic::IsRoleEnemy(const Role&, const Role&) const {
  return {.yes = Model().Is1v1Proceed()};
}

// The radius passed in is ignored in favour of the fixed reach below, which is why
// EnemySoulboyDoAtk can pass 0 and still find the opponent.
SceneObj* Field1v1SceneLogic::GetGuiJiMonsterEnemy(double) const {
  if (!Model().Is1v1Proceed()) return nullptr;
  const Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return nullptr;
  // Squared, to match the squared radius this method is declared with.
  constexpr double kReach =
      static_cast<double>(COMMON_CONSTS::SELECT_OBJ_DISTANCE) * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  return SelectObjHelper(scene.GetRoleList(), scene.GetMainRole().GetLogicPos(), kReach,
                         SelectType::Enemy)
      .object;
}

void Field1v1SceneLogic::UpdataStatus() {
  const Field1v1Data& data = Model();
  if (!view_) return;
  const auto status = static_cast<FIELD1V1_STATUS>(data.scene_status);
  const auto next_time = static_cast<double>(data.scene_next_time);
  FieldHeadPanel& panel = *view_;
  if (status == FIELD1V1_STATUS::PREPARE) {
    panel.Flush(kEveryTab, FieldHeadPanel::kPrepareTimeFlush, next_time);
  } else {
    // Zero replaces the preparation time in every other status, the initial -1 included, so an old
    // countdown is not left running into the fight.
    panel.Flush(kEveryTab, FieldHeadPanel::kPrepareTimeFlush, 0.0);
    if (status == FIELD1V1_STATUS::PROCEED) {
      panel.Flush(kEveryTab, FieldHeadPanel::kStartImgFlush, true);
      // The same scene_next_time serves both phases: the preparation countdown before, the fight's
      // time limit now.
      panel.Flush(kEveryTab, FieldHeadPanel::kOutTimeFlush, next_time);
    }
  }
  view_->SetData(HeadUsers(data.scene_user_list));
}

// Pinned for good: it neither follows its owner nor strolls.
void Field1v1SceneLogic::SetSoulBoyPosition(Role& role) {
  auto* soul_boy = dynamic_cast<Follower*>(role.GetSoulBoyObj());
  // The cast also gives null when the role has no soul boy, so both cases end here.
  if (soul_boy == nullptr) return;
  soul_boy->Pin();
  // The main role is recognised by address, and only after HasMainRole has confirmed that there is
  // one to fetch.
  const bool own = Scene::Instance().HasMainRole() &&
                   &role == static_cast<Role*>(&Scene::Instance().GetMainRole());
  soul_boy->SetLogicPos(own ? kOwnSoulBoyTile : kOtherSoulBoyTile);
}

// A show of fighting: the player's hit points stay as they are and no number floats.
void Field1v1SceneLogic::EnemySoulboyDoAtk() {
  // Outside PROCEED the search returns null, so the strikes start and stop with the fight.
  auto* opponent = dynamic_cast<Role*>(GetGuiJiMonsterEnemy(0));
  if (opponent == nullptr) return;
  Scene& scene = Scene::Instance();
  Character* soul_boy = opponent->GetSoulBoyObj();
  if (soul_boy == nullptr || !scene.HasMainRole()) return;
  MainRole& self = scene.GetMainRole();
  if (!self.IsFightState()) return;
  // Turned first, so that the attack plays facing the player's present tile.
  soul_boy->SetDirNumberByXY(self.GetLogicPos());
  soul_boy->DoAttack({.skill_id = 0,
                      .target = self.GetLogicPos(),
                      .target_obj_id = self.GetObjId(),
                      .target_type = self.GetType()});
  // Sent with zero blood so that the player still goes through the hit handling, with the soul boy
  // as the one who dealt it.
  self.DoHpChange({.atk_key = FightCtrl::Instance().GetAttackKey(),
                   .skill_id = 0,
                   .real_blood = 0,
                   .blood = 0,
                   .fight_type = FIGHT_TYPE::SOULBOY,
                   .deliverer = soul_boy,
                   .show_in_story = true});
}

}  // namespace corvanth
