// The global treasure hunt of the events hall: each role hands in a map scrap, or pays gold in its
// place, and every hand-in of the server moves a shared bar whose milestones each pay every role
// once, however often it asks.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/tables/treasure_hunt_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"
#include "protocol/treasure_hunt.h"

namespace corvanth::practice {
namespace {

constexpr int kFlagBits = 32;
constexpr int kFetchedHere = 2;  // The reward_type of a milestone that each role fetches.
// The standing crowd has handed in enough for the first milestone and half the second.
constexpr int64_t kCrowdHandIns = 200;
constexpr int kVeteranHandIns = 6;

// The role's hand-ins and the milestones it has fetched (bit seq).
struct TreasureRole {
  static constexpr std::string_view kSaveName = "hall_treasure";
  int commit_times = 0;
  int64_t fetched = 0;
  FIELDS(commit_times, fetched)

  void Init(Role& role) {
    if (role.is_veteran) commit_times = kVeteranHandIns;
  }
};

}  // namespace

class HallTreasure : public Feature {
 public:
  explicit HallTreasure(Server& server) : Feature(server) {
    scope_ += Use<Activities>().rand_operations.Register(
        ACTIVITY_TYPE::ACT_GOBAL_XUNBAO, [this](Player& player, int opera_type, int param_1) {
          Operate(player, opera_type, param_1);
        });
    // Stands for the rest of the server handing in.
    OnGm("xunbao", [this](Player&, const GmArguments& words) {
      server_commits_ = std::max<int64_t>(0, words.Int64(0));
      for (Player* player : server_.Players()) SendInfo(*player);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  const NationalCelebrationOtherRow* Other() const {
    const std::vector<NationalCelebrationOtherRow>& rows = Table<GobalXunbaoTable>().other;
    return rows.empty() ? nullptr : &rows.front();
  }

  void Operate(Player& player, int opera_type, int param_1) {
    using namespace RA_NATIONAL_CELEBRATION_REQ_TYPE;
    if (opera_type == RA_NATIONAL_CELEBRATION_REQ_TYPE_QUERY_INFO) return SendInfo(player);
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::ACT_GOBAL_XUNBAO)) {
      return player.Refuse("The treasure hunt has ended.");
    }
    if (opera_type == RA_NATIONAL_CELEBRATION_REQ_TYPE_COMMIT) return Commit(player, param_1);
    if (opera_type == RA_NATIONAL_CELEBRATION_REQ_TYPE_FETCH_REWARD) return Fetch(player, param_1);
    player.Refuse("Not here.");
  }

  // A scrap from the bag, or its price in gold; either counts once for the role and the server.
  void Commit(Player& player, int how) {
    using namespace NATIONAL_CELEBRATION_COMMIT_TYPE;
    const NationalCelebrationOtherRow* other = Other();
    if (!other) return player.Refuse("Nothing to hand in.");
    if (how == NATIONAL_CELEBRATION_COMMIT_TYPE_ITEM) {
      if (!Use<Bag>().Take(player, other->national_celebration_commit_item_id, 1)) return;
    } else if (how == NATIONAL_CELEBRATION_COMMIT_TYPE_GOLD) {
      if (!Use<Roles>().Spend(player, Money::kGold, other->national_celebration_commit_gold)) {
        return player.Refuse("Not enough gold.");
      }
    } else {
      return player.Refuse("Not here.");
    }
    ++player.State<TreasureRole>().commit_times;
    ++server_commits_;
    for (Player* each : server_.Players()) SendInfo(*each);
  }

  // A milestone that the server has reached pays each role once.
  void Fetch(Player& player, int seq) {
    const std::vector<NationalCelebrationProgressRow>& rows =
        Table<GobalXunbaoTable>().nationa_celebration_progress;
    const auto row = std::ranges::find(rows, seq, &NationalCelebrationProgressRow::seq);
    if (row == rows.end() || seq < 0 || seq >= kFlagBits || row->reward_type != kFetchedHere) {
      return player.Refuse("No such reward.");
    }
    TreasureRole& state = player.State<TreasureRole>();
    const int64_t bit = int64_t{1} << seq;
    if ((state.fetched & bit) != 0) return player.Refuse("That reward has been fetched.");
    if (server_commits_ < row->need_progress_var) return player.Refuse("The realm is not there.");
    if (!Use<Bag>().HasRoomFor(player, row->reward_item)) return player.Refuse("Bag full.");
    state.fetched |= bit;
    Use<Bag>().GiveOrKeep(player, row->reward_item);
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    const TreasureRole& state = player.State<TreasureRole>();
    player.Send(SCRANationalCelebrationInfo{.commit_times = state.commit_times,
                                            .server_commit_times = server_commits_,
                                            .fetch_flag = state.fetched});
  }

  int64_t server_commits_ = kCrowdHandIns;
};

REGISTER_FEATURE(HallTreasure);

}  // namespace corvanth::practice
