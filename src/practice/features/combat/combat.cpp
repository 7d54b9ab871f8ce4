/*
 * Decides who may strike whom, turns blows into lost health and follows a death through to the
 * respawn. Strike rolls the damage and hands it to Hurt, which burn pulses and StrikeDown also
 * enter; there a barrier takes its share before the health does, and a target left without health
 * goes to Kill. Strike does not ask MayStrike, so callers do that first. Kill queues removals and
 * respawns in due_, and OnTick carries them out when their time has come.
 */
#include "practice/features/combat/combat.h"

#include "framework/tables/monster_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/world/inhabitants.h"
#include "protocol/game_enum.h"
#include "protocol/role_vo.h"
#include "protocol/scene.h"

namespace corvanth::practice {
namespace {

constexpr double kDefenceWeight = 0.5;
constexpr double kLeastShare = 0.1;  // Of the attack, whatever the defence.
constexpr double kSpread = 0.08;
constexpr double kCriticalChance = 0.18;
constexpr double kCriticalFactor = 1.8;
constexpr double kDodgeChance = 0.06;
constexpr double kWhole = 10'000;
constexpr double kBotAttackPerLevel = 6;
constexpr double kBotDefencePerLevel = 3;
constexpr double kCorpseSeconds = 2;
constexpr double kRespawnSeconds = 6;
constexpr double kBossRespawnSeconds = 30;
constexpr double kBarrierSeconds = 20;  // A barrier that is not broken by then fades.

// Zero until the first hit, so SecondsAtPeace then gives the whole server time.
struct LastHit {
  double time = 0;
};

LastHit& LastHitOf(WorldObject& object) { return object.notes.Get<LastHit>(); }

struct Barrier {
  int64_t max_hp = 0;
  int64_t left_hp = 0;
  bool raised = false;  // In this life.
};

Barrier& BarrierOf(WorldObject& object) { return object.notes.Get<Barrier>(); }

// The strength counts in ten-thousandths: 2500 gives 0.25, which Strike adds to the blows its
// bearer deals and takes off those it receives.
double TranceOf(WorldObject& object) {
  const TimedStatus* trance = Statuses::Get(object, StatusKind::kTrance);
  return trance ? Ratio(trance->strength, kWhole) : 0;
}

bool IsSafe(Place& place, const WorldObject& object) {
  return IsSafeCode(place.Map().getZoneInfo(object.Tile().x, object.Tile().y));
}

// The attacker's mode counts, not the target's. The lower of the two levels decides, so a newcomer
// is kept out on either side. Guild 0 is no guild, so two roles without one are not fellows.
bool ModeAllows(const RoleVo& attacker, const RoleVo& target) {
  if (attacker.attack_mode == GameEnum::ATTACK_MODE_PEACE) return false;
  if (std::min(attacker.level, target.level) < COMMON_CONSTS::XIN_SHOU_LEVEL) return false;
  const bool are_fellows = attacker.guild_id != 0 && attacker.guild_id == target.guild_id;
  return attacker.attack_mode == GameEnum::ATTACK_MODE_ALL || !are_fellows;
}

// A companion and the player it fights beside are one side, whatever the attack mode.
bool AreCompanions(const WorldObject& one, const WorldObject& other) {
  const auto leads = [](const WorldObject& player, const WorldObject& companion) {
    return player.player && companion.companion_of != 0 &&
           companion.companion_of == player.player->role.role_id;
  };
  return leads(one, other) || leads(other, one);
}

}  // namespace

Combat::Combat(Server& server) : Feature(server) {
  scope_ += Use<Statuses>().pulsed.Connect(std::bind_front(&Combat::OnPulse, this));
}

bool Combat::IsAlive(WorldObject& object) {
  const CharacterVo* body = BodyOf(server_, object);
  return body && body->hp > 0;
}

// A player's record is held by Roles and a bot carries its own; a monster gives null, which
// MayStrike uses to tell the sides apart.
RoleVo* Combat::RoleOf(WorldObject& object) {
  return object.player ? &Use<Roles>().Vo(*object.player) : object.As<RoleVo>();
}

Combat::Strength Combat::StrengthOf(WorldObject& object) {
  if (const MonsterVo* monster = object.As<MonsterVo>()) {
    const MonsterRow& row = Table<MonsterTable>().monster_list.at(monster->monster_id);
    return {static_cast<double>(row.gongji), static_cast<double>(row.fangyu)};
  }
  const RoleVo& role = *RoleOf(object);
  if (!object.player) return {kBotAttackPerLevel * role.level, kBotDefencePerLevel * role.level};
  const Attribute& fights = Use<Roles>().FightAttributes(*object.player);
  return {static_cast<double>(fights.gong_ji), static_cast<double>(fights.fang_yu)};
}

// A player's health counts every source of attributes, and the practice fights only some (those
// that Roles::AddBonus adds): a blow takes the same share of the whole as it would of those alone.
double Combat::WholeHealthShare(WorldObject& target) {
  if (!target.player) return 1;
  // With 50000 health in all, of which 10000 fights, the factor is 5: a blow of 200 takes 1000, a
  // fiftieth either way.
  const int64_t fights = Use<Roles>().FightAttributes(*target.player).max_hp;
  const int64_t whole = Use<Roles>().Vo(*target.player).max_hp;
  return fights > 0 && whole > fights ? static_cast<double>(whole) / static_cast<double>(fights)
                                      : 1;
}

bool Combat::MayStrike(Place& place, WorldObject& attacker, WorldObject& target) {
  if (&attacker == &target || !IsAlive(attacker) || !IsAlive(target)) return false;
  if (AreCompanions(attacker, target)) return false;
  const RoleVo* striker = RoleOf(attacker);
  const RoleVo* struck = RoleOf(target);
  // The target is a monster: roles may strike it, in a safe area or not, and other monsters may
  // not.
  if (!struck) return striker != nullptr;
  if (IsSafe(place, target)) return false;
  // Monsters and bots pick their own fights, and only with players.
  if (!attacker.player) return target.player != nullptr;
  return !IsSafe(place, attacker) && ModeAllows(*striker, *struck);
}

bool Combat::Strike(Place& place, WorldObject& attacker, WorldObject& target, const Blow& blow) {
  Random& random = server_.Rng();
  const double attack = StrengthOf(attacker).attack;
  // Attack 1000 against defence 400 lets 800 through. Against defence 1900 it would be 50, so the
  // floor of 100 holds.
  const double through = attack - kDefenceWeight * StrengthOf(target).defence;
  double damage = std::max(through, kLeastShare * attack) * blow.share_of_attack;
  // Added after the skill's share, so neither that nor the defence changes it; trance, spread and
  // the health factor still do.
  damage += static_cast<double>(blow.bonus);
  damage *=
      (1 + TranceOf(attacker)) * (1 - TranceOf(target)) * (1 + random.Real(-kSpread, kSpread));
  damage *= WholeHealthShare(target);

  int type = FIGHT_TYPE::NORMAL;
  // Second wind dodges without a roll, whoever has it, while a dodge by chance is for players. A
  // dodged blow skips the critical roll.
  if (Statuses::Get(target, StatusKind::kSecondWind) ||
      (target.player && random.Chance(kDodgeChance))) {
    type = FIGHT_TYPE::SHANBI;
  } else if (attacker.player && random.Chance(kCriticalChance)) {
    type = FIGHT_TYPE::BAOJI;
    damage *= kCriticalFactor;
  }
  // At least 1, since a strong trance on the target can bring the damage down to nothing.
  Hurt(place, &attacker, target, std::max<int64_t>(1, FloorToInt64(damage)), blow.skill_id, type);
  return type != FIGHT_TYPE::SHANBI;
}

void Combat::Hurt(Place& place, WorldObject* attacker, WorldObject& target, int64_t damage,
                  int skill_id, int fight_type) {
  // A target already down is left alone, so Kill does not run twice for one death.
  if (!IsAlive(target)) return;
  CharacterVo& body = *BodyOf(server_, target);
  LastHitOf(target).time = server_.Now();
  if (attacker) LastHitOf(*attacker).time = server_.Now();
  const bool is_dodged = fight_type == FIGHT_TYPE::SHANBI;
  const int64_t through = is_dodged ? damage : Absorb(place, target, damage);
  // When the barrier takes it all, Absorb has sent the message and no health changes.
  if (is_dodged || through > 0) {
    // 500 damage on 120 health sends real_blood -120 and blood -500, and leaves the health at 0. A
    // dodge takes nothing but still sends the full amount as blood.
    const int64_t lost = is_dodged ? 0 : std::min(through, body.hp);
    body.hp -= lost;
    place.Broadcast(SCObjChangeBlood{.obj_id = target.obj_id,
                                     .deliverer = attacker ? attacker->obj_id : -1,
                                     .fighttype = fight_type,
                                     .skill = skill_id,
                                     .real_blood = -lost,
                                     .blood = -through});
  }
  if (body.hp <= 0) return Kill(place, attacker, target);
  // Comes after the loss, so the blow that crosses the half is not absorbed by the barrier it
  // raises.
  RaiseBarrier(place, target);
  if (attacker) hurt.Emit(place, *attacker, target);
}

int64_t Combat::Absorb(Place& place, WorldObject& target, int64_t damage) {
  Barrier& barrier = BarrierOf(target);
  if (barrier.left_hp <= 0 || !Statuses::Get(target, StatusKind::kBarrier)) return damage;
  // With 300 left, a blow of 500 empties the barrier and 200 goes on to the health.
  const int64_t taken = std::min(damage, barrier.left_hp);
  barrier.left_hp -= taken;
  place.Broadcast(SCHpStoreChangeBlood{.obj_id = target.obj_id,
                                       .max_hp = barrier.max_hp,
                                       .left_hp = barrier.left_hp,
                                       .real_hurt = -taken});
  if (barrier.left_hp == 0) Use<Statuses>().Remove(place, target, StatusKind::kBarrier);
  return damage - taken;
}

void Combat::RaiseBarrier(Place& place, WorldObject& target) {
  const MonsterVo* monster = target.As<MonsterVo>();
  // Doubling the health avoids a rounded half: 500 of 1001 is below it. The raised flag outlasts
  // the barrier, so a spent one is not raised again.
  if (!monster || monster->hp * 2 >= monster->max_hp || BarrierOf(target).raised) return;
  const auto* specials = Find(Table<CombatTable>().specials, monster->monster_id);
  if (!specials || specials->barrier_percent <= 0) return;
  const int64_t store = monster->max_hp * specials->barrier_percent / 100;
  BarrierOf(target) = {.max_hp = store, .left_hp = store, .raised = true};
  Use<Statuses>().Apply(place, target, {StatusKind::kBarrier, kBarrierSeconds});
  place.Broadcast(SCHpStoreChangeBlood{.obj_id = target.obj_id, .max_hp = store, .left_hp = store});
}

void Combat::Kill(Place& place, WorldObject* killer, WorldObject& victim) {
  victim.goal = victim.position;
  victim.wander_range = 0;
  Use<Statuses>().Clear(place, victim);
  // Before the fallen player's own news, which may take either of them elsewhere.
  if (killer && killer->player && killer != &victim && RoleOf(victim)) {
    role_killed.Emit(*killer->player, victim);
  }
  // A fallen player is neither removed nor respawned here; that is left to the listeners.
  if (victim.player) return player_died.Emit(*victim.player, killer);

  Later(place, kCorpseSeconds, [obj_id = victim.obj_id](Place& in) { in.Remove(obj_id); });
  const MonsterVo* monster = victim.As<MonsterVo>();
  if (!monster) {
    Later(place, kBossRespawnSeconds,
          [this, home = victim.home](Place& in) { Use<Inhabitants>().SpawnBot(in, home); });
    return;
  }
  // Whoever follows it from afar, on the map or in automatic battle, forgets it.
  place.Broadcast(SCSceneMonsterDie{victim.obj_id});
  const int id = monster->monster_id;
  // One that was called up by hand does not come back.
  const bool is_native = FindBy(place.Config().monsters, &ScenePlacement::id, id);
  if (is_native && !respawn_vetoes.Any(place)) {
    const bool is_boss = Table<MonsterTable>().monster_list.at(id).IsBoss();
    Later(place, is_boss ? kBossRespawnSeconds : kRespawnSeconds,
          [this, id, home = victim.home](Place& in) {
            Use<Inhabitants>().SpawnMonster(in, id, home);
          });
  }
  if (killer && killer->player) {
    MonsterKill kill{.monster_id = id, .level = monster->level, .tile = victim.Tile()};
    // A veto holds back just the drops; the kill is still announced, and Loot gives its
    // experience.
    kill.drops = !loot_vetoes.Any(*killer->player, kill);
    monster_killed.Emit(*killer->player, kill);
  }
}

void Combat::StrikeDown(Place& place, WorldObject* attacker, std::vector<int> obj_ids) {
  for (const int obj_id : obj_ids) {
    // Looked up one by one, since what follows an earlier kill may have removed the object. The
    // huge amount goes through Hurt, so barriers, signals and rewards work as for other damage.
    if (WorldObject* object = place.Find(obj_id)) Hurt(place, attacker, *object, INT32_MAX);
  }
}

// Needs an object with a body. It does not ask IsAlive, so it lifts one from 0 health as well.
void Combat::Restore(Place& place, WorldObject& object) {
  CharacterVo& body = *BodyOf(server_, object);
  body.hp = body.max_hp;
  place.Broadcast(
      SCRoleAttributeValue{object.obj_id, {{GameEnum::FIGHT_CHARINTATTR_TYPE_HP, body.hp}}});
}

double Combat::SecondsAtPeace(WorldObject& object) const {
  return server_.Now() - LastHitOf(object).time;
}

void Combat::OnPulse(Place& place, WorldObject& object, const TimedStatus& status) {
  if (status.kind != StatusKind::kBurn) return;
  // The source may have left the place; the burn then goes on with no attacker.
  Hurt(place, place.Find(status.source_obj_id), object, status.strength);
}

void Combat::Later(Place& place, double seconds, std::function<void(Place&)> act) {
  // Keeps the scene and key rather than the place itself, which may be gone before the act is due.
  due_.push_back({place.SceneId(), place.Key(), server_.Now() + seconds, std::move(act)});
}

void Combat::OnTick(double) {
  // The list is emptied first, because an act may call Later and add to due_ while this loop runs;
  // what it adds waits for the next tick. A due act whose place is gone is dropped.
  for (Due& due : std::exchange(due_, {})) {
    if (server_.Now() < due.time) {
      due_.push_back(std::move(due));
    } else if (Place* place = Use<World>().FindPlace(due.scene_id, due.key)) {
      due.act(*place);
    }
  }
}

REGISTER_FEATURE(Combat);

}  // namespace corvanth::practice
