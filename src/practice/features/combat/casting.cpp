#include "practice/features/character/roles.h"
#include "practice/features/character/skills.h"
#include "practice/features/combat/combat.h"
#include "protocol/actor.h"

namespace corvanth::practice {
namespace {

constexpr double kWhole = 10'000;
// What the wire and the two clocks may add.
constexpr double kEarlySeconds = 0.35;
constexpr double kSlackTiles = 5;
// A charge ends this far short of its target, on the first walkable ground from there on, as the
// client's charge does: the two fighters then stand apart, and the client's next move agrees.
constexpr double kChargeShortTiles = 2.5;
constexpr double kChargeStepTiles = 1.0 / 6;

struct Swing {
  double lands_at = 0;
  Blow blow;
  std::vector<int> target_ids;
};

struct Swings {
  std::vector<Swing> under_way;
};

struct CoolDowns {
  std::map<int, double> ready_at;  // By skill index.
};

// Checks a player's casts and charges, echoes them, and has them land.
class Casting : public Feature {
 public:
  explicit Casting(Server& server) : Feature(server), combat_(Use<Combat>()) {
    On(&Casting::OnPerformSkill);
    On(&Casting::OnCharge);
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) {
      Place& place = World::PlaceOf(*player);
      WorldObject& self = World::ObjectOf(*player);
      std::vector<Swing>& swings = self.notes.Get<Swings>().under_way;
      while (!swings.empty() && swings.front().lands_at <= server_.Now()) {
        Land(place, self, swings.front());
        swings.erase(swings.begin());
      }
    }
  }

 private:
  void OnPerformSkill(Player& player, const CSPerformSkillReq& request) {
    Place& place = World::PlaceOf(player);
    WorldObject& self = World::ObjectOf(player);
    const std::optional<KnownSkill> known = Use<Skills>().Find(player, request.skill_index);
    if (!known || request.is_specialskill != 0) return;
    const SkillLevelRow* skill = known->row;
    if (!combat_.IsAlive(self) || Statuses::Get(self, StatusKind::kStun)) return;
    double& ready_at = player.Temporary<CoolDowns>().ready_at[request.skill_index];
    // The client has missed the echo, so it is told of the cool-down.
    if (server_.Now() < ready_at - kEarlySeconds) return player.Send(SCSkillInfoAck{*known});

    // The client leads, so its word on where it stands holds, if it could have walked there.
    const TilePos stand{request.client_pos_x, request.client_pos_y};
    if (!Use<World>().CouldStand(player, stand)) {
      World::Correct(player);
    } else if (place.Map().IsWalkable(stand)) {
      self.position = self.goal = CenterOf(stand);
    }
    WorldObject* target = place.Find(request.target_id);
    if (target && !combat_.MayStrike(place, self, *target)) target = nullptr;
    if (target && Distance(self.position, target->position) > skill->distance + kSlackTiles) return;

    ready_at = server_.Now() + skill->cd_s.value_or(0);
    Use<Skills>().NotePerformed(player, request.skill_index);
    Cast(place, self, *skill, target, {request.pos_x, request.pos_y});
  }

  void Cast(Place& place, WorldObject& self, const SkillLevelRow& skill, WorldObject* target,
            TilePos aim) {
    std::vector<int> target_ids;
    if (skill.hurt_percent > 0) target_ids = TargetsOf(place, self, skill, target);
    if (target && skill.attack_range == 0 && !target_ids.empty()) {
      // The others see the swing with its hit.
      self.player->Send(SCPerformSkill{self.obj_id, target->obj_id, skill.skill_id});
    } else {
      if (target) aim = target->Tile();
      place.Broadcast(SCPerformAOESkill{.obj_id = self.obj_id,
                                        .skill = skill.skill_id,
                                        .pos_x = aim.x,
                                        .pos_y = aim.y,
                                        .target_count = static_cast<int>(target_ids.size()),
                                        .target_objid_list = target_ids});
    }
    if (skill.duration_s > 0) {
      const auto seconds = static_cast<double>(skill.duration_s);
      Use<Statuses>().Apply(place, self, {StatusKind::kTrance, seconds, skill.buff_percent});
    }
    const Blow blow{skill.skill_id, Ratio(skill.hurt_percent, kWhole), skill.fix_hurt};
    // The caster's own hits show as they arrive, so they are sent when the swing should land.
    const SkillClientRow* look = Find(Table<RoleSkillTable>().client, skill.skill_id);
    self.notes.Get<Swings>().under_way.push_back(
        {server_.Now() + (look ? look->hit_delay : 0), blow, std::move(target_ids)});
  }

  // The chosen target first, then those nearest to the middle of the area.
  std::vector<int> TargetsOf(Place& place, WorldObject& self, const SkillLevelRow& skill,
                             const WorldObject* chosen) {
    const Vec2 center = chosen && skill.around_caster == 0 ? chosen->position : self.position;
    std::multimap<double, int> by_distance;
    for (auto& [obj_id, object] : place.Objects()) {
      const double distance = &object == chosen ? -1 : Distance(center, object.position);
      if (distance < skill.attack_range && combat_.MayStrike(place, self, object)) {
        by_distance.emplace(distance, obj_id);
      }
    }
    std::vector<int> ids;
    for (const auto& [distance, obj_id] : by_distance) {
      if (std::ssize(ids) < std::max(skill.enemy_num, 1)) ids.push_back(obj_id);
    }
    return ids;
  }

  void Land(Place& place, WorldObject& self, const Swing& swing) {
    for (const int obj_id : swing.target_ids) {
      WorldObject* target = place.Find(obj_id);
      if (target && combat_.MayStrike(place, self, *target)) {
        combat_.Strike(place, self, *target, swing.blow);
      }
    }
  }

  void OnCharge(Player& player, const CSChongfengReq& request) {
    Place& place = World::PlaceOf(player);
    WorldObject& self = World::ObjectOf(player);
    const WorldObject* target = place.Find(request.target_obj_id);
    if (!target || !combat_.IsAlive(self)) return;
    if (Distance(self.position, target->position) >
        COMMON_CONSTS::CHONGFENG_MAX_DIS + kSlackTiles) {
      return;
    }
    const TilePos stop = ChargeStop(place, self.position, CenterOf(target->Tile()));
    self.position = self.goal = CenterOf(stop);
    // The charger is told where the target stands and finds the same stop; the others see it.
    const auto reset_to = [&](TilePos tile) {
      return SCSkillResetPos{.obj_id = self.obj_id,
                             .reset_pos_type = SKILL_RESET_POS_TYPE::SKILL_RESET_POS_TYPE_CHONGFENG,
                             .pos_x = tile.x,
                             .pos_y = tile.y};
    };
    player.Send(reset_to(target->Tile()));
    place.Broadcast(reset_to(stop), &player);
  }

  static TilePos ChargeStop(Place& place, Vec2 from, Vec2 to) {
    const double length = Distance(from, to);
    for (double walked = std::max(0.0, length - kChargeShortTiles); walked < length;) {
      walked += kChargeStepTiles;
      const Vec2 point = walked < length ? Lerp(from, to, walked / length) : to;
      const TilePos tile{FloorToInt(point.x), FloorToInt(point.y)};
      if (place.Map().IsWalkable(tile)) return tile;
    }
    return {FloorToInt(from.x), FloorToInt(from.y)};
  }

  Combat& combat_;
};

}  // namespace

REGISTER_FEATURE(Casting);

}  // namespace corvanth::practice
