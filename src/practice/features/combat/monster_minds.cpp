/*
 * Runs the fights of monsters and bots. Each tick, Think takes one step for each of them: land an
 * announced special, look for a foe, give up, announce a special, or pursue and strike. A foe
 * comes from LookAround, the hurt signal or the ambush command, always through Engage, and stays
 * in the object's Mind until GiveUp. A special spans two thoughts: ReadySpecial marks the ground
 * and puts off the next thought, then Unleash strikes the players who still stand there.
 */
#include "framework/tables/monster_table.h"
#include "framework/tables/role_skill_table.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/inhabitants.h"
#include "protocol/role.h"
#include "protocol/scene.h"
#include "protocol/scene_view.h"

namespace corvanth::practice {
namespace {

// Distances are tiles.
constexpr double kNoticeRange = 4;
constexpr double kBossNoticeRange = 9;
// Measured from the monster's home to its foe, wherever the monster itself stands.
constexpr double kLeash = 22;
constexpr double kMeleeReach = 3;
constexpr double kBossReach = 5;
constexpr double kMissileReach = 7;
constexpr double kTilesPerRadius = 2.0 / 3;
constexpr double kCircleFlattening = 0.5;

constexpr int kFirstFierceLevel = 7;  // Below it a monster only defends itself.
constexpr int kLevelsToBeFeared = 15;
// Timers are read only on a thought. With thoughts exactly a quarter second apart, a swing due in
// 1.8 seconds comes on the eighth, after 2.
constexpr double kThinkSeconds = 0.25;
constexpr double kFlinchSeconds = 0.5;
constexpr double kSwingSeconds = 1.8;
constexpr double kWarningSeconds = 1.6;
constexpr double kSpecialSeconds = 6;
constexpr double kBurnShare = 0.2;  // Of the monster's attack, each second.

// A special announced but not yet landed. The centre is fixed when it is announced, so a foe can
// walk out of it; obj_id is the marker object that DropWarning has to remove.
struct Warning {
  int obj_id = 0;
  TilePos center;
  // Points at a row of the specials table, which must outlast the warning.
  const SpecialSkillRow* skill = nullptr;
};

// Times are on the server's clock, and zero means due at once. The foe is kept by id and looked up
// on each thought, because it may have left the place since.
struct Mind {
  std::optional<int> foe;
  int wander_range = 0;  // To go back to.
  double next_thought = 0;
  double next_swing = 0;
  double next_special = 0;
  size_t specials_used = 0;
  std::optional<Warning> warning;
};

// What a monster or a bot fights with.
struct Arms {
  int skill_id = 0;
  double reach = kMeleeReach;
};

// The area is an ellipse: the y distance is doubled before it is compared. A radius of 6 gives a
// limit of 4 tiles, so it reaches 4 along x but only 2 along y.
bool IsUnder(const Warning& warning, const WorldObject& object) {
  const Vec2 way = object.position - CenterOf(warning.center);
  return Vec2{way.x, way.y / kCircleFlattening}.Length() <= warning.skill->radius * kTilesPerRadius;
}

// Straight away from the circle's centre, as far as open ground goes; everybody sees it.
void KnockBack(Place& place, WorldObject& victim, const Warning& warning) {
  const Vec2 way = (victim.position - CenterOf(warning.center)).Normalized();
  // On the very centre there is no direction to be pushed in.
  if (way == Vec2{}) return;
  const TilePos from = victim.Tile();
  TilePos to = from;
  // Stops at the first tile that cannot be reached in a straight walk and keeps the last good one.
  // A knock_back of 0 moves nobody.
  for (int tiles = 1; tiles <= warning.skill->knock_back; ++tiles) {
    const Vec2 point = victim.position + way * tiles;
    const TilePos next{FloorToInt(point.x), FloorToInt(point.y)};
    if (!place.IsStraightWalk(from, next)) break;
    to = next;
  }
  if (to == from) return;
  // Both are set, so that no earlier goal is left to walk to.
  victim.position = victim.goal = CenterOf(to);
  place.Broadcast(
      SCSkillResetPos{.obj_id = victim.obj_id,
                      .skill_id = warning.skill->skill_id,
                      .reset_pos_type = SKILL_RESET_POS_TYPE::SKILL_RESET_POS_TYPE_KNOCK_BACK,
                      .pos_x = to.x,
                      .pos_y = to.y});
}

// Monsters notice players, chase them and hit back; bots only hit back.
class MonsterMinds : public Feature {
 public:
  explicit MonsterMinds(Server& server) : Feature(server), combat_(Use<Combat>()) {
    scope_ +=
        combat_.hurt.Connect([this](Place& place, WorldObject& attacker, WorldObject& target) {
          // A target that already has a foe keeps it, since Engage then does nothing: a second
          // attacker does not draw it away.
          if (!target.player) Engage(place, target, attacker);
        });
    // Sets another player on the one who asks.
    OnGm("ambush", [this](Player& player, const GmArguments&) {
      Place& place = World::PlaceOf(player);
      WorldObject& victim = World::ObjectOf(player);
      const TilePos beside{victim.Tile().x + 2, victim.Tile().y};
      Engage(place, Use<Inhabitants>().SpawnBot(place, beside), victim);
    });
  }

  void OnTick(double) override {
    for (Place* place : Use<World>().LivePlaces()) {
      for (auto& [obj_id, object] : place->Objects()) {
        if (!object.player && BodyOf(server_, object)) Think(*place, object);
      }
    }
  }

 private:
  const MonsterRow* RowOf(WorldObject& object) const {
    const MonsterVo* monster = object.As<MonsterVo>();
    return monster ? Find(Table<MonsterTable>().monster_list, monster->monster_id) : nullptr;
  }

  Arms ArmsOf(WorldObject& object) const {
    const MonsterRow* row = RowOf(object);
    if (!row) return RoleArms(*object.As<RoleVo>());
    if (row->IsBoss()) return {row->skill_id, kBossReach};
    return {row->skill_id, row->damage_type == 1 ? kMissileReach : kMeleeReach};
  }

  // A role strikes with its profession's basic attack, from as far as that reaches, as a player's
  // hero does: the two stand apart rather than on one spot.
  Arms RoleArms(const RoleVo& role) const {
    // The last digit of prof picks the skill: 23 gives 3.
    const int basic = role.prof % 10;
    const SkillLevelRow* skill = Find(Table<RoleSkillTable>().normal_skill, basic);
    return {basic,
            skill && skill->distance > 1 ? static_cast<double>(skill->distance) : kMeleeReach};
  }

  void Think(Place& place, WorldObject& self) {
    Mind& mind = self.notes.Get<Mind>();
    // Comes before the time check, so that death takes the marker away at once and not at the end
    // of the warning.
    if (!combat_.IsAlive(self)) return DropWarning(place, mind);
    if (server_.Now() < mind.next_thought) return;
    mind.next_thought = server_.Now() + kThinkSeconds;
    // Comes before the checks of stun and foe: an announced special lands even if the monster has
    // been stunned or has lost its foe meanwhile.
    if (mind.warning) return Unleash(place, self, mind);
    if (Statuses::Get(self, StatusKind::kStun)) return;
    if (!mind.foe) return LookAround(place, self);

    WorldObject* foe = place.Find(*mind.foe);
    if (!foe || !combat_.MayStrike(place, self, *foe) ||
        Distance(foe->position, CenterOf(self.home)) > kLeash) {
      return GiveUp(place, self, mind);
    }
    // A thought that announces a special neither walks nor swings.
    if (!ReadySpecial(place, self, mind, *foe)) Pursue(place, self, mind, *foe);
  }

  void LookAround(Place& place, WorldObject& self) {
    const MonsterRow* row = RowOf(self);
    // Bots have no row and leave here, which is why they never start a fight themselves.
    if (!row || row->level < kFirstFierceLevel) return;
    for (Player* player : place.Players()) {
      WorldObject& other = World::ObjectOf(*player);
      // A level 10 monster still attacks a player of level 25 but leaves one of level 26 alone.
      // Bosses fear nobody.
      const bool is_feared = !row->IsBoss() && player->role.level > row->level + kLevelsToBeFeared;
      const double range = row->IsBoss() ? kBossNoticeRange : kNoticeRange;
      // Engage ignores later calls once there is a foe, so the first suitable player in the list
      // is taken, not the nearest.
      if (!is_feared && Distance(self.position, other.position) <= range)
        Engage(place, self, other);
    }
  }

  void Engage(Place& place, WorldObject& self, WorldObject& foe) {
    Mind& mind = self.notes.Get<Mind>();
    // The check of foe also protects wander_range: a second pass would save the 0 set below over
    // the range to go back to.
    if (mind.foe || !combat_.MayStrike(place, self, foe)) return;
    mind.foe = foe.obj_id;
    mind.wander_range = std::exchange(self.wander_range, 0);
    mind.next_swing = server_.Now() + kFlinchSeconds;
    // The first special may come 3 seconds into the fight; later ones wait the full 6 after the
    // last has landed.
    mind.next_special = server_.Now() + kSpecialSeconds / 2;
    if (self.IsMoving()) place.Stop(self);
    AnnounceOwners(place, self, {foe.obj_id});
  }

  // A boss keeps its wounds, so that coming back after a death is worth it.
  void GiveUp(Place& place, WorldObject& self, Mind& mind) {
    mind.foe.reset();
    self.wander_range = mind.wander_range;
    place.Walk(self, self.home);
    AnnounceOwners(place, self, {});
  }

  void AnnounceOwners(Place& place, WorldObject& self, std::vector<int> owners) const {
    const MonsterRow* row = RowOf(self);
    if (row && row->IsBoss())
      place.Broadcast(SCRoleOwnBossInfoChange{self.obj_id, std::move(owners)});
  }

  void Pursue(Place& place, WorldObject& self, Mind& mind, WorldObject& foe) {
    const Arms arms = ArmsOf(self);
    const Vec2 way = foe.position - self.position;
    if (way.Length() > arms.reach) {
      // Aims one tile inside the reach, which leaves slack for rounding to a tile. With a reach of
      // 3 and a foe 10 tiles off, it walks 8 and stops 2 short.
      const Vec2 stand = foe.position - way.Normalized() * (arms.reach - 1);
      const TilePos tile{FloorToInt(stand.x), FloorToInt(stand.y)};
      // Walks anew only when the tile to stand on has changed. When no straight way leads there,
      // the walk under way is left as it is.
      if (CenterOf(tile) != self.goal && place.IsStraightWalk(self.Tile(), tile)) {
        place.Walk(self, tile);
      }
    } else if (server_.Now() >= mind.next_swing) {
      mind.next_swing = server_.Now() + kSwingSeconds;
      Halt(place, self);
      combat_.Strike(place, self, foe, {arms.skill_id});
    }
  }

  // An attack ends the walk on every screen, so it ends here too.
  static void Halt(Place& place, WorldObject& self) {
    if (!self.IsMoving()) return;
    place.Stop(self);
    self.position = self.goal;
  }

  bool ReadySpecial(Place& place, WorldObject& self, Mind& mind, WorldObject& foe) {
    const MonsterRow* row = RowOf(self);
    const auto* specials = row ? Find(Table<CombatTable>().specials, row->id) : nullptr;
    // The check for an empty list must come before the remainder below, which would divide by
    // zero.
    if (!specials || specials->skills.empty() || server_.Now() < mind.next_special) return false;
    // Takes the skills in turn: with three of them the order is 0, 1, 2, 0.
    const SpecialSkillRow& skill = specials->skills[mind.specials_used++ % specials->skills.size()];
    Halt(place, self);
    const TilePos center = (skill.at_target ? foe : self).Tile();
    // An empty object is added just to carry the effect, and its id is kept so that it can be
    // removed.
    mind.warning = {place.Add({}, center).obj_id, center, &skill};
    // Puts off the whole of Think, so the monster stands still until the next thought, which is
    // the one that calls Unleash.
    mind.next_thought = server_.Now() + kWarningSeconds;
    place.Broadcast(SCVisibleObjEnterEffect{.obj_id = mind.warning->obj_id,
                                            .pos_x = center.x,
                                            .pos_y = center.y,
                                            .product_method = PRODUCT_METHOD::SKILL_READDING,
                                            .product_id = skill.skill_id,
                                            .param2 = skill.radius});
    return true;
  }

  void Unleash(Place& place, WorldObject& self, Mind& mind) {
    // A copy, because DropWarning empties mind.warning while the centre and skill are still
    // needed.
    const Warning warning = *mind.warning;
    const SpecialSkillRow& skill = *warning.skill;
    DropWarning(place, mind);
    mind.next_special = server_.Now() + kSpecialSeconds;
    mind.next_swing = server_.Now() + kSwingSeconds;
    place.Broadcast(SCPerformAOESkill{.obj_id = self.obj_id,
                                      .skill = skill.skill_id,
                                      .pos_x = warning.center.x,
                                      .pos_y = warning.center.y});
    // The row is there, because ReadySpecial announces nothing without one. An attack of 500 gives
    // a strength of 100. A status of kNone is ignored by Apply.
    const TimedStatus status{skill.status, skill.status_seconds,
                             FloorToInt64(kBurnShare * static_cast<double>(RowOf(self)->gongji)),
                             self.obj_id};
    for (Player* player : place.Players()) {
      WorldObject& victim = World::ObjectOf(*player);
      // Tests where the player stands now against the centre fixed at the warning.
      if (!IsUnder(warning, victim) || !combat_.MayStrike(place, self, victim)) continue;
      const bool landed =
          combat_.Strike(place, self, victim, {skill.skill_id, Ratio(skill.hurt_percent, 100)});
      // A strike that failed or killed brings neither status nor push.
      if (!landed || !combat_.IsAlive(victim)) continue;
      Use<Statuses>().Apply(place, victim, status);
      KnockBack(place, victim, warning);
    }
  }

  // Empties the warning as it reads it, so the marker is removed once, though Think calls this on
  // every tick for a dead monster.
  static void DropWarning(Place& place, Mind& mind) {
    if (const auto warning = std::exchange(mind.warning, {})) place.Remove(warning->obj_id);
  }

  Combat& combat_;
};

}  // namespace

REGISTER_FEATURE(MonsterMinds);

}  // namespace corvanth::practice
