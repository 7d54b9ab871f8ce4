// The mess battle on the practice server: entering puts the player on the Shattered Field with
// rivals from other servers and the Ashen Warlord on his dais. Scores and wounds grow every few
// seconds and the rankings follow; the warlord falls and stands again each turn. At the end of a
// turn its place pays honour and the scores are dealt out again, taking from the leaders. After the
// sixth the battle is over and everyone is sent home a few seconds later. The field keeps one clock
// from its first arrival: a player who comes back while it runs joins the turn under way, and the
// turns missed earned nothing.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"
#include "protocol/game_enum.h"
#include "protocol/mess_battle.h"
#include "protocol/role_vo.h"

namespace corvanth::practice {
namespace {

constexpr int kFieldScene = 6141;
// The turn that follows the last fought one: the battle is over.
constexpr int kDoneTurn = GameEnum::LUANDAOU_WAVES;
constexpr double kTurnSeconds = 40;
constexpr double kTickSeconds = 3;
constexpr double kKickOutSeconds = 10;
constexpr int kScorePerTick = 14;
constexpr int kWoundsPerTick = 9;
constexpr int kBossLossPerTick = 9;  // Percent of his life.
constexpr int kFullLife = 100;
constexpr int kSnatchPercent = 30;
constexpr int kScorePerHonour = 10;
constexpr int kRankBase = 100;
// Bots of the field take numbers from here, so their names differ from the town's and the court's.
constexpr int kFirstRivalNumber = 760;
constexpr int kNothingEarned = -1;  // A turn's value for a player who was not there.

struct Rival {
  const char* name;
  int score;
  int gain;    // Score each tick.
  int wounds;  // Wounds dealt to the warlord each tick.
};
constexpr Rival kRivals[] = {{"Brannoc_s1503", 160, 16, 11}, {"Ysolde_s1512", 130, 13, 8},
                             {"Harrow_s1507", 110, 12, 12},  {"Kestrel_s1521", 90, 15, 6},
                             {"Orwin_s1502", 70, 9, 10},     {"Sable Wind_s1515", 50, 8, 4},
                             {"Teodric_s1509", 35, 7, 7}};

struct Fighter {
  std::string name;
  int score = 0;
  int wounds = 0;
};

// The player's battle, for as long as the connection lasts.
struct Battle {
  bool inside = false;
  bool over = false;
  int turn = 1;
  int kills = 0;
  int boss_life = kFullLife;
  double next_deal = 0;
  double next_tick = 0;
  double send_home = 0;
  std::vector<int> turn_values;     // Per finished turn.
  std::map<int, Fighter> fighters;  // By object id, the player's own among them.
};

}  // namespace

class LuanDouBattle : public Feature {
 public:
  explicit LuanDouBattle(Server& server) : Feature(server) {
    On<CSMessBattleEnterReq>([this](Player& player) {
      if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::KUAFU_LUANDOU)) {
        return player.Refuse("The mess battle is not open now.");
      }
      Use<World>().Teleport(player, kFieldScene);
    });
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    // On the field "luandou:deal" ends the turn at once, "luandou:boss" fells the warlord and
    // "luandou:end" ends the battle.
    OnGm("luandou", [this](Player& player, const GmArguments& words) {
      Battle& battle = BattleOf(player);
      if (!battle.inside || battle.over) return player.Refuse("You are not in the mess battle.");
      const std::string what = words.Word(0);
      if (what == "deal") return EndTurn(player);
      if (what == "boss") {
        battle.boss_life = 0;
        return SendAll(player);
      }
      if (what == "end") {
        while (!battle.over) EndTurn(player);
        return;
      }
      player.Refuse("luandou takes deal, boss or end.");
    });
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) {
      Battle& battle = BattleOf(*player);
      if (!battle.inside) continue;
      if (battle.over) {
        if (server_.Now() >= battle.send_home) Use<World>().ReturnToOpenWorld(*player);
        continue;
      }
      if (server_.Now() >= battle.next_tick) Tick(*player);
      if (server_.Now() >= battle.next_deal) EndTurn(*player);
    }
  }

 private:
  static Battle& BattleOf(Player& player) { return player.Temporary<Battle>(); }

  void OnArrived(Player& player) {
    Battle& battle = BattleOf(player);
    if (World::PlaceOf(player).SceneId() != kFieldScene) {
      battle = {};
      return;
    }
    battle = {.inside = true};
    const int missed = TurnsMissed();
    battle.turn += missed;
    battle.turn_values.assign(static_cast<size_t>(missed), kNothingEarned);
    battle.next_deal = field_opened_ + kTurnSeconds * (missed + 1);
    battle.next_tick = server_.Now() + kTickSeconds;
    battle.fighters[World::ObjectOf(player).obj_id] = {.name = player.role.role_name};
    Populate(player);
    SendAll(player);
  }

  // The turns fought before this arrival; a field past its last turn starts again now.
  int TurnsMissed() {
    const double now = server_.Now();
    const int last = kDoneTurn - 1;
    if (field_opened_ < 0 || now - field_opened_ >= kTurnSeconds * last) field_opened_ = now;
    return static_cast<int>((now - field_opened_) / kTurnSeconds);
  }

  // The rivals stand in a loose ring between the entry and the dais.
  void Populate(Player& player) {
    Place& place = World::PlaceOf(player);
    Battle& battle = BattleOf(player);
    const TilePos entry = place.Config().entry_point;
    int made = 0;
    for (const Rival& rival : kRivals) {
      const int side = made % 2 == 0 ? 1 : -1;
      const TilePos tile =
          place.FreeTileNear({entry.x + side * (3 + 2 * made), entry.y - 4 - made});
      const WorldObject& object =
          Use<Inhabitants>().SpawnRival(place, kFirstRivalNumber + made, rival.name, tile);
      battle.fighters[object.obj_id] = {.name = rival.name, .score = rival.score};
      ++made;
    }
  }

  // Rivals in the order they were made, which is the order of their ids.
  static std::vector<Fighter*> Rivals(Player& player) {
    std::vector<Fighter*> rivals;
    const int self = World::ObjectOf(player).obj_id;
    for (auto& [obj_id, fighter] : BattleOf(player).fighters) {
      if (obj_id != self) rivals.push_back(&fighter);
    }
    return rivals;
  }

  static Fighter& Self(Player& player) {
    return BattleOf(player).fighters[World::ObjectOf(player).obj_id];
  }

  void Tick(Player& player) {
    Battle& battle = BattleOf(player);
    battle.next_tick = server_.Now() + kTickSeconds;
    Fighter& self = Self(player);
    self.score += kScorePerTick;
    if (battle.boss_life > 0) self.wounds += kWoundsPerTick;
    if (self.score % (kScorePerTick * 3) == 0) ++battle.kills;
    const std::vector<Fighter*> rivals = Rivals(player);
    for (size_t k = 0; k < rivals.size(); ++k) {
      const Rival& rival = kRivals[k % std::size(kRivals)];
      rivals[k]->score += rival.gain;
      if (battle.boss_life > 0) rivals[k]->wounds += rival.wounds;
    }
    battle.boss_life = std::max(0, battle.boss_life - kBossLossPerTick);
    SendAll(player);
  }

  // The turn's place pays; the leaders lose part of their score to those behind, the warlord
  // stands again, and after the last turn the battle is over.
  void EndTurn(Player& player) {
    Battle& battle = BattleOf(player);
    const int rank = RankOf(player);
    const int honour = Self(player).score / kScorePerHonour;
    battle.turn_values.push_back(std::min(honour, kRankBase - 1) * kRankBase + rank);
    Use<Roles>().Give(player, COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, std::min(honour, kRankBase - 1));
    Redistribute(player);
    ++battle.turn;
    battle.boss_life = kFullLife;
    for (auto& [obj_id, fighter] : battle.fighters) fighter.wounds = 0;
    if (battle.turn >= kDoneTurn) {
      battle.over = true;
      battle.send_home = server_.Now() + kKickOutSeconds;
    } else {
      battle.next_deal = server_.Now() + kTurnSeconds;
    }
    SendAll(player);
    player.Send(SCMessBattleReward{.item_id_list = battle.turn_values});
  }

  static void Redistribute(Player& player) {
    std::vector<Fighter*> all;
    for (auto& [obj_id, fighter] : BattleOf(player).fighters) all.push_back(&fighter);
    std::stable_sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->score > b->score; });
    const size_t half = all.size() / 2;
    int pool = 0;
    for (size_t k = 0; k < half; ++k) {
      const int taken = all[k]->score * kSnatchPercent / kFullLife;
      all[k]->score -= taken;
      pool += taken;
    }
    const size_t behind = all.size() - half;
    for (size_t k = half; k < all.size(); ++k) all[k]->score += pool / static_cast<int>(behind);
  }

  static std::vector<std::pair<int, const Fighter*>> ByScore(Player& player) {
    std::vector<std::pair<int, const Fighter*>> rows;
    for (const auto& [obj_id, fighter] : BattleOf(player).fighters)
      rows.push_back({obj_id, &fighter});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
      return a.second->score > b.second->score;
    });
    return rows;
  }

  static int RankOf(Player& player) {
    const std::vector<std::pair<int, const Fighter*>> rows = ByScore(player);
    const int self = World::ObjectOf(player).obj_id;
    for (size_t k = 0; k < rows.size(); ++k) {
      if (rows[k].first == self) return static_cast<int>(k);
    }
    return 0;
  }

  static SCMessBattleRankInfo ScoreRanking(Player& player) {
    SCMessBattleRankInfo ranking;
    for (const auto& [obj_id, fighter] : ByScore(player)) {
      ranking.rank_info_list.push_back({.user_name = fighter->name, .score = fighter->score});
    }
    return ranking;
  }

  static SCMessBattleHurtRankInfo HurtRanking(Player& player) {
    std::vector<const Fighter*> rows;
    int total = 0;
    for (const auto& [obj_id, fighter] : BattleOf(player).fighters) {
      rows.push_back(&fighter);
      total += fighter.wounds;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto* a, auto* b) { return a->wounds > b->wounds; });
    SCMessBattleHurtRankInfo ranking;
    for (const Fighter* fighter : rows) {
      const int share = total > 0 ? fighter->wounds * kFullLife / total : 0;
      ranking.rank_info_list.push_back({.user_name = fighter->name, .hurt_per = share});
    }
    return ranking;
  }

  SCMessBattleRoleInfo RoleInfo(Player& player) const {
    Battle& battle = BattleOf(player);
    const auto at = [](double seconds) { return static_cast<int64_t>(seconds); };
    return {.turn = battle.turn,
            .score = Self(player).score,
            .rank = RankOf(player),
            .boss_hp_per = battle.boss_life,
            .total_kill_count = battle.kills,
            .next_redistribute_time = at(battle.over ? server_.Now() : battle.next_deal),
            .next_get_score_time = at(battle.next_tick),
            .next_update_rank_time = at(battle.next_tick),
            .kick_out_time = battle.over ? at(battle.send_home) : 0};
  }

  void SendAll(Player& player) {
    SCMessBattleAllRoleScoreInfo scores;
    for (const auto& [obj_id, fighter] : BattleOf(player).fighters) {
      scores.role_info_list.push_back({.obj_id = obj_id, .score = fighter.score});
    }
    player.Send(scores);
    player.Send(ScoreRanking(player));
    player.Send(HurtRanking(player));
    player.Send(RoleInfo(player));
  }

  double field_opened_ = -1;  // Server seconds of the field's first turn; below 0 before any.
};

REGISTER_FEATURE(LuanDouBattle);

}  // namespace corvanth::practice
