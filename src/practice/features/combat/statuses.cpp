#include "practice/features/combat/statuses.h"

#include "practice/features/character/roles.h"

namespace corvanth::practice {
namespace {

struct Carried {
  std::map<StatusKind, TimedStatus> by_kind;
  // A player's effects of other kinds, set by hand, by key.
  std::map<int, FightEffect> added;
};

// Keys of effects set by hand stand above those of the statuses.
constexpr int kAddedEffectKeys = 1000;
constexpr double kAddedEffectSeconds = 600;

// A player's go with it from scene to scene.
std::map<StatusKind, TimedStatus>& StatusesOf(WorldObject& object) {
  return (object.player ? object.player->Temporary<Carried>() : object.notes.Get<Carried>())
      .by_kind;
}

int ClientTypeOf(StatusKind kind) {
  using namespace EFFECT_CLIENT_TYPE;
  constexpr int kTypes[] = {0, ECT_SKILL_STUN, ECT_SKILL_BURN, ECT_SKILL_TRANCE, ECT_OTHER_REVIVED};
  const int* type = At(kTypes, static_cast<int>(kind));
  return type ? *type : 0;
}

// A hex has no line in the player's list of effects: the beast's shape tells of it.
bool IsListed(StatusKind kind) { return ClientTypeOf(kind) != 0; }

// The word that floats over the figure as it is struck by the status; 0 for none.
int SpecialFloatOf(StatusKind kind) {
  if (kind == StatusKind::kStun) return SPECIAL_FLOAT::STUNNED;
  if (kind == StatusKind::kRoot) return SPECIAL_FLOAT::ROOTED;
  if (kind == StatusKind::kSilence) return SPECIAL_FLOAT::SILENCED;
  return 0;
}

FightEffect EffectOf(const TimedStatus& status) {
  return {.effect_type = FIGHT_EFFECT_TYPE::STATE,
          .param_list = {FloorToInt64(status.seconds * 1000), status.strength, status.strength},
          .unique_key = static_cast<int>(status.kind),
          .client_effect_type = ClientTypeOf(status.kind),
          .merge_layer = 1};
}

std::optional<int> BuffTypeOf(StatusKind kind, int prof) {
  if (kind == StatusKind::kStun) return BUFF_TYPE::XUANYUN;
  if (kind == StatusKind::kSecondWind || kind == StatusKind::kBarrier) return BUFF_TYPE::HUDUN;
  if (kind == StatusKind::kTrance) return BUFF_TYPE::EBT_ROLE_SKILL115_BUFF + prof % 10 - 1;
  if (kind == StatusKind::kHex) return BUFF_TYPE::BIANXING_FOOL;
  if (kind == StatusKind::kRoot) return BUFF_TYPE::DINGSHEN;
  if (kind == StatusKind::kSilence) return BUFF_TYPE::CHENMO;
  return {};
}

}  // namespace

CharacterVo* BodyOf(Server& server, WorldObject& object) {
  if (object.player) return &server.Use<Roles>().Vo(*object.player);
  if (RoleVo* bot = object.As<RoleVo>()) return bot;
  return object.As<MonsterVo>();
}

Statuses::Statuses(Server& server) : Feature(server) {
  On<CSGetEffectListReq>(SendList);
  scope_ += Use<Roles>().info_sent.Connect(SendList);
  // "addeffect:TYPE [SECONDS] [speed]" puts an effect of that client type on the role, as an item
  // or a skill of the operator's would, for ten minutes unless told; "speed" makes it a speed
  // effect, whose duration is its third parameter. "addeffect:TYPE 0" takes it off. The server
  // lets it stand past its time, as it may, until it is taken off.
  OnGm("addeffect", [](Player& player, const GmArguments& words) {
    const int type = words.Int(0);
    if (type <= 0) return player.Refuse("Name the effect's client type.");
    const int key = kAddedEffectKeys + type;
    std::map<int, FightEffect>& added = player.Temporary<Carried>().added;
    const double seconds = words.Word(1).empty() ? kAddedEffectSeconds : words.Int(1);
    if (seconds <= 0) {
      if (added.erase(key) > 0) player.Send(SCEffectRemove{key});
      return;
    }
    const int64_t duration = FloorToInt64(seconds * 1000);
    const bool is_speed = words.Word(2) == "speed";
    FightEffect effect{
        .effect_type = is_speed ? FIGHT_EFFECT_TYPE::MOVESPEED : FIGHT_EFFECT_TYPE::STATE,
        .param_list =
            is_speed ? std::vector<int64_t>{0, 0, duration} : std::vector<int64_t>{duration},
        .unique_key = key,
        .client_effect_type = type,
        .merge_layer = 1};
    added[key] = effect;
    player.Send(SCEffectInfo{World::ObjectOf(player).obj_id, std::move(effect)});
  });
}

void Statuses::SendList(Player& player) {
  WorldObject& object = World::ObjectOf(player);
  SCEffectList list{object.obj_id};
  for (const auto& [kind, status] : StatusesOf(object)) {
    if (IsListed(kind)) list.effect_list.push_back(EffectOf(status));
  }
  for (const auto& [key, effect] : player.Temporary<Carried>().added) {
    list.effect_list.push_back(effect);
  }
  player.Send(list);
}

const TimedStatus* Statuses::Get(WorldObject& object, StatusKind kind) {
  return Find(StatusesOf(object), kind);
}

void Statuses::Apply(Place& place, WorldObject& object, const TimedStatus& status) {
  if (status.kind == StatusKind::kNone) return;
  StatusesOf(object)[status.kind] = status;
  const bool holds = status.kind == StatusKind::kStun || status.kind == StatusKind::kRoot;
  if (holds && object.IsMoving()) place.Stop(object);
  Mark(place, object, status.kind, true);
  if (const int word = SpecialFloatOf(status.kind)) {
    place.Broadcast(SCFightSpecialFloat{object.obj_id, word});
  }
  if (object.player && IsListed(status.kind)) {
    object.player->Send(SCEffectInfo{object.obj_id, EffectOf(status)});
  }
}

void Statuses::Remove(Place& place, WorldObject& object, StatusKind kind) {
  StatusesOf(object).erase(kind);
  Mark(place, object, kind, false);
  if (object.player && IsListed(kind)) object.player->Send(SCEffectRemove{static_cast<int>(kind)});
}

void Statuses::Clear(Place& place, WorldObject& object) {
  const auto& statuses = StatusesOf(object);
  while (!statuses.empty()) Remove(place, object, statuses.begin()->first);
}

void Statuses::Mark(Place& place, WorldObject& object, StatusKind kind, bool on) {
  const std::optional<int> type = BuffTypeOf(kind, object.player ? object.player->role.prof : 1);
  if (!type) return;
  uint32_t& mark = BodyOf(server_, object)->buff_mark_low;
  if (on) {
    mark |= 1U << *type;
    place.Broadcast(SCBuffAdd{object.obj_id, *type});
  } else {
    mark &= ~(1U << *type);
    place.Broadcast(SCBuffRemove{object.obj_id, *type});
  }
}

void Statuses::OnTick(double elapsed) {
  for (Place* place : Use<World>().LivePlaces()) {
    for (auto& [obj_id, object] : place->Objects()) {
      // Over a copy, because a pulse may kill and so clear them.
      for (const auto& [kind, before] : std::map(StatusesOf(object))) {
        TimedStatus* status = Find(StatusesOf(object), kind);
        if (!status) continue;
        status->seconds -= elapsed;
        const bool is_new_second = CeilToInt(status->seconds) < CeilToInt(before.seconds);
        if (status->seconds <= 0) Remove(*place, object, kind);
        if (is_new_second) pulsed.Emit(*place, object, before);
      }
    }
  }
}

REGISTER_FEATURE(Statuses);

}  // namespace corvanth::practice
