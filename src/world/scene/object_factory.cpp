/*
 * Turns records into scene objects, and finishes the kinds that need more than construction. The
 * typed creators copy their record and go through CreateObj or CreateClientObj, which meet in
 * Create; there the maker is looked up, and the object is initialised, registered and announced.
 * Roles and robots then pass through Welcome for followers, marks and shielding. A kind without a
 * registered maker yields null, so makers must be in place before the first record of their kind.
 * Fallen items take a slower path: they queue up, and a timer makes them one by one.
 */
#include "world/scene/object_factory.h"

#include "base/timers.h"
#include "framework/time_ctrl.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/actors/robert.h"
#include "world/scene/look_seams.h"
#include "world/scene/placed_objects.h"
#include "world/scene/role_followers.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"
#include "world/scene/stage_seams.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr double kDropInterval = 0.1;

void MarkHonourHall(Role& role) {
  const RoleVo& vo = role.GetVo();
  if (vo.special_param > 0) {
    role.UpdateNameBoard();
    role.SetSpecialIcon("kf_num_1");
  } else {
    role.RemoveSpecialIcon();
  }
  if (vo.special_param2 > TimeCtrl::GetServerTime()) {
    role.SetSpecialTime(vo.special_param2);
  } else {
    role.RemoveSpecialTime();
  }
}

// An arena opponent always brings a soul boy.
void MarkArena(Scene& scene, Role& role) {
  // Welcome makes no followers for a shadow, so its soul boy is made here. The ids are filled in
  // first, because the soul boy is created from the role. An existing soul boy is kept, so marking
  // the role again adds no second one.
  RoleVo& vo = role.GetVo();
  if (vo.is_shadow == 1) {
    if (vo.soulboy_lt_id == 0) vo.soulboy_lt_id = vo.soulboy_lg_id = 1;
    if (!role.GetSoulBoyObj()) scene.Followers().CreateSoulBoyObjByRole(role);
  }
  scene.GetSceneLogic().SetSoulBoyPosition(role);
}

}  // namespace

ObjectFactory::ObjectFactory(Scene& scene) : scene_(scene) {
  scope_ += RegisterClass<Role, RoleVo>(SceneObjType::Role);
  scope_ += RegisterClass<Robert, RoleVo>(SceneObjType::Robert);
  scope_ += RegisterClass<Monster, MonsterVo>(SceneObjType::Monster);
}

SceneObj* ObjectFactory::CreateObj(std::shared_ptr<BaseVo> vo, SceneObjType type) {
  return Create(ObjSide::kServer, std::move(vo), type);
}

SceneObj* ObjectFactory::CreateClientObj(std::shared_ptr<BaseVo> vo, SceneObjType type) {
  // The number goes into the shared record itself, so a caller that kept the pointer can read it
  // there. Zero counts as an id already given.
  if (vo->obj_id < 0) vo->obj_id = scene_.GetClientObjId();
  return Create(ObjSide::kClient, std::move(vo), type);
}

SceneObj* ObjectFactory::Create(ObjSide side, std::shared_ptr<BaseVo> vo, SceneObjType type) {
  const Maker* make = makers_.Find(type);
  // Ids are compared within one side only, so a client object does not block a server object of
  // the same number. The object that holds the id is left as it is.
  if (!make || scene_.Objects().Find(side, vo->obj_id)) return nullptr;
  std::unique_ptr<SceneObj> object = (*make)(std::move(vo));
  // Init runs before the object is registered, so a lookup by id cannot find it yet. Listeners to
  // OBJ_CREATE can, as the event comes after Add. The result is read from the handle after the
  // event, since a listener may delete the object.
  object->Init(scene_);
  const Handle<SceneObj> added = scene_.Objects().Add(side, std::move(object));
  GlobalEventSystem::Fire(ObjectEventType::OBJ_CREATE, added.Get());
  return added.Get();
}

Role* ObjectFactory::CreateRole(const RoleVo& vo) {
  auto* role = static_cast<Role*>(CreateObj(std::make_shared<RoleVo>(vo), SceneObjType::Role));
  if (role) Welcome(*role);
  return role;
}

Robert* ObjectFactory::CreateRobert(const RoleVo& vo) {
  auto* robot =
      static_cast<Robert*>(CreateClientObj(std::make_shared<RoleVo>(vo), SceneObjType::Robert));
  if (robot) Welcome(*robot);
  return robot;
}

// Admit comes last, when the followers and icons are already there. The followers also precede the
// marks because MarkArena looks for a soul boy.
void ObjectFactory::Welcome(Role& role) {
  if (role.GetVo().is_shadow != 1) scene_.Followers().CreateFor(role);
  SceneSpecialHandler(role);
  scene_.Shielding().Admit(role);
}

Monster* ObjectFactory::CreateMonster(const MonsterVo& vo) {
  SceneObj* monster = CreateObj(std::make_shared<MonsterVo>(vo), SceneObjType::Monster);
  if (monster) scene_.Shielding().RefreshPingBiOneOne(*monster);
  return static_cast<Monster*>(monster);
}

SceneObj* ObjectFactory::CreateGather(const GatherVo& vo) {
  SceneObj* gather = CreateObj(std::make_shared<GatherVo>(vo), SceneObjType::GatherObj);
  scene_.Placed().CheckGatherObj(gather);
  return gather;
}

SceneObj* ObjectFactory::CreateServerEffect(const ServerEffectVo& vo) {
  return CreateObj(std::make_shared<ServerEffectVo>(vo), SceneObjType::ServerEffectObj);
}

SceneObj* ObjectFactory::CreateEventObj(const EventVo& vo) {
  return CreateObj(std::make_shared<EventVo>(vo), SceneObjType::EventObj);
}

SceneObj* ObjectFactory::CreateNpc(const NpcVo& vo) {
  return CreateClientObj(std::make_shared<NpcVo>(vo), SceneObjType::Npc);
}

SceneObj* ObjectFactory::CreateDoor(const DoorVo& vo) {
  return CreateClientObj(std::make_shared<DoorVo>(vo), SceneObjType::Door);
}

SceneObj* ObjectFactory::CreateDecoration(const DecorationVo& vo) {
  return CreateClientObj(std::make_shared<DecorationVo>(vo), SceneObjType::Decoration);
}

SceneObj* ObjectFactory::CreateEffectObj(std::shared_ptr<BaseVo> vo, int deliverer_obj_id) {
  const RoleShielding& shielding = scene_.Shielding();
  const bool is_refused =
      deliverer_obj_id == scene_.GetMainRole().GetObjId()
          ? shielding.IsOn(SETTING_TYPE::SELF_SKILL_EFFECT)
          : shielding.IsOn(SETTING_TYPE::SKILL_EFFECT) || StageSeams::Instance().is_memory_lack();
  return is_refused ? nullptr : CreateClientObj(std::move(vo), SceneObjType::EffectObj);
}

void ObjectFactory::CreateFallItem(const FallItemVo& vo) {
  fallitem_vo_list_.push_back(vo);
  // A running timer will reach the new drop by itself. Ten drops that arrive together take about a
  // second to appear.
  if (drop_timer_.Active()) return;
  drop_timer_ = GlobalTimerQuest::AddRunQuest([this] { CreateNextFallItem(); }, kDropInterval);
}

void ObjectFactory::CreateNextFallItem() {
  // The timer stops on the first tick that finds the queue empty, not with the last drop.
  if (fallitem_vo_list_.empty()) return drop_timer_.Reset();
  const auto vo = std::make_shared<FallItemVo>(std::move(fallitem_vo_list_.front()));
  fallitem_vo_list_.pop_front();
  // A drop that waited through a change of scene is discarded here, though it still uses up its
  // tick.
  if (vo->scene_id == scene_.GetSceneId()) CreateObj(vo, SceneObjType::FallItem);
}

// Reaches waiting drops only; one that has already been made must be deleted as a scene object.
void ObjectFactory::DeleteNotCreatedFallObj(int obj_id) {
  std::erase_if(fallitem_vo_list_, [&](const FallItemVo& vo) { return vo.obj_id == obj_id; });
}

void ObjectFactory::ForgetWaitingDrops() {
  fallitem_vo_list_.clear();
  drop_timer_.Reset();
}

void ObjectFactory::SceneSpecialHandler(Role& role) {
  LookSeams::Instance().before_role_marks.CallAll(role);
  const RoleVo& vo = role.GetVo();
  switch (scene_.GetSceneType()) {
    case SceneType::GongChengZhan:
      role.SetSpecialIcon(vo.special_param == 1 ? "gc_0" : "gc_1");
      break;
    case SceneType::Kf_Honorhalls:
      MarkHonourHall(role);
      break;
    case SceneType::Field1v1:
      MarkArena(scene_, role);
      break;
    case SceneType::HunYanFb:
      if (vo.special_param != 1) break;
      role.UpdateNameBoard();
      role.SetSpecialIcon("marry_hunyan_title");
      break;
    default:
      break;
  }
  // Set after the scene's own icon, so this one has the last word: a status of 2 asks for "jh_2".
  if (vo.jinghua_husong_status > 0) role.SetSpecialIcon(Format("jh_%d", vo.jinghua_husong_status));
}

}  // namespace corvanth
