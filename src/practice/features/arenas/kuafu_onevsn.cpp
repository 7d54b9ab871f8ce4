// The one-against-many contest's lobby as the cross server plays it: sign-ups during the
// stand-by, rounds every minute once it opens, the battle report and the match notices. A matched
// player's hop lands in the waiting scene, and the fight follows there.

#include <algorithm>
#include <string>
#include <vector>

#include "practice/features/arenas/cross_server.h"
#include "practice/features/events/activities.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/kuafu_1vn.h"

namespace corvanth::practice {
namespace {

constexpr int kWaitingScene = 7020;
constexpr int kFightingScene = 7021;
constexpr int kMaxSignUps = 128;
// Heroes of other realms who signed up before the player looked.
constexpr int kOthersSignedUp = 97;
constexpr double kRoundSeconds = 60;
// Between landing in the waiting scene and the fight.
constexpr double kWaitSeconds = 10;
constexpr int kVeteranBest = 4;
// The round whose fight a signed-up player loses: from it on the player fights among the losers.
constexpr int kLostRound = 3;

// The rivals whose fights fill the battle report, by round.
constexpr const char* kRivals[] = {"Valerian_s1503", "Seraphine_s1512", "Ironbrook_s1507",
                                   "Mirelle_s1521",  "Thorne_s1502",    "Lotus Rain_s1515",
                                   "Caspian_s1509",  "Wren_s1503"};
// The N of one against N reached in each round, from the first.
constexpr int kVersusByRound[] = {1, 1, 2, 3, 4, 8, 16, 32};

// The player's contest, for as long as the connection lasts.
struct GauntletEntry {
  SCCross1vNInfo info;
  int best = 0;
  bool best_known = false;
  double fight_at = 0;  // When a player waiting in the antechamber is sent to fight; 0 for none.
};

}  // namespace

class KuafuOneVsN : public Feature {
 public:
  explicit KuafuOneVsN(Server& server) : Feature(server) {
    On<CSCrossCommonOperaReq>([this](Player& player, const CSCrossCommonOperaReq& request) {
      if (request.req_type == CROSS_COMMON_OPERA_REQ::CROSS_COMMON_OPERA_REQ_1VN_SIGN_UP) {
        SignUp(player);
      }
      player.Send(InfoOf(player));
    });
    On<CSCross1vNInfo>([this](Player& player) {
      player.Send(SCCross1vNPersonInfo{.cross_1vn_best_continue_win_times = BestOf(player)});
    });
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::KF_ONE_VS_N, [this](Player& player, int) {
          Use<World>().Teleport(player, kWaitingScene);
          EntryOf(player).fight_at = server_.Now() + kWaitSeconds;
        });
    // "gauntlet:round" starts the next round at once.
    OnGm("gauntlet", [this](Player& player, const GmArguments& words) {
      if (words.Word(0) == "round") return NextRound();
      player.Refuse("gauntlet takes round.");
    });
  }

  void OnTick(double) override {
    const bool open = Use<Activities>().IsOpen(ACTIVITY_TYPE::KF_ONE_VS_N);
    if (open && !was_open_) {
      round_ = 0;
      NextRound();
    } else if (open && server_.Now() >= round_ends_) {
      NextRound();
    }
    if (!open && was_open_) round_ = 0;
    was_open_ = open;
    for (Player* player : server_.Players()) {
      GauntletEntry& entry = EntryOf(*player);
      if (entry.fight_at <= 0 || server_.Now() < entry.fight_at) continue;
      entry.fight_at = 0;
      if (World::PlaceOf(*player).SceneId() == kWaitingScene) {
        Use<World>().Teleport(*player, kFightingScene);
      }
    }
  }

 private:
  static GauntletEntry& EntryOf(Player& player) { return player.Temporary<GauntletEntry>(); }

  int BestOf(Player& player) {
    GauntletEntry& entry = EntryOf(player);
    if (!entry.best_known) {
      entry.best = player.role.is_veteran ? kVeteranBest : 0;
      entry.best_known = true;
    }
    return entry.best;
  }

  SCCross1vNInfo InfoOf(Player& player) {
    SCCross1vNInfo info = EntryOf(player).info;
    info.sign_up_user_count = std::min(kMaxSignUps, kOthersSignedUp + signed_up_);
    info.cur_round = round_;
    info.cur_round_end_time = round_ > 0 ? static_cast<int64_t>(round_ends_) : 0;
    info.history_count = static_cast<int>(info.history_list.size());
    return info;
  }

  // Only during the stand-by, once, and while there is room.
  void SignUp(Player& player) {
    GauntletEntry& entry = EntryOf(player);
    if (Use<Activities>().Status(ACTIVITY_TYPE::KF_ONE_VS_N) != ACTIVITY_STATUS::STANDY) {
      return player.Refuse("Sign-ups are taken during the stand-by only.");
    }
    if (entry.info.has_sign_up == 1) return player.Refuse("You have signed up already.");
    if (kOthersSignedUp + signed_up_ >= kMaxSignUps) return player.Refuse("The gauntlet is full.");
    entry.info.has_sign_up = 1;
    entry.info.is_in_win_group = 1;
    ++signed_up_;
  }

  // Every signed-up player has a rival in each round and wins it, but for one lost round that
  // sends the player to the losers' group with a new streak; the report grows by one line.
  void NextRound() {
    ++round_;
    round_ends_ = server_.Now() + kRoundSeconds;
    const int versus =
        kVersusByRound[std::min<size_t>(static_cast<size_t>(round_ - 1), std::size(kRivals) - 1)];
    const char* rival = kRivals[static_cast<size_t>(round_ - 1) % std::size(kRivals)];
    for (Player* player : server_.Players()) {
      GauntletEntry& entry = EntryOf(*player);
      if (entry.info.has_sign_up != 1) continue;
      entry.info.cur_round_has_match = 1;
      if (round_ == kLostRound) {
        entry.info.is_in_win_group = 0;
        entry.info.continue_win_times = 0;
      } else if (round_ > 1) {
        ++entry.info.continue_win_times;
      }
      entry.info.history_list.insert(entry.info.history_list.begin(),
                                     {.user_name = rival, .user_1vn_count = versus});
      entry.best = std::max(BestOf(*player), entry.info.continue_win_times);
      player->Send(InfoOf(*player));
      player->Send(SCCross1vNMathingNotify{.cur_round = round_});
    }
  }

  int signed_up_ = 0;
  int round_ = 0;
  double round_ends_ = 0;
  bool was_open_ = false;
};

REGISTER_FEATURE(KuafuOneVsN);

}  // namespace corvanth::practice
