// The cross trio clash on both ends: on the home server the player's record, matching with two
// practice mates, and the day's chests; on the cross server a match of three phases on the clash
// grounds, whose three strongholds change hands and raise each side's score.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/tables/kuafu_tvt_table.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/society.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "protocol/kuafu_3v3.h"
#include "protocol/scene.h"

namespace corvanth::practice {
namespace {

constexpr int kClashScene = 5100;
constexpr int kStrongholdGather = 207;
constexpr double kMatchSeconds = 4;
constexpr int kPrepareSeconds = 10;
constexpr int kFightSeconds = 90;
constexpr int kFullScore = 600;
// One stronghold gives 15 points every 2 seconds, so holding one alone takes 40 scorings, about 80
// of the 90 seconds, to reach 600; two together take 20 scorings, about 40 seconds.
constexpr int kScorePerHold = 15;
constexpr double kScoreStep = 2;
// The practice rivals start taking the far stronghold this long into the fight, for this long.
constexpr int kRivalsStart = 6;
constexpr int kRivalsTake = 7;
constexpr int kTakenBySide0 = 0;
constexpr int kTakenBySide1 = 1;
// Marks a stronghold without an owner or a taker. Being negative, it must be ruled out before an
// owner is used as an index into the scores.
constexpr int kNobody = -1;
// Roles of the practice server play on platform 0.
constexpr int kForeignPlatform = 1;

enum Phase { kPrepare = 0, kFight = 1, kFinished = 2 };

// The saved record of one role. fetched is both the number of chests taken and the index of the
// next one, so Fetch and ReportDueChest must test it against the table's size before reading a
// row.
struct KuafuPVPState {
  static constexpr std::string_view kSaveName = "kuafu_pvp";
  int score = 1200;
  int total = 0;
  int wins = 0;
  int mvps = 0;
  int today = 0;
  int fetched = 0;  // Day-count chests taken today.
  FIELDS(score, total, wins, mvps, today, fetched)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    score = 1850;
    total = 46;
    wins = 29;
    mvps = 9;
    today = 5;  // The second chest waits to be opened.
    fetched = 1;
  }
};

CrossMultiuserMatchUser Mate(int64_t id, std::string name, int server_id, int plat_type = 0) {
  return {.role_id = id,
          .role_name = std::move(name),
          .plat_type = plat_type,
          .server_id = server_id,
          .prof = 2,
          .level = 360,
          .challenge_score = 1640,
          .win_percent = 58,
          .mvp_count = 4,
          .capability = 1280400};
}

// One match on the clash grounds.
struct Match {
  int phase = kPrepare;
  double next = 0;  // Server time of the next phase.
  double next_score = 0;
  // Index 0 is the player's side, as Begin tells the client with self_side = 0, and index 1 the
  // rivals'.
  std::vector<int> scores = {0, 0};
  std::vector<CrossMultiuserStronghold> strongholds;
  // Tile of the stronghold at the same index. Take finds an index here and uses it there, so both
  // vectors must grow and be ordered together.
  std::vector<TilePos> tiles;
};

}  // namespace

// At home a request puts the player in matching_, and OnTick announces the mates when the wait is
// over. Arrival in the clash scene calls Begin, after which OnTick drives the match through
// Advance until Finish adds it to the saved record. The two maps are keyed by Player pointers that
// OnTick dereferences, so OnLeave has to remove the player from both; unfinished_ is keyed by role
// id and outlasts the connection.
class KuafuPVP : public Feature {
 public:
  explicit KuafuPVP(Server& server) : Feature(server) {
    // A role that left its ground before the match ended has that match waiting for it.
    On<CSCheckMultiuserChallengeHasMatch>([this](Player& player) {
      const bool waiting = unfinished_.contains(player.role.role_id);
      player.Send(SCMultiuserChallengeHasMatchNotice{.has_match = waiting ? 1 : 0});
    });
    On<CSCrossMultiuserChallengeGetBaseSelfSideInfo>([this](Player& player) { SendSide(player); });
    On<CSCrossMultiuserChallengeMatchgingReq>([this](Player& player) { StartMatching(player); });
    On<CSCrossMultiuerChallengeCancelMatching>([this](Player& player) { Cancel(player); });
    On<CSCrossMultiuserChallengeFetchDaycountReward>([this](Player& player) { Fetch(player); });
    On<CSMultiuserChallengeReqSideMemberPos>([this](Player& player) { SendMatePlaces(player); });
    // Every match of the practice server is fought on the one clash ground.
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_PVP,
        [this](Player& player, int) { Use<World>().Teleport(player, kClashScene); });
    scope_ += Use<World>().arrived.Connect([this](Player& player) {
      // The signal reports arrivals in other scenes too. Coming to the clash ground starts a fresh
      // match even for a player who already has one, whose entry Begin replaces.
      if (World::PlaceOf(player).SceneId() == kClashScene) Begin(player);
    });
    scope_ += Use<Harvest>().gathered.Connect([this](Player& player, int gather_id) {
      if (gather_id == kStrongholdGather) Take(player);
    });
  }

  void OnEnter(Player& player) override {
    if (player.session.IsCross()) return;
    // State 3 is the one for a player who is not waiting: Cancel sends it too, while StartMatching
    // sends 0 and OnTick 2.
    SendRecord(player, 3);
    ReportDueChest(player);
  }

  void OnLeave(Player& player) override {
    matching_.erase(&player);
    const auto match = matches_.find(&player);
    if (match == matches_.end()) return;
    // The phase must be read before the entry is erased. A match broken off in preparation or
    // fight is remembered; a finished one leaves nothing behind.
    if (match->second.phase != kFinished) unfinished_.insert(player.role.role_id);
    matches_.erase(match);
  }

  void OnTick(double) override {
    const double now = server_.Now();
    for (auto it = matching_.begin(); it != matching_.end();) {
      if (it->second > now) {
        ++it;
        continue;
      }
      Player& player = *it->first;
      it = matching_.erase(it);
      player.Send(
          SCCrossMultiuserChallengeMatchingState{.matching_state = 2, .user_list = SideOf(player)});
    }
    // Finished matches stay in the map until the player leaves, and Advance passes over them.
    // Advance must not add or erase matches while this loop walks the map.
    for (auto& [player, match] : matches_) Advance(*player, match, now);
  }

 private:
  static KuafuPVPState& StateOf(Player& player) { return player.State<KuafuPVPState>(); }

  static std::vector<CrossMultiuserMatchUser> SideOf(Player& player) {
    // The third mate plays on another platform, whose server the window marks as foreign.
    return {Mate(player.role.role_id, player.role.role_name, 1), Mate(90000301, "Halvard", 3),
            Mate(90000302, "Seren Vale", 7, kForeignPlatform)};
  }

  static void SendRecord(Player& player, int matching_state) {
    const KuafuPVPState& state = StateOf(player);
    // Multiplying first keeps the integer division from losing everything: 29 wins of 46 give 2900
    // / 46 = 63, whereas 29 / 46 would give 0. A role without matches gets 0 instead of a division
    // by zero.
    const int percent = state.total > 0 ? state.wins * 100 / state.total : 0;
    player.Send(SCCrossMultiuserChallengeSelfActicityInfo{
        .info = {.challenge_score = state.score,
                 .challenge_total_match_count = state.total,
                 .challenge_win_match_count = state.wins,
                 .challenge_mvp_count = state.mvps,
                 .win_percent = percent,
                 .today_match_count = state.today,
                 .matching_state = matching_state}});
  }

  void SendSide(Player& player) {
    SCCrossMultiuserChallengeBaseSelfSideInfo side;
    std::vector<CrossMultiuserMatchUser> users = SideOf(player);
    // The practice trio is listed only while the wait runs. TeamSideOf gets a reference into
    // users, which holds because the new vector is complete before the assignment replaces the old
    // one.
    if (!matching_.contains(&player)) users = TeamSideOf(player, users.front());
    for (const CrossMultiuserMatchUser& user : users) {
      side.user_list.push_back({.uid = user.role_id,
                                .user_name = user.role_name,
                                .plat_type = user.plat_type,
                                .server_id = user.server_id,
                                .prof = user.prof,
                                .level = user.level,
                                .challenge_score = user.challenge_score,
                                .win_percent = user.win_percent,
                                .mvp_count = user.mvp_count,
                                .capability = user.capability});
    }
    player.Send(side);
  }

  // Before matching, the side is the player and whoever shares the player's team.
  std::vector<CrossMultiuserMatchUser> TeamSideOf(Player& player,
                                                  const CrossMultiuserMatchUser& own) const {
    std::vector<CrossMultiuserMatchUser> users{own};
    for (const int64_t member : Use<Society>().TeamOf(player)) {
      if (member == player.role.role_id) continue;
      const std::optional<FriendInfo> info = Use<Society>().Describe(member);
      if (!info) continue;
      CrossMultiuserMatchUser user = Mate(member, info->gamename, own.server_id);
      user.prof = info->prof;
      user.level = info->level;
      user.capability = info->capability;
      users.push_back(std::move(user));
    }
    return users;
  }

  void StartMatching(Player& player) {
    if (player.session.IsCross()) return player.Refuse("You are on the cross server already.");
    // Asking again while waiting overwrites the time and restarts the wait: a request at 100 and
    // another at 102 give a match at 106, not 104.
    matching_[&player] = server_.Now() + kMatchSeconds;
    player.Send(
        SCCrossMultiuserChallengeMatchingState{.matching_state = 0, .user_list = SideOf(player)});
  }

  void Cancel(Player& player) {
    matching_.erase(&player);
    player.Send(SCCrossMultiuserChallengeMatchingState{.matching_state = 3,
                                                       .user_list = {SideOf(player).front()}});
  }

  // The day's chests are opened in their rows' order, each once its matches are played, and only
  // when the bag takes its reward.
  void Fetch(Player& player) {
    KuafuPVPState& state = StateOf(player);
    const std::vector<KuafuTvtJoinTimesRow>& chests = Table<KuafuTvtTable>().join_times_reward;
    if (state.fetched >= static_cast<int>(chests.size())) {
      return player.Refuse("Every chest of today has been opened.");
    }
    const KuafuTvtJoinTimesRow& chest = chests[static_cast<size_t>(state.fetched)];
    if (state.today < chest.jion_times) return player.Refuse("Play more matches first.");
    if (!Use<Bag>().Give(player, {chest.reward_item_l})) return;
    // From here on fetched points at the next row, so the report below must come after this step
    // or it would announce the opened chest again.
    ++state.fetched;
    SendRecord(player, 3);
    ReportDueChest(player);
  }

  // The client shows the chest whose row's seq + 1 the day counter holds as ready to open; 0 while
  // the next chest still wants matches.
  void ReportDueChest(Player& player) {
    const KuafuPVPState& state = StateOf(player);
    const std::vector<KuafuTvtJoinTimesRow>& chests = Table<KuafuTvtTable>().join_times_reward;
    const auto next = static_cast<size_t>(state.fetched);
    // The size test comes first, so no row is read past the end once the last chest is taken. With
    // fetched = 1 and today = 5 the second row is due if it asks for at most 5 matches; a seq of 1
    // there is reported as 2.
    const bool due = next < chests.size() && state.today >= chests[next].jion_times;
    Use<DayCounters>().Set(player, DAYCOUNT_ID_CROSS_MULTIUSER_CHALLENGE_DAYCOUNT_REWARD,
                           due ? chests[next].seq + 1 : 0);
  }

  // ---- The clash grounds ----

  void Begin(Player& player) {
    Match match;
    const double now = server_.Now();
    match.next = now + kPrepareSeconds;
    std::vector<WorldObject*> gathers;
    for (auto& [obj_id, object] : World::PlaceOf(player).Objects()) {
      const GatherVo* gather = object.As<GatherVo>();
      if (gather && gather->gather_id == kStrongholdGather) gathers.push_back(&object);
    }
    // The x order decides which stronghold the rivals take, as RivalsMove uses the last one.
    // Without it that would depend on the order of the place's objects.
    std::sort(gathers.begin(), gathers.end(),
              [](const WorldObject* a, const WorldObject* b) { return a->Tile().x < b->Tile().x; });
    for (const WorldObject* gather : gathers) {
      match.strongholds.push_back({.obj_id = gather->obj_id});
      match.tiles.push_back(gather->Tile());
    }
    // The player is back on the ground, so nothing is waiting any more. The broken match is not
    // resumed; this one begins at 0 to 0.
    unfinished_.erase(player.role.role_id);
    player.Send(SCCrossMultiuserChallengeSelfInfoRefresh{.self_side = 0});
    // SendPhase reads the scores, so it must run before the move into matches_ empties them.
    SendPhase(player, match);
    matches_[&player] = std::move(match);
  }

  void SendPhase(Player& player, const Match& match) {
    // A tie counts for side 0, in step with Finish, which books equal scores as a win.
    SCCrossMultiuserChallengeMatchState state{.match_state = match.phase,
                                              .win_side = match.scores[1] > match.scores[0] ? 1 : 0,
                                              .next_state_time = static_cast<int64_t>(match.next)};
    const char* names[] = {"", "Halvard", "Seren Vale", "Brannoc", "Ysolde", "Tamsin Reed"};
    // Index 1 is the player; 1 to 3 are red, the player's side, and 4 to 6 the rivals. Figures are
    // worked out from the index, so they repeat in each match: at the end index 2 has 10 % 7 = 3
    // kills and index 4 has 20 % 7 = 6. Honour and score compare two booleans: a row gets the
    // larger amount when it is red and win_side is 0, or not red and win_side is 1.
    for (int index = 1; index <= 6; ++index) {
      const bool self = index == 1;
      const bool red = index <= 3;
      state.user_info_list.push_back({.index = index,
                                      .name = self ? player.role.role_name : names[index - 1],
                                      .prof = self ? player.role.prof : 10 + index % 4 + 1,
                                      .origin_score = 1500 + 41 * index,
                                      .kills = match.phase == kFinished ? (index * 5) % 7 : 0,
                                      .assist = match.phase == kFinished ? index % 3 : 0,
                                      .occupy = match.phase == kFinished ? (red ? 1 : 0) : 0,
                                      .add_honor = red == (state.win_side == 0) ? 100 : 10,
                                      .add_score = red == (state.win_side == 0) ? 30 : 5,
                                      .is_mvp = match.phase == kFinished && index == 1 ? 1 : 0});
    }
    player.Send(state);
  }

  // Every player of the practice grounds fights on the same side, so the mates whose places the
  // local map shows are the others in a match on the player's ground.
  void SendMatePlaces(Player& player) const {
    SCMultiuserChallengeTeamMemberPosList answer;
    if (matches_.contains(&player)) {
      const Place& ground = World::PlaceOf(player);
      for (const auto& [mate, match] : matches_) {
        if (mate == &player || &World::PlaceOf(*mate) != &ground) continue;
        const TilePos tile = World::ObjectOf(*mate).Tile();
        answer.team_member_list.push_back({.role_id = mate->role.role_id,
                                           .role_name = mate->role.role_name,
                                           .pos_x = tile.x,
                                           .pos_y = tile.y});
      }
    }
    player.Send(answer);
  }

  void SendStrongholds(Player& player, const Match& match) {
    player.Send(SCCrossMultiuserChallengeMatchInfoRefresh{.side_score_list = match.scores,
                                                          .stronghold_list = match.strongholds});
  }

  void Advance(Player& player, Match& match, double now) {
    if (match.phase == kFinished) return;
    if (match.phase == kPrepare && now >= match.next) {
      match.phase = kFight;
      // RivalsMove recovers the start of the fight as next - kFightSeconds, so next must stay
      // unchanged while the fight lasts.
      match.next = now + kFightSeconds;
      match.next_score = now + kScoreStep;
      SendPhase(player, match);
      SendStrongholds(player, match);
      return;
    }
    if (match.phase != kFight) return;
    // Runs before the scoring, so a stronghold that falls to the rivals on this tick already
    // counts in it.
    RivalsMove(match, now);
    if (now >= match.next_score) {
      // Counted from now, not from the time that was due, so a late tick shifts later scorings and
      // does not cause several in a row.
      match.next_score = now + kScoreStep;
      for (const CrossMultiuserStronghold& stronghold : match.strongholds) {
        if (stronghold.owner_side >= 0) match.scores[stronghold.owner_side] += kScorePerHold;
      }
      // Two strongholds can overshoot: 585 + 30 = 615 is cut to 600 before the client sees it.
      for (int& score : match.scores) score = std::min(score, kFullScore);
      SendStrongholds(player, match);
    }
    const bool full = std::ranges::any_of(match.scores, [](int s) { return s >= kFullScore; });
    if (full || now >= match.next) Finish(player, match);
  }

  // The rivals take the east stronghold once, a few seconds into the fight.
  void RivalsMove(Match& match, double now) {
    if (match.strongholds.empty()) return;
    CrossMultiuserStronghold& east = match.strongholds.back();
    const double started = match.next - kFightSeconds;
    // Taking starts only while the stronghold has neither owner nor taker, so a player who takes
    // it first keeps it. For a fight that starts at 100, next is 190, the taking runs from 106 to
    // 113, and each change reaches the client with the next refresh.
    if (east.cur_gather_side == kNobody && east.owner_side == kNobody &&
        now >= started + kRivalsStart) {
      east.cur_gather_side = kTakenBySide1;
      east.cur_gather_end_time = static_cast<int64_t>(now) + kRivalsTake;
    } else if (east.cur_gather_side == kTakenBySide1 && now >= east.cur_gather_end_time) {
      east.cur_gather_side = kNobody;
      east.owner_side = kTakenBySide1;
    }
  }

  // The stronghold nearest the player goes to the player's side.
  void Take(Player& player) {
    const auto found = matches_.find(&player);
    if (found == matches_.end() || found->second.phase != kFight) return;
    Match& match = found->second;
    const TilePos here = World::ObjectOf(player).Tile();
    size_t nearest = 0;
    for (size_t k = 1; k < match.tiles.size(); ++k) {
      if (DistanceSquared(here, match.tiles[k]) < DistanceSquared(here, match.tiles[nearest])) {
        nearest = k;
      }
    }
    // True only when there are no strongholds, since nearest then stays 0.
    if (nearest >= match.strongholds.size()) return;
    match.strongholds[nearest].owner_side = kTakenBySide0;
    // Clearing the taker also breaks off a taking by the rivals, because the second branch in
    // RivalsMove waits for cur_gather_side to be theirs.
    match.strongholds[nearest].cur_gather_side = kNobody;
    SendStrongholds(player, match);
  }

  void Finish(Player& player, Match& match) {
    // Set first: SendPhase fills in kills and assists only for a finished match, and Advance
    // returns at once in this phase, so the record is raised once for each match.
    match.phase = kFinished;
    match.next = server_.Now();
    SendStrongholds(player, match);
    SendPhase(player, match);
    KuafuPVPState& state = StateOf(player);
    ++state.total;
    ++state.today;
    if (match.scores[0] >= match.scores[1]) ++state.wins;
    ReportDueChest(player);
  }

  std::map<Player*, double> matching_;  // When each matching player's match is found.
  std::map<Player*, Match> matches_;
  std::set<int64_t> unfinished_;  // Roles that left their ground while its match went on.
};

REGISTER_FEATURE(KuafuPVP);

}  // namespace corvanth::practice
