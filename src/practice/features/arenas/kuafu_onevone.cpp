// The cross-server one-against-one arena. The home server keeps the player's record and rewards,
// matches against a practice opponent of another server while the activity is open, and lists the
// recent fights; the cross server plays the fight itself in a copy of the duel ground of its own.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/tables/cross_1v1_table.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/cross_server.h"
#include "protocol/fuben.h"
#include "protocol/game_enum.h"
#include "protocol/kuafu_1v1.h"
#include "protocol/mainui.h"
#include "protocol/rank.h"

namespace corvanth::practice {
namespace {

constexpr int kFreeTimes = 10;
constexpr int kMaxBuyTimes = 5;
constexpr int kFlagBits = 32;
constexpr int kMatchSeconds = 8;
// An activity opened by hand lasts this long.
constexpr int64_t kOpenSeconds = 30 * 60;
// The fight ground: the start is told a second after arrival and comes two seconds later.
constexpr double kAnnounceSeconds = 1;
constexpr double kStartAfterAnnounce = 2;
constexpr int kWinHonour = 30;
// The client lists the last five fights.
constexpr size_t kFightsKept = 5;
// Where the opponent comes to a stop, beside the player.
constexpr int kCloseInTiles = 2;
// The opponent stands about as much as a few dozen of the player's blows.
constexpr int64_t kOpponentLifeInBlows = 30;

struct KuafuOnevoneState {
  static constexpr std::string_view kSaveName = "kuafu_onevone";
  int score = 1000;
  int joined_today = 0;
  int add_score = 0;
  int bought_today = 0;
  uint32_t join_flags = 0;
  uint32_t score_flags = 0;
  std::vector<Cross1v1News> fought;  // The duels fought here, oldest first.
  FIELDS(score, joined_today, add_score, bought_today, join_flags, score_flags, fought)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    score = 2350;
    joined_today = 4;
    add_score = 170;
    bought_today = 2;
    join_flags = 1U << 0;
    score_flags = 1U << 0;
  }
};

bool Claimed(uint32_t word, int seq) { return ((word >> seq) & 1U) != 0; }

constexpr int64_t kFirstRivalId = 91'000'000;

struct Rival {
  const char* name;
  int server_id;
  int plat_type;
  int prof;
  int64_t score;
  int64_t power;
};

// Champions of other servers on the cross score ranking, best first.
constexpr Rival kRivals[] = {
    {"Sable Thorn", 12, 1, 3, 3480, 2410000},  {"Liang Wuyue", 4, 0, 1, 3115, 2288000},
    {"Ember{Vow}", 31, 1, 2, 2860, 2150000},   {"Corrin Hale", 7, 0, 4, 2590, 1994000},
    {"Maelis", 18, 1, 1, 2305, 1871000},       {"Quenby Ash", 2, 0, 3, 2120, 1760000},
    {"Tovah Rune", 25, 1, 2, 1980, 1655000},   {"Ishan Vale", 9, 0, 4, 1760, 1540000},
    {"Pell", 14, 1, 1, 1610, 1422000},         {"Wistan Grey", 5, 0, 2, 1490, 1377000},
    {"Nyx Calloway", 40, 1, 3, 1320, 1290000},
};

// A fight under way on the cross server.
struct Fight {
  int opponent_obj_id = 0;
  double announce_time = 0;
  double start_time = 0;  // Set when told.
  double end_time = 0;
  bool has_closed_in = false;
};

class KuafuOnevone : public Feature {
 public:
  explicit KuafuOnevone(Server& server) : Feature(server) {
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_ONEVONE, [this](Player& player, int) { StartFight(player); });
    scope_ += Use<Combat>().player_died.Connect([this](Player& player, WorldObject*) {
      if (fights_.contains(&player)) Finish(player, false);
    });
    // "onevone:open" and "onevone:close" move the activity at once; "onevone:nobody" has the
    // next matching find no opponent while the activity stays open.
    OnGm("onevone", [this](Player& player, const GmArguments& words) {
      if (words.Word(0) == "open")
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_ONEVONE, kOpenSeconds);
      if (words.Word(0) == "close")
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::KF_ONEVONE, 0);
      if (words.Word(0) == "nobody") {
        finds_nobody_.insert(&player);
        return;
      }
      player.Refuse("onevone takes open, close or nobody.");
    });
    On<CSCrossMatch1V1Req>([this](Player& player) { Match(player); });
    On<CSCross1v1WeekRecordQuery>([](Player& player) { player.Send(WeekRecord(player)); });
    On<CSCross1v1MatchQuery>([this](Player& player) {
      const bool matching = due_.contains(&player);
      player.Send(SCCross1v1MatchAck{.result = matching ? 1 : 0});
    });
    On<CSCross1v1FetchRewardReq>([this](Player& player, const CSCross1v1FetchRewardReq& request) {
      Fetch(player, request);
    });
    On<CSCross1v1BuyTimeReq>([this](Player& player) { Buy(player); });
    On<CSCrossGetPersonRankList>([this](Player& player, const CSCrossGetPersonRankList& request) {
      if (request.rank_type == CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE) {
        player.Send(ScoreRank(player));
      }
    });
  }

  // The record lives on the home server; the cross server tells only of the fight.
  void OnEnter(Player& player) override {
    if (Use<CrossServer>().IsAbroad(player)) return;
    SendSelf(player);
    player.Send(WeekRecord(player));
  }

  void OnLeave(Player& player) override {
    due_.erase(&player);
    finds_nobody_.erase(&player);
    fights_.erase(&player);
  }

  void OnTick(double) override {
    for (auto it = due_.begin(); it != due_.end();) {
      if (it->second > server_.Now()) {
        ++it;
        continue;
      }
      Player& player = *it->first;
      it = due_.erase(it);
      const bool is_open = Use<Activities>().IsOpen(ACTIVITY_TYPE::KF_ONEVONE);
      const bool finds_nobody = finds_nobody_.erase(&player) > 0;
      player.Send(is_open && !finds_nobody ? Opponent()
                                           : SCCross1v1MatchResult{.info = {.result = 1}});
    }
    std::vector<std::pair<Player*, bool>> ended;
    for (auto& [player, fight] : fights_) {
      if (const std::optional<bool> won = Follow(*player, fight)) ended.emplace_back(player, *won);
    }
    for (const auto& [player, won] : ended) Finish(*player, won);
  }

 private:
  static KuafuOnevoneState& StateOf(Player& player) { return player.State<KuafuOnevoneState>(); }

  static void SendSelf(Player& player) {
    const KuafuOnevoneState& state = StateOf(player);
    player.Send(SCCrossActivity1V1SelfInfo{.cross_score_1v1 = state.score,
                                           .cross_day_join_1v1_count = state.joined_today,
                                           .cross_1v1_curr_activity_add_score = state.add_score,
                                           .today_buy_times = state.bought_today,
                                           .cross_1v1_join_time_reward_flag = state.join_flags,
                                           .cross_1v1_fetch_score_reward_flag = state.score_flags});
  }

  void Match(Player& player) {
    const KuafuOnevoneState& state = StateOf(player);
    if (state.joined_today >= kFreeTimes + state.bought_today) {
      return player.Refuse("No duels left today.");
    }
    due_[&player] = server_.Now() + kMatchSeconds;
    player.Send(SCCross1v1MatchAck{.result = 1, .match_end_left_time = kMatchSeconds});
  }

  // A champion of another platform's server, whose server id the client shows as 1.
  static SCCross1v1MatchResult Opponent() {
    return {.info = {.result = 0,
                     .oppo_plat_type = 1,
                     .oppo_sever_id = 0,
                     .oppo_name = "Isolde{Vane}",
                     .capability = 1864200,
                     .role_id = 90000101,
                     .prof = 12,
                     .sex = 0,
                     .level = 386}};
  }

  // Seven older fights, then those fought here: the client keeps the last five.
  static SCCross1v1WeekRecord WeekRecord(Player& player) {
    SCCross1v1WeekRecord record;
    const char* names[] = {"Brannoc", "Ysolde", "Tamsin Reed", "Orrin", "Mireth", "Kael", "Wren"};
    for (int k = 0; k < 7; ++k) {
      Cross1v1News news{
          .oppo_plat_type = k % 2, .oppo_server_id = k, .oppo_name = names[k], .result = k % 3};
      if (k != 4) news.add_score = k % 3 == 1 ? 50 : 20;
      record.kf_1v1_news.push_back(news);
    }
    const std::vector<Cross1v1News>& fought = StateOf(player).fought;
    record.kf_1v1_news.insert(record.kf_1v1_news.end(), fought.begin(), fought.end());
    return record;
  }

  // A join-times or score reward: given from its row once it is reached, once, and only when the
  // bag takes it.
  void Fetch(Player& player, const CSCross1v1FetchRewardReq& request) {
    KuafuOnevoneState& state = StateOf(player);
    const bool join = request.fetch_type == CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES;
    const int level = Use<Roles>().Vo(player).level;
    const std::optional<Reward> reward = join ? JoinReward(state.joined_today, level, request.seq)
                                              : ScoreReward(state.score, request.seq);
    if (!reward || request.seq >= kFlagBits) return player.Refuse("No such reward.");
    if (!reward->reached) return player.Refuse("That reward is not reached yet.");
    uint32_t& word = join ? state.join_flags : state.score_flags;
    if (Claimed(word, request.seq)) return player.Refuse("That reward has been claimed.");
    if (!Use<Bag>().Give(player, {reward->item})) return;
    word |= 1U << request.seq;
    SendSelf(player);
  }

  struct Reward {
    bool reached = false;
    ItemDataWrapper item;
  };

  std::optional<Reward> JoinReward(int joined, int level, int seq) const {
    for (const Cross1v1JoinTimesRow& row : Table<Cross1v1Table>().join_times_reward) {
      if (row.seq == seq)
        return Reward{.reached = joined >= row.jion_times, .item = row.RewardFor(level)};
    }
    return std::nullopt;
  }

  std::optional<Reward> ScoreReward(int score, int seq) const {
    for (const Cross1v1ScoreRow& row : Table<Cross1v1Table>().score_reward) {
      if (row.seq == seq)
        return Reward{.reached = score >= row.need_score, .item = row.reward_item};
    }
    return std::nullopt;
  }

  void Buy(Player& player) {
    KuafuOnevoneState& state = StateOf(player);
    if (state.bought_today >= kMaxBuyTimes)
      return player.Refuse("No more duels can be bought today.");
    ++state.bought_today;
    SendSelf(player);
  }

  // The player stands where the arena's score puts it among the others.
  SCGetCrossPersonRankListAck ScoreRank(Player& player) {
    SCGetCrossPersonRankListAck ack{.rank_type =
                                        CROSS_PERSON_RANK_TYPE::CROSS_PERSON_RANK_TYPE_1V1_SCORE};
    int64_t id = kFirstRivalId;
    for (const Rival& rival : kRivals) {
      ack.rank_list.push_back({.user_id = id++,
                               .user_name = rival.name,
                               .plat_type = rival.plat_type,
                               .server_id = rival.server_id,
                               .prof = rival.prof,
                               .rank_value = rival.score,
                               .flexible_ll = rival.power});
    }
    const RoleVo& own = Use<Roles>().Vo(player);
    ack.rank_list.push_back({.user_id = own.role_id,
                             .user_name = own.role_name,
                             .plat_type = own.plat_type,
                             .server_id = own.server_id,
                             .prof = own.prof,
                             .rank_value = StateOf(player).score,
                             .flexible_ll = own.capability});
    std::ranges::stable_sort(ack.rank_list, std::ranges::greater{},
                             &CrossPersonRankItem::rank_value);
    return ack;
  }

  // ---- The fight, on the cross server ----

  void StartFight(Player& player) {
    const Cross1v1OtherRow& duel = Table<Cross1v1Table>().other;
    World& world = Use<World>();
    if (!world.Teleport(player, duel.scene_id, TilePos{duel.pos_1_x, duel.pos_1_y},
                        world.NewSceneKey())) {
      return;
    }
    // The duel is fought in the mode that strikes everybody, whatever the player had.
    RoleVo& own = Use<Roles>().Vo(player);
    own.attack_mode = GameEnum::ATTACK_MODE_ALL;
    player.Send(SCSetAttackMode{.result = GameEnum::SET_ATTACK_MODE_SUCC,
                                .attack_mode = own.attack_mode,
                                .obj_id = own.obj_id});
    const Cross1v1OppoInfo info = Opponent().info;
    RoleVo opponent;
    opponent.role_id = info.role_id;
    opponent.name = opponent.role_name = info.oppo_name;
    opponent.server_id = info.oppo_sever_id;
    opponent.plat_type = info.oppo_plat_type;
    opponent.prof = info.prof;
    opponent.sex = info.sex;
    opponent.level = info.level;
    opponent.capability = info.capability;
    opponent.move_speed = Use<Roles>().Vo(player).move_speed;
    opponent.hp = opponent.max_hp =
        std::max<int64_t>(1, Use<Roles>().FightAttributes(player).gong_ji * kOpponentLifeInBlows);
    WorldObject& body =
        world.Spawn(World::PlaceOf(player), opponent, TilePos{duel.pos_2_x, duel.pos_2_y});
    body.wander_range = 0;
    fights_[&player] = {.opponent_obj_id = body.obj_id,
                        .announce_time = server_.Now() + kAnnounceSeconds};
  }

  // The outcome once there is one: a fall on either side, or the time running out, when the one
  // with more of their life left wins.
  std::optional<bool> Follow(Player& player, Fight& fight) {
    const double now = server_.Now();
    if (fight.start_time == 0) {
      if (now >= fight.announce_time) Announce(player, fight);
      return std::nullopt;
    }
    Place& place = World::PlaceOf(player);
    WorldObject* opponent = place.Find(fight.opponent_obj_id);
    const RoleVo* body = opponent ? opponent->As<RoleVo>() : nullptr;
    if (!body || body->hp <= 0) return true;
    if (now >= fight.start_time && !std::exchange(fight.has_closed_in, true))
      CloseIn(place, player, *opponent);
    if (now < fight.end_time) return std::nullopt;
    const RoleVo& own = Use<Roles>().Vo(player);
    const double own_share = own.max_hp > 0 ? double(own.hp) / double(own.max_hp) : 0;
    const double their_share = body->max_hp > 0 ? double(body->hp) / double(body->max_hp) : 0;
    return own_share >= their_share;
  }

  // The opponent is the server's to move: at the start it comes at the player across the ground.
  static void CloseIn(Place& place, Player& player, WorldObject& opponent) {
    const TilePos target = World::ObjectOf(player).Tile();
    place.Walk(opponent, place.FreeTileNear({target.x + kCloseInTiles, target.y}));
  }

  void Announce(Player& player, Fight& fight) {
    fight.start_time = server_.Now() + kStartAfterAnnounce;
    fight.end_time = fight.start_time + Table<Cross1v1Table>().other.fight_time_s;
    player.Send(SCSceneFbTimeOut{.time_out = static_cast<int64_t>(fight.end_time)});
    player.Send(
        SCCross1v1FightStart{.fight_start_timestmap = static_cast<int64_t>(fight.start_time)});
  }

  void Finish(Player& player, bool won) {
    fights_.erase(&player);
    const Cross1v1OtherRow& duel = Table<Cross1v1Table>().other;
    KuafuOnevoneState& state = StateOf(player);
    const int gain = won ? duel.winner_score : duel.loser_score;
    state.score += gain;
    state.add_score += gain;
    ++state.joined_today;
    const Cross1v1OppoInfo opponent = Opponent().info;
    state.fought.push_back({.oppo_plat_type = opponent.oppo_plat_type,
                            .oppo_server_id = opponent.oppo_sever_id,
                            .oppo_name = opponent.oppo_name,
                            .result = won ? 1 : 0,
                            .add_score = gain});
    if (state.fought.size() > kFightsKept) state.fought.erase(state.fought.begin());
    player.Send(SCCross1v1FightResult{.result = won ? 1 : 0});
    if (!won) return;
    RoleVo& own = Use<Roles>().Vo(player);
    own.cross_honor += kWinHonour;
    player.Send(SCCrossHonorChange{.honor = own.cross_honor, .delta_honor = kWinHonour});
  }

  std::map<Player*, double> due_;   // When each matching player's opponent is found.
  std::set<Player*> finds_nobody_;  // Whose next matching finds no opponent.
  std::map<Player*, Fight> fights_;
};

}  // namespace

REGISTER_FEATURE(KuafuOnevone);

}  // namespace corvanth::practice
