// The night fight on the practice server: entering puts the player in the Moonlit Court with
// rivals from other servers; every turn the sides are dealt anew, scores grow, and the ranking
// follows. After the last turn the player hears its place in every turn, and is sent home a
// minute later.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "practice/features/arenas/cross_server.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/night_fight.h"
#include "protocol/role_vo.h"

namespace corvanth::practice {
namespace {

constexpr int kFightScene = 7711;
constexpr int kTurns = 6;
constexpr double kTurnSeconds = 40;
constexpr double kScoreSeconds = 5;
constexpr double kHomeAfterSeconds = 60;
constexpr int kScorePerTick = 12;
constexpr int64_t kOpenSeconds = 30 * 60;
// Bots of the court take numbers from here, so their names differ from the town's.
constexpr int kFirstRivalNumber = 700;

struct Rival {
  const char* name;
  int score;
  int gain;  // Each score tick.
};
constexpr Rival kRivals[] = {{"Valerian_s1503", 140, 15}, {"Seraphine_s1512", 120, 14},
                             {"Ironbrook_s1507", 95, 11}, {"Mirelle_s1521", 80, 13},
                             {"Thorne_s1502", 60, 9},     {"Lotus Rain_s1515", 45, 8},
                             {"Caspian_s1509", 30, 6}};

// The player's fight, for as long as the connection lasts.
struct Fight {
  bool inside = false;
  bool over = false;
  int turn = 0;
  int score = 0;
  int kills = 0;
  double next_deal = 0;
  double next_score = 0;
  double send_home = 0;
  std::vector<int> places;          // Per finished turn, from 0.
  std::map<int, int> rival_scores;  // By object id.
  std::map<int, std::string> rival_names;
};

}  // namespace

class KuafuYeZhanWangCheng : public Feature {
 public:
  explicit KuafuYeZhanWangCheng(Server& server) : Feature(server) {
    On<CSNightFightEnterReq>([this](Player& player) { Enter(player); });
    const auto enter = [this](Player& player, int) { Enter(player); };
    scope_ += Use<Activities>().entries.Register(ACTIVITY_TYPE::YEZHANWANGCHENG, enter);
    scope_ += Use<CrossServer>().grounds.Register(ACTIVITY_TYPE::KUAFUYEZHANWANGCHENG, enter);
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    // "yezhan:open" and "yezhan:close" open the fight for half an hour and end it; in the court
    // "yezhan:deal" ends the turn at once and "yezhan:end" ends the fight.
    OnGm("yezhan", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "open")
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::YEZHANWANGCHENG, kOpenSeconds);
      if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::YEZHANWANGCHENG, 0);
      Fight& fight = FightOf(player);
      if (!fight.inside || fight.over) return player.Refuse("You are not in the night fight.");
      if (what == "deal") return Deal(player);
      if (what == "end") return End(player);
      player.Refuse("yezhan takes open, close, deal or end.");
    });
  }

  void OnTick(double) override {
    Activities& activities = Use<Activities>();
    // The fight closes with the activity, in either of its forms.
    const bool open = activities.IsOpen(ACTIVITY_TYPE::YEZHANWANGCHENG) ||
                      activities.IsOpen(ACTIVITY_TYPE::KUAFUYEZHANWANGCHENG);
    for (Player* player : server_.Players()) {
      Fight& fight = FightOf(*player);
      if (!fight.inside) continue;
      if (!fight.over && !open) End(*player);
      if (fight.over) {
        if (server_.Now() >= fight.send_home) Use<World>().ReturnToOpenWorld(*player);
        continue;
      }
      if (server_.Now() >= fight.next_score) Score(*player);
      if (server_.Now() >= fight.next_deal) Deal(*player);
    }
  }

 private:
  static Fight& FightOf(Player& player) { return player.Temporary<Fight>(); }

  void Enter(Player& player) { Use<World>().Teleport(player, kFightScene); }

  void OnArrived(Player& player) {
    Fight& fight = FightOf(player);
    const bool inside = World::PlaceOf(player).SceneId() == kFightScene;
    if (!inside) {
      fight = {};
      return;
    }
    fight = {.inside = true, .turn = 1};
    fight.next_deal = server_.Now() + kTurnSeconds;
    fight.next_score = server_.Now() + kScoreSeconds;
    Populate(player);
    SendSides(player);
    SendScores(player);
    player.Send(Ranking(player));
    player.Send(RoleInfo(player));
  }

  // The rivals stand around the court's middle, each with a score of its own.
  void Populate(Player& player) {
    Place& place = World::PlaceOf(player);
    Fight& fight = FightOf(player);
    const TilePos entry = place.Config().entry_point;
    int made = 0;
    for (const Rival& rival : kRivals) {
      const int side = made % 2 == 0 ? 1 : -1;
      const TilePos tile =
          place.FreeTileNear({entry.x + side * (4 + 2 * made), entry.y - 3 + made});
      const WorldObject& object =
          Use<Inhabitants>().SpawnRival(place, kFirstRivalNumber + made, rival.name, tile);
      fight.rival_scores[object.obj_id] = rival.score;
      fight.rival_names[object.obj_id] = rival.name;
      ++made;
    }
  }

  // Every one of the court, the player included, by object id.
  static std::vector<int> Everyone(Player& player) {
    std::vector<int> ids{World::ObjectOf(player).obj_id};
    for (const auto& [obj_id, score] : FightOf(player).rival_scores) ids.push_back(obj_id);
    std::sort(ids.begin(), ids.end());
    return ids;
  }

  // Sides alternate down the list of ids, and swap each turn.
  static std::map<int, int> Sides(Player& player) {
    const Fight& fight = FightOf(player);
    std::map<int, int> red;
    const std::vector<int> ids = Everyone(player);
    for (size_t k = 0; k < ids.size(); ++k) {
      if ((static_cast<int>(k) + fight.turn) % 2 == 0) red[ids[k]] = 1;
    }
    return red;
  }

  static void SendSides(Player& player) {
    SCNightFightRedSideListInfo sides{.red_side_list = Sides(player)};
    sides.red_side_count = static_cast<int>(sides.red_side_list.size());
    player.Send(sides);
  }

  static void SendScores(Player& player) {
    const Fight& fight = FightOf(player);
    SCNightFightAllRoleScoreInfo scores{.score_info_list = fight.rival_scores};
    scores.score_info_list[World::ObjectOf(player).obj_id] = fight.score;
    player.Send(scores);
  }

  static SCNightFightRankInfo Ranking(Player& player) {
    const Fight& fight = FightOf(player);
    std::vector<NightFightRankEntry> rows;
    for (const auto& [obj_id, score] : fight.rival_scores) {
      rows.push_back({.obj_id = obj_id, .user_name = fight.rival_names.at(obj_id), .score = score});
    }
    rows.push_back({.obj_id = World::ObjectOf(player).obj_id,
                    .user_name = player.role.role_name,
                    .score = fight.score});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.score > b.score; });
    for (size_t k = 0; k < rows.size(); ++k) rows[k].rank_value = static_cast<int>(k) + 1;
    return {.rank_count = static_cast<int>(rows.size()), .rank_info_list = std::move(rows)};
  }

  static int PlaceOf(Player& player) {
    const SCNightFightRankInfo ranking = Ranking(player);
    const int self = World::ObjectOf(player).obj_id;
    for (const NightFightRankEntry& row : ranking.rank_info_list) {
      if (row.obj_id == self) return row.rank_value - 1;
    }
    return -1;
  }

  // The place a turn ends with, from 0: the player's place in the ranking then, which lists
  // everyone in the court, so a turn without a point still places, at the bottom. Only a turn
  // the player was not ranked in gives -1.
  static int TurnPlaceOf(Player& player) { return PlaceOf(player); }

  static SCNightFightRoleInfo RoleInfo(Player& player) {
    const Fight& fight = FightOf(player);
    const auto at = [](double seconds) { return static_cast<int64_t>(seconds); };
    const double end = fight.next_deal + kTurnSeconds * (kTurns - fight.turn);
    return {.info = {.turn = fight.turn,
                     .score = fight.score,
                     .is_red_side = Sides(player).contains(World::ObjectOf(player).obj_id) ? 1 : 0,
                     .rank = PlaceOf(player),
                     .kill_role_num = fight.kills,
                     .next_redistribute_time = at(fight.next_deal),
                     .next_get_score_time = at(fight.next_score),
                     .next_update_rank_time = at(fight.next_score),
                     .kick_out_time = at(end + kHomeAfterSeconds)}};
  }

  void Score(Player& player) {
    Fight& fight = FightOf(player);
    fight.next_score = server_.Now() + kScoreSeconds;
    fight.score += kScorePerTick;
    if (fight.score % (kScorePerTick * 3) == 0) ++fight.kills;
    // Rivals were spawned in the table's order, so their ids run in it too.
    size_t k = 0;
    for (auto& [obj_id, score] : fight.rival_scores) {
      score += kRivals[k % std::size(kRivals)].gain;
      ++k;
    }
    SendScores(player);
    player.Send(Ranking(player));
    player.Send(RoleInfo(player));
  }

  // The turn ends: its place is kept, and the next deals the sides again.
  void Deal(Player& player) {
    Fight& fight = FightOf(player);
    fight.places.push_back(TurnPlaceOf(player));
    if (fight.turn >= kTurns) return End(player);
    ++fight.turn;
    fight.next_deal = server_.Now() + kTurnSeconds;
    SendSides(player);
    player.Send(RoleInfo(player));
  }

  void End(Player& player) {
    Fight& fight = FightOf(player);
    // The turn under way ends with the fight.
    if (static_cast<int>(fight.places.size()) < fight.turn) {
      fight.places.push_back(TurnPlaceOf(player));
    }
    fight.over = true;
    fight.send_home = server_.Now() + kHomeAfterSeconds;
    player.Send(SCNightFightReward{.reward_list = fight.places});
  }
};

REGISTER_FEATURE(KuafuYeZhanWangCheng);

}  // namespace corvanth::practice
