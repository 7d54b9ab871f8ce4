/*
 * Keeps the figures that the client itself places in step with the view and with what the player
 * has unlocked. Each check walks the scene's tables, turns an entry's position into an index,
 * deletes what is no longer wanted and makes what is missing. The map from index to handle is the
 * memory between checks, so an entry must keep its position for as long as its figure stands. The
 * wandering merchant follows the same path under an index of his own. Gathers are made elsewhere,
 * and are only shown or hidden here.
 */
#include "world/scene/placed_objects.h"

#include "base/log.h"
#include "base/maths.h"
#include "engine/stage/game_scene.h"
#include "framework/actions/edited_actions.h"
#include "framework/constants/fun_name.h"
#include "framework/tables/scene_config.h"
#include "framework/tables/scene_object_tables.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "world/actors/scene_obj.h"
#include "world/scene/object_factory.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Positions must stay below this, or they would run into the next kind's indexes. A kind of value
// 3 at position 7 gives 300007.
constexpr int kIndexesPerKind = 100'000;
constexpr int kMotionTag = 1000;

// These roam or loom far from where they are placed.
constexpr int kAlwaysPresentDecorations[] = {1, 27};

struct DecorationMotion {
  int scene_id;
  int decoration_id;
  std::string_view action;
};

constexpr DecorationMotion kMotions[] = {
    {101, 27, "xianhe_1"}, {102, 31, "dog_move"}, {104, 27, "xianhe_2"}};

// A placed figure exists while the middle of its tile is on the screen.
Rect ViewRect() { return HandleRenderUnit().GetCoreScene().VisibleRect(); }
bool IsIn(const Rect& view, TilePos tile) { return view.Contains(RenderUnit::LogicToWorld(tile)); }
bool IsUnlocked(std::string_view key) { return FunOpen::Instance().GetFunIsOpened(key).is_open; }

}  // namespace

int PlacedObjects::CalcSceneIndex(SceneObjType type, int position) {
  return static_cast<int>(type) * kIndexesPerKind + position;
}

// An entry may hold an empty handle, because creation failed or the object was deleted by another
// path. Both count as absent, so the next check tries again.
bool PlacedObjects::Has(int scene_index) const {
  const Handle<SceneObj>* object = Find(client_cfg_obj_list_, scene_index);
  return object && *object;
}

void PlacedObjects::CheckClientObj() {
  // The checks below dereference the config without asking again. Without one, the merchant is not
  // checked either.
  if (!scene_.GetSceneConfig()) return;
  CheckNpcs();
  CheckDecorations();
  CheckClientMysteriousShopNpc();
}

void PlacedObjects::CheckNpcs() {
  const Rect view = ViewRect();
  int position = 0;
  for (const ScenePlacement& npc : scene_.GetSceneConfig()->npcs) {
    // The position advances for every entry, in view or not, and starts at 1. DeleteClientObjById
    // counts the same way, and the two must agree to name the same figure.
    const int index = CalcSceneIndex(SceneObjType::Npc, ++position);
    if (!IsIn(view, npc.Tile())) {
      DeleteClientObjBySceneIndex(index);
    } else if (!Has(index) && IsUnlocked(Format("%s%d", FunName::Npc, npc.id))) {
      PlaceNpc(index, npc.id, npc.name, npc.Tile());
    }
  }
}

void PlacedObjects::PlaceNpc(int scene_index, int npc_id, const std::string& name, TilePos tile) {
  NpcVo vo;
  vo.scene_index = scene_index;
  vo.npc_id = npc_id;
  vo.name = name;
  vo.pos_x = tile.x;
  vo.pos_y = tile.y;
  client_cfg_obj_list_[scene_index] = scene_.Factory().CreateNpc(vo);
}

void PlacedObjects::CheckDecorations() {
  const Rect view = ViewRect();
  int position = 0;
  for (const ScenePlacement& entry : scene_.GetSceneConfig()->decorations) {
    const int index = CalcSceneIndex(SceneObjType::Decoration, ++position);
    // With dynamic creation off, every decoration is wanted wherever the view is.
    const bool is_wanted = !is_dynamic_create_decoration_ || IsIn(view, entry.Tile()) ||
                           Contains(kAlwaysPresentDecorations, entry.id);
    if (!is_wanted) DeleteClientObjBySceneIndex(index);
    if (!is_wanted || Has(index)) continue;
    if (!IsUnlocked(Format("%s%d_%d", FunName::Direction, scene_.GetSceneId(), entry.id))) continue;

    DecorationVo vo;
    vo.scene_index = index;
    vo.decoration_id = entry.id;
    vo.name = entry.name;
    vo.pos_x = entry.x;
    vo.pos_y = entry.y;
    SceneObj* decoration = scene_.Factory().CreateDecoration(vo);
    client_cfg_obj_list_[index] = decoration;
    if (decoration) CheckSpecialDecoration(*decoration, entry.id);
  }
}

void PlacedObjects::CheckSpecialDecoration(SceneObj& decoration, int decoration_id) const {
  // Scene and decoration must both match: decoration 27 plays "xianhe_1" in scene 101 but
  // "xianhe_2" in scene 104.
  const DecorationMotion* motion = FindIf(kMotions, [&](const DecorationMotion& each) {
    return each.scene_id == scene_.GetSceneId() && each.decoration_id == decoration_id;
  });
  Node* body = decoration.GetModel().GetLayerNode(GRQ_SCENE_OBJ, InnerLayerType::Main);
  if (!motion || !body) return;
  const Vec2 start = body->Position();
  if (const auto action = EditedActions::GetAction(motion->action, {start.x, start.y})) {
    // The tag lets a motion already running on the body be stopped first, so that two do not pull
    // at its position together.
    body->StopActionByTag(kMotionTag);
    body->RunAction(*action, kMotionTag);
  }
}

void PlacedObjects::CheckClientMysteriousShopNpc() {
  const std::optional<WanderingNpc> merchant = PlaceSeams::Instance().mysterious_merchant();
  const bool is_here =
      merchant && merchant->scene_id != 0 && merchant->scene_id == scene_.GetSceneId();
  if (!is_here || !IsIn(ViewRect(), merchant->tile))
    return DeleteClientObjBySceneIndex(kMerchantSceneIndex);

  // The plain rule keeps a merchant already made where it stands; when he moves on within the
  // scene he is made again at his new tile, or players would walk to where he no longer is.
  if (Has(kMerchantSceneIndex)) {
    // Has has just shown that the handle is live, so it can be dereferenced here.
    if (client_cfg_obj_list_[kMerchantSceneIndex]->GetLogicPos() == merchant->tile) return;
    DeleteClientObjBySceneIndex(kMerchantSceneIndex);
  }
  const Table<NpcTable> npcs;
  const NpcRow* row = Find(npcs->npc_list, merchant->npc_id);
  if (!row) return WarningLog("npc_config not find npc_id:%d", merchant->npc_id);
  if (IsUnlocked(row->fun))
    PlaceNpc(kMerchantSceneIndex, merchant->npc_id, row->show_name, merchant->tile);
}

// Null stands for every gather in the scene; the recursion ends after one level, as each call then
// has an object. A locked gather is hidden rather than deleted, so it keeps its place in the
// registry and can be shown once unlocked.
void PlacedObjects::CheckGatherObj(SceneObj* gather) {
  if (!gather) {
    for (SceneObj& each : scene_.Objects().OfKind(SceneObjType::GatherObj)) CheckGatherObj(&each);
    return;
  }
  const int gather_id = static_cast<const GatherVo&>(gather->GetVo()).gather_id;
  gather->GetModel().SetVisible(
      IsUnlocked(Format("%s%d_%d", FunName::Gather, scene_.GetSceneId(), gather_id)));
}

void PlacedObjects::DeleteClientObjById(SceneObjType type, int config_id) {
  const SceneConfig* config = scene_.GetSceneConfig();
  if (!config || (type != SceneObjType::Npc && type != SceneObjType::Decoration)) return;
  int position = 0;
  for (const ScenePlacement& entry :
       type == SceneObjType::Npc ? config->npcs : config->decorations) {
    ++position;
    // The loop goes on after a match, since one id may be placed several times. A later check
    // makes the figure again if it is still wanted and unlocked.
    if (entry.id == config_id) DeleteClientObjBySceneIndex(CalcSceneIndex(type, position));
  }
}

void PlacedObjects::DeleteClientObjBySceneIndex(int scene_index) {
  // The entry leaves the map before the object is deleted, so anything that deletion sets off
  // finds the index free. An index that was never placed does nothing.
  const auto entry = client_cfg_obj_list_.extract(scene_index);
  if (entry && entry.mapped()) scene_.DeleteClientObj(entry.mapped()->GetObjId());
}

}  // namespace corvanth
