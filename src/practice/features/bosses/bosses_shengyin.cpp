// The ShengYin seal grounds: the totems' rising and fading on the clock, the energy a role spends
// on each boss it slays there, and energy bought back with passage tokens. The way in is the
// cross-server crossing, which ends in the ground of the layer asked for; a role already standing
// in a ground is served as if it had crossed.

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "framework/tables/cross_shengyin_table.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/boss_shengyin.h"
#include "protocol/game_enum.h"

namespace corvanth::practice {
namespace {

// The ground is open all day, every day: the client goes home from a cross activity that is not.
constexpr int64_t kOpenForGood = int64_t{100} * 365 * 24 * 3600;

constexpr int kSecondsPerMinute = 60;
constexpr int kStanding = 0;  // The totems' status while they stand; any other while they are gone.
constexpr int kGone = 1;
// While the totems stand, the first spawn row of a ground holds a gold one and the second a silver
// one; the other rows have none.
constexpr int kGoldTotem = 1;
constexpr int kSilverTotem = 2;
constexpr int kGoldTotemGather = 199;
constexpr int kSilverTotemGather = 200;
// A totem stands this many tiles east of its boss's spawn point.
constexpr int kTotemOffset = 4;
// A purchase adds this share of the energy of entering: half.
constexpr int kPurchaseShare = 2;

// Where the totems are in their round: standing from each round's start for their lifetime.
// A totem of a ground, standing or taken: whoever gathers it holds it until it fades.
struct StandingTotem {
  int pos_index = 0;
  int totem_type = 0;
  int obj_id = 0;
  int owner_id = 0;
};

struct TotemPhase {
  int status = kGone;
  int64_t next_time = 0;
  bool operator==(const TotemPhase&) const = default;
};

class BossShengYin : public Feature {
 public:
  explicit BossShengYin(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{27597, 3}});
    On<CSCrossShengYinFbReq>([this](Player& player, const CSCrossShengYinFbReq& request) {
      switch (request.opera_type) {
        case GameEnum::SHENGYINFB_TYPE_GET_REFRESH_TIME:
          return player.Send(TimeMessage());
        case GameEnum::SHENGYINFB_TYPE_BUY_JINGLI:
          return BuyEnergy(player);
        default:
          return player.Refuse("The seal grounds do not know that request.");
      }
    });
    // Strikes down the ground's first standing boss as the role's own blow.
    OnGm("syslay", [this](Player& player, const GmArguments&) { SlayOne(player); });
    // Brings the grounds' clock to the start of the next round of totems.
    OnGm("syround", [this](Player&, const GmArguments&) { StartNextRound(); });
    scope_ += Use<World>().place_opened.Connect([this](Place& place) {
      StandBosses(place);
      if (IsGround(place.SceneId())) RaiseOrFellTotems(place);
    });
    scope_ += Use<Harvest>().gathered.Connect(
        [this](Player& player, int gather_id) { OnGathered(player, gather_id); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    scope_ += Use<Combat>().monster_killed.Connect(
        [this](Player& player, const MonsterKill& kill) { OnKill(player, kill); });
    Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_SHENYIN, kOpenForGood);
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_SHENYIN,
        [this](Player& player, int layer) { SendToGround(player, layer); });
  }

  void OnTick(double) override {
    const TotemPhase now = Phase();
    if (now == phase_) return;
    phase_ = now;
    for (Place* place : Use<World>().LivePlaces()) {
      if (IsGround(place->SceneId())) RaiseOrFellTotems(*place);
    }
    for (Player* player : server_.Players()) {
      if (!InGround(*player)) continue;
      player->Send(TimeMessage());
      player->Send(TotemsOf(World::PlaceOf(*player)));
    }
  }

  void OnLeave(Player& player) override { energy_.erase(&player); }

 private:
  const CrossShengYinTable& Sheets() const { return Table<CrossShengYinTable>(); }

  const ShengYinOtherRow& Other() const {
    static const ShengYinOtherRow kNone;
    return Sheets().other.empty() ? kNone : Sheets().other.front();
  }

  bool IsGround(int scene_id) const {
    for (const ShengYinSpawnRow& row : Sheets().Interface_show) {
      if (row.scene_id == scene_id) return true;
    }
    return false;
  }

  // The grounds in the order the spawn sheet first names them, layer 1 first; a layer past the last
  // is the first.
  void SendToGround(Player& player, int layer) {
    std::vector<int> grounds;
    for (const ShengYinSpawnRow& row : Sheets().Interface_show) {
      if (std::find(grounds.begin(), grounds.end(), row.scene_id) == grounds.end()) {
        grounds.push_back(row.scene_id);
      }
    }
    if (grounds.empty()) return player.Refuse("The seal grounds are closed.");
    const bool known = layer >= 1 && layer <= static_cast<int>(grounds.size());
    Use<World>().Teleport(player, grounds[known ? static_cast<size_t>(layer - 1) : 0]);
  }

  bool InGround(Player& player) const { return IsGround(World::PlaceOf(player).SceneId()); }

  TotemPhase Phase() const {
    const int64_t round = static_cast<int64_t>(Other().refresh_in_minute) * kSecondsPerMinute;
    if (round <= 0) return {};
    const int64_t now = static_cast<int64_t>(server_.Now()) + clock_shift_;
    const int64_t start = now - now % round;
    const int64_t fades = start + Other().totem_exist_time;
    if (now < fades) return {.status = kStanding, .next_time = fades};
    return {.status = kGone, .next_time = start + round};
  }

  void StartNextRound() {
    const int64_t round = static_cast<int64_t>(Other().refresh_in_minute) * kSecondsPerMinute;
    if (round <= 0) return;
    const int64_t now = static_cast<int64_t>(server_.Now()) + clock_shift_;
    clock_shift_ += round - now % round;
    OnTick(0);
  }

  SCCrossShengYinFbTime TimeMessage() const {
    const TotemPhase phase = Phase();
    return {.status = phase.status, .next_timestamp = phase.next_time - clock_shift_};
  }

  // The role's energy and the totem it holds, if any.
  SCCrossShengYinFbRoleInfo RoleInfo(Player& player) const {
    SCCrossShengYinFbRoleInfo info{.jingli = energy_.contains(&player) ? energy_.at(&player) : 0};
    const auto found = totems_.find(PlaceKey(World::PlaceOf(player)));
    if (found == totems_.end()) return info;
    const int obj_id = World::ObjectOf(player).obj_id;
    for (const StandingTotem& totem : found->second) {
      if (totem.owner_id == obj_id) info.totem_id = totem.obj_id;
    }
    return info;
  }

  static std::pair<int, int> PlaceKey(const Place& place) { return {place.SceneId(), place.Key()}; }

  // Positions count the ground's spawn rows from 1, in table order.
  SCCrossShengYinFbTotemInfo TotemsOf(const Place& place) const {
    SCCrossShengYinFbTotemInfo info;
    const auto found = totems_.find(PlaceKey(place));
    if (found == totems_.end()) return info;
    for (const StandingTotem& totem : found->second) {
      info.totem_list.push_back({.pos_index = totem.pos_index,
                                 .totem_type = totem.totem_type,
                                 .totem_objid = totem.obj_id,
                                 .owner_id = totem.owner_id});
    }
    info.totem_count = static_cast<int>(info.totem_list.size());
    return info;
  }

  // While the totems stand, the first spawn row of a ground holds a gold one and the second a
  // silver one, each a gather of its own; once they fade, those not taken go.
  void RaiseOrFellTotems(Place& place) {
    std::vector<StandingTotem>& totems = totems_[PlaceKey(place)];
    for (const StandingTotem& totem : totems) {
      if (place.Find(totem.obj_id)) place.Remove(totem.obj_id);
    }
    totems.clear();
    if (Phase().status != kStanding) return;
    int position = 0;
    for (const ShengYinSpawnRow& row : Sheets().Interface_show) {
      if (row.scene_id != place.SceneId()) continue;
      ++position;
      if (position > kSilverTotem) break;
      const bool gold = position == 1;
      const TilePos tile{row.x_pos + kTotemOffset, row.y_pos};
      WorldObject& gather = Use<Harvest>().SpawnGather(
          place, gold ? kGoldTotemGather : kSilverTotemGather, tile, false);
      totems.push_back({.pos_index = position,
                        .totem_type = gold ? kGoldTotem : kSilverTotem,
                        .obj_id = gather.obj_id});
    }
  }

  void OnGathered(Player& player, int gather_id) {
    if (gather_id != kGoldTotemGather && gather_id != kSilverTotemGather) return;
    Place& place = World::PlaceOf(player);
    const auto found = totems_.find(PlaceKey(place));
    if (found == totems_.end()) return;
    const int type = gather_id == kGoldTotemGather ? kGoldTotem : kSilverTotem;
    for (StandingTotem& totem : found->second) {
      if (totem.totem_type == type && totem.owner_id == 0) {
        totem.owner_id = World::ObjectOf(player).obj_id;
      }
    }
    for (Player* other : server_.Players()) {
      if (&World::PlaceOf(*other) == &place) other->Send(TotemsOf(place));
    }
    player.Send(RoleInfo(player));
  }

  // One of each boss stands, at its listed spawn row.
  void StandBosses(Place& place) {
    for (const ShengYinSpawnRow& row : Sheets().Interface_show) {
      if (row.scene_id != place.SceneId() || row.ui_show != 1) continue;
      if (WorldObject* boss =
              Use<Inhabitants>().SpawnMonster(place, row.boss_id, {row.x_pos, row.y_pos})) {
        boss->wander_range = 0;
      }
    }
  }

  void OnArrived(Player& player) {
    if (!InGround(player)) {
      energy_.erase(&player);
      return;
    }
    energy_[&player] = Other().init_jingli;
    player.Send(RoleInfo(player));
    player.Send(TimeMessage());
    player.Send(TotemsOf(World::PlaceOf(player)));
  }

  bool IsGroundBoss(int scene_id, int monster_id) const {
    for (const ShengYinSpawnRow& row : Sheets().Interface_show) {
      if (row.scene_id == scene_id && row.boss_id == monster_id) return true;
    }
    return false;
  }

  void OnKill(Player& player, const MonsterKill& kill) {
    const auto found = energy_.find(&player);
    if (found == energy_.end()) return;
    if (!IsGroundBoss(World::PlaceOf(player).SceneId(), kill.monster_id)) return;
    found->second = std::max(0, found->second - Other().kill_jingli);
    player.Send(RoleInfo(player));
  }

  void SlayOne(Player& player) {
    if (!InGround(player)) return player.Refuse("No seal ground boss stands here.");
    Place& place = World::PlaceOf(player);
    for (auto& [obj_id, object] : place.Objects()) {
      const MonsterVo* monster = object.As<MonsterVo>();
      if (!monster || !IsGroundBoss(place.SceneId(), monster->monster_id)) continue;
      if (!Use<Combat>().IsAlive(object)) continue;
      return Use<Combat>().Hurt(place, &World::ObjectOf(player), object, monster->hp + 1);
    }
    player.Refuse("No seal ground boss stands here.");
  }

  int EntriesAllowed(Player& player) const {
    const int vip_level = Use<Roles>().Vo(player).vip_level;
    for (const ShengYinEnterRow& row : Sheets().enter_cfg) {
      if (row.vip_level == vip_level) return row.enter_times;
    }
    return 0;
  }

  // The tokens of the day's next crossing, or of the last row once the day has passed them all.
  int TicketsOfNextEntry(int entries) const {
    const std::vector<ShengYinTicketRow>& rows = Sheets().ticket_cfg;
    if (rows.empty()) return 0;
    const int wanted = std::min(entries + 1, static_cast<int>(rows.size()));
    for (const ShengYinTicketRow& row : rows) {
      if (row.enter_count == wanted) return row.need_ticket;
    }
    return rows.back().need_ticket;
  }

  // Buying adds half the energy of entering, and is open while crossings of the day are left.
  void BuyEnergy(Player& player) {
    const auto found = energy_.find(&player);
    if (found == energy_.end()) return player.Refuse("Energy is bought inside a seal ground.");
    const int entries = Use<DayCounters>().Get(player, DAYCOUNT_ID_SHENYING_FB_ENTER_TIMES);
    if (entries >= EntriesAllowed(player)) {
      return player.Refuse("No more energy can be bought today.");
    }
    const int tickets = TicketsOfNextEntry(entries);
    if (tickets > 0 && !Use<Bag>().Take(player, Other().ticketid, tickets)) return;
    found->second += Other().init_jingli / kPurchaseShare;
    player.Send(RoleInfo(player));
  }

  std::map<Player*, int> energy_;  // Only for those standing in a ground.
  std::map<std::pair<int, int>, std::vector<StandingTotem>> totems_;  // By scene and key.
  TotemPhase phase_;
  int64_t clock_shift_ = 0;  // Seconds the grounds' clock runs ahead of the server's.
};

}  // namespace

REGISTER_FEATURE(BossShengYin);

}  // namespace corvanth::practice
