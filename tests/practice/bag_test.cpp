#include "practice/features/inventory/bag.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "practice/features/character/roles.h"
#include "protocol/daily_fb.h"
#include "protocol/equip.h"
#include "protocol/knapsack.h"
#include "protocol/role_bag.h"
#include "protocol/shop.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kPouch = 22000;
constexpr int kStorage = COMMON_CONSTS::MAX_BAG_COUNT;

class PracticeBagTest : public testing::Test {
 protected:
  void Enter(std::string_view account) {
    bot_.emplace(*server_, account);
    bot_->Send(CSAllInfoReq{});
  }

  Player& Me() { return *server_->FindPlayer(bot_->GetRole().role_id); }
  BagState& Owned() { return Me().State<BagState>(); }
  int64_t Balance(int currency) { return Roles::Balance(Me(), currency); }
  int64_t Power() { return bot_->Last<SCCapabilityChange>()->capability; }
  void Gm(std::string type, std::string text = "") { bot_->Send(CSGMCommand{type, text}); }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

TEST_F(PracticeBagTest, WearingTheVeteransSpareWeaponRaisesPower) {
  Enter("veteran");
  const SCKnapsackInfoAck bag = bot_->Last<SCKnapsackInfoAck>().value();
  for (const auto& [index, item] : bag.info_list)
    EXPECT_TRUE(server_->Use<Bag>().FindItem(item.item_id)) << item.item_id;
  const int old_weapon =
      bot_->Last<SCEquipList>()->equip_list.at(GameEnum::EQUIP_INDEX_WUQI).item_id;
  const int64_t power = Power();

  bot_->Send(CSUseItem{.index = 0, .num = 1});
  EXPECT_GT(Power(), power);
  EXPECT_EQ(Owned().grids.at(0).item_id, old_weapon);

  bot_->Send(CSTakeOffEquip{GameEnum::EQUIP_INDEX_WUQI});
  EXPECT_LT(Power(), power);
  EXPECT_EQ(Bag::Count(Me(), bag.info_list.at(0).item_id), 1);
}

// An expired imp may lie in the bag as well as be worn; its renewal there buys its days in its
// grid.
TEST_F(PracticeBagTest, AnImpThatRanOutInTheBagIsRenewedInItsGrid) {
  constexpr int kFirstImp = 10100;
  Enter("veteran");
  Gm("expireimp", "1 bag");
  EXPECT_EQ(Owned().imp.used_imp_type, 0) << "none of its kind is worn";
  const auto grid = std::ranges::find_if(
      Owned().grids, [](const auto& held) { return held.second.item_id == kFirstImp; });
  ASSERT_NE(grid, Owned().grids.end());
  const int index = grid->first;
  const auto now = static_cast<int64_t>(server_->Now());
  EXPECT_LT(grid->second.invalid_time, now);

  bot_->Send(CSImpGuardOperaReq{IMP_GUARD_REQ_TYPE::IMP_GUARD_REQ_TYPE_RENEW_KNAPSACK, index, 0});
  EXPECT_GT(Owned().grids.at(index).invalid_time, now);
}

// Each feature adds its part of the veteran's things; a newcomer gets none of them.
TEST_F(PracticeBagTest, TheVeteranHoldsEveryFeaturesPartOfTheKit) {
  const std::vector<ItemDataWrapper>& kit = server_->Use<Bag>().VeteranKit();
  ASSERT_GT(kit.size(), 20u) << "the features' parts";
  std::map<int, int64_t> wanted;
  for (const ItemDataWrapper& item : kit) wanted[item.item_id] += item.num;
  for (const std::string_view account : {"veteran", "newcomer"}) {
    Enter(account);
    for (const auto& [item_id, num] : wanted) {
      const int64_t held = Bag::Count(Me(), item_id);
      if (account == "veteran") {
        EXPECT_GE(held, num) << item_id;
      } else {
        EXPECT_EQ(held, 0) << item_id;
      }
    }
  }
}

// The veteran's tokens break down into the table's reward, as many at once as the grid holds and
// no more; an item the table does not name breaks down into nothing.
TEST_F(PracticeBagTest, TheVeteransTokensBreakDownIntoTheirReward) {
  constexpr int kToken = 22051;
  constexpr int kShard = 26341;
  Enter("veteran");
  const auto grid = std::ranges::find_if(
      Owned().grids, [](const auto& held) { return held.second.item_id == kToken; });
  ASSERT_NE(grid, Owned().grids.end());
  const int index = grid->first;
  const int64_t tokens = Bag::Count(Me(), kToken);
  const int64_t shards = Bag::Count(Me(), kShard);

  bot_->Send(CSItemDecompose{index, tokens + 1});
  EXPECT_EQ(Bag::Count(Me(), kToken), tokens) << "more than the grid holds";
  bot_->Send(CSItemDecompose{index, 2});
  EXPECT_EQ(Bag::Count(Me(), kToken), tokens - 2);
  EXPECT_EQ(Bag::Count(Me(), kShard), shards + 20);
  bot_->Send(CSItemDecompose{0, 1});
  EXPECT_EQ(Bag::Count(Me(), kShard), shards + 20) << "the spare weapon is not in the table";
}

// A played veteran has room for a day of runs, and a bag that, once they fill it, is near enough
// the largest for the client's bag-full question (fewer than five grids of the largest free).
TEST_F(PracticeBagTest, TheVeteransBagHasRoomForRunsAndFillsTowardsTheBagFullQuestion) {
  constexpr int kRoomForRuns = 60;
  constexpr int kBagFullCount = 5;
  Enter("veteran");
  const SCKnapsackInfoAck bag = bot_->Last<SCKnapsackInfoAck>().value();
  const auto used =
      std::ranges::count_if(bag.info_list, [](const auto& grid) { return grid.first < kStorage; });
  EXPECT_GE(bag.max_knapsack_valid_num - used, kRoomForRuns);
  EXPECT_GT(bag.max_knapsack_valid_num, COMMON_CONSTS::MAX_BAG_COUNT - kBagFullCount);
}

// The leader account carries its tools in the first cells, where a player's eye and finger fall
// first, each a known item, and the newcomer's goods after them; an ordinary newcomer has none.
TEST_F(PracticeBagTest, TheLeaderAccountCarriesItsToolsInTheFirstCells) {
  constexpr int kTools[] = {26917, 26919, 26920, 22675};
  Enter(Database::kLeaderAccount);
  for (int cell = 0; cell < std::ssize(kTools); ++cell) {
    ASSERT_TRUE(Owned().grids.contains(cell)) << cell;
    EXPECT_EQ(Owned().grids[cell].item_id, kTools[cell]);
    EXPECT_TRUE(server_->Use<Bag>().FindItem(kTools[cell])) << kTools[cell];
  }
  EXPECT_EQ(Owned().grids[std::ssize(kTools)].item_id, 28000);

  Enter("newcomer");
  for (const auto& [index, item] : Owned().grids)
    EXPECT_THAT(kTools, testing::Not(testing::Contains(item.item_id))) << index;
}

TEST_F(PracticeBagTest, ExperienceRaisesLevelsOneAtATime) {
  Enter("newcomer");
  Gm("addexp", "400");
  const std::vector<SCLevelChange> levels = bot_->All<SCLevelChange>();
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].level, 2);
  EXPECT_EQ(levels[1].level, 3);
  EXPECT_EQ(bot_->Last<SCChaExpChange>()->exp, 130);
}

TEST_F(PracticeBagTest, SortingMovingAndSellingLoseNothing) {
  Enter("newcomer");
  Gm("clearbag");
  Gm("additem", "22000 1200 0");
  bot_->Send(CSMoveItem{1, kStorage});
  bot_->Send(CSMoveItem{0, kStorage + 150});
  EXPECT_EQ(Bag::Count(Me(), kPouch), 999);

  bot_->Send(CSUseItem{.index = 0, .num = 900});
  EXPECT_EQ(Balance(Money::kBindCoin), 1000 + 900 * 10'000);
  bot_->Send(CSMoveItem{kStorage, 7});
  bot_->Send(CSKnapsackStoragePutInOrder{});
  ASSERT_EQ(Owned().grids.size(), 1u);
  EXPECT_EQ(Owned().grids.at(0).num, 300);

  bot_->Send(CSDiscardItem{0, 10, kPouch, 299});
  EXPECT_EQ(Balance(Money::kCoin), 0);
  bot_->Send(CSDiscardItem{0, 10, kPouch, 300});
  EXPECT_EQ(Balance(Money::kCoin), 1000);
}

TEST_F(PracticeBagTest, AFullBagKeepsItsGiftAndItsGold) {
  Enter("newcomer");
  Gm("additem", "5100 38");
  bot_->Send(CSUseItem{.index = 0, .num = 1});
  bot_->Send(CSShopBuy{.item_id = 26100, .item_num = 1, .is_use_bind_gold = 1});
  EXPECT_EQ(Bag::Count(Me(), 28000), 1);
  EXPECT_EQ(Bag::Count(Me(), 22001), 5);
  EXPECT_EQ(Balance(Money::kBindGold), 50);
}

TEST_F(PracticeBagTest, GridsOpenForKeysAndGoldMakesUpTheRest) {
  Enter("newcomer");
  bot_->Send(
      CSShopBuy{.item_id = COMMON_CONSTS::OpenBagItemId, .item_num = 4, .is_use_bind_gold = 1});
  EXPECT_EQ(Balance(Money::kBindGold), 30);
  bot_->Send(CSKnapsackStorageExtendGridNum{.extend_num = 7});
  EXPECT_EQ(bot_->Last<SCLeckItem>()->item_count, 5);

  Gm("addmoney", "100");
  bot_->Send(CSKnapsackStorageExtendGridNum{.extend_num = 7, .can_use_gold = 1});
  EXPECT_EQ(bot_->Last<SCKnapsackMaxGridNum>()->max_grid_num, 47);
  EXPECT_EQ(Balance(Money::kGold), 75);
  EXPECT_EQ(Bag::Count(Me(), COMMON_CONSTS::OpenBagItemId), 0);
}

// The chest is opened once, so what it holds waits for room rather than being lost to a full bag.
TEST_F(PracticeBagTest, ARewardIntoAFullBagWaitsForRoom) {
  constexpr int kFiller = 512;
  // The weapon dungeon's first chapter has the stars for its second chest, which holds these.
  constexpr int kChestScroll = 22010;
  constexpr int kChestPouches = 22000;
  Enter("veteran");
  for (int index = 0; index < Owned().bag_size; ++index)
    server_->Use<Bag>().SetGrid(Me(), index, {.item_id = kFiller, .num = 1});
  const auto fetch = [&] {
    bot_->Send(CSWeaponFbOperate{.operate = WEAPONFB_FETCH_REWARD, .param1 = 0, .param2 = 1});
  };
  fetch();
  EXPECT_EQ(Bag::Count(Me(), kChestScroll), 0);

  server_->Use<Bag>().SetGrid(Me(), 0, {});
  server_->Use<Bag>().SetGrid(Me(), 1, {});
  fetch();  // Opened already: nothing more.
  server_->Advance(0);
  EXPECT_EQ(Bag::Count(Me(), kChestScroll), 1);
  EXPECT_EQ(Bag::Count(Me(), kChestPouches), 2);
}

}  // namespace
}  // namespace corvanth::practice
