/*
 * Keeps the scene the player is in: its table row and logic, its objects, the main role, and the
 * helpers that do the rest. SceneChanger drives a change through ClearScene and then SetScene, and
 * CreateMainRole puts a fresh main role on the map. That role is owned by stand_in_ while off the
 * map and by objects_ while on it; main_role_ points at it either way, and HasMainRole tells the
 * two apart. Each Update runs the objects first, then the zoom, the placed objects and the
 * effects. Lookups read the registry, and the static senders pass requests to the server.
 */
#include "world/scene/scene.h"

#include "base/log.h"
#include "base/runner.h"
#include "base/status.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/tables/scene_config.h"
#include "framework/util/fps_sample_util.h"
#include "framework/values/vo_store.h"
#include "player/role/role_events.h"
#include "protocol/config.h"
#include "ui/render_unit.h"
#include "world/actors/actor_events.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/scene/camera_zoom.h"
#include "world/scene/couple_halos.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/look_seams.h"
#include "world/scene/move_sync.h"
#include "world/scene/object_factory.h"
#include "world/scene/own_drops.h"
#include "world/scene/party_seams.h"
#include "world/scene/place_seams.h"
#include "world/scene/placed_objects.h"
#include "world/scene/role_followers.h"
#include "world/scene/role_shielding.h"
#include "world/scene/role_updates.h"
#include "world/scene/scene_backdrop.h"
#include "world/scene/scene_changer.h"
#include "world/scene/scene_doors.h"
#include "world/scene/scene_effects.h"
#include "world/scene/scene_gathering.h"
#include "world/scene/scene_kinds.h"
#include "world/scene/scene_touch.h"
#include "world/scene/stage_seams.h"
#include "world/scene/visibility_messages.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr int kRunPriority = 3;
constexpr double kSpeedUnitsPerTile = 100;

}  // namespace

struct Scene::Members {
  // Runs inside Scene's initialiser list, when main_role_ is still null and members_ is not yet
  // set. A helper's constructor may keep the reference, but must not call GetMainRole or accessors
  // such as Factory through it.
  explicit Members(Scene& owner) : scene(owner) {}

  Scene& scene;
  // First, so that they outlive the members that ask them.
  PartySeams party;
  LookSeams looks;
  PlaceSeams places;
  StageSeams stage;
  SceneKinds kinds;
  GameMapHelper map{HandleRenderUnit()};
  ActorServices actor_services;
  Table<FbSceneConfigTable> scene_types;
  ObjectFactory factory{scene};
  RoleFollowers followers{scene};
  PlacedObjects placed{scene};
  SceneDoors doors{scene};
  OwnDrops drops{scene};
  RoleShielding shielding{scene};
  SceneEffects effects{scene};
  CoupleHalos halos{scene};
  SceneBackdrop backdrop{scene};
  CameraZoom zoom;
  SceneTouch touch{scene};
  MoveSync moves{scene};
  VisibilityMessages visibility{scene};
  RoleUpdates role_updates{scene};
  SceneGathering gathering{scene};
  SceneChanger changer{scene};
};

Scene::Scene()
    : scene_logic_(SceneLogic::Create(SceneType::Common)),
      members_(std::make_unique<Members>(*this)) {
  auto stand_in = std::make_unique<MainRole>(VoStore::ShareMainRole());
  main_role_ = stand_in.get();
  stand_in_ = std::move(stand_in);

  RegisterProtocol<SCTeamMemberPosList>([](const SCTeamMemberPosList& list) {
    Fire(SceneEventType::TEAM_MEMBER_POS, list.team_member_list);
  });
  // Taken by value so that the player's own entry can be struck out of the list. Listeners to
  // TEAM_MEMBER_POS then handle both kinds of team alike.
  RegisterProtocol<SCMultiuserChallengeTeamMemberPosList>(
      [](SCMultiuserChallengeTeamMemberPosList list) {
        std::erase_if(list.team_member_list, [](const TeamMemberPos& member) {
          return member.role_id == VoStore::MainRole().role_id;
        });
        Fire(SceneEventType::TEAM_MEMBER_POS, list.team_member_list);
      });
  RegisterProtocol<SCServerDebugMsg>([](const SCServerDebugMsg& text) { Log("%s", text.content); });

  // The first scene entry does not call CreateMainRole itself; the role is made when this event
  // arrives.
  scope_ += Bind(RoleEventType::CREATE_MAIN_ROLE, [this] { CreateMainRole(); });
  scope_ += Bind(ObjectEventType::MAIN_ROLE_DEAD, &Scene::OnMainRoleDead);
  scope_ += objects_.deleting.Connect(Bound(&Scene::OnDeleting));
  scope_ += Runner::AddRunObj(Bound(&Scene::Update), kRunPriority);
}

// ClearScene needs members_ and the registry, so it must run here in the body, before any field is
// destroyed. It moves the main role into stand_in_, which is then freed while the helpers still
// exist.
Scene::~Scene() {
  ClearScene();
  stand_in_.reset();
}

int Scene::GetSceneId() const { return scene_config_ ? scene_config_->id : 0; }
std::string Scene::GetSceneName() const { return scene_config_ ? scene_config_->name : ""; }
// Looked up by scene_type_, not by the type in the scene's table, so the cross-server hot spring
// gets the row of the home one.
const FbSceneCfg& Scene::GetCurFbSceneCfg() const {
  return members_->scene_types->RowFor(scene_type_);
}
bool Scene::IsSafeScene() const { return members_->scene_types->IsSafeScene(GetSceneId()); }

// The config must not be null: it is read at once. ChangeScene checks it before calling.
void Scene::SetScene(std::shared_ptr<const SceneConfig> config) {
  scene_config_ = std::move(config);
  // The cross-server hot spring plays as the one at home. Only the scene's type is changed, not
  // the shared table: rewritten there, a later entry would tell the scene logics and listeners
  // that it enters the home spring, where the first entry said the cross-server one.
  const bool is_hot_spring = scene_config_->scene_type == SceneType::KF_HotSpring;
  scene_type_ = is_hot_spring ? SceneType::HotSpring : scene_config_->scene_type;
  scene_logic_ = SceneLogic::Create(scene_type_);
}

// Leaves the scene as it was before the first entry: id 0, an empty name, type Common and a plain
// logic. SetScene can then build on it without meeting anything of the old scene.
void Scene::ClearScene() {
  scene_config_.reset();
  main_role_->GetModel().SetVisible(false);
  if (!stand_in_) stand_in_ = objects_.Release(ObjSide::kServer, main_role_->GetObjId());
  objects_.Clear();
  // GetSceneLogic dereferences this pointer without a check, so a plain logic fills the gap until
  // SetScene. It is swapped after the objects are cleared, so whatever their deletion triggers
  // still meets the old logic.
  scene_logic_ = std::make_unique<BaseSceneLogic>();
  scene_type_ = SceneType::Common;
  // Forgetting the tile makes the first one noted in the next scene count as a move, even if it
  // has the same coordinates as the last one here.
  cur_main_role_logic_pos_ = {};

  // Drops still waiting their turn were meant to outlive the change and be skipped by scene id.
  // Back in the same scene they would come up again under ids the server has since given to
  // other objects, so they go with the scene.
  members_->factory.ForgetWaitingDrops();
  members_->placed.Clear();
  members_->doors.Clear();
  members_->shielding.ClearAppearLimitList();
  members_->effects.Clear();
  members_->halos.Clear();
  // Besides removing the pictures, this returns the swaying layers to rest. They belong to the
  // render unit, so clearing the objects would not reset them.
  members_->backdrop.Clear();
  members_->zoom.RecoveryCameraScale();
  members_->gathering.Clear();
  FpsSampleUtil::Instance().SetFpsSampleInvalid(false);
}

MainRole& Scene::CreateMainRole() {
  if (!stand_in_) {
    Followers().DeleteRolFollower(*main_role_);
    stand_in_ = objects_.Release(ObjSide::kServer, main_role_->GetObjId());
  }
  auto role = std::make_unique<MainRole>(VoStore::ShareMainRole());
  // Whatever still holds the new role's object id has to go before the role is added under that
  // id.
  DeleteObj(role->GetObjId());
  main_role_ = role.get();
  // From here HasMainRole is true, although the new role enters the registry only after Init. Code
  // called from Init can reach it through GetMainRole, but not by object id.
  stand_in_.reset();
  role->Init(*this);
  Fire(ObjectEventType::OBJ_CREATE, &objects_.Add(ObjSide::kServer, std::move(role)));

  Followers().CreateFor(*main_role_);
  Factory().SceneSpecialHandler(*main_role_);
  Shielding().Admit(*main_role_);
  return *main_role_;
}

// The object is still whole here, so its followers, position and effect id can be read, and
// OBJ_DELETE listeners may look at it. They must not keep the pointer. An effect id of 0 means
// that it goes without an effect.
void Scene::OnDeleting(SceneObj* object) {
  if (object->IsRole()) Followers().DeleteRolFollower(static_cast<Role&>(*object));
  if (const int effect_id = object->GetDeleteEffectResId(); effect_id != 0) {
    Effects().CreateOnceEffect(effect_id, object->GetRealPos());
  }
  Fire(ObjectEventType::OBJ_DELETE, object);
}

void Scene::Update(double now, double elapsed) {
  objects_.Update(now, elapsed,
                  [this] { scene_logic_->Update(Status::NowTime(), Status::ElapseTime()); });
  const bool has_moved = NoteMainRoleTile();
  // Both results are worked out before they are combined. Written straight into the condition, the
  // zoom would be skipped in each frame in which the role changes tile.
  const bool has_zoomed = members_->zoom.Update(elapsed);
  if (has_moved || has_zoomed) Placed().CheckClientObj();
  members_->effects.Update(now, elapsed);
  members_->halos.RefreshCoupleEffect();
  members_->backdrop.UpdateSceneColor(now);
}

bool Scene::NoteMainRoleTile() {
  const TilePos tile = main_role_->GetLogicPos();
  if (stand_in_ || tile.x == 0 || tile.y == 0) return false;
  return std::exchange(cur_main_role_logic_pos_, tile) != tile;
}

// Server and client objects share one number line, split at kMaxServerObjId: that id itself is
// still the server's, and the next one up is a client object.
SceneObj* Scene::GetAllObjByObjId(int obj_id) const {
  return obj_id > SceneRegistry::kMaxServerObjId ? GetClientObjectByObjId(obj_id)
                                                 : GetObjectByObjId(obj_id);
}

SceneObj* Scene::GetEffectObjectByObjId(int obj_id) const {
  SceneObj* object = GetClientObjectByObjId(obj_id);
  return object && object->GetType() == SceneObjType::EffectObj ? object : nullptr;
}

Role* Scene::GetRoleByObjId(int obj_id) const {
  SceneObj* object = GetObjectByObjId(obj_id);
  return object && object->IsRole() ? static_cast<Role*>(object) : nullptr;
}

Role* Scene::GetObjectByRoleId(int64_t role_id) const {
  return GetRoleList().FindIf([&](const Role& role) { return role.GetRoleId() == role_id; });
}

Role* Scene::GetAnyRoleByRoleId(int64_t role_id) const {
  return !stand_in_ && main_role_->GetRoleId() == role_id ? main_role_ : GetObjectByRoleId(role_id);
}

Monster* Scene::GetMonstObjByMonstID(int monster_id) const {
  return GetMonsterList().FindIf([&](const Monster& monster) {
    return monster.GetMonsterId() == monster_id && !monster.IsDead();
  });
}

SceneObj* Scene::GetNpcByNpcId(int npc_id) const {
  return objects_.OfKind(SceneObjType::Npc).FindIf([&](const SceneObj& npc) {
    // The cast holds only because the search is limited to objects of kind Npc.
    return static_cast<const NpcVo&>(npc.GetVo()).npc_id == npc_id;
  });
}

bool Scene::IsFriend(const SceneObj& object) const {
  return scene_logic_->IsFriend(object, *main_role_);
}

Verdict Scene::IsEnemy(const SceneObj& object) const {
  return scene_logic_->IsEnemy(object, *main_role_);
}

SceneObj* Scene::SelectObj(SelectType type) const {
  return scene_logic_->SelectObj(type, *main_role_);
}

void Scene::ClearMovePosCache() {
  // The plain rule keeps the scatter radius through a clearing. Only the flights to a crowded NPC
  // or boss set it, and nothing else ever puts it back, so after one of them every later flight,
  // to a task's monster or a map point alike, would land at a random tile instead of the one
  // asked for. It goes back to 0 with the rest.
  move_to_pos_cache_ = {};
  // Has to follow the reset above, which would wipe it. The same goes for the skill index.
  move_to_pos_cache_.distance = -1;
  move_to_pos_cache_.skill_index = members_->stage.default_skill_index();
}

void Scene::ClearAllOperate() {
  // Goes out first, so listeners can still read the pending move, and anything they write to the
  // cache is cleared with it.
  Fire(SceneEventType::CLEAR_ALL_OPERATE);
  ClearMovePosCache();
}

void Scene::OnMainRoleDead() {
  // The battle type is read before CLEAR_ALL_OPERATE goes out, so no listener to that event can
  // have changed it yet.
  Fire(SceneEventType::GUAJI_ENDED_BY_DEATH, scene_logic_->GetGuaiJiType());
  main_role_->ClearPathInfo();
  ClearAllOperate();
}

// A server speed of 250 is 2.5 tiles a second, so the result is 2.5 times the tile width. The
// divisor is a double, which keeps the half tile.
double Scene::ServerSpeedToClient(double server_speed) {
  return server_speed / kSpeedUnitsPerTile * Config::SCENE_TILE_WIDTH;
}

void Scene::SendMoveReq(double dir, TilePos tile, double distance, double height) {
  Instance().Moves().SendMoveReq(dir, tile, distance, height);
}

void Scene::SendTransportReq(int door_id) { Send(CSTransportReq{.transport_index = door_id}); }

void Scene::SendStartGatherReq(int gather_obj_id, int count) {
  // Noted when the request is sent, not when the server agrees, so LastGatherReqObjId may name a
  // gather that never began.
  Instance().last_gather_req_obj_id_ = gather_obj_id;
  Send(CSStartGatherReq{.gather_obj_id = gather_obj_id, .gather_count = count});
}

void Scene::ScenePickItem(const std::vector<int>& drop_obj_ids) {
  if (!drop_obj_ids.empty()) Send(CSPickItem{.item_objid_list = drop_obj_ids});
}

void Scene::SendWorldEventObjTouch(int obj_id) { Send(CSWorldEventObjTouch{.obj_id = obj_id}); }
void Scene::SendGetAllObjMoveInfoReq() { Send(CSGetAllObjMoveInfoReq{}); }
void Scene::SendReqTeamMemberPos() { Send(CSReqTeamMemberPos{}); }
void Scene::SendMultiuserChallengeReqSideMemberPos() {
  Send(CSMultiuserChallengeReqSideMemberPos{});
}

void Scene::SetSceneCameraScaleTo(double scale, double seconds) {
  members_->zoom.SetSceneCameraScaleTo(scale, seconds);
}

bool Scene::IsZoomingIn() const { return members_->zoom.IsZoomingIn(); }

// These accessors are const yet hand out changeable helpers, because constness does not reach
// through the members_ pointer.
ObjectFactory& Scene::Factory() const { return members_->factory; }
RoleFollowers& Scene::Followers() const { return members_->followers; }
PlacedObjects& Scene::Placed() const { return members_->placed; }
SceneDoors& Scene::Doors() const { return members_->doors; }
OwnDrops& Scene::Drops() const { return members_->drops; }
MoveSync& Scene::Moves() const { return members_->moves; }
RoleShielding& Scene::Shielding() const { return members_->shielding; }
SceneEffects& Scene::Effects() const { return members_->effects; }
CoupleHalos& Scene::Halos() const { return members_->halos; }
SceneBackdrop& Scene::Backdrop() const { return members_->backdrop; }

REGISTER_CONTROLLER(Scene);

}  // namespace corvanth
