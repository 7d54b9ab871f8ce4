// The cross-server one-against-one arena, as the home server plays it: the player's record and
// rewards, matching against a practice opponent of another server, and the recent fights.

#include <map>
#include <string>
#include <vector>

#include "practice/features/roles.h"
#include "protocol/kuafu_1v1.h"

namespace corvanth::practice {
namespace {

// The daily limit is this plus the bought matches, so it runs from 10 to 15.
constexpr int kFreeTimes = 10;
constexpr int kMaxBuyTimes = 5;
// Each claim is one bit of a 32-bit word, so a seq must stay below this for the shifts to be
// defined.
constexpr int kFlagBits = 32;
constexpr int kMatchSeconds = 8;
// The join-times rewards need these matches today, by seq.
constexpr int kJoinTimesBySeq[] = {1, 3, 5};
// Scores needed for the score rewards, by seq. A score of 2350 reaches seq 0 to 2 but not 3.
constexpr int kScoreBySeq[] = {1200, 1500, 2000, 3000};

// A player's saved arena record. The two flag words hold claimed rewards, bit n for seq n, and are
// separate because both reward kinds count seq from 0.
struct KuafuOnevoneState {
  static constexpr std::string_view kSaveName = "kuafu_onevone";
  int score = 1000;
  int joined_today = 0;
  int add_score = 0;
  int bought_today = 0;
  uint32_t join_flags = 0;
  uint32_t score_flags = 0;
  FIELDS(score, joined_today, add_score, bought_today, join_flags, score_flags)

  void Init(Role& role) {
    // Other roles keep the defaults above. The veteran starts with a mix: 4 matches reach join
    // rewards 0 and 1, and with bit 0 set the first is claimed and the second still open.
    if (!role.is_veteran) return;
    score = 2350;
    joined_today = 4;
    add_score = 170;
    bought_today = 2;
    join_flags = 1U << 0;
    score_flags = 1U << 0;
  }
};

// Tests one bit: for word 5, seq 0 and 2 are claimed and seq 1 is not. The caller must have
// checked that seq is from 0 to 31.
bool Claimed(uint32_t word, int seq) { return ((word >> seq) & 1U) != 0; }

// Matching is a timed wait: Match notes when a player's opponent is due, OnTick sends the opponent
// once that time has come, and OnLeave drops the wait. Rewards and bought matches change the saved
// record at once, and SendSelf then brings the client up to date.
class KuafuOnevone : public Feature {
 public:
  explicit KuafuOnevone(Server& server) : Feature(server) {
    On<CSCrossMatch1V1Req>([this](Player& player) { Match(player); });
    On<CSCross1v1WeekRecordQuery>([](Player& player) { player.Send(WeekRecord()); });
    // Answers 1 only between Match and the tick that delivers the opponent, so asking does not
    // start or prolong a wait.
    On<CSCross1v1MatchQuery>([this](Player& player) {
      const bool matching = due_.contains(&player);
      player.Send(SCCross1v1MatchAck{.result = matching ? 1 : 0});
    });
    On<CSCross1v1FetchRewardReq>([this](Player& player, const CSCross1v1FetchRewardReq& request) {
      Fetch(player, request);
    });
    On<CSCross1v1BuyTimeReq>([this](Player& player) { Buy(player); });
  }

  void OnEnter(Player& player) override {
    SendSelf(player);
    player.Send(WeekRecord());
  }

  // The map is keyed by raw pointers that OnTick dereferences, so a player's entry must go before
  // the player does.
  void OnLeave(Player& player) override { due_.erase(&player); }

  void OnTick(double) override {
    for (auto it = due_.begin(); it != due_.end();) {
      if (it->second > server_.Now()) {
        ++it;
        continue;
      }
      // Taken before the erase, which destroys the entry that the iterator points to. The erase
      // also hands back the next position, so the loop goes on validly, and each wait yields one
      // opponent.
      Player& player = *it->first;
      it = due_.erase(it);
      player.Send(Opponent());
    }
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
    // With 2 matches bought the limit is 12, so a player who has joined 12 is refused and one who
    // has joined 11 may match.
    if (state.joined_today >= kFreeTimes + state.bought_today) {
      return player.Refuse("No duels left today.");
    }
    // Asking again while waiting overwrites the due time, so the wait starts over instead of a
    // second one being added.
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

  // Seven fights: the client keeps the last five.
  static SCCross1v1WeekRecord WeekRecord() {
    SCCross1v1WeekRecord record;
    const char* names[] = {"Brannoc", "Ysolde", "Tamsin Reed", "Orrin", "Mireth", "Kael", "Wren"};
    for (int k = 0; k < 7; ++k) {
      // The remainders vary the samples: results run 0, 1, 2, 0, 1, 2, 0, and a result of 1 brings
      // 50 points, the others 20. The fight at k = 4 keeps the field's default.
      Cross1v1News news{
          .oppo_plat_type = k % 2, .oppo_server_id = k, .oppo_name = names[k], .result = k % 3};
      if (k != 4) news.add_score = k % 3 == 1 ? 50 : 20;
      record.kf_1v1_news.push_back(news);
    }
    return record;
  }

  void Fetch(Player& player, const CSCross1v1FetchRewardReq& request) {
    KuafuOnevoneState& state = StateOf(player);
    const bool join = request.fetch_type == CROSS_1V1_FETCH_REWARD_TYPE_JOIN_TIMES;
    const int seq = request.seq;
    const int rows = join ? static_cast<int>(std::size(kJoinTimesBySeq))
                          : static_cast<int>(std::size(kScoreBySeq));
    // Must come before the tables are read, since seq comes from the client and indexes them
    // directly.
    if (seq < 0 || seq >= rows || seq >= kFlagBits) return player.Refuse("No such reward.");
    // A reference, so that setting the bit below changes the saved state and not a copy.
    uint32_t& word = join ? state.join_flags : state.score_flags;
    const bool reached =
        join ? state.joined_today >= kJoinTimesBySeq[seq] : state.score >= kScoreBySeq[seq];
    if (!reached) return player.Refuse("That reward is not reached yet.");
    if (Claimed(word, seq)) return player.Refuse("That reward has been claimed.");
    word |= 1U << seq;
    player.Notify("Reward claimed.");
    SendSelf(player);
  }

  void Buy(Player& player) {
    KuafuOnevoneState& state = StateOf(player);
    if (state.bought_today >= kMaxBuyTimes)
      return player.Refuse("No more duels can be bought today.");
    // Raises the limit that Match checks by one; the fifth purchase is the last.
    ++state.bought_today;
    SendSelf(player);
  }

  std::map<Player*, double> due_;  // When each matching player's opponent is found.
};

}  // namespace

REGISTER_FEATURE(KuafuOnevone);

}  // namespace corvanth::practice
