/*
 * Picks one object out of the current scene by distance, by a tapped point or by the time of its
 * last hit. Apart from the gather search, the distance searches run through Nearest, which scans a
 * list once and leaves the question of fitness to a predicate. CanSelect supplies that predicate
 * where a target must suit a selection type. Distances stay squared throughout, so a range in
 * tiles is squared before it is compared.
 */
#include "world/scene/target_selection.h"

#include "base/status.h"
#include "protocol/game_enum.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/party_seams.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// What a tap prefers, on top of the drawing order.
constexpr int64_t kFlyingScore = 40'000;
constexpr int64_t kNpcScore = 20'000;

// The limit shrinks to the distance of each unblocked object taken, so a later one must be
// strictly nearer. An object exactly at the limit is refused, and of two equally near the first in
// the list stays.
template <typename Predicate>
Selection Nearest(ObjList<SceneObj> list, TilePos from, double limit, Predicate qualifies) {
  Selection best{.limit = limit};
  for (SceneObj& object : list) {
    const double distance = DistanceSquared(from, object.GetLogicPos());
    if (distance >= best.limit || !qualifies(object)) continue;
    if (!object.IsInBlock()) {
      best = {&object, distance};
    } else if (!best.object) {
      // The limit is left as it was, so an unblocked object anywhere within it still replaces this
      // one. With a limit of 2500, a blocked object at 4 gives way to an open one at 100.
      best.object = &object;
    }
  }
  return best;
}

// For characters only death and the safe area count here, not whether the model is visible. A type
// other than Friend or Enemy asks for nothing beyond the common checks.
bool CanSelect(const SceneObj& object, SelectType type) {
  const Scene& scene = Scene::Instance();
  if (object.IsCharacter()) {
    const auto& character = static_cast<const Character&>(object);
    if (character.IsDead() || character.IsInSafeArea()) return false;
  } else if (!object.GetModel().IsVisible()) {
    return false;
  }
  if (object.IsMonster() && HandleGameMapHandler().GetIsBlockZone(object.GetLogicPos()))
    return false;
  if (scene.Shielding().GetIsInAppearLimitList(object)) return false;
  if (type == SelectType::Friend) return scene.IsFriend(object);
  return type != SelectType::Enemy || scene.IsEnemy(object).yes;
}

// An NPC at drawing order 300 scores 20300 and beats a walking role at 900, while a flying
// character at 0 scores 40000 and beats both.
int64_t ClickScore(const SceneObj& object) {
  const auto* character = dynamic_cast<const Character*>(&object);
  return object.GetLocalZOrder() + (character && character->GetIsFlying() ? kFlyingScore : 0) +
         (object.GetType() == SceneObjType::Npc ? kNpcScore : 0);
}

double Squared(double range) { return range * range; }

}  // namespace

Selection SelectObjHelper(ObjList<SceneObj> list, TilePos from, double limit, SelectType type) {
  return Nearest(list, from, limit,
                 [&](const SceneObj& object) { return CanSelect(object, type); });
}

Selection SelectBossObjHelper(ObjList<SceneObj> list, TilePos from, double limit, SelectType type) {
  // CanSelect passes over the model of a character, so visibility is tested here as well.
  return Nearest(list, from, limit, [&](const SceneObj& object) {
    return object.IsBoss() && object.GetModel().IsVisible() && CanSelect(object, type);
  });
}

// The default range of 50 becomes a limit of 2500, so a monster exactly 50 tiles away is not
// found.
Monster* SelectMinDisMonster(int monster_id, int range) {
  const Scene& scene = Scene::Instance();
  const auto is_wanted = [&](const SceneObj& object) {
    const auto& monster = static_cast<const Monster&>(object);
    return monster.GetMonsterId() == monster_id && !monster.IsDead();
  };
  const TilePos from = scene.GetMainRole().GetLogicPos();
  return static_cast<Monster*>(
      Nearest(scene.GetMonsterList(), from, Squared(range), is_wanted).object);
}

SceneObj* SelectMinDisGather(int gather_id, int range) {
  Scene& scene = Scene::Instance();
  Selection best{.limit = Squared(range)};
  // Blocks play no part in this search: the nearest gather with the id wins even if it stands in
  // one.
  for (SceneObj& gather : scene.Objects().OfKind(SceneObjType::GatherObj)) {
    if (static_cast<const GatherVo&>(gather.GetVo()).gather_id != gather_id) continue;
    const double distance =
        DistanceSquared(scene.GetMainRole().GetLogicPos(), gather.GetLogicPos());
    if (distance < best.limit) best = {&gather, distance};
  }
  return best.object;
}

SceneObj* GetClickObj(Vec2 point) {
  SceneObj* best = nullptr;
  for (const ObjSide side : {ObjSide::kServer, ObjSide::kClient}) {
    for (SceneObj& object : Scene::Instance().Objects().All(side)) {
      if (!object.GetModel().IsVisible() || !object.IsClick(point)) continue;
      // Only a higher score replaces the best, so on a tie the object met first stays, and server
      // objects are met before client ones.
      if (!best || ClickScore(object) > ClickScore(*best)) best = &object;
    }
  }
  return best;
}

Role* GetGuaJiRoleTarget(const Role& self, int attack_mode) {
  if (attack_mode == GameEnum::ATTACK_MODE_PEACE) return nullptr;
  Scene& scene = Scene::Instance();
  const auto is_ally = [&](const Role& role) {
    const int guild_id = self.GetVo().guild_id;
    return (guild_id != 0 && role.GetVo().guild_id == guild_id) ||
           PartySeams::Instance().is_team_member(role.GetRoleId());
  };
  Role* target = nullptr;
  // Starting from now leaves out hits stamped at or after this moment, and a time of 0 or less is
  // passed over. At time 50, hit times of 0, 30 and 12 give the role with 12.
  double earliest = Status::NowTime();
  for (Role& role : scene.GetRoleList()) {
    if (role.IsDead() || (attack_mode == GameEnum::ATTACK_MODE_GUILD && is_ally(role))) continue;
    if (role.GetBeHitTime() <= 0 || role.GetBeHitTime() >= earliest) continue;
    target = &role;
    earliest = role.GetBeHitTime();
  }
  return target;
}

}  // namespace corvanth
