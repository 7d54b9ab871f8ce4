/*
 * Claims four rewards over the wire with a bag that has no free grid, then makes room and looks
 * again. A table pairs each claim with the outcome it must have, and one loop plays the table
 * against a single server, so every round first resets the bag and the kept list. Claims go out as
 * bot messages, while bag, kept items and balances are read straight from the server's player.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <vector>

#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"
#include "protocol/guild_storage.h"
#include "protocol/maze.h"
#include "protocol/scene.h"
#include "protocol/wabao.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

// Differs from every reward id below, so filler never counts as a reward.
constexpr int kFiller = 512;
constexpr int kMazeBoxKey = 28053;
constexpr int kMammonBox = 28626;
constexpr int kMammonBoxGather = 124;
constexpr int kDigTreasure = 22000;
constexpr int kWelfareItem = 28601;
constexpr double kGatherSeconds = 2;

// Every reward path, played against a bag with no free grid: it either refuses before anything is
// spent, or keeps what it owes and hands it over once room appears. Nothing is lost either way.
class FullBagRewardsTest : public testing::Test {
 public:
  // These helpers are public because the claim lambdas reach them through a plain fixture
  // reference.
  Player& Me() { return *server_->FindPlayer(bot_.GetRole().role_id); }
  BagState& Owned() { return Me().State<BagState>(); }
  void Send(MessageRef message) { bot_.Send(message); }

  // Overwrites each grid, whatever it held, so counts to compare against have to be taken after
  // this call.
  void FillBag() {
    for (int index = 0; index < Owned().bag_size; ++index)
      server_->Use<Bag>().SetGrid(Me(), index, {.item_id = kFiller, .num = 1});
  }
  void FreeTwoGrids() {
    server_->Use<Bag>().SetGrid(Me(), 0, {});
    server_->Use<Bag>().SetGrid(Me(), 1, {});
  }
  // Adds up amounts, not entries: two entries of 1 and 2 give 3.
  int64_t Kept(int item_id) {
    int64_t kept = 0;
    for (const ItemDataWrapper& item : Owned().kept) kept += item.item_id == item_id ? item.num : 0;
    return kept;
  }
  // Everything that a reward path may spend, so that a refusal can be shown to have spent nothing.
  std::vector<int64_t> Wealth() {
    std::vector<int64_t> wealth;
    for (const int currency : {Money::kGold, Money::kBindGold, Money::kCoin, Money::kBindCoin})
      wealth.push_back(Roles::Balance(Me(), currency));
    return wealth;
  }

  // Steps onto hidden cells beside the opened path until one holds a box.
  void StepOntoABox() {
    // The loop reads its board from the last answer, so one has to be asked for before the first
    // round.
    Send(CSQueryMaze{});
    // The board has 25 cells and a round opens one, so thirty rounds outlast it.
    for (int guard = 0; guard < 30; ++guard) {
      const SCMazeInfo board = bot_.Last<SCMazeInfo>().value();
      // Also false for cells off the board, which is why each neighbour test below adds its own
      // bound: at x = 4, hidden(5, y) is false, yet x + 1 < 5 keeps the edge from passing for an
      // opened cell.
      const auto hidden = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 5 && y < 5 && board.maze_grid[x][y].state == 0;
      };
      std::optional<std::pair<int, int>> next;
      for (int x = 0; x < 5 && !next; ++x) {
        for (int y = 0; y < 5 && !next; ++y) {
          const bool beside = (!hidden(x + 1, y) && x + 1 < 5) || (!hidden(x - 1, y) && x > 0) ||
                              (!hidden(x, y + 1) && y + 1 < 5) || (!hidden(x, y - 1) && y > 0);
          if (hidden(x, y) && beside) next = {x, y};
        }
      }
      ASSERT_TRUE(next) << "no cell left to step onto";
      Send(CSBuyMaze{});
      // Drops older results so that the one read below belongs to this move; the next round's
      // board then has to come from the move as well.
      bot_.Clear();
      Send(CSMoveMaze{.target_x = next->first, .target_y = next->second});
      if (bot_.Last<SCMazeMoveResult>() && bot_.Last<SCMazeMoveResult>()->result == 2) return;
    }
    FAIL() << "no box under thirty steps";
  }

  // Gathers a god-of-wealth box set down beside the role.
  void GatherAMammonBox() {
    const TilePos at = World::ObjectOf(Me()).Tile();
    const int box =
        server_->Use<Harvest>()
            .SpawnGather(World::PlaceOf(Me()), kMammonBoxGather, {at.x + 1, at.y}, false)
            .obj_id;
    Send(CSStartGatherReq{.gather_obj_id = box});
    bot_.Wait(kGatherSeconds);
    // The bag is full and can't show the gathering, so the box's absence from the place does.
    ASSERT_EQ(World::PlaceOf(Me()).Find(box), nullptr) << "the box was gathered";
  }

  // Declared before the bot, which is built from it and has to be destroyed first.
  std::unique_ptr<Server> server_ = StartPracticeServer();
  PracticeBot bot_{*server_, "veteran"};
};

enum class FullBag { kRefusedBeforeCost, kKeptForLater };

// A refused path runs its claim twice, so a claim has to be repeatable.
struct RewardPath {
  const char* name;
  FullBag outcome;
  int item_id;
  std::function<void(FullBagRewardsTest&)> claim;
};

TEST_F(FullBagRewardsTest, EveryRewardPathRefusesBeforeItsCostOrKeepsWhatItOwes) {
  const RewardPath paths[] = {
      {"a box of the tomb labyrinth", FullBag::kKeptForLater, kMazeBoxKey,
       [](FullBagRewardsTest& test) { test.StepOntoABox(); }},
      {"a god-of-wealth box", FullBag::kKeptForLater, kMammonBox,
       [](FullBagRewardsTest& test) { test.GatherAMammonBox(); }},
      {"a treasure dug at once for gold", FullBag::kRefusedBeforeCost, kDigTreasure,
       [](FullBagRewardsTest& test) {
         test.Send(CSWabaoOperaReq{.opera_type = WABAO_OPERA_TYPE::QUICK_COMPLETE});
       }},
      {"the guild's daily welfare", FullBag::kRefusedBeforeCost, kWelfareItem,
       [](FullBagRewardsTest& test) { test.Send(CSGuildDayReward{}); }},
  };
  for (const RewardPath& path : paths) {
    SCOPED_TRACE(path.name);
    FillBag();
    Owned().kept.clear();
    const std::vector<int64_t> wealth = Wealth();
    const int64_t held = Bag::Count(Me(), path.item_id);
    path.claim(*this);
    // A fatal assertion inside a helper leaves only that helper; this stops the test too.
    if (HasFatalFailure()) return;
    EXPECT_EQ(Bag::Count(Me(), path.item_id), held) << "nothing fits into a full bag";
    if (path.outcome == FullBag::kRefusedBeforeCost) {
      EXPECT_EQ(Wealth(), wealth) << "refused before anything was spent";
      EXPECT_EQ(Kept(path.item_id), 0);
    } else {
      EXPECT_EQ(Kept(path.item_id), 1) << "kept for later";
    }
    FreeTwoGrids();
    // No time passes, but the server gets its turn to hand over what it kept.
    server_->Advance(0);
    if (path.outcome == FullBag::kKeptForLater) {
      EXPECT_EQ(Bag::Count(Me(), path.item_id), held + 1) << "handed over once there is room";
      EXPECT_TRUE(Owned().kept.empty());
    } else {
      path.claim(*this);
      // Asks only that the count grew, whatever amount the claim pays.
      EXPECT_GT(Bag::Count(Me(), path.item_id), held) << "the refused claim is still there to make";
    }
  }
}

}  // namespace
}  // namespace corvanth::practice
