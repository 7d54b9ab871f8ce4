// The three-side melee: the player is put on one of three sides in the melee's field, where
// practice fighters of all three stand with their side and kill streak on their role records.
// The fighting is played out on the clock: the sides' scores grow, streaks rise and break, the
// relic changes hands, and at the end the final ranking comes before the way home.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/tables/qunxian_luandou_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/inhabitants.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/three_side_melee.h"

namespace corvanth::practice {
namespace {

constexpr int kSides = 3;
constexpr int kSideStride = 1000000;
constexpr int kRivalsPerSide = 2;
// How often the battle moves on by itself, and how long the final ranking stands.
constexpr double kRoundSeconds = 4;
constexpr double kHomeSeconds = 12;
// The veteran arrives with a battle already under way.
constexpr int kVeteranKills = 6;
constexpr int kVeteranAssists = 4;
constexpr int kVeteranStreak = 3;
// The fighters of the ranking stand this far apart at the start.
constexpr int kRankGap = 100;

// The other fighters of the ranking; one name carries markup characters, as names may.
constexpr const char* kFighters[] = {"Ironbough",     "Lady Sefa", "<Kestrel>",
                                     "Mournwind",     "Quillon",   "Brannoc",
                                     "Tallow & Pike", "Ysolde",    "Odalys"};

struct Fighter {
  std::string name;
  int side = 0;
  int score = 0;
  int streak = 0;
  int obj_id = 0;  // 0 for one who is not in the field.
};

// One player's battle, for as long as the connection lasts.
struct Battle {
  bool inside = false;
  bool over = false;
  QunXianLuanDouUserRecord record;
  std::array<int, kSides> side_scores{};
  std::vector<Fighter> fighters;
  double next_round = 0;
  double home_at = 0;
  int relic_holder = 0;
};

int Pack(int side, int streak) { return side * kSideStride + streak; }

int ScoreOf(const QunXianLuanDouUserRecord& record) {
  return record.kill_honor + record.assist_honor + record.extra_honor + record.rob_shenshi_honor +
         record.free_reward_honor;
}

}  // namespace

class QunXianLuanDou : public Feature {
 public:
  explicit QunXianLuanDou(Server& server) : Feature(server) {
    scope_ += Use<World>().arrived.Connect([this](Player& player) { OnArrived(player); });
    // The battle's way in while it runs, from the enter button of its page of the activities.
    scope_ += Use<Activities>().entries.Register(ACTIVITY_TYPE::QUNXIANLUANDOU,
                                                 [this](Player& player, int) { Walk(player); });
    // "melee:enter" opens the battle and walks the player into its field; inside,
    // "melee:kill" fells a rival at once, "melee:fall" breaks the player's streak, and
    // "melee:end" closes the battle with its final ranking.
    OnGm("melee", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "enter") return Enter(player);
      Battle& battle = BattleOf(player);
      if (!battle.inside || battle.over) return player.Refuse("You are not in the melee.");
      if (what == "kill") return Kill(player);
      if (what == "fall") return Fall(player);
      if (what == "end") return End(player);
      player.Refuse("melee takes enter, kill, fall or end.");
    });
  }

  // The standings of the veteran's last battle are still on the board when he comes back.
  void OnEnter(Player& player) override {
    if (!player.role.is_veteran) return;
    Battle last = Start(player);
    last.side_scores = {310, 455, 280};
    SendStandings(player, last);
  }

  void OnTick(double) override {
    // The battle ends with the activity's close.
    const bool open = Use<Activities>().IsOpen(ACTIVITY_TYPE::QUNXIANLUANDOU);
    for (Player* player : server_.Players()) {
      Battle& battle = BattleOf(*player);
      if (!battle.inside) continue;
      if (!battle.over && !open) End(*player);
      if (battle.over) {
        if (server_.Now() >= battle.home_at) Use<World>().ReturnToOpenWorld(*player);
        continue;
      }
      if (server_.Now() >= battle.next_round) Round(*player);
    }
  }

 private:
  static Battle& BattleOf(Player& player) { return player.Temporary<Battle>(); }
  const QunXianLuanDouOtherRow& Other() const { return Table<QunXianLuanDouTable>().other; }

  void Enter(Player& player) {
    Use<Activities>().ForceOpen(ACTIVITY_TYPE::QUNXIANLUANDOU, Other().battle_time_s);
    Walk(player);
  }

  void Walk(Player& player) {
    if (!Use<World>().Teleport(player, Other().scene_id)) player.Refuse("The field is closed.");
  }

  void OnArrived(Player& player) {
    Battle& battle = BattleOf(player);
    const bool inside = World::PlaceOf(player).SceneId() == Other().scene_id;
    if (!inside) {
      battle = {};
      return;
    }
    if (battle.inside) return;
    battle = Start(player);
    const QunXianLuanDouUserRecord& record = battle.record;
    Use<Roles>().Vo(player).special_param = Pack(record.side, record.lianzhan.value_or(0));
    Populate(player, battle);
    player.Send(SCQunXianLuanDouUserInfo{.data = battle.record});
    SendStandings(player);
  }

  Battle Start(const Player& player) const {
    Battle battle;
    battle.inside = true;
    battle.next_round = server_.Now() + kRoundSeconds;
    QunXianLuanDouUserRecord& record = battle.record;
    record.side = static_cast<int>(player.role.role_id % kSides);
    record.lianzhan = 0;
    if (player.role.is_veteran) {
      record.kills = kVeteranKills;
      record.assists = kVeteranAssists;
      record.lianzhan = kVeteranStreak;
      record.kill_honor = kVeteranKills * Other().kill_score;
      record.assist_honor = kVeteranAssists * Other().assist_score;
      battle.side_scores = {140, 95, 60};
    }
    for (size_t k = 0; k < std::size(kFighters); ++k) {
      const int score = static_cast<int>(std::size(kFighters) - k) * kRankGap;
      battle.fighters.push_back(
          {.name = kFighters[k], .side = static_cast<int>(k) % kSides, .score = score});
    }
    return battle;
  }

  // Two fighters of each side stand in the field, one of them on a five-kill streak.
  void Populate(Player& player, Battle& battle) {
    Place& place = World::PlaceOf(player);
    const TilePos entry = place.Config().entry_point;
    int made = 0;
    for (Fighter& fighter : battle.fighters) {
      if (made == kSides * kRivalsPerSide) break;
      RoleVo vo = MakeBot(900 + made);
      vo.name = vo.role_name = fighter.name;
      fighter.streak = made == 1 ? 5 : made % 3;
      vo.special_param = Pack(fighter.side, fighter.streak);
      const int offset = (made % 2 == 0 ? 1 : -1) * (4 + 2 * made);
      const TilePos tile{entry.x + offset, entry.y + (made % 3) - 1};
      fighter.obj_id = Use<World>().Spawn(place, vo, tile).obj_id;
      ++made;
    }
  }

  // The field's fighters trade blows: a side scores, a streak rises or breaks, the relic moves.
  void Round(Player& player) {
    Battle& battle = BattleOf(player);
    battle.next_round = server_.Now() + kRoundSeconds;
    battle.side_scores[static_cast<size_t>(server_.Rng().Int(0, kSides - 1))] += Other().kill_score;
    Fighter& fighter = server_.Rng().Pick(battle.fighters);
    fighter.score += Other().kill_score;
    fighter.streak = server_.Rng().Chance(0.25) ? 0 : fighter.streak + 1;
    if (fighter.obj_id != 0) {
      player.Send(
          SCQunxianluandouLianzhanChange{.obj_id = fighter.obj_id, .lianzhan = fighter.streak});
    }
    const int holder = server_.Rng().Pick(battle.fighters).obj_id;
    if (holder != battle.relic_holder) {
      battle.relic_holder = holder;
      // The field tells of the pick-up itself before the relic's new state. The field has no
      // relic object of its own, so the pick-up names none.
      if (holder != 0) player.Send(CSQunXianLuanDouPickUpShenShi{});
      player.Send(SCQunXianLuanDouShenShiStatus{.owner_obj_id = holder});
    }
    SendStandings(player);
  }

  void Kill(Player& player) {
    Battle& battle = BattleOf(player);
    QunXianLuanDouUserRecord& record = battle.record;
    ++record.kills;
    record.lianzhan = record.lianzhan.value_or(0) + 1;
    record.kill_honor += Other().kill_score;
    battle.side_scores[static_cast<size_t>(record.side)] += Other().kill_score;
    // The fallen rival's streak ends.
    for (Fighter& fighter : battle.fighters) {
      if (fighter.obj_id == 0 || fighter.side == record.side) continue;
      fighter.streak = 0;
      player.Send(SCQunxianluandouLianzhanChange{.obj_id = fighter.obj_id, .lianzhan = 0});
      break;
    }
    Use<Roles>().Vo(player).special_param = Pack(record.side, *record.lianzhan);
    player.Send(SCQunXianLuanDouUserInfo{.data = record});
    SendStandings(player);
  }

  // The player falls; the server's record comes without a streak, which reads as none.
  void Fall(Player& player) {
    QunXianLuanDouUserRecord& record = BattleOf(player).record;
    record.lianzhan.reset();
    record.last_realive_here_timestamp = static_cast<int64_t>(server_.Now());
    Use<Roles>().Vo(player).special_param = Pack(record.side, 0);
    player.Send(SCQunXianLuanDouUserInfo{.data = record});
  }

  void End(Player& player) {
    Battle& battle = BattleOf(player);
    battle.over = true;
    battle.home_at = server_.Now() + kHomeSeconds;
    SendStandings(player);
    Use<Activities>().ForceOpen(ACTIVITY_TYPE::QUNXIANLUANDOU, 0);
  }

  void SendStandings(Player& player) { SendStandings(player, BattleOf(player)); }

  void SendStandings(Player& player, const Battle& battle) {
    SCQunXianLuanDouSideInfo sides;
    for (int side = 0; side < kSides; ++side) {
      sides.data.scores.push_back(
          {.side = side, .score = battle.side_scores[static_cast<size_t>(side)]});
    }
    player.Send(sides);
    player.Send(Ranking(player, battle));
  }

  // Everyone by score, the player among them.
  SCQunXianLuanDouRankInfo Ranking(Player& player, const Battle& battle) {
    struct Entry {
      std::string name;
      int score;
    };
    std::vector<Entry> entries;
    for (const Fighter& fighter : battle.fighters) entries.push_back({fighter.name, fighter.score});
    entries.push_back({Use<Roles>().Vo(player).role_name, ScoreOf(battle.record)});
    std::ranges::stable_sort(entries, std::ranges::greater{}, &Entry::score);
    SCQunXianLuanDouRankInfo ranking;
    for (size_t k = 0; k < entries.size(); ++k) {
      ranking.data.rank_list.push_back(
          {.index = static_cast<int>(k), .name = entries[k].name, .score = entries[k].score});
    }
    return ranking;
  }
};

REGISTER_FEATURE(QunXianLuanDou);

}  // namespace corvanth::practice
