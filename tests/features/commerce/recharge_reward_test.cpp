#include <ctime>

#include "base/format.h"
#include "base/maths.h"

#include "features/commerce/recharge/recharge_reward_ctrl.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "framework/constants/fun_name.h"
#include "framework/global_config.h"
#include "framework/tables/config_manager.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "protocol/recharge_reward.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

namespace Data = RechargeRewardData;

// The bands of the shipped recharge-days rewards.
constexpr int kBands[] = {1, 100, 350, 450, 1000, 99999};

TEST(RechargeRewardWalk, ALevelFallsInTheHighestBandNotAboveItAndTheClosingBandIsNobodys) {
  const struct {
    int level;
    std::optional<int> band;
  } cases[] = {{0, 1},
               {1, 1},
               {99, 1},
               {100, 100},
               {449, 350},
               {450, 450},
               {5000, 1000},
               {99998, 1000},
               {99999, std::nullopt},
               {200000, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Data::FindBand(kBands, c.level), c.band) << c.level;
  EXPECT_EQ(Data::FindBand({}, 50), std::nullopt);
  const int one_band[] = {1};
  EXPECT_EQ(Data::FindBand(one_band, 50), std::nullopt);
}

TEST(RechargeRewardWalk, TheCycleDayRunsOneToEightAndTheWeekdayTurnsAtSixInTheMorning) {
  const struct {
    int open_day;
    int cycle_day;
  } cases[] = {{-3, 0}, {0, 0}, {1, 1}, {7, 7}, {8, 8}, {9, 1}, {16, 8}, {17, 1}};
  for (const auto& c : cases) EXPECT_EQ(Data::CycleDay(c.open_day), c.cycle_day) << c.open_day;

  // Monday the 4th of January 2027, local time.
  std::tm monday{.tm_min = 59, .tm_hour = 5, .tm_mday = 4, .tm_mon = 0, .tm_year = 127};
  monday.tm_isdst = -1;
  const int64_t before_six = std::mktime(&monday);
  EXPECT_EQ(Data::WeekdayOf(before_six), 0);  // Still Sunday's stages.
  EXPECT_EQ(Data::WeekdayOf(before_six + 60), 1);
  EXPECT_EQ(Data::WeekdayOf(0), Data::WeekdayOf(1));  // Never before the clock's start.
}

class RechargeRewardTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran");
    ASSERT_TRUE(WaitFor([] { return Data::HasRecord(); }, 10));
  }

  static const SCChongZhiInfo& Record() { return *MoneyPath::Record(); }
  static int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

  // Sends the claim twice, and waits for the record that follows it.
  void ClaimTwice(const std::function<void()>& claim) {
    claim();
    claim();
    Wait(2);
  }

  void TopUp(int64_t gold) {
    const int64_t history = Record().history_recharge;
    Play(Format("/gm addchongzhi:%d", gold));
    ASSERT_TRUE(WaitFor([&] { return Record().history_recharge == history + gold; }, 10));
  }

  static int Dot(std::string_view id) { return Remind::Instance().GetRemidNum(id); }
};

// The veteran has claimed the first tier and topped up enough for the other two; each pays once,
// however often it is asked, and a tier claimed or out of reach pays nothing.
TEST_F(RechargeRewardTest, EachFirstRechargeTierPaysOnceAndOnlyWhenReached) {
  ASSERT_TRUE(Data::IsFirstRechargeFetched(1));
  EXPECT_TRUE(Data::CanGetFirstRechargeReward());
  EXPECT_EQ(Dot("first_charge_reward"), 1);
  const std::vector<ItemDataWrapper> tier_2 = Data::GetFirstRechargeRewardData(2);
  ASSERT_FALSE(tier_2.empty());
  const int64_t held = Held(tier_2.front().item_id);

  ClaimTwice([] {
    RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::FIRST_RECHARGE, 2);
  });
  EXPECT_TRUE(Data::IsFirstRechargeFetched(2));
  EXPECT_EQ(Held(tier_2.front().item_id), held + tier_2.front().num);

  // Tier 1 again pays nothing; tier 3 pays, and with every tier claimed the icon's rule closes.
  const int64_t after = Held(tier_2.front().item_id);
  RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::FIRST_RECHARGE, 1);
  RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::FIRST_RECHARGE, 4);
  RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::FIRST_RECHARGE, 3);
  ASSERT_TRUE(WaitFor([] { return Data::IsFirstRechargeFetched(3); }, 10));
  EXPECT_EQ(Held(tier_2.front().item_id), after);
  EXPECT_FALSE(Data::CanGetFirstRechargeReward());
  EXPECT_EQ(Dot("first_charge_reward"), 0);
  EXPECT_FALSE(FunOpen::Instance()
                   .special_rules.Check({.name = std::string(FunName::ShouChong)}, false)
                   .is_open);
}

// The first tier's second reward comes with a star, on a copy: the table keeps its own.
TEST_F(RechargeRewardTest, TheFirstTiersSecondRewardIsTheRolesOwnWeaponWithAStar) {
  const std::vector<ItemDataWrapper> tier_1 = Data::GetFirstRechargeRewardData(1);
  ASSERT_GE(tier_1.size(), 2u);
  EXPECT_EQ(tier_1[1].param.star_level, 1);
  EXPECT_EQ(tier_1[1].item_id / 100 % 10, RoleData::BaseProf());
  EXPECT_EQ(Data::GetFirstRechargeRewardData(1)[1].param.star_level, 1);
  EXPECT_EQ(Data::GetFirstRechargeRewardData(2)[1].param.star_level, 0);
  EXPECT_TRUE(Data::GetFirstRechargeRewardData(4).empty());
  EXPECT_EQ(Data::GetFirstRechargeMaxNeedGold(), Data::GetFirstRechargeNeedGold(3));
}

// Today's tiers come from the role's band and reset with the day; a tier that the band lacks is
// out of reach, however much was topped up.
TEST_F(RechargeRewardTest, TodaysTiersPayOnceWhenReachedAndATierWithoutARowIsUnreachable) {
  const auto claim = [](int seq) {
    RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::DAILY_TOTAL_RECHARGE, seq);
  };
  const std::optional<DailyTotalRechargeRow> first = Data::GetDailyTotalRechargeReward(1);
  ASSERT_TRUE(first && !first->reward_item.empty());
  EXPECT_FALSE(Data::GetDailyTotalRechargeReward(4));
  const int item = first->reward_item.front().item_id;
  const int64_t held = Held(item);
  claim(0);  // Nothing topped up today.
  Wait(2);
  EXPECT_EQ(Held(item), held);
  EXPECT_FALSE(Data::GetTotalRechargeFetchRewardFlag(0));

  TopUp(first->need_recharge_gold);
  EXPECT_EQ(Dot("daily_recharge_reward"), 1);
  ClaimTwice([&] { claim(0); });
  EXPECT_TRUE(Data::GetTotalRechargeFetchRewardFlag(0));
  EXPECT_EQ(Held(item), held + first->reward_item.front().num);
  claim(1);  // Short of the second tier.
  claim(3);  // No such tier.
  Wait(2);
  EXPECT_FALSE(Data::GetTotalRechargeFetchRewardFlag(1));
  EXPECT_FALSE(Data::GetTotalRechargeFetchRewardFlag(3));
}

// A band without its third tier: a record that tops up past any amount still lights nothing.
TEST_F(RechargeRewardTest, ADailyTierThatItsBandLacksNeverLightsTheIconsDot) {
  WriteContent("scripts/config/auto_new/daily_total_recharge_auto.json", R"({
    "daily_total_recharge_reward": [
      {"role_level": 1, "seq": 0, "need_recharge_gold": 60},
      {"role_level": 1, "seq": 1, "need_recharge_gold": 680},
      {"role_level": 99999, "seq": 0}],
    "total_recharge_day_reward": []})");
  ConfigManager::Instance().ReloadAutoLogicConfig("daily_total_recharge_auto");
  SCChongZhiInfo record = Record();
  record.today_recharge = 1'000'000;
  record.daily_total_recharge_fetch_reward_flag = 0b11;
  Push(record);
  EXPECT_FALSE(Data::GetDailyTotalRechargeReward(3));
  EXPECT_FALSE(Data::GetDailyTotalRechargeRemind());
  EXPECT_EQ(Dot("daily_recharge_reward"), 0);
}

// The rewards for days with a top-up: reached by the day count, whatever their bits say before.
TEST_F(RechargeRewardTest, ADaysRewardIsReachedByTheDayCountAndPaysOnce) {
  SCChongZhiInfo record = Record();
  record.daily_total_recharge_total_day = 3;
  record.daily_total_recharge_total_day_fetch_reward_flag = 0b101;
  Push(record);
  const auto flags = [] {
    std::vector<int> flags;
    for (const RechargeDayEntry& entry : Data::GetDailyTotalRechargeRightReward()) {
      flags.push_back(entry.fetch_flag);
    }
    return flags;
  };
  EXPECT_EQ(flags(), (std::vector<int>{1, 0, -1}));  // 2 days, 3 days, 4 days.
  record.daily_total_recharge_total_day_fetch_reward_flag = 0b111;
  Push(record);
  EXPECT_EQ(flags(), (std::vector<int>{1, 1, -1}));

  // On the server the veteran has five days with a top-up and has claimed the first reward.
  TopUp(60);
  const std::vector<RechargeDayEntry> entries = Data::GetDailyTotalRechargeRightReward();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0}));
  const int64_t held = Held(entries[1].reward_item.item_id);
  ClaimTwice([] {
    RechargeRewardCtrl::SendChongzhiFetchReward(RECHARGEREWARD_REQ_TYPE::TOTAL_RECHARGE_DAY, 1);
  });
  EXPECT_EQ(flags(), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(Held(entries[1].reward_item.item_id), held + entries[1].reward_item.num);

  // The band follows the role's level.
  for (const int level : {99, 100}) {
    Play(Format("/gm setrolelevel:%d", level));
    ASSERT_TRUE(WaitFor([&] { return RoleData::Level() == level; }, 10));
    const std::optional<DailyTotalRechargeRow> tier = Data::GetDailyTotalRechargeReward(1);
    ASSERT_TRUE(tier);
    EXPECT_EQ(tier->role_level, Data::FindBand(kBands, level));
  }
}

// The weekday's stages count what was topped up since six in the morning.
TEST_F(RechargeRewardTest, AWeekdayStagePaysItsGiftOnceWhenItsTotalIsReached) {
  const std::optional<int64_t> need = Data::GetChongzhiBySeq(1);
  ASSERT_TRUE(need);
  const std::optional<WeekdayStageRow> stage = Data::GetWeekdayStageRow(1);
  ASSERT_TRUE(stage);
  EXPECT_FALSE(Data::GetItemListBySeq(1).empty());
  const auto claim = [](int stage) {
    RechargeRewardCtrl::SendChongzhiFetchReward(
        CHONGZHI_REWARD_TYPE::CHONGZHI_REWARD_TYPE_DIFF_WEEKDAY_TOTAL, stage);
  };
  const int64_t held = Held(stage->reward_item.item_id);
  claim(1);
  Wait(2);
  EXPECT_EQ(Held(stage->reward_item.item_id), held);

  TopUp(*need);
  EXPECT_EQ(Data::GetTotalRecharge(), *need);
  EXPECT_TRUE(Data::CanGetRechargeTotalDailyReward());
  ClaimTwice([&] { claim(1); });
  EXPECT_TRUE(HasBit(Data::GetRechargeFetchFlag(), 1));
  EXPECT_EQ(Held(stage->reward_item.item_id), held + 1);
  claim(4);  // No fifth stage.
  Wait(2);
  EXPECT_FALSE(HasBit(Data::GetRechargeFetchFlag(), 4));
}

// The veteran's top-ups have reached the repeat reward, which is claimed once; the third waits
// for it.
TEST_F(RechargeRewardTest, TheRepeatAndThirdRewardsRunFromReachedToClaimedOnce) {
  EXPECT_FALSE(Data::GetZaiRechargeExtraReward().empty());
  const auto sheets = ConfigManager::GetAutoConfig<RechargeRewardSheets>();
  ASSERT_FALSE(sheets->other.empty());
  const int again = sheets->other.front().zai_chongzhi_reward_item.item_id;
  const int third = sheets->other.front().third_chongzhi_reward_item.item_id;
  EXPECT_TRUE(Data::CanGetRechargeAgainReward());
  EXPECT_FALSE(Data::CanGetRechargeThirdReward());

  const int64_t held = Held(again);
  RechargeRewardCtrl::SendZaiChongzhiFetchReward(1);  // Not before the repeat reward.
  Wait(2);
  EXPECT_EQ(Data::ThirdState(), Data::kNotReached);
  EXPECT_EQ(Held(third), 0);
  ClaimTwice([] { RechargeRewardCtrl::SendZaiChongzhiFetchReward(); });
  EXPECT_EQ(Data::AgainState(), Data::kClaimed);
  EXPECT_EQ(Held(again), held + 1);
  EXPECT_EQ(Data::ThirdState(), Data::kClaimable);
  ClaimTwice([] { RechargeRewardCtrl::SendZaiChongzhiFetchReward(1); });
  EXPECT_EQ(Data::ThirdState(), Data::kClaimed);
  EXPECT_EQ(Held(third), 1);
  EXPECT_FALSE(Data::GetSanRechargeExtraReward().empty());
}

// The first-recharge route keeps a tier that a link asks for even when nothing opens, and opens
// nothing on a cross server; the window answers through its seam.
TEST_F(RechargeRewardTest, TheFirstRechargeRouteKeepsTheAskedTierAndOpensThroughItsSeam) {
  RechargeRewardCtrl& ctrl = RechargeRewardCtrl::Instance();
  int opened = 0;
  const Token window = ctrl.windows.open_first_recharge.Override([&] { ++opened; });
  ASSERT_TRUE(IsShown("btn_firstCharge"));
  Tap("btn_firstCharge");
  EXPECT_EQ(opened, 1);

  ctrl.Open({.open_param = "2"});
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(ctrl.TakeSelectedTier(), 2);
  ctrl.Open({.open_param = "7"});  // Opens at the tier of its own choice.
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(ctrl.TakeSelectedTier(), std::nullopt);

  GLOBAL_CONFIG().is_on_cross_server = true;
  ctrl.Open({.open_param = "3"});
  GLOBAL_CONFIG().is_on_cross_server = false;
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(ctrl.TakeSelectedTier(), std::nullopt);
}

}  // namespace
}  // namespace corvanth
