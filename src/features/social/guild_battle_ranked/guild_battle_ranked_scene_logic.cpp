/*
 * Decides who is an enemy in the ranked guild battle's scene and what automatic battle goes for.
 * The player's side comes from the battle data and picks two table rows: the own one, whose
 * buildings are spared, and the enemy one, whose home and tower are the goals. Target selection
 * looks among the scene's objects within a range, while the walk target comes from the scene's
 * move records. Both ask CanAttackHome first, so the enemy home stays out of reach while a tower
 * record of theirs remains.
 */
#include "features/social/guild_battle_ranked/guild_battle_ranked_scene_logic.h"

#include "features/social/guild_battle_ranked/guild_battle_ranked_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "protocol/scene_vo.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/actors/role.h"
#include "world/logic/logic_consts.h"
#include "world/scene/hud_link.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Walk targets farther than this (squared tiles) are not worth setting off for.
constexpr double kWalkTargetLimit = 1'000'000;

// Null while the data singleton does not exist, so callers here test it before use.
const GuildBattleRankedData* Model() { return GuildBattleRankedData::TryInstance(); }

const GuildBattleMonsterRow* EnemyRow() {
  const GuildBattleRankedData* data = Model();
  return data ? data->GetGuildBattleSceneEnemyMonsterCfg() : nullptr;
}

}  // namespace

void GuildBattleRankedSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  // Set after the common entry has run, so that this request for a mode is the later one.
  HudLink::Instance().set_attack_mode(kBattleAttackMode, false);
  if (GuildBattleRankedCtrl* ctrl = GuildBattleRankedCtrl::TryInstance()) {
    ctrl->OpenGuildBattleRankedView();
  }
}

void GuildBattleRankedSceneLogic::Out(SceneType old_type, SceneType new_type) {
  // The view is closed before the common exit runs, the reverse of the order in Enter.
  if (GuildBattleRankedCtrl* ctrl = GuildBattleRankedCtrl::TryInstance()) {
    ctrl->CloseGuildBattleRankedView();
  }
  CommonFbLogic::Out(old_type, new_type);
}

NameBoardText GuildBattleRankedSceneLogic::GetGuildNameBoardText(const RoleVo& role) const {
  // A role without a guild gets an empty board instead of a pair of empty brackets.
  if (role.guild_name.empty()) return {};
  const Scene& scene = Scene::Instance();
  // With no main role to compare against, every guild name shows in red.
  const bool own = scene.HasMainRole() && role.guild_id == scene.GetMainRole().GetVo().guild_id;
  const Color color = own ? COLOR3B::WHITE : COLOR3B::RED;
  return {
      {.color = color, .text = "【" + role.guild_name + "】" + std::string(COMMON_CONSTS::POINT)},
      {.color = color, .text = GuildPosts::PostName(role.guild_post)}};
}

// The attack mode is not consulted: the guild is the side.
Verdict GuildBattleRankedSceneLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  if (other.GetVo().guild_id == self.GetVo().guild_id) {
    return {.yes = false, .reason = Lang("Fight", "Side")};
  }
  return {.yes = true};
}

bool GuildBattleRankedSceneLogic::IsOwnBuilding(const Monster& monster) {
  const GuildBattleRankedData* data = Model();
  const std::optional<int> side = data ? data->Side() : std::nullopt;
  const GuildBattleMonsterRow* own = side ? data->GetGuildBattleSceneMonsterCfg(*side) : nullptr;
  // With the side unknown or no row for it, no building counts as one's own.
  if (own == nullptr) return false;
  const int id = monster.GetMonsterId();
  return id == own->home_monser_id || id == own->tower_monser_id;
}

bool GuildBattleRankedSceneLogic::IsMonsterEnemy(const Monster& monster, const Role&) const {
  // Everything but the own home and tower is an enemy, which includes every monster for as long as
  // the side is unknown.
  return !IsOwnBuilding(monster);
}

Verdict GuildBattleRankedSceneLogic::IsEnemy(const SceneObj& object, const Role& self) const {
  Verdict verdict = CommonFbLogic::IsEnemy(object, self);
  const auto* monster = object.IsMonster() ? static_cast<const Monster*>(&object) : nullptr;
  // The reason is added only where the common tests refused without giving one, so a reason of
  // theirs is kept. The verdict itself does not change.
  if (!verdict && verdict.reason.empty() && monster && IsOwnBuilding(*monster)) {
    verdict.reason = Lang("Fight", "TargetNotAtk");
  }
  return verdict;
}

SceneObj* GuildBattleRankedSceneLogic::GetGuiJiMonsterEnemy(double) const {
  Scene& scene = Scene::Instance();
  // The caller's radius is ignored in favour of the general selection distance, squared because
  // the helpers compare squared distances.
  const double range =
      static_cast<double>(COMMON_CONSTS::SELECT_OBJ_DISTANCE) * COMMON_CONSTS::SELECT_OBJ_DISTANCE;
  const TilePos from = scene.GetMainRole().GetLogicPos();
  // Any enemy role in range is taken before a tower, even when the tower is nearer.
  if (SceneObj* role =
          SelectObjHelper(scene.GetRoleList(), from, range, SelectType::Enemy).object) {
    return role;
  }
  return GetGuiJiTowerMonsterEnemy(range);
}

SceneObj* GuildBattleRankedSceneLogic::GetGuiJiTowerMonsterEnemy(double squared_radius) const {
  Scene& scene = Scene::Instance();
  return SelectMonsterObjHelper(scene.GetMonsterList(), scene.GetMainRole().GetLogicPos(),
                                squared_radius, SelectType::Enemy)
      .object;
}

// Unlike the scene's own search, dead objects and those in safe areas are not passed over.
Selection GuildBattleRankedSceneLogic::SelectMonsterObjHelper(ObjList<SceneObj> list, TilePos from,
                                                              double squared_range,
                                                              SelectType type) const {
  Scene& scene = Scene::Instance();
  const GuildBattleMonsterRow* enemy = EnemyRow();
  // Worked out once before the loop, since each call walks all the move records.
  const bool home_allowed = CanAttackHome();
  // The limit starts as the search range and shrinks to the distance of the best unblocked object
  // so far.
  Selection best{.limit = squared_range};
  for (SceneObj& object : list) {
    // Characters stay eligible with a hidden model; other objects must be visible.
    if (!object.IsCharacter() && !object.GetModel().IsVisible()) continue;
    bool qualifies = true;
    // A type other than Friend or Enemy lets every object qualify.
    if (type == SelectType::Friend) qualifies = scene.IsFriend(object);
    if (type == SelectType::Enemy) qualifies = static_cast<bool>(scene.IsEnemy(object));
    if (!qualifies || scene.Shielding().GetIsInAppearLimitList(object)) continue;
    if (enemy && !home_allowed && object.IsMonster() &&
        static_cast<const Monster&>(object).GetMonsterId() == enemy->home_monser_id) {
      continue;
    }
    const double distance = DistanceSquared(from, object.GetLogicPos());
    // An object exactly at the limit is passed over, so of two equally near unblocked objects the
    // earlier in the list wins.
    if (distance >= best.limit) continue;
    if (!object.IsInBlock()) {
      best = {&object, distance};
    } else if (best.object == nullptr) {
      // A blocked object is only a fallback and leaves the limit alone. With a range of 400, a
      // blocked one at 25 is held, then an unblocked one at 300 replaces it and the limit becomes
      // 300. Had the unblocked one come first, the blocked one would not displace it.
      best.object = &object;
    }
  }
  return best;
}

// Before the enemy side is known there is no tower to wait for.
bool GuildBattleRankedSceneLogic::CanAttackHome() {
  const GuildBattleMonsterRow* enemy = EnemyRow();
  if (enemy == nullptr) return true;
  for (const auto& [id, record] : Scene::Instance().GetObjMoveInfoList()) {
    // A single tower record is enough to keep the home closed.
    if (record.GetVo().type_special_id == enemy->tower_monser_id) return false;
  }
  return true;
}

// Role mode fights exactly as monster mode.
void GuildBattleRankedSceneLogic::GuaiJiRoleUpdate(double now, double elapsed) {
  (void)GuaiJiMonsterUpdate(now, elapsed);
}

std::optional<TilePos> GuildBattleRankedSceneLogic::GetGuiJiMonsterPos() const {
  const GuildBattleMonsterRow* enemy = EnemyRow();
  if (enemy == nullptr) return std::nullopt;
  Scene& scene = Scene::Instance();
  const bool home_allowed = CanAttackHome();
  const TilePos from = scene.GetMainRole().GetLogicPos();
  std::optional<TilePos> best;
  // The limit is squared, so 1,000,000 means 1000 tiles. A target at exactly that distance or
  // beyond is not taken, and if no other is found the result is empty.
  double best_distance = kWalkTargetLimit;
  for (const auto& [id, record] : scene.GetObjMoveInfoList()) {
    const int monster_id = record.GetVo().type_special_id;
    // The home needs every tower record gone, while a tower must also pass IsAttackMonster. While
    // a tower record remains, only towers can be walked to.
    const bool is_home = monster_id == enemy->home_monser_id && home_allowed;
    const bool is_tower = monster_id == enemy->tower_monser_id && IsAttackMonster(monster_id);
    if (!is_home && !is_tower) continue;
    const TilePos pos = record.GetTile();
    const double distance = DistanceSquared(from, pos);
    // The nearest candidate wins: of records at squared distances 900 and 400, the one at 400 is
    // kept in whichever order they come.
    if (distance < best_distance) {
      best_distance = distance;
      best = pos;
    }
  }
  return best;
}

}  // namespace corvanth
