#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/base_controller.h"
#include "world/logic/scene_logic.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene_registry.h"

namespace corvanth {

class CoupleHalos;
class Door;
class Gather;
class MainRole;
class Monster;
class MoveSync;
class Npc;
class ObjectFactory;
class OwnDrops;
class PlacedObjects;
class RoleFollowers;
class RoleShielding;
class SceneBackdrop;
class SceneDoors;
class SceneEffects;
struct FbSceneCfg;
struct SceneConfig;

// The scene that the player stands in. What nearly everyone asks is here; the rest is with the
// member that does it (docs/world.md). Lookups answer null for what is not there.
class Scene : public BaseController, public Singleton<Scene> {
 public:
  static constexpr const char* kSecondCopyLog = "[Scene] Attempt to create singleton twice!";

  Scene();
  ~Scene() override;

  // ---- Which scene. Before the first there is no table, and the id is 0. ----

  const SceneConfig* GetSceneConfig() const { return scene_config_.get(); }
  int GetSceneId() const;
  std::string GetSceneName() const;
  SceneType GetSceneType() const { return scene_type_; }
  BaseSceneLogic& GetSceneLogic() const { return *scene_logic_; }
  const FbSceneCfg& GetCurFbSceneCfg() const;
  bool IsSafeScene() const;

  // ---- Objects ----

  // There always is one, but it is remade with each scene: keep no reference to it.
  MainRole& GetMainRole() const { return *main_role_; }
  // False while the main role is a stand-in that is not on the map.
  bool HasMainRole() const { return !stand_in_; }
  SceneObj* GetAllObjByObjId(int obj_id) const;
  SceneObj* GetObjectByObjId(int obj_id) const { return objects_.Find(ObjSide::kServer, obj_id); }
  SceneObj* GetClientObjectByObjId(int id) const { return objects_.Find(ObjSide::kClient, id); }
  SceneObj* GetEffectObjectByObjId(int obj_id) const;
  Role* GetRoleByObjId(int obj_id) const;
  // Other players only.
  Role* GetObjectByRoleId(int64_t role_id) const;
  // The main role too.
  Role* GetAnyRoleByRoleId(int64_t role_id) const;
  // One that is alive.
  Monster* GetMonstObjByMonstID(int monster_id) const;
  SceneObj* GetNpcByNpcId(int npc_id) const;

  ObjList<Role> GetRoleList() const { return objects_.OfKind<Role>(SceneObjType::Role); }
  ObjList<Monster> GetMonsterList() const {
    return objects_.OfKind<Monster>(SceneObjType::Monster);
  }
  ObjList<Gather> GetGatherList() const { return objects_.OfKind<Gather>(SceneObjType::GatherObj); }
  ObjList<Npc> GetNpcList() const { return objects_.OfKind<Npc>(SceneObjType::Npc); }
  ObjList<Door> GetDoorList() const { return objects_.OfKind<Door>(SceneObjType::Door); }
  ObjList<SceneObj> GetBossStoneList() const { return objects_.OfKind(SceneObjType::BossStoneObj); }
  const SceneRegistry::MoveInfoList& GetObjMoveInfoList() { return objects_.MoveRecords(); }

  int GetClientObjId() { return objects_.GetClientObjId(); }
  // Inside an object's Update these wait until all objects are updated; elsewhere they act at once.
  void DeleteObj(int obj_id) { objects_.Delete(ObjSide::kServer, obj_id); }
  void DeleteClientObj(int obj_id) { objects_.Delete(ObjSide::kClient, obj_id); }
  // Replaces the main role with a new one, made from its record.
  MainRole& CreateMainRole();

  // ---- Friend and foe, as the scene's logic sees them. Searches are in target_selection.h. ----

  bool IsFriend(const SceneObj& object) const;
  Verdict IsEnemy(const SceneObj& object) const;
  SceneObj* SelectObj(SelectType type) const;

  // ---- Pending work ----

  MoveToPosCache& GetMoveToPosCache() { return move_to_pos_cache_; }
  void ClearMovePosCache();
  void ClearAllOperate();

  // ---- Requests ----

  // Hundredths of a tile a second to world pixels a second.
  static double ServerSpeedToClient(double server_speed);
  static void SendMoveReq(double dir, TilePos tile, double distance, double height = 0);
  static void SendTransportReq(int door_id);
  static void SendStartGatherReq(int gather_obj_id, int count = 1);
  // The gather object of the last gather request sent, 0 before any; it outlives the gather.
  int LastGatherReqObjId() const { return last_gather_req_obj_id_; }
  static void ScenePickItem(const std::vector<int>& drop_obj_ids);
  static void SendWorldEventObjTouch(int obj_id);
  static void SendGetAllObjMoveInfoReq();
  static void SendReqTeamMemberPos();
  static void SendMultiuserChallengeReqSideMemberPos();

  // ---- The picture ----

  void SetSceneCameraScaleTo(double scale = 1, double seconds = 1);
  bool IsZoomingIn() const;
  // Whether the main role jumps down into the next scene.
  void SetRoleChangeSceneEff(bool on) { is_role_change_scene_eff_ = on; }
  bool GetRoleChangeSceneEff() const { return is_role_change_scene_eff_; }

  // ---- The members ----

  SceneRegistry& Objects() { return objects_; }
  ObjectFactory& Factory() const;
  RoleFollowers& Followers() const;
  PlacedObjects& Placed() const;
  SceneDoors& Doors() const;
  OwnDrops& Drops() const;
  MoveSync& Moves() const;
  RoleShielding& Shielding() const;
  SceneEffects& Effects() const;
  CoupleHalos& Halos() const;
  SceneBackdrop& Backdrop() const;

  // Everything goes but the main role, which is hidden.
  void ClearScene();

 private:
  friend class SceneChanger;
  struct Members;

  void SetScene(std::shared_ptr<const SceneConfig> config);
  void Update(double now, double elapsed);
  bool NoteMainRoleTile();
  void OnMainRoleDead();
  void OnDeleting(SceneObj* object);

  SceneLogic logics_;
  SceneRegistry objects_;
  std::shared_ptr<const SceneConfig> scene_config_;
  SceneType scene_type_ = SceneType::Common;
  std::unique_ptr<BaseSceneLogic> scene_logic_;
  std::unique_ptr<SceneObj> stand_in_;
  MainRole* main_role_ = nullptr;
  TilePos cur_main_role_logic_pos_;
  MoveToPosCache move_to_pos_cache_;
  bool is_role_change_scene_eff_ = false;
  int last_gather_req_obj_id_ = 0;
  std::unique_ptr<Members> members_;
};

}  // namespace corvanth
