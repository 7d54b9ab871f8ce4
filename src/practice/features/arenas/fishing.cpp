// Cross-server fishing, as the cross server plays it: bites after a cast, the pull and what it
// brings, gears, automatic fishing with its fee, steals bought and made, team members, anglers of
// other servers who catch fish and call for help with legendary ones, scores and the ranking.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/maths.h"
#include "practice/features/arenas/cross_server.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/world.h"
#include "protocol/activity_type.h"
#include "protocol/chat.h"
#include "protocol/fishing.h"
#include "protocol/system.h"

namespace corvanth::practice {
namespace {

constexpr int kPondScene = 5701;
constexpr int kFishTypes = 7;
constexpr int kSeaHorse = 7;
// The position in this array is the bait number a client sends when casting, and OnEnter pairs the
// same positions with its gift counts: 30, 10 and 3. Reordering the baits changes both.
constexpr int kBaits[] = {26930, 26931, 26932};
// Counts attempts, not successes. With the bought ones a player gets at most 5 + 3 = 8 tries.
constexpr int kFreeSteals = 5;
constexpr int kMostBoughtSteals = 3;  // The price rows run out after three.
constexpr int kStealPrice = 10;
constexpr int kAutoFishingFee = 50;
// Limits how often other players can take fish from one victim; once the victim's counter reaches
// 5, further attempts on them fail.
constexpr int kMostStolen = 5;
constexpr int kPullSeconds = 6;
constexpr int kOilSeconds = 5;
constexpr double kCatchNoticeSeconds = 7;
constexpr double kBotBigFishSeconds = 45;
// Points for one fish, by fish type minus one: type 1 gives 30 and the sea horse, type 7, gives
// 800.
constexpr int kScores[kFishTypes] = {30, 50, 80, 120, 200, 500, 800};
constexpr int kOpenSeconds = 30 * 60;
// Chest rewards: a fine bait.
constexpr int kChestItem = 26931;
// The pond has no crowd of its own, so its anglers talk in the world channel: a line each so
// many seconds, a quicker pair now and then, and every fourth line the pond's own notice.
constexpr double kChatterSeconds = 15;
constexpr double kQuickReplySeconds = 0.1;
// Must stay above zero, since Chatter takes a remainder by it. With 4, the lines counted 3, 7, 11
// and so on from zero become the notice.
constexpr size_t kNoticeEvery = 4;
constexpr int kAnglerLevel = 300;
constexpr const char* kChatter[] = {
    "The croakers are biting by the east pier!",
    "Anyone seen a sea horse today? Golden bait, I swear by it.", "Old Hook took my tuna again...",
    "Legendary fish spotted near the moon's reflection. Who's pulling with me?",
    "Tip: a trophy is worth more than it looks."};
constexpr const char* kPondNotice = "The pond's tide turns: rare fish rise for the next minutes.";

// A made-up competitor with a fixed score. The order of the entries in kBots matters, because
// other code picks them by position: the first calls for help, the second robs, the third writes
// in gold and the fourth is a team member.
struct Angler {
  int64_t uid = 0;
  int64_t uuid = 0;
  const char* name = "";
  int prof = 0;
  int64_t score = 0;
};

// Anglers of other servers. One name carries markup signs, which the client must show as they are.
constexpr Angler kBots[] = {{90000301, 1900000301, "Maren Tidewell", 21, 4120},
                            {90000302, 1900000302, "Old {Hook}", 12, 3650},
                            {90000303, 1900000303, "Saoirse_s7", 4, 2980},
                            {90000304, 1900000304, "Bram Netter", 33, 1540}};
constexpr int64_t kTeamMate = 90000305;

// The lasting part of a player's fishing. Fish types run from 1 to kFishTypes, while the fish
// vector counts from 0, so type N is stored at N - 1. Gears are indexed directly by their gear
// number.
struct FishingState {
  static constexpr std::string_view kSaveName = "fishing";
  int given_baits = 0;
  int consumed_auto = 0;
  int steals = 0;
  int stolen = 0;
  int bought = 0;
  int target_set = 1;
  std::vector<int> fish = std::vector<int>(kFishTypes, 0);
  std::vector<int> gears = std::vector<int>(FISHING_GEAR_MAX, 0);
  std::vector<FishingNews> news;
  FIELDS(given_baits, consumed_auto, steals, stolen, bought, target_set, fish, gears, news)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    // A veteran starts with a score of 6*30 + 4*50 + 3*80 + 1*120 + 1*200 = 940. These assignments
    // replace the whole vectors, so they need an entry for each fish type and each gear: ScoreOf
    // and Pull index them without a bounds check.
    fish = {6, 4, 3, 1, 1, 0, 0};
    gears = {1, 1, 1};
  }
};

// What only lasts for the stay at the pond.
struct FishingRun {
  // The normal round is idle, waiting, cast, hooked, pulled and back to waiting. Start leaves
  // idle, Cast casts, Bite hooks, Pull lands and Confirm closes the round; a stop request returns
  // to idle from wherever it is.
  int status = FISHING_STATUS_IDLE;
  // A bit set: each special status is the bit numbered by its enum value, hence the shifts
  // wherever it is changed.
  int flags = 0;
  int is_fish_event = 0;
  double bite_at = 0;
  int64_t pull_deadline = 0;
  int64_t oil_end = 0;
  // Holds the event chosen by Bite until Pull resolves it, then the resolved result, so that
  // Confirm can still tell whether a chest was pulled up.
  SCFishingCheckEventResult pending;
  std::optional<int> forced_event;
};

// Derives the score from the fish held instead of storing it, so losing fish to a robber or a
// thief lowers it at once. The price is widened to 64 bits before multiplying, which keeps large
// counts from overflowing an int.
int64_t ScoreOf(const FishingState& state) {
  int64_t sum = 0;
  for (int i = 0; i < kFishTypes; ++i)
    sum += int64_t{kScores[i]} * state.fish[static_cast<size_t>(i)];
  return sum;
}

}  // namespace

class Fishing : public Feature {
 public:
  explicit Fishing(Server& server) : Feature(server) {
    On(&Fishing::OnOpera);
    On(&Fishing::OnSteal);
    scope_ += Use<CrossServer>().grounds.Register(
        ACTIVITY_TYPE::kf_FISHING,
        [this](Player& player, int) { Use<World>().Teleport(player, kPondScene); });
    // "fishing:open|close" the activity; "fishing:event N" makes the next bite that event;
    // "fishing:bite" makes something bite now; "fishing:robbed" lets an angler steal from you.
    OnGm("fishing", [this](Player& player, const GmArguments& words) {
      const std::string what = words.Word(0);
      if (what == "open")
        return Use<Activities>().ForceOpen(ACTIVITY_TYPE::kf_FISHING, kOpenSeconds);
      if (what == "close") return Use<Activities>().ForceOpen(ACTIVITY_TYPE::kf_FISHING, 0);
      if (what == "event") {
        // Stays set until the next Bite uses it up, even if that cast comes much later. The number
        // is not checked here; Pull's default branch gives nothing for an event it does not know.
        Run(player).forced_event = words.Int(1);
        return player.Notify("The next bite is chosen.");
      }
      if (what == "bite") {
        // Works only while a line is out: the next tick sees a bite time in the past. Before a
        // cast it has no effect, because Cast sets the time anew.
        Run(player).bite_at = 0;
        return;
      }
      if (what == "robbed") return Robbed(player);
      player.Refuse("fishing takes open, close, event N, bite or robbed.");
    });
  }

  void OnEnter(Player& player) override {
    if (!InPond(player)) return;
    // The pond hands out its baits to whoever first arrives there.
    FishingState& state = player.State<FishingState>();
    if (state.given_baits == 0) {
      // Marked before the gifts are handed out and kept in the player's state rather than in the
      // run, so leaving the pond and coming back does not bring a second set.
      state.given_baits = 1;
      const int counts[] = {30, 10, 3};
      for (size_t i = 0; i < std::size(kBaits); ++i) {
        Use<Bag>().GiveOrKeep(player, kBaits[i], counts[i], PUT_REASON_TYPE::PUT_REASON_NO_NOTICE);
      }
    }
    SendUser(player);
    player.Send(SCFishingScoreInfo{.fishing_score = ScoreOf(state)});
  }

  // Drops the whole run, so a line in the water, an unopened chest, running oil and the automatic
  // fishing flag are all lost on leaving. Fish, gears and the paid fee live in FishingState and
  // remain.
  void OnLeave(Player& player) override { runs_.erase(player.role.role_id); }

  void OnTick(double) override {
    const double now = server_.Now();
    for (Player* player : server_.Players()) {
      if (!InPond(*player)) continue;
      FishingRun& run = Run(*player);
      // The reference lets the next check see the status Bite has just set. It still cannot pull
      // in the same tick, because the deadline is then more than five seconds away.
      if (run.status == FISHING_STATUS_CAST && now >= run.bite_at) Bite(*player);
      // An unanswered bite is pulled for the player at the deadline, whether or not automatic
      // fishing is on.
      if (run.status == FISHING_STATUS_HOOKED && now >= static_cast<double>(run.pull_deadline)) {
        Pull(*player);
      }
    }
    if (now >= next_catch_notice_) {
      next_catch_notice_ = now + kCatchNoticeSeconds;
      NoticeBotCatch();
    }
    if (now >= next_bot_big_fish_) {
      next_bot_big_fish_ = now + kBotBigFishSeconds;
      CallForHelp(kBots[0].uid);
    }
    if (now >= next_chatter_) {
      // Every third line is answered at once, so the strip meets lines faster than it redraws.
      next_chatter_ = now + (chatter_said_ % 3 == 1 ? kQuickReplySeconds : kChatterSeconds);
      Chatter();
    }
  }

 private:
  // Creates an idle run on first use. Callers that loop over all players test InPond first, so
  // that players elsewhere do not gain entries.
  FishingRun& Run(Player& player) { return runs_[player.role.role_id]; }

  static bool InPond(Player& player) { return World::PlaceOf(player).SceneId() == kPondScene; }

  // Sends a full snapshot of state and run, not a difference, so it belongs after the last change
  // a request makes.
  void SendUser(Player& player) {
    const FishingState& state = player.State<FishingState>();
    FishingRun& run = Run(player);
    const int64_t now = static_cast<int64_t>(server_.Now());
    // Nothing else ends the oil: its flag is cleared here, the first time a snapshot is sent after
    // the end time. Cast therefore compares the time itself and does not rely on the flag.
    if (run.oil_end <= now) run.flags &= ~(1 << SPECIAL_STATUS_OIL);
    player.Send(SCFishingUserInfo{
        .fishing_status = run.status,
        .special_status_flag = run.flags,
        .least_count_cfg_index = state.target_set,
        .is_fish_event = run.is_fish_event,
        .is_consumed_auto_fishing = state.consumed_auto,
        .auto_pull_timestamp = run.status == FISHING_STATUS_HOOKED ? run.pull_deadline : 0,
        .special_status_oil_end_timestamp = run.oil_end,
        .fish_num_list = state.fish,
        .gear_num_list = state.gears,
        .steal_fish_count = state.steals,
        .be_stealed_fish_count = state.stolen,
        .buy_steal_count = state.bought,
        .be_news_list = state.news});
  }

  void SendScore(Player& player) {
    player.Send(SCFishingScoreInfo{.fishing_score = ScoreOf(player.State<FishingState>())});
  }

  // Routes the client's requests. The ranking and the list of anglers are answered before the pond
  // check, so they also work from outside; everything else needs the player to be there.
  void OnOpera(Player& player, const CSFishingOperaReq& request) {
    if (request.opera_type == FISHING_OPERA_REQ_TYPE_RANK_INFO) return SendRank(player);
    if (request.opera_type == FISHING_OPERA_REQ_TYPE_RAND_USER) return SendAnglers(player);
    const bool stops = request.opera_type == FISHING_OPERA_REQ_TYPE_STOP_FISHING;
    // A stop from outside the pond is ignored without a message, since the run has already been
    // dropped on leaving and there is nothing to stop.
    if (!InPond(player)) return stops ? void() : player.Refuse("You are not at the pond.");
    FishingRun& run = Run(player);
    switch (request.opera_type) {
      case FISHING_OPERA_REQ_TYPE_START_FISHING:
        return Start(player);
      case FISHING_OPERA_REQ_TYPE_CASTING_RODS:
        return Cast(player, static_cast<int>(request.param1));
      case FISHING_OPERA_REQ_TYPE_PULL_RODS:
        // Guards against a pull sent twice or too late: after the tick has pulled for the player,
        // the status is no longer hooked and the catch is not paid out again.
        if (run.status != FISHING_STATUS_HOOKED) return player.Refuse("Nothing is on the line.");
        return Pull(player);
      case FISHING_OPERA_REQ_TYPE_CONFIRM_EVENT:
        return Confirm(player, request.param1 == 1);
      case FISHING_OPERA_REQ_TYPE_USE_GEAR:
        return UseGear(player, static_cast<int>(request.param1));
      case FISHING_OPERA_REQ_TYPE_AUTO_FISHING:
        return Auto(player, request.param1 == 1);
      case FISHING_OPERA_REQ_TYPE_BIG_FISH_HELP:
        if (request.param1 != 0) player.Notify("You lend a hand with the legendary fish.");
        return;
      case FISHING_OPERA_REQ_TYPE_RAND_USER:
        return SendAnglers(player);
      case FISHING_OPERA_REQ_TYPE_BUY_STEAL_COUNT:
        return BuySteal(player);
      case FISHING_OPERA_REQ_TYPE_STOP_FISHING:
        // A bait already cast is not given back, and a catch that is still waiting for
        // confirmation can no longer be confirmed.
        run.status = FISHING_STATUS_IDLE;
        run.flags &= ~(1 << SPECIAL_STATUS_AUTO_FISHING);
        return SendUser(player);
      case FISHING_OPERA_REQ_TYPE_RANK_INFO:
        return SendRank(player);
      default:
        return player.Refuse("No such fishing request.");
    }
  }

  void Start(Player& player) {
    FishingRun& run = Run(player);
    // A repeated start keeps a round in progress as it is and just sends all the information
    // again.
    if (run.status == FISHING_STATUS_IDLE) run.status = FISHING_STATUS_WAITING;
    SendUser(player);
    SendScore(player);
    const FishingState& state = player.State<FishingState>();
    player.Send(SCFishingTeamMemberInfo{.member_uid_1 = kTeamMate,
                                        .least_count_cfg_index_1 = 0,
                                        .fish_num_list_1 = {3, 2, 1, 0, 0, 0, 0},
                                        .member_uid_3 = kBots[3].uid,
                                        .least_count_cfg_index_3 = 2,
                                        .fish_num_list_3 = {1, 1, 0, 0, 0, 0, 0}});
    player.Send(SCFishingFishInfo{.uid = player.role.role_id,
                                  .least_count_cfg_index = state.target_set,
                                  .fish_num_list = state.fish});
  }

  void Cast(Player& player, int bait_type) {
    FishingRun& run = Run(player);
    // Relies on the order of the status values: those above waiting mean a cast, a bite or a
    // pulled catch that is not yet confirmed. So each catch has to be confirmed before the next
    // cast.
    if (run.status > FISHING_STATUS_WAITING) return player.Refuse("Your line is already out.");
    const int* item = At(kBaits, bait_type);
    if (item == nullptr) return player.Refuse("No such bait.");
    // The bait is taken last among the checks and before the status changes, so a refused cast
    // costs nothing and a missing bait leaves the line in.
    if (!Use<Bag>().Take(player, *item, 1)) return;
    const bool oiled = run.oil_end > static_cast<int64_t>(server_.Now());
    run.status = FISHING_STATUS_CAST;
    // Oil shortens the wait to one second. It is judged at the moment of casting, so oil used
    // after the cast does not hurry a bite already under way.
    run.bite_at = server_.Now() + (oiled ? 1 : server_.Rng().Int(2, 4));
    SendUser(player);
  }

  void Bite(Player& player) {
    FishingRun& run = Run(player);
    // Seven bites in ten are ordinary fish; the rest draw an event number from 1 to 4. The random
    // draw is made even when an event is forced, because the argument of value_or is evaluated
    // either way.
    const int event = run.forced_event.value_or(
        server_.Rng().Chance(0.7) ? FISHING_FISH_HOOK_UP : server_.Rng().Int(1, 4));
    run.forced_event.reset();
    run.is_fish_event = event == FISHING_FISH_HOOK_UP ? 1 : 0;
    run.pending = {.event_type = event};
    run.status = FISHING_STATUS_HOOKED;
    // The deadline is in whole seconds with the fraction cut off, so the player has slightly less
    // than six: a bite at 100.7 is pulled at 106, after 5.3 seconds.
    run.pull_deadline = static_cast<int64_t>(server_.Now()) + kPullSeconds;
    // Must come after the status is set to hooked. The loop in CallForHelp includes the owner, who
    // gets the message too.
    if (event == FISHING_LEGENDARY_FISH) CallForHelp(player.role.role_id);
    SendUser(player);
  }

  // The owner sees the big fish on the hook; every other angler at the pond is asked to help.
  void CallForHelp(int64_t owner) {
    for (Player* other : server_.Players()) {
      if (InPond(*other) && Run(*other).status != FISHING_STATUS_IDLE) {
        other->Send(SCFishingEventBigFish{.owner_uid = owner});
      }
    }
  }

  // Resolves the event chosen at the bite, changes fish and gears, and reports the outcome. It
  // does not check the status itself; both callers make sure a line is hooked first.
  void Pull(Player& player) {
    FishingRun& run = Run(player);
    FishingState& state = player.State<FishingState>();
    SCFishingCheckEventResult result = run.pending;
    switch (result.event_type) {
      case FISHING_FISH_HOOK_UP: {
        if (server_.Rng().Chance(0.1)) break;  // It got away: type 0.
        // The upper bound leaves out type 7, so a sea horse comes from the legendary event and not
        // from an ordinary bite.
        result.param1 = server_.Rng().Int(1, kFishTypes - 1);
        result.param2 = server_.Rng().Int(1, 3);
        state.fish[static_cast<size_t>(result.param1 - 1)] += result.param2;
        break;
      }
      case FISHING_OLD_FISHER:
        result.param1 = server_.Rng().Int(0, FISHING_GEAR_MAX - 1);
        ++state.gears[static_cast<size_t>(result.param1)];
        break;
      case FISHING_ROBBER: {
        result.param1 = 1;
        int& saury = state.fish[0];
        // Takes up to two fish of type 1 but no more than are held, so the count cannot go
        // negative: from 1 it takes 1, from 0 nothing.
        result.param2 = std::min(saury, 2);
        saury -= result.param2;
        break;
      }
      case FISHING_LEGENDARY_FISH:
        result.param1 = kSeaHorse;
        result.param2 = 1;
        ++state.fish[kSeaHorse - 1];
        break;
      default:
        break;
    }
    run.status = FISHING_STATUS_PULLED;
    // Keeps the event type for Confirm. A chest gives nothing at this point; its reward waits
    // until the player chooses to open it.
    run.pending = result;
    player.Send(result);
    SendUser(player);
    SendScore(player);
  }

  void Confirm(Player& player, bool open_chest) {
    FishingRun& run = Run(player);
    // Because the status leaves pulled below, a second confirmation is refused and one chest
    // cannot pay twice.
    if (run.status != FISHING_STATUS_PULLED) return player.Refuse("Nothing waits for you.");
    if (open_chest && run.pending.event_type == FISHING_OLD_CHEST) {
      Use<Bag>().GiveOrKeep(player, kChestItem, 1);
    }
    run.status = FISHING_STATUS_WAITING;
    run.is_fish_event = 0;
    SendUser(player);
  }

  // Gears work in any status and do not touch the line. Oil speeds up later casts, while the
  // others bring fish at once: 2 to 4 with the net and 1 otherwise, never a sea horse.
  void UseGear(Player& player, int gear) {
    FishingState& state = player.State<FishingState>();
    int* held = At(state.gears, gear);
    if (held == nullptr || *held <= 0) return player.Refuse("You have no such gear.");
    FishingRun& run = Run(player);
    const int64_t now = static_cast<int64_t>(server_.Now());
    if (gear == FISHING_GEAR_OIL) {
      // Checked before the gear is used up, so a second oil is neither wasted nor added to the
      // running time.
      if (run.oil_end > now) return player.Refuse("The oil still works.");
      --*held;
      run.oil_end = now + kOilSeconds;
      run.flags |= 1 << SPECIAL_STATUS_OIL;
      return SendUser(player);
    }
    --*held;
    const int type = server_.Rng().Int(1, kFishTypes - 1);
    const int count = gear == FISHING_GEAR_NET ? server_.Rng().Int(2, 4) : 1;
    state.fish[static_cast<size_t>(type - 1)] += count;
    player.Send(SCFishingGearUseResult{.gear_type = gear, .param1 = type, .param2 = count});
    SendUser(player);
    SendScore(player);
  }

  void Auto(Player& player, bool on) {
    FishingRun& run = Run(player);
    FishingState& state = player.State<FishingState>();
    // The fee is paid the first time automatic fishing is switched on. The mark stays in the
    // player's state, so switching off and on again is free; if the fee cannot be paid, the flag
    // stays off.
    if (on && state.consumed_auto == 0) {
      if (!Use<Roles>().Spend(player, Money::kGold, kAutoFishingFee)) return;
      state.consumed_auto = 1;
    }
    if (on) {
      run.flags |= 1 << SPECIAL_STATUS_AUTO_FISHING;
    } else {
      run.flags &= ~(1 << SPECIAL_STATUS_AUTO_FISHING);
    }
    SendUser(player);
  }

  // The anglers about: the other players at the pond first, then anglers of other servers.
  void SendAnglers(Player& player) {
    SCFishingRandUserInfo info;
    for (Player* other : server_.Players()) {
      // Skips the player asking, so nobody finds themselves in the list and can steal from
      // themselves. The limit of four applies to real players and fillers together.
      if (other == &player || !InPond(*other) || info.user_info_list.size() >= 4) continue;
      info.user_info_list.push_back({.uid = other->role.role_id,
                                     .uuid = other->role.role_id,
                                     .user_name = other->role.role_name,
                                     .prof = other->role.prof});
    }
    std::vector<Angler> bots(std::begin(kBots), std::end(kBots));
    // Shuffled so that different anglers fill the free places. With three real players listed, for
    // example, one of the four is picked by chance.
    server_.Rng().Shuffle(bots);
    for (const Angler& bot : bots) {
      if (info.user_info_list.size() >= 4) break;
      info.user_info_list.push_back(
          {.uid = bot.uid, .uuid = bot.uuid, .user_name = bot.name, .prof = bot.prof});
    }
    for (size_t i = 0; i < info.user_info_list.size(); ++i) {
      info.user_info_list[i].index = static_cast<int>(i) + 1;
    }
    // Remembers exactly what the client was shown. OnSteal accepts targets from this list, and
    // NoticeBotCatch draws its anglers from it.
    shown_[player.role.role_id] = info.user_info_list;
    player.Send(info);
  }

  void BuySteal(Player& player) {
    FishingState& state = player.State<FishingState>();
    // Tested before spending, so no gold is taken once the limit is reached. The price is the same
    // each time: three purchases cost 30 gold.
    if (state.bought >= kMostBoughtSteals) return player.Refuse("No more steals can be bought.");
    if (!Use<Roles>().Spend(player, Money::kGold, kStealPrice)) return;
    ++state.bought;
    SendUser(player);
  }

  // A steal has an even chance. Against a real player a fish moves from one state to the other;
  // against an angler from kBots the fish is simply created.
  void OnSteal(Player& player, const CSFishingStealReq& request) {
    FishingState& state = player.State<FishingState>();
    if (state.steals >= kFreeSteals + state.bought)
      return player.Refuse("You have no steals left.");
    const auto shown = shown_.find(player.role.role_id);
    const bool known =
        shown != shown_.end() &&
        std::any_of(shown->second.begin(), shown->second.end(),
                    [&](const FishingRandUser& user) { return user.uuid == request.target_uuid; });
    if (!known) return player.Refuse("That angler is not at the pond.");
    // Counted before the outcome is known, so a failed attempt uses up a steal as well.
    ++state.steals;
    // Works because SendAnglers puts a real player's role id in the uuid field. Ids of kBots
    // anglers match no player here and fall through to NameOfBot.
    Player* victim = FindPlayer(request.target_uuid);
    const std::string victim_name =
        victim ? victim->role.role_name : NameOfBot(request.target_uuid);
    int type = server_.Rng().Int(1, 3);
    bool success = server_.Rng().Chance(0.5);
    if (victim) {
      FishingState& theirs = victim->State<FishingState>();
      // A thief takes the kind the victim has most of; on a tie the lowest type wins. With 6, 4,
      // 3, 1, 1, 0, 0 this is type 1, which replaces the random type drawn above.
      const auto most = std::max_element(theirs.fish.begin(), theirs.fish.end());
      success = success && theirs.stolen < kMostStolen && most != theirs.fish.end() && *most > 0;
      if (success) {
        type = static_cast<int>(most - theirs.fish.begin()) + 1;
        --*most;
        ++theirs.stolen;
        // The last value tells the two sides apart: 1 in the news of the one who lost the fish, 0
        // in the thief's own.
        theirs.news.push_back({player.role.role_name, 1, type, 1});
        // A victim who has left the pond still loses the fish; just the messages are skipped.
        if (InPond(*victim)) {
          SendUser(*victim);
          SendScore(*victim);
        }
      }
    }
    if (success) {
      ++state.fish[static_cast<size_t>(type - 1)];
      state.news.push_back({victim_name, 1, type, 0});
    }
    player.Send(SCFishingStealResult{.is_succ = success ? 1 : 0, .fish_type = type});
    SendUser(player);
    SendScore(player);
  }

  // Test aid for the victim's side: it adds the news entry and raises the stolen counter but takes
  // no fish, so the score stays the same.
  void Robbed(Player& player) {
    FishingState& state = player.State<FishingState>();
    state.news.push_back({kBots[1].name, 1, 2, 1});
    ++state.stolen;
    SendUser(player);
  }

  // Purely for show: a random angler from the player's last list is announced with a catch, and no
  // fish count changes. Players who have not asked for a list get nothing, and the check for an
  // empty list protects the random pick.
  void NoticeBotCatch() {
    for (Player* player : server_.Players()) {
      const auto shown = shown_.find(player->role.role_id);
      if (!InPond(*player) || shown == shown_.end() || shown->second.empty()) continue;
      const FishingRandUser& user = server_.Rng().Pick(shown->second);
      player->Send(
          SCFishingGetFishBrocast{.uid = user.uid, .get_fish_type = server_.Rng().Int(1, 6)});
    }
  }

  // One angler's line, or the pond's notice; the third angler writes in gold.
  void Chatter() {
    const auto players = server_.Players();
    if (std::ranges::none_of(players, [](Player* player) { return InPond(*player); })) return;
    // Advances once per round and not per player, so all players at the pond read the same line.
    // With nobody there the function returns earlier and the sequence waits.
    const size_t said = chatter_said_++;
    const Angler& bot = kBots[said % std::size(kBots)];
    for (Player* player : players) {
      if (!InPond(*player)) continue;
      if (said % kNoticeEvery == kNoticeEvery - 1) {
        player->Send(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_ONLY_CHAT_SYSTEM,
                                 .content = kPondNotice});
        continue;
      }
      player->Send(SCChannelChatAck{.sender = {.from_uid = bot.uid,
                                               .username = bot.name,
                                               .sex = static_cast<int>(said % 2),
                                               .camp = static_cast<int>(said % 3) + 1,
                                               .prof = bot.prof,
                                               .level = kAnglerLevel,
                                               .tuhaojin_color = &bot == &kBots[2] ? 1 : 0},
                                    .channel_type = CHANNEL_TYPE::WORLD,
                                    .content = kChatter[said % std::size(kChatter)],
                                    .msg_timestamp = FloorToInt64(server_.Now())});
    }
  }

  // Mixes the fixed scores of kBots with the live scores of players now at the pond; players
  // elsewhere do not appear.
  void SendRank(Player& player) {
    std::vector<FishingRankRow> rows;
    for (const Angler& bot : kBots) rows.push_back({bot.name, bot.score});
    for (Player* other : server_.Players()) {
      if (InPond(*other))
        rows.push_back({other->role.role_name, ScoreOf(other->State<FishingState>())});
    }
    // Highest score first. The stable sort keeps the order of insertion on ties, so an angler from
    // kBots stands above a player with the same score.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const FishingRankRow& a, const FishingRankRow& b) {
                       return a.total_score > b.total_score;
                     });
    player.Send(SCCrossFishingScoreRankList{.fish_rank_list = rows});
  }

  Player* FindPlayer(int64_t role_id) const {
    for (Player* other : server_.Players()) {
      if (other->role.role_id == role_id) return other;
    }
    return nullptr;
  }

  static std::string NameOfBot(int64_t uuid) {
    for (const Angler& bot : kBots) {
      if (bot.uuid == uuid) return bot.name;
    }
    return {};
  }

  // Keyed by role id. Pointers and references into a map stay valid when other entries are added,
  // which lets callers hold a run while further runs are created.
  std::map<int64_t, FishingRun> runs_;
  std::map<int64_t, std::vector<FishingRandUser>> shown_;
  double next_catch_notice_ = 0;
  double next_bot_big_fish_ = kBotBigFishSeconds;
  double next_chatter_ = kChatterSeconds / 3;
  size_t chatter_said_ = 0;
};

REGISTER_FEATURE(Fishing);

}  // namespace corvanth::practice
