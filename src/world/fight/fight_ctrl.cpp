/*
 * Turns the main role's attack orders into requests to the server, and routes the server's combat
 * messages to the playback, the effect data or the object concerned. An attack order waits in a
 * cache of one until its cool-down ends; the frame update then sends it, starts a walk into range
 * or drops it. The same update repeats the once skill. The constructor wires everything up, so the
 * playback must exist before the messages are registered.
 */
#include "world/fight/fight_ctrl.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/runner.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_ctrl.h"
#include "player/skills/skill_data.h"
#include "protocol/base_vo.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/effects/effect_vo.h"
#include "world/fight/fight_playback.h"
#include "world/scene/object_factory.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr int kOnceSkillAttempts = 5;
constexpr double kOnceSkillInterval = 1;

// Copies the row's fields, so the caller keeps no pointer into the skill table. Empty if the skill
// has no row for this `duan`.
std::optional<SkillLook> LookOf(int skill_id, int duan) {
  const SkillClientRow* row = SkillData::Instance().GetSkillClientConfig(skill_id, duan);
  if (!row) return {};
  return SkillLook{.effect1 = row->effect1,
                   .effect2 = row->effect2,
                   .perform_sound = row->perform_sound,
                   .hit_effect = row->hit_effect,
                   .hit_effect2 = row->hit_effect2,
                   .hit_delay = row->hit_delay,
                   .hit_delay_effect2 = row->hit_delay_effect2,
                   .hit_sound = row->hit_sound,
                   .kill_act = row->kill_act};
}

bool MayAttack(int skill_index, SceneObj& target) {
  Scene& scene = Scene::Instance();
  scene.Shielding().RefleshCheckEnemyIgnogreFilter(target);
  // The filter is set for this one question only. The answer is kept in a variable so that the
  // filter is cleared before returning, whatever the answer is.
  const bool allowed{scene.GetSceneLogic().IsCanAttackTarget(skill_index, target)};
  scene.Shielding().ClearCheckEnemyIgnoreFilter();
  return allowed;
}

// The scene's logic casts it on arrival.
void WalkIntoRange(const AtkOperate& operate) {
  Scene& scene = Scene::Instance();
  scene.ClearMovePosCache();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  // The target must exist, as it is dereferenced here; DelayAtk checks that before calling. The
  // cache is filled before the walk starts, so the details of the cast are in place by then.
  cache.target_obj = operate.target_obj;
  cache.target_obj_id = operate.target_obj->GetObjId();
  cache.skill_index = operate.skill_index;
  cache.is_specialskill = operate.is_specialskill;
  scene.GetSceneLogic().MoveToPos(operate.tile, operate.distance);
}

bool MarkBossOwner(int obj_id, bool is_owner) {
  Character* character = FindCharacter(obj_id);
  // The cast below relies on this check: only a role has the value. False tells the caller that
  // nothing was marked.
  if (!character || !character->IsRole()) return false;
  static_cast<Role*>(character)->SetRoleVoValue(&RoleVo::own_drop_boss_count, is_owner ? 1 : 0);
  return true;
}

void OnRoleReAlive(const SCRoleReAlive& revival) {
  Character* character = FindCharacter(revival.obj_id);
  if (!character) return;
  character->SetLogicPos({revival.pos_x, revival.pos_y});
  character->DoStand();
}

// The message's place is applied to the main role; no object is looked up.
void OnFixPos(const SCFixPos& place) {
  Scene::Instance().GetMainRole().SetLogicPos({place.x, place.y});
}

// Looks up any scene object, not only a character, and ignores an id that the scene does not know.
void OnSkillTargetPos(const SCSkillTargetPos& place) {
  SceneObj* object = Scene::Instance().GetObjectByObjId(place.target_obj_id);
  if (object) object->SetLogicPos({place.pos_x, place.pos_y});
}

void OnBuffMark(const SCBuffMark& mark) {
  Character* character = FindCharacter(mark.obj_id);
  if (character) character->SetBuffMark(mark.buff_mark_high, mark.buff_mark_low);
}

void OnBuffAdd(const SCBuffAdd& buff) {
  if (Character* character = FindCharacter(buff.obj_id)) character->AddBuff(buff.buff_type);
}

void OnBuffRemove(const SCBuffRemove& buff) {
  if (Character* character = FindCharacter(buff.obj_id)) character->RemoveBuff(buff.buff_type);
}

void OnFightSpecialFloat(const SCFightSpecialFloat& text) {
  Character* character = FindCharacter(text.obj_id);
  if (character) character->OnFightSpecialFloat(text.float_value);
}

}  // namespace

// The playback is built in the initializer list because RegisterMessages binds handlers to its raw
// pointer. It is declared after the data and the throttles, so it is created after them and
// destroyed before them.
FightCtrl::FightCtrl() : playback_(std::make_unique<FightPlayback>(*this)) {
  RegisterMessages();
  ServeActors();
  scope_ += RoleCtrl::Instance().mark_boss_owner.Provide(MarkBossOwner);
  scope_ += Bind(SceneEventType::CLEAR_ALL_OPERATE, &FightCtrl::ClearOperateCache);
  scope_ += Runner::AddRunObj([this](double now, double) { Update(now); });
}

// Defined here because the header only declares FightPlayback, and destroying the unique_ptr needs
// the full type.
FightCtrl::~FightCtrl() = default;

void FightCtrl::RegisterMessages() {
  // The handlers keep this pointer, so `playback_` must not be replaced while they are registered.
  FightPlayback* playback = playback_.get();
  RegisterProtocol<SCObjChangeBlood>(std::bind_front(&FightPlayback::OnObjChangeBlood, playback));
  RegisterProtocol<SCPerformSkill>(std::bind_front(&FightPlayback::OnPerformSkill, playback));
  RegisterProtocol<SCPerformAOESkill>(std::bind_front(&FightPlayback::OnPerformAOESkill, playback));
  RegisterProtocol<SCHpStoreChangeBlood>(
      std::bind_front(&FightPlayback::OnSCHpStoreChangeBlood, playback));
  RegisterProtocol<SCRoleReAlive>(&OnRoleReAlive);
  RegisterProtocol<SCFixPos>(&OnFixPos);
  RegisterProtocol<SCSkillTargetPos>(&OnSkillTargetPos);
  RegisterProtocol<SCBuffMark>(&OnBuffMark);
  RegisterProtocol<SCBuffAdd>(&OnBuffAdd);
  RegisterProtocol<SCBuffRemove>(&OnBuffRemove);
  RegisterProtocol<SCFightSpecialFloat>(&OnFightSpecialFloat);
  RegisterProtocol<SCEffectList>(std::bind_front(&FightData::OnEffectList, &data_));
  RegisterProtocol<SCEffectInfo>(std::bind_front(&FightData::OnEffectInfo, &data_));
  RegisterProtocol<SCEffectRemove>(
      [this](const SCEffectRemove& removal) { data_.OnEffectRemove(removal.effect_key); });
  RegisterProtocol<SCSkillPhase>([] { Log("----------------OnSkillPhase"); });
}

void FightCtrl::ServeActors() {
  ActorServices& actors = ActorServices::Instance();
  scope_ += actors.skill_look.Provide(LookOf);
  scope_ += actors.effect_requested.Connect(Bound(&FightCtrl::CreateEffect));
  // Hits are recorded by this signal, while the provider below only asks whether more numbers may
  // show. Its answer is the negation of the throttle's.
  scope_ += actors.hit_counted.Connect([this] { throttles_.RecordFlowHpTime(); });
  scope_ +=
      actors.has_too_many_numbers.Provide([this] { return !throttles_.GetIsCanFlowHp(false); });
}

void FightCtrl::Update(double now) {
  throttles_.Update(now);
  DelayAtk(now);
  AttemptOnceSkill(now);
}

// Settles the range and the end of the cool-down now, and leaves the cast to DelayAtk. An ordinary
// skill takes both from its own data; a special one keeps the caller's distance and waits for the
// global cool-down. If an ordinary skill has no row, the order is refused and an earlier pending
// one stays.
void FightCtrl::DoAtkOperate(AtkOperate operate) {
  const SkillData& skills = SkillData::Instance();
  double cd_end_time = skills.GetGlobalCDEndTime();
  if (operate.is_specialskill != 1) {
    const auto* row = skills.GetSkillConfigByIndex(operate.skill_index);
    if (!row) return Log("No skill row found!");
    operate.distance = row->distance;
    cd_end_time = skills.GetSkillCDEndTime(operate.skill_index);
  }
  // In a special form the order is rewritten as special skill 0, whatever was asked for. The range
  // changes only if the form's skill has a row, and the cool-down end chosen above is kept.
  if (const std::optional<int> skill_id = special_form_skill.First()) {
    if (const auto* row = skills.GetSkillConfigByIdLevel(*skill_id, 0)) {
      operate.distance = row->distance;
    }
    operate.skill_index = 0;
    operate.is_specialskill = 1;
  }
  // Must be read before the order is moved from. It is stored because an empty handle alone cannot
  // tell an attack on a bare tile from one whose target has since gone.
  const bool has_target{operate.target_obj};
  atk_operate_cache_ = PendingAttack{std::move(operate), has_target, cd_end_time};
}

void FightCtrl::DelayAtk(double now) {
  if (!atk_operate_cache_ || now < atk_operate_cache_->cd_end_time) return;
  // The cache is emptied before acting, so an order placed in the course of this one is not wiped
  // afterwards.
  const PendingAttack pending = *std::exchange(atk_operate_cache_, std::nullopt);
  const AtkOperate& operate = pending.operate;
  // An order without a target is sent at its tile. One with a target leads to a walk if the target
  // still exists and may be attacked; otherwise it is dropped without a message.
  if (!pending.has_target) {
    SendPerformSkillReq(operate.skill_index, operate.tile, operate.is_specialskill,
                        COMMON_CONSTS::INVALID_OBJID);
  } else if (operate.target_obj && MayAttack(operate.skill_index, *operate.target_obj)) {
    WalkIntoRange(operate);
  }
}

void FightCtrl::PerformOnceSkillOnLearnSkill() {
  const int index = SkillData::Instance().GetOnceSkillIndex();
  if (index < 0) return;
  once_skill_.index = index;
  // A time of 0 means no attempt is due: armed before the first frame, it never fires.
  once_skill_.next_time = throttles_.NowTime();
}

// Makes up to five attempts, at least a second apart. Armed at 100, it tries at about 100, 101,
// 102, 103 and 104, and disarms at about 105.
void FightCtrl::AttemptOnceSkill(double now) {
  if (once_skill_.index < 0 || once_skill_.next_time == 0 || now < once_skill_.next_time) return;
  if (once_skill_.times >= kOnceSkillAttempts) {
    // Index and time return to their defaults, which disarms it, but the count stays. Arming it
    // again after that sends nothing more.
    once_skill_ = {.times = once_skill_.times};
    return;
  }
  // Counted before sending, so an attempt made during a jump or a charge uses up a turn although
  // no request goes out.
  ++once_skill_.times;
  once_skill_.next_time = now + kOnceSkillInterval;
  const Scene& scene = Scene::Instance();
  scene.GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  SendPerformSkillReq(once_skill_.index, scene.GetMainRole().GetLogicPos(), 0, 0);
}

void FightCtrl::SendPerformSkillReq(int skill_index, TilePos tile, int is_specialskill,
                                    int target_id) {
  MainRole& role = Scene::Instance().GetMainRole();
  if (role.IsJumping() || role.IsChongfenging()) return;
  // A moving role is halted before its position is read for the request below.
  if (role.IsMove()) {
    role.ClearPathInfo();
    role.ChangeToCommonState();
  }
  SkillData& skills = SkillData::Instance();
  // Resolved before the cool-down is set, so that the cool-down and the request use the same
  // index. A negative index of a special skill passes unchanged.
  if (skill_index < 0 && is_specialskill != 1) skill_index = skills.GetDefaultSkillIndex();
  skills.SetCanNexTSkillTime(skill_index);
  Send(CSPerformSkillReq{.skill_index = skill_index,
                         .pos_x = tile.x,
                         .pos_y = tile.y,
                         .target_id = target_id,
                         .is_specialskill = is_specialskill,
                         .client_pos_x = role.GetLogicPos().x,
                         .client_pos_y = role.GetLogicPos().y});
  // Reached only when a request was sent; the early return above fires no event.
  Fire(FightEventType::MAIN_ROLE_START_ATK);
}

void FightCtrl::SendRoleReAliveReq(REALIVE_TYPE type, bool is_timeout, int item_index) {
  const double* allowed_at =
      Find(FightData::Instance().revive_here_cd, Scene::Instance().GetSceneType());
  // A scene type without an entry has no wait. The time is compared with the server's clock, not
  // the local one.
  const double wait = allowed_at ? *allowed_at - TimeCtrl::GetServerTime() : 0;
  // Only this type is held back; others are sent even during the wait. The remaining time is
  // rounded up, so 2.3 seconds are shown as 3.
  if (type == REALIVE_TYPE::HERE_ICON && wait > 0) {
    return SysMsgCtrl::ErrorRemind(Lang("Fight", "ReviveHereCD", CeilToInt(wait)));
  }
  Send(CSRoleReAliveReq{type, is_timeout ? 1 : 0, item_index});
}

void FightCtrl::SendGetEffectListReq(int target_obj_id) { Send(CSGetEffectListReq{target_obj_id}); }

void FightCtrl::SendChongfengReq(int target_obj_id) { Send(CSChongfengReq{target_obj_id}); }

void FightCtrl::CreateEffect(const EffectRequest& request) {
  // Asked before anything is built, so a refused effect costs no allocation.
  if (!throttles_.GetIsCanPlayEffect(request.effect_id, request.involves_main_role,
                                     request.hits_main_role)) {
    return;
  }
  const auto effect = std::make_shared<EffectObjVo>();
  EffectObjVo& vo = *effect;
  vo.effect_id = request.effect_id;
  // Without a deliverer, its id and position keep the defaults of the value object, and that
  // default id is what the factory gets below.
  if (request.deliverer) {
    vo.deliverer_obj_id = request.deliverer->GetObjId();
    vo.pos_x = request.deliverer->GetLogicPos().x;
    vo.pos_y = request.deliverer->GetLogicPos().y;
  }
  vo.target_obj_id = request.target_obj_id;
  vo.target_pos_x = request.target.x;
  vo.target_pos_y = request.target.y;
  Scene::Instance().Factory().CreateEffectObj(effect, vo.deliverer_obj_id);
}

int FightCtrl::GetAttackKey() const { return playback_->GetAttackKey(); }

REGISTER_CONTROLLER(FightCtrl);

}  // namespace corvanth
