// How the automatic battle of the dungeons built as a route of fixed fights chooses its targets.

#include "base/geometry.h"
#include "engine/map/zone.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/dungeon_scene_logics.h"
#include "framework/tables/scene_config.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/logic/auto_battle.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/hud_link.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The bounty routes' monsters have ids below this; others in their scenes are never sought out.
constexpr int kRouteIdBound = 20000;

// Rally points and search regions, in tiles of each dungeon's map.
constexpr TilePos kDevilRally{59, 26};
constexpr TilePos kGaintRally{45, 23};
constexpr TilePos kFairyRally{60, 28};
constexpr TilePos kFairyCircleCentre{71, 23};
constexpr TilePos kFairyCircleEdge{43, 32};
constexpr double kFairySearch = 3600;  // Squared: 60 tiles.
constexpr TilePos kPetHallMiddle{55, 25};
constexpr TilePos kPetRally{50, 35};
constexpr double kPetSearch = 400;  // Squared: 20 tiles.

// The key monsters, and the word tips that announce them.
constexpr int kDevilFirstTip = 11252;
constexpr int kDevilSecondTip = 11253;
constexpr int kGaintKeyMonster = 11256;
constexpr int kGaintTip = 11255;
constexpr int kFairyKeyMonster = 11262;
constexpr int kKunLunKeyMonster = 11258;
constexpr int kHideTip = 0;

// Without a monster in view the fight-mount lair may walk towards one at once.
constexpr double kWalkAtOnce = 3;
// The team experience dungeon switches the automatic battle back on after this long off.
constexpr double kIdleRestartSeconds = 5;

Scene& CurrentScene() { return Scene::Instance(); }
TilePos RolePos() { return CurrentScene().GetMainRole().GetLogicPos(); }

void ShowWordTip(int tip_id) { dungeon::Hall().vist_word_img(tip_id); }

// A choice that finds nothing sends the role to wait where the next fight comes.
void WalkTo(TilePos tile) { CurrentScene().GetSceneLogic().MoveToPos(tile); }

// Among all the scene's monsters, dead or alive, friend or foe: the first met of the lowest id
// below the bound.
Monster* LowestIdMonster(int bound) {
  Monster* chosen = nullptr;
  int lowest = bound;
  for (Monster& monster : CurrentScene().GetMonsterList()) {
    if (monster.GetMonsterId() >= lowest) continue;
    chosen = &monster;
    lowest = monster.GetMonsterId();
  }
  return chosen;
}

Monster* HighestIdMonster() {
  Monster* chosen = nullptr;
  int highest = 0;
  for (Monster& monster : CurrentScene().GetMonsterList()) {
    if (monster.GetMonsterId() <= highest) continue;
    chosen = &monster;
    highest = monster.GetMonsterId();
  }
  return chosen;
}

bool HasMonster(int monster_id) {
  for (const Monster& monster : CurrentScene().GetMonsterList()) {
    if (monster.GetMonsterId() == monster_id) return true;
  }
  return false;
}

bool IsBlockedTile(TilePos tile) {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  return map && map->getZoneInfo(tile.x, tile.y) == ZONE_TYPE_BLOCK;
}

// The nearest enemy to `from` within the limit that the region admits. One that stands on a
// blocked cell is a last resort: it is taken only while nothing else has been, and leaves the
// limit.
template <typename Region>
Selection NearestEnemyIn(ObjList<SceneObj> list, TilePos from, double limit, Region admits) {
  const Scene& scene = CurrentScene();
  Selection best{.limit = limit};
  for (SceneObj& object : list) {
    if (!scene.IsEnemy(object) || scene.Shielding().GetIsInAppearLimitList(object)) continue;
    const double distance = DistanceSquared(from, object.GetLogicPos());
    if (distance >= best.limit || !admits(object)) continue;
    if (!object.IsInBlock()) {
      best = {&object, distance};
    } else if (!best.object) {
      best.object = &object;
    }
  }
  return best;
}

}  // namespace

// ---- Lowest id first ---------------------------------------------------------------------------

void FuBenBountyDevilLogic::Out(SceneType old_type, SceneType new_type) {
  FuBenBountyLogic::Out(old_type, new_type);
  show_word_img_ = 0;
}

SceneObj* FuBenBountyDevilLogic::GetGuiJiMonsterEnemy(double) const {
  Monster* chosen = LowestIdMonster(kRouteIdBound);
  if (!chosen) {
    WalkTo(kDevilRally);
    return nullptr;
  }
  const int id = chosen->GetMonsterId();
  // So the second tip is never followed by the first.
  if ((id == kDevilFirstTip || id == kDevilSecondTip) && id > show_word_img_) {
    ShowWordTip(id);
    show_word_img_ = id;
  }
  return chosen;
}

void FuBenBountyGaintLogic::Out(SceneType old_type, SceneType new_type) {
  FuBenBountyLogic::Out(old_type, new_type);
  show_word_img_ = true;
}

SceneObj* FuBenBountyGaintLogic::GetGuiJiMonsterEnemy(double) const {
  Monster* chosen = LowestIdMonster(kRouteIdBound);
  if (!chosen) {
    WalkTo(kGaintRally);
    return nullptr;
  }
  if (chosen->GetMonsterId() == kGaintKeyMonster && std::exchange(show_word_img_, false)) {
    ShowWordTip(kGaintTip);
  }
  return chosen;
}

// ---- Inside a region ---------------------------------------------------------------------------

void FuBenBountyFairyLogic::Out(SceneType old_type, SceneType new_type) {
  FuBenBountyLogic::Out(old_type, new_type);
  show_word_img_ = true;
}

bool FuBenBountyFairyLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  if (show_word_img_ && HasMonster(kFairyKeyMonster)) {
    ShowWordTip(kFairyKeyMonster);
    show_word_img_ = false;
  }
  return FuBenBountyLogic::GuaiJiMonsterUpdate(now, elapsed);
}

SceneObj* FuBenBountyFairyLogic::GetGuiJiMonsterEnemy(double) const {
  return SelectObjHelper(CurrentScene().GetMonsterList(), RolePos(), kFairySearch).object;
}

Selection FuBenBountyFairyLogic::SelectObjHelper(ObjList<SceneObj> list, TilePos from,
                                                 double limit) const {
  const double radius = DistanceSquared(kFairyCircleCentre, kFairyCircleEdge);
  const Selection best = NearestEnemyIn(list, from, limit, [radius](const SceneObj& object) {
    return DistanceSquared(kFairyCircleCentre, object.GetLogicPos()) < radius;
  });
  if (!best.object) WalkTo(kFairyRally);
  return best;
}

// The panel hides a tip five seconds after it was last asked for, so asking at every step keeps it
// up for as long as the monster is there.
bool FuBenBountyKunLunLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  ShowWordTip(HasMonster(kKunLunKeyMonster) ? kKunLunKeyMonster : kHideTip);
  return FuBenBountyLogic::GuaiJiMonsterUpdate(now, elapsed);
}

bool FuBenPanelPetLogic::IsGuiJiMonsterEnemy(const SceneObj& target) const {
  if (IsBlockedTile(target.GetVo().Tile())) return false;
  return NoCountDownFbLogic::IsGuiJiMonsterEnemy(target);
}

SceneObj* FuBenPanelPetLogic::GetGuiJiMonsterEnemy(double) const {
  return SelectObjHelper(CurrentScene().GetMonsterList(), RolePos(), kPetSearch).object;
}

Selection FuBenPanelPetLogic::SelectObjHelper(ObjList<SceneObj> list, TilePos /*from*/,
                                              double limit) const {
  const Selection best =
      NearestEnemyIn(list, kPetHallMiddle, limit, [](const SceneObj&) { return true; });
  if (!best.object || best.object->IsInBlock()) WalkTo(kPetRally);
  return best;
}

// ---- Highest id first --------------------------------------------------------------------------

SceneObj* FuBenFightMountLogic::GetGuiJiMonsterEnemy(double) const { return HighestIdMonster(); }

bool FuBenFightMountLogic::GuaiJiMonsterUpdate(double now, double elapsed) {
  Battle().SetNextWalkTime(now - kWalkAtOnce);
  if (RolePickUpFallItem()) return true;
  SceneObj* chosen = GetGuiJiMonsterEnemy(0);
  if (chosen && chosen != HudLink::GetTargetObj()) {
    HudLink::SetTargetObj(chosen);
    chosen->OnClick();
  }
  // The base keeps that target while it may be fought, and otherwise asks for it again.
  return CommonFbLogic::GuaiJiMonsterUpdate(now, elapsed);
}

// ---- Keeping the battle going ------------------------------------------------------------------

void WujinjitanFbSceneLogic::Update(double now, double elapsed) {
  if (GetIsGuaiJiing()) {
    guaji_jianche_time_ = now;
  } else if (guaji_jianche_time_ + kIdleRestartSeconds <= now) {
    // Refused while the role flies, and so tried again at the next frame.
    SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  }
  CommonFbLogic::Update(now, elapsed);
}

// The floor may still list the monsters killed last, so only living ones hold the walk back.
void DungeonQualitySceneLogic::SetGuaiJiDoors() {
  Scene& scene = CurrentScene();
  for (const Monster& monster : scene.GetMonsterList()) {
    if (!monster.IsRealDead()) return;
  }
  const SceneConfig* config = scene.GetSceneConfig();
  if (!config || config->doors.empty() || !scene.HasMainRole()) return;
  scene.GetMainRole().DoMoveOperate(config->doors.front().Tile(), 0, {}, true);
}

}  // namespace corvanth
