// The challenge field of the home server: a ladder of robots and stored players, three offered
// rivals, fights against a shadow in a scene of their own (prepare, fight, over), sweeps, bought
// challenges, the cool-down and the settlement prestige.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/world/world.h"
#include "protocol/field_1v1.h"
#include "protocol/game_enum.h"
#include "protocol/scene_exit.h"

namespace corvanth::practice {
namespace {

constexpr int kScene = 8101;
// Near enough for automatic battle to find the shadow from the start, and for both to stand in
// sight on the narrowest screen, short of the controls at its right edge.
constexpr TilePos kOwnTile{26, 15};
constexpr TilePos kShadowTile{33, 15};
constexpr int kLadderSize = 30;
// Entrant ids run from here, 38100 to 38129, and an entrant's number k is its id less this. Saved
// ladders hold these ids.
constexpr int64_t kFirstEntrantId = 38100;
constexpr int kFreeJoinTimes = 10;
constexpr int kBuyCost = 20;
constexpr int kClearCostPerStep = 10;
constexpr double kClearStepSeconds = 180;
constexpr double kPrepareSeconds = 30;
constexpr double kProceedSeconds = 60;
// The shadow falls in about this long, whatever the player does.
constexpr double kShadowFallSeconds = 15;
// It takes its loss in blows this far apart, each with its one number, as a fight gives them.
constexpr double kShadowBlowSeconds = 1;
constexpr double kStayAfterOver = 20;
constexpr int64_t kCoolDownPerChallenge = 300;
constexpr int64_t kCoolDownLimit = 1500;
constexpr int kWinHonour = 60;
constexpr int kLoseHonour = 20;
constexpr int kWinScore = 10;
constexpr int kLoseScore = 4;
constexpr int64_t kSweepExpPerFight = 90'000;
constexpr int kSweepItem = 38001;
constexpr int kTopShown = 10;
// Counted from 0, like the ladder's positions, so this is the sixth place.
constexpr int kFirstRefreshingPos = 5;

// Some entrants' names carry braces, as players' names may.
constexpr std::string_view kNames[] = {
    "Ilsa Stormborn", "Garrow", "Mei {Lantern}", "Old Harrow", "Corvin Vale", "Yesha",
    "Thane Morrow",   "Brisk",  "Lio <Ash>",     "Sable",      "Kestrel",     "Orla Dunn",
    "Pike",           "Rowan",  "Tamsin",        "Verdane",    "Hollis",      "Juno Reed",
    "Marrow",         "Quince", "Fen",           "Lark",       "Osric",       "Wynn",
    "Ember",          "Dace",   "Noor",          "Calla",      "Bram",        "Tove"};

struct Entrant {
  std::string name;
  int sex = 0;
  int prof = 1;
  int level = 1;
  int64_t capability = 0;
  int vip_level = 0;
  bool is_robot = false;
};

// Entrant k stands at position k when the ladder is new: the better, the stronger.
Entrant EntrantOf(int64_t uid) {
  // Entrants are not stored: everything about one follows from its id, so a change to these
  // formulas changes the rivals on saved ladders too. Entrant 5 (id 38105) gets profession 2,
  // level 370, capability 2,770,000 and VIP level 0, and is no robot.
  const auto k = static_cast<int>(uid - kFirstEntrantId);
  Entrant entrant;
  entrant.name = std::string(kNames[static_cast<size_t>(k) % std::size(kNames)]);
  entrant.prof = k % 4 + 1;
  entrant.sex = entrant.prof == 1 || entrant.prof == 4 ? GameEnum::MALE : GameEnum::FEMALE;
  entrant.level = 400 - k * 6;
  entrant.capability = 3'200'000 - static_cast<int64_t>(k) * 86'000;
  entrant.vip_level = k % 3 == 2 ? 0 : 12 - k % 10;
  entrant.is_robot = k % 4 == 3;
  return entrant;
}

// Works from the id alone and does not check it. The player's own id would yield a made-up
// entrant, so callers keep it out or use the player's own record.
RoleVo RoleOf(int64_t uid) {
  const Entrant entrant = EntrantOf(uid);
  const auto k = static_cast<int>(uid - kFirstEntrantId);
  RoleVo vo;
  vo.role_id = uid;
  vo.name = vo.role_name = entrant.name;
  vo.prof = entrant.prof;
  vo.sex = entrant.sex;
  vo.level = entrant.level;
  vo.capability = entrant.capability;
  vo.vip_level = entrant.vip_level;
  vo.hp = vo.max_hp = 40'000LL * entrant.level;
  vo.appearance.fashion_body = k % 7;
  vo.appearance.fashion_wuqi = k % 6;
  vo.wing_appeid = 1 + k % 5;
  if (k % 2 == 0) vo.soulboy_lt_id = vo.soulboy_lg_id = 1 + k % 3;
  return vo;
}

struct Field1v1State {
  static constexpr std::string_view kSaveName = "field1v1";
  std::vector<int64_t> ladder;  // Role ids by position; the player's own among them.
  std::vector<int64_t> offers;
  int best_rank_pos = 0;
  int join_times = 0;
  int buy_join_times = 0;
  int jifen = 0;
  int64_t shengwang = 0;
  int64_t reward_bind_gold = 0;
  // Server time in seconds at which the cool-down ends; 0 or a past time means none.
  int64_t cd_end = 0;
  int liansheng = 0;
  std::vector<ChallengeFieldReport> reports;
  FIELDS(ladder, offers, best_rank_pos, join_times, buy_join_times, jifen, shengwang,
         reward_bind_gold, cd_end, liansheng, reports)

  void Init(Role& role, Server& server) {
    for (int k = 0; k < kLadderSize; ++k) ladder.push_back(kFirstEntrantId + k);
    // The role goes in between the entrants, who keep their order, so the ladder has 31 places. At
    // 7 it pushes entrant 7 down to position 8; at 30 it stands last.
    const int own_pos = role.is_veteran ? 7 : kLadderSize;
    ladder.insert(ladder.begin() + own_pos, role.role_id);
    best_rank_pos = own_pos;
    if (!role.is_veteran) return;
    best_rank_pos = 5;
    join_times = 3;
    buy_join_times = 1;
    jifen = 120;
    shengwang = 2000;
    reward_bind_gold = 200;
    liansheng = 2;
    const struct {
      int win, sponsor, old_pos, new_pos, name, hours_ago;
    } past[] = {{1, 1, 9, 7, 8, 1},
                {0, 0, 6, 9, 2, 3},
                {1, 0, 6, 6, 12, 5},
                {0, 1, 6, 6, 4, 20},
                {1, 1, 7, 6, 13, 26}};
    for (const auto& p : past) {
      reports.push_back(
          {.is_win = p.win,
           .is_sponsor = p.sponsor,
           .old_rankpos = p.old_pos,
           .new_rankpos = p.new_pos,
           .target_name = std::string(kNames[static_cast<size_t>(p.name)]),
           .challenge_time = static_cast<int64_t>(server.Now()) - p.hours_ago * 3600});
    }
  }
};

// A fight under way, from the fight request to the player's leaving.
struct Fight {
  int key = 0;
  int64_t opponent = 0;
  int shadow_obj = 0;
  FIELD1V1_STATUS status = FIELD1V1_STATUS::PREPARE;
  double next_time = 0;  // Server time at which the phase ends.
  double next_blow = 0;  // Server time of the shadow's next loss.
};

// Start opens a fight, OnTick drives it through Advance from PREPARE to PROCEED to OVER, and
// Finish, reached from Fighting, books the result. Ladder and counters live in the saved state of
// each role, so a place won moves no other player; fights under way live only here and are not
// saved.
class Field1v1 : public Feature {
 public:
  explicit Field1v1(Server& server) : Feature(server) {
    On<CSChallengeFieldGetRankInfo>([this](Player& player) { SendRank(player); });
    On<CSChallengeFieldGetUserInfo>([this](Player& player) { SendUser(player); });
    On<CSChallengeFieldResetOpponentList>([this](Player& player) { Reoffer(player); });
    On<CSChallengeFieldGetOpponentInfo>(
        [this](Player& player, const CSChallengeFieldGetOpponentInfo& request) {
          SendRoles(player, request.type);
        });
    On<CSChallengeFieldFightReq>([this](Player& player, const CSChallengeFieldFightReq& request) {
      Start(player, request);
    });
    On<CSChallengeFieldBuyJoinTimes>([this](Player& player) { Buy(player); });
    On<CSChallengeFieldClearCdTime>([this](Player& player) { ClearCd(player); });
    On<CSChallengeFieldFetchShengwang>([this](Player& player) { Fetch(player); });
    On<CSChallengeFieldFetchJifenRewardReq>(
        [](Player& player) { player.Refuse("Score rewards come with the settlement."); });
    On<CSSweepChallengeFieldReq>([this](Player& player, const CSSweepChallengeFieldReq& request) {
      Sweep(player, request);
    });
    // Leaving before the end drops the fight without a result: Finish never runs, so no challenge
    // is counted and no place changes.
    On<CSLeaveFB>([this](Player& player) { fights_.erase(&player); });
  }

  void OnEnter(Player& player) override {
    Field1v1State& state = StateOf(player);
    if (state.offers.empty()) MakeOffers(player);
    SendUser(player);
    player.Send(SCChallengeFieldReportInfo{.report_info = state.reports});
  }

  // The map's key is a pointer to a player who goes with the connection, and OnTick would still
  // follow it after that.
  void OnLeave(Player& player) override { fights_.erase(&player); }

  void OnTick(double) override {
    // Copied out first because Advance erases a fight that is over, which would break a walk
    // through the map itself.
    std::vector<Player*> players;
    for (auto& [player, fight] : fights_) players.push_back(player);
    for (Player* player : players) Advance(*player);
  }

 private:
  Field1v1State& StateOf(Player& player) { return player.State<Field1v1State>(); }
  int64_t Now() const { return static_cast<int64_t>(server_.Now()); }

  // The position counted from 0, or -1 for an id that is not on the ladder. Init puts the player's
  // own id there and later steps only swap it, so OwnPos finds it.
  int PosOf(Player& player, int64_t uid) {
    const std::vector<int64_t>& ladder = StateOf(player).ladder;
    const auto found = std::ranges::find(ladder, uid);
    return found == ladder.end() ? -1 : static_cast<int>(found - ladder.begin());
  }

  int OwnPos(Player& player) { return PosOf(player, player.role.role_id); }

  int Left(Player& player) {
    const Field1v1State& state = StateOf(player);
    return kFreeJoinTimes + state.buy_join_times - state.join_times;
  }

  // Only a cool-down at the limit stops a challenge; a shorter one just runs. With 1250 seconds
  // left a fight may begin, its end brings up to 1550, and the next must wait until fewer than
  // 1500 are left.
  bool Locked(Player& player) { return StateOf(player).cd_end - Now() >= kCoolDownLimit; }

  // Two rivals above and one below; the top of the ladder gets three below, and the foot of it
  // three above.
  void MakeOffers(Player& player, int shift = 0) {
    Field1v1State& state = StateOf(player);
    const int own = OwnPos(player);
    const int last = static_cast<int>(state.ladder.size()) - 1;
    std::vector<int> positions;
    // Takes at most two, the farther first. A shift moves the pair higher: from position 7, shift
    // 0 offers 5 and 6, shift 1 offers 4 and 5, shift 2 offers 3 and 4. Steps past the top are
    // skipped, so position 1 gets only 0 here.
    for (int step = 2 + shift; step >= 1 && positions.size() < 2; --step) {
      if (own - step >= 0) positions.push_back(own - step);
    }
    // Fills up to three from below: one as a rule, two from position 1 and three from the top.
    for (int below = own + 1; positions.size() < 3 && below <= last; ++below) {
      positions.push_back(below);
    }
    // Finds room only when nobody stands below. From position 30 with no shift, 28 and 29 are
    // already in, so the check for repeats passes over both and 27 is added.
    for (int above = own - 1; positions.size() < 3 && above >= 0; --above) {
      if (std::ranges::find(positions, above) == positions.end()) positions.push_back(above);
    }
    state.offers.clear();
    for (const int pos : positions) state.offers.push_back(state.ladder[static_cast<size_t>(pos)]);
  }

  void Reoffer(Player& player) {
    // The window asks on every opening; the top five keep their rivals.
    if (OwnPos(player) >= kFirstRefreshingPos) {
      // Turns through shifts 1, 2 and 0, so that asking again can bring other rivals. The counter
      // is one for the whole feature, not one per player.
      reoffers_ = (reoffers_ + 1) % 3;
      MakeOffers(player, reoffers_);
    }
    SendUser(player);
    SendRoles(player, 0);
  }

  void SendUser(Player& player) {
    Field1v1State& state = StateOf(player);
    const int own = OwnPos(player);
    ChallengeFieldUserInfo info{.rank = own + 1,
                                .rank_pos = own,
                                .best_rank_pos = state.best_rank_pos,
                                .challenge_cd_timer = state.cd_end > Now() ? state.cd_end : 0,
                                .is_cd_timer_limit = Locked(player) ? 1 : 0,
                                .join_times = state.join_times,
                                .buy_join_times = state.buy_join_times,
                                .jifen = state.jifen,
                                .shengwang = state.shengwang,
                                .reward_bind_gold = state.reward_bind_gold,
                                .liansheng = state.liansheng};
    for (size_t k = 0; k < state.offers.size(); ++k) {
      const int pos = PosOf(player, state.offers[k]);
      info.rank_list.push_back({.user_id = state.offers[k],
                                .rank = pos + 1,
                                .index = static_cast<int>(k),
                                .rank_pos = pos});
    }
    player.Send(SCChallengeFieldUserInfo{.user_info = info});
  }

  void SendRank(Player& player) {
    const Field1v1State& state = StateOf(player);
    SCChallengeFieldRankInfo rank;
    for (size_t pos = 0; pos < state.ladder.size(); ++pos) {
      const int64_t uid = state.ladder[pos];
      const bool own = uid == player.role.role_id;
      const RoleVo vo = own ? Use<Roles>().Vo(player) : RoleOf(uid);
      rank.rank_info.push_back({.user_id = uid,
                                .target_name = vo.role_name,
                                .rank = static_cast<int>(pos) + 1,
                                .capability = vo.capability,
                                .vip_level = vo.vip_level,
                                .sex = vo.sex,
                                .is_robot = !own && EntrantOf(uid).is_robot ? 1 : 0});
    }
    player.Send(rank);
  }

  // Type 0 asks for the offered rivals, any other type for the top ten. The player is left out of
  // the top, so from position 7 only nine records go out.
  void SendRoles(Player& player, int type) {
    const Field1v1State& state = StateOf(player);
    SCChallengeFieldOpponentInfo roles;
    if (type == 0) {
      for (const int64_t uid : state.offers) roles.role_info_list.push_back(RoleOf(uid));
    } else {
      for (size_t pos = 0; pos < state.ladder.size() && pos < kTopShown; ++pos) {
        const int64_t uid = state.ladder[pos];
        if (uid != player.role.role_id) roles.role_info_list.push_back(RoleOf(uid));
      }
    }
    player.Send(roles);
  }

  // The request is checked before a scene key is taken or the player moved. The challenge is not
  // counted here but in Finish.
  void Start(Player& player, const CSChallengeFieldFightReq& request) {
    if (fights_.contains(&player)) return player.Refuse("A challenge is already under way.");
    if (Left(player) <= 0) return player.Refuse("No challenges left today.");
    if (Locked(player)) return player.Refuse("The cool-down is at its limit.");
    // Any entrant on the ladder will do, not only the three offered. The player's own id is on it
    // too, so it needs a test of its own.
    if (PosOf(player, request.opponent_uid) < 0 || request.opponent_uid == player.role.role_id) {
      return player.Refuse("That rival is not on the ladder.");
    }
    World& world = Use<World>();
    const int key = world.NewSceneKey();
    if (!world.Teleport(player, kScene, kOwnTile, key)) return player.Refuse("No arena is free.");
    Place* place = world.FindPlace(kScene, key);
    if (place == nullptr) return;
    RoleVo shadow = RoleOf(request.opponent_uid);
    shadow.is_shadow = 1;
    WorldObject& body = world.Spawn(*place, shadow, kShadowTile);
    body.wander_range = 0;
    Fight& fight = fights_[&player] = {.key = key,
                                       .opponent = request.opponent_uid,
                                       .shadow_obj = body.obj_id,
                                       .status = FIELD1V1_STATUS::PREPARE,
                                       .next_time = server_.Now() + kPrepareSeconds};
    SendStatus(player, fight);
  }

  // Null once the scene or the body in it is gone; callers take that as a shadow with no health
  // left.
  WorldObject* ShadowOf(const Fight& fight) {
    Place* place = Use<World>().FindPlace(kScene, fight.key);
    return place ? place->Find(fight.shadow_obj) : nullptr;
  }

  void SendStatus(Player& player, const Fight& fight) {
    SCChallengeFieldStatus status{.status = fight.status,
                                  .next_time = static_cast<int64_t>(fight.next_time)};
    const RoleVo& own = Use<Roles>().Vo(player);
    status.scene_user_list.push_back({.obj_id = World::ObjectOf(player).obj_id,
                                      .role_id = own.role_id,
                                      .name = own.role_name,
                                      .sex = own.sex,
                                      .prof = own.prof,
                                      .level = own.level,
                                      .capability = own.capability,
                                      .hp = own.hp});
    const RoleVo opponent = RoleOf(fight.opponent);
    const WorldObject* shadow = ShadowOf(fight);
    const RoleVo* body = shadow ? std::get_if<RoleVo>(&shadow->record) : nullptr;
    status.scene_user_list.push_back({.obj_id = fight.shadow_obj,
                                      .role_id = opponent.role_id,
                                      .name = opponent.role_name,
                                      .sex = opponent.sex,
                                      .prof = opponent.prof,
                                      .level = opponent.level,
                                      .capability = opponent.capability,
                                      .hp = body ? body->hp : 0});
    player.Send(status);
  }

  // Needs a fight for this player, since operator[] would make a blank one. A fight asked for at
  // second 1000 opens at about 1030, is over by about 1090, and sends the player home 20 seconds
  // after its end.
  void Advance(Player& player) {
    Fight& fight = fights_[&player];
    const double now = server_.Now();
    switch (fight.status) {
      case FIELD1V1_STATUS::PREPARE:
        if (now < fight.next_time) return;
        fight.status = FIELD1V1_STATUS::PROCEED;
        fight.next_time = now + kProceedSeconds;
        return SendStatus(player, fight);
      case FIELD1V1_STATUS::PROCEED:
        return Fighting(player, fight);
      case FIELD1V1_STATUS::OVER:
        if (now < fight.next_time) return;
        // From here on `fight` refers to an erased entry and must not be used.
        fights_.erase(&player);
        return Use<World>().ReturnToOpenWorld(player);
      default:
        return;
    }
  }

  // The shadow loses a share of its health each blow; the player may speed it up.
  void Fighting(Player& player, Fight& fight) {
    WorldObject* shadow = ShadowOf(fight);
    RoleVo* body = shadow ? std::get_if<RoleVo>(&shadow->record) : nullptr;
    // A missing body counts as a fall, hence as a win. The fall is judged before the clock, so a
    // shadow that is down when time runs out still gives the win; one still standing then is a
    // loss.
    const bool fallen = body == nullptr || body->hp <= 0;
    if (!fallen && server_.Now() < fight.next_time) {
      if (server_.Now() < fight.next_blow) return;
      // Set from now, so a long gap between ticks costs the shadow one blow, not several at once.
      fight.next_blow = server_.Now() + kShadowBlowSeconds;
      const double share = kShadowBlowSeconds / kShadowFallSeconds;
      // Rounded up so that fifteen blows are enough: of 16,000,000 health each takes 1,066,667,
      // which makes 16,000,005, while 1,066,666 would leave 10 for a sixteenth. The floor of 1
      // matters only for a max_hp that is not above 0.
      const auto damage = std::max<int64_t>(
          1, static_cast<int64_t>(std::ceil(share * static_cast<double>(body->max_hp))));
      Place* place = Use<World>().FindPlace(kScene, fight.key);
      if (place) Use<Combat>().Hurt(*place, &World::ObjectOf(player), *shadow, damage);
      return;
    }
    Finish(player, fight, fallen);
  }

  void Finish(Player& player, Fight& fight, bool won) {
    // Leaving PROCEED makes later ticks wait out the stay and not book the result again.
    fight.status = FIELD1V1_STATUS::OVER;
    fight.next_time = server_.Now() + kStayAfterOver;
    SendStatus(player, fight);
    Field1v1State& state = StateOf(player);
    const int old_pos = OwnPos(player);
    const int their_pos = PosOf(player, fight.opponent);
    // Only a win over someone higher changes places, and the two trade them: from 7 a win against
    // 5 puts the player at 5 and the rival at 7. A win against a lower entrant, or a loss, leaves
    // the ladder as it is.
    if (won && their_pos >= 0 && their_pos < old_pos) {
      std::swap(state.ladder[static_cast<size_t>(old_pos)],
                state.ladder[static_cast<size_t>(their_pos)]);
    }
    const int new_pos = OwnPos(player);
    state.best_rank_pos = std::min(state.best_rank_pos, new_pos);
    ++state.join_times;
    state.jifen += won ? kWinScore : kLoseScore;
    state.liansheng = won ? state.liansheng + 1 : 0;
    // Adds on to a cool-down that still runs, and starts from now otherwise: 200 seconds left
    // become 500, none left become 300.
    state.cd_end = std::max(state.cd_end, Now()) + kCoolDownPerChallenge;
    state.reports.insert(state.reports.begin(), {.is_win = won ? 1 : 0,
                                                 .is_sponsor = 1,
                                                 .old_rankpos = old_pos,
                                                 .new_rankpos = new_pos,
                                                 .target_name = RoleOf(fight.opponent).role_name,
                                                 .challenge_time = Now()});
    Use<Roles>().Give(player, COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, won ? kWinHonour : kLoseHonour);
    // Waits until the swap is done, because rivals are chosen around the player's new place.
    MakeOffers(player);
    SendUser(player);
    SendRoles(player, 0);
    player.Send(SCChallengeFieldReportInfo{.report_info = state.reports});
  }

  // Pays as for wins, without a fight. It uses up challenges but leaves the ladder, the streak,
  // the reports and the cool-down alone. Three times give 30 score, 180 honour and 270,000
  // experience.
  void Sweep(Player& player, const CSSweepChallengeFieldReq& request) {
    Field1v1State& state = StateOf(player);
    const int their_pos = PosOf(player, request.opponent_uid);
    // An id that is not on the ladder has position -1 and is refused here as well, as is the
    // player's own.
    if (their_pos <= OwnPos(player)) return player.Refuse("Only rivals below you can be swept.");
    // The count comes from the client. A negative one would hand challenges back and take score
    // away, and the upper bound keeps the products below small.
    if (request.times <= 0 || request.times > Left(player)) {
      return player.Refuse("Not that many challenges are left.");
    }
    state.join_times += request.times;
    state.jifen += kWinScore * request.times;
    const int64_t honour = static_cast<int64_t>(kWinHonour) * request.times;
    const int64_t exp = kSweepExpPerFight * request.times;
    Use<Roles>().Give(player, COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, honour);
    Use<Roles>().AddExp(player, exp);
    player.Send(SCSweepChallengeFieldResault{
        .add_exp = exp,
        .add_honor = honour,
        .item_id_list = {{.item_id = kSweepItem, .num = request.times, .is_bind = 1}}});
    SendUser(player);
  }

  void Buy(Player& player) {
    if (!Use<Roles>().Spend(player, Money::kGold, kBuyCost)) return;
    ++StateOf(player).buy_join_times;
    SendUser(player);
  }

  void ClearCd(Player& player) {
    Field1v1State& state = StateOf(player);
    const int64_t left = state.cd_end - Now();
    if (left <= 0) return player.Refuse("There is no cool-down to clear.");
    // Each begun step of 180 seconds is paid in full: 300 seconds left make 2 steps and cost 20
    // gold, 1500 make 9 and cost 90.
    const auto steps =
        static_cast<int64_t>(std::ceil(static_cast<double>(left) / kClearStepSeconds));
    if (!Use<Roles>().Spend(player, Money::kGold, steps * kClearCostPerStep)) return;
    state.cd_end = 0;
    SendUser(player);
  }

  void Fetch(Player& player) {
    Field1v1State& state = StateOf(player);
    if (state.shengwang <= 0) return player.Refuse("No prestige waits to be fetched.");
    // Both amounts are paid and told before they are set to 0 below, as the notice reads the gold
    // from the state.
    Use<Roles>().Give(player, COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, state.shengwang);
    Use<Roles>().Give(player, Money::kBindGold, state.reward_bind_gold);
    // The bound gold paid with the prestige is told on its own.
    player.Send(SCChallengeFieldRewardGoldNotice{.user_info_gold = state.reward_bind_gold});
    state.shengwang = 0;
    state.reward_bind_gold = 0;
    player.Notify("Prestige fetched.");
    SendUser(player);
  }

  std::map<Player*, Fight> fights_;
  int reoffers_ = 0;
};

}  // namespace

REGISTER_FEATURE(Field1v1);

}  // namespace corvanth::practice
