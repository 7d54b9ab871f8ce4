#include <vector>

#include "base/event_bus.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "framework/scene_events.h"
#include "framework/tables/daily_dungeon_tables.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/daily_activity.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/pata.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// From the shipped tables.
constexpr int kAltarEntries = 2;  // teamwujinjitanfbconfig_auto
constexpr int kAltarAssists = 3;
constexpr int kTowerEntries = 2;  // teamtowerdefendconfig_auto
constexpr int kTeamLevel = 132;   // Both team dungeons open here.
constexpr int kSweepItem = 22000;
constexpr int kWeaponFirstScene = 3001;

DailyData& Model() { return DailyCtrl::Instance().Data(); }

void SetLevel(int level) { RoleData::Instance().role_vo.level = level; }

void FillBag(int item_id, int num) {
  ItemData::Instance().SetDataList({{0, {.item_id = item_id, .num = num, .index = 0}}});
}

class DailyTest : public ClientTest {
 protected:
  void TeamCounts(std::vector<TeamFbDayCount> counts) {
    Push(SCTeamFbDayCount{.count_list = std::move(counts)});
    Step(2);
  }
};

TEST_F(DailyTest, TheWorldsFirstMomentAsksTheRecordsInOrderEachTime) {
  const std::vector<MessageType> expected = {
      CSGetTuMoTaskInfo::kType,  CSGetPaoHuanTaskInfo::kType, CSEquipFbOperate::kType,
      CSWelfareFbOperate::kType, CSPataFbAllInfo::kType,      CSChallengeFbOperate::kType,
      CSWeaponFbOperate::kType,  CSGaozhanFbOperate::kType,   CSWushuangFbOperate::kType};
  for (int round = 0; round < 2; ++round) {
    Sent().Clear();
    DailyCtrl::Instance().MainuiOpenCreate();
    std::vector<MessageType> daily;
    for (const MessageType type : Sent().Types()) {
      if (std::ranges::find(expected, type) != expected.end()) daily.push_back(type);
    }
    EXPECT_EQ(daily, expected);
  }
  // The queries without arguments ask the records: operate 0, param 0.
  EXPECT_EQ(Sent().Last<CSGaozhanFbOperate>()->operate, 0);
  EXPECT_EQ(Sent().Last<CSWushuangFbOperate>()->param1, 0);
  EXPECT_EQ(Sent().Last<CSWeaponFbOperate>()->operate, WEAPONFB_REQ_INFO);
}

TEST_F(DailyTest, RoomRequestsSendTheirParametersAndLeaveTheModeOut) {
  DailyCtrl::SendTeamFbCreateRoom(TEAM_TYPE::DUORENTAFANG, 3, 0, true);
  const CSTeamFbRoomOperate create = *Sent().Last<CSTeamFbRoomOperate>();
  EXPECT_EQ(create.operate_type, CREATE_ROOM);
  EXPECT_EQ(create.param1, TEAM_TYPE::DUORENTAFANG);
  EXPECT_EQ(create.param2, 0);
  EXPECT_EQ(create.param3, 1);
  EXPECT_EQ(create.param4, 0);
  DailyCtrl::SendTeamFbRoomOperate(CREATE_ROOM, 2, 500);
  EXPECT_EQ(Sent().Last<CSTeamFbRoomOperate>()->param3, 0);
  DailyCtrl::SendDailyFbSaodang(3, false, true);
  const CSWelfareFbOperate sweep = *Sent().Last<CSWelfareFbOperate>();
  EXPECT_EQ(sweep.param1, 3);
  EXPECT_EQ(sweep.param2, 0);
  EXPECT_EQ(sweep.param3, 1);
}

// A day's count that passes what the table allows must not go negative, nor drag the reminder
// total down with it.
TEST_F(DailyTest, TeamEntriesLeftStartAtNothingAndNeverFallBelowZero) {
  SetLevel(kTeamLevel);
  EXPECT_EQ(Model().GetTeamFbLeftTimes(TEAM_TYPE::WUJINJITAN), (TeamFbLeft{0, 0}));
  EXPECT_EQ(Model().TeamFbRemind(), 0);
  struct Case {
    TeamFbDayCount altar;
    TeamFbLeft left;
  };
  const Case cases[] = {
      {{.team_type = TEAM_TYPE::WUJINJITAN, .enter_times = 0, .assist_times = 0},
       {kAltarEntries, kAltarAssists}},
      {{.team_type = TEAM_TYPE::WUJINJITAN, .enter_times = 1, .assist_times = 1},
       {kAltarEntries - 1, kAltarAssists - 1}},
      {{.team_type = TEAM_TYPE::WUJINJITAN, .enter_times = 5, .assist_times = 9}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.altar.enter_times);
    // The tower's count comes with it: its two entries stay whatever the altar's are.
    TeamCounts({c.altar, {.team_type = TEAM_TYPE::DUORENTAFANG, .enter_times = 0}});
    EXPECT_EQ(Model().GetTeamFbLeftTimes(TEAM_TYPE::WUJINJITAN), c.left);
    EXPECT_EQ(Model().TeamFbRemind(), c.left.enter + kTowerEntries);
  }
  // Below the dungeons' level, they count for nothing.
  SetLevel(kTeamLevel - 1);
  EXPECT_EQ(Model().TeamFbRemind(), 0);
  EXPECT_EQ(Model().GetTeamFbLeftTimes(7), (TeamFbLeft{0, 0}));
}

// The list is made before sign-in, at VIP 0; its reward must follow the VIP level the role has
// when the list is read.
TEST_F(DailyTest, AnActivenessRewardFollowsTheVipLevelWhenRead) {
  const std::vector<ActiveRewardEntry>& list = Model().GetRewardConfigList();
  const auto quests =
      std::ranges::find(list, 3, [](const ActiveRewardEntry& e) { return e.row.type; });
  ASSERT_NE(quests, list.end());
  ASSERT_TRUE(quests->ItemVo());
  EXPECT_EQ(quests->ItemVo()->num, 1);
  Push(SCVipInfo{.vip_level = 10});
  Step(2);
  ASSERT_TRUE(quests->ItemVo());
  EXPECT_EQ(quests->ItemVo()->item_id, 22010);
  EXPECT_EQ(quests->ItemVo()->num, 3);
  // Rows without an item for the level have none, and nothing lies past the table's levels.
  const auto escort =
      std::ranges::find(list, 5, [](const ActiveRewardEntry& e) { return e.row.type; });
  ASSERT_NE(escort, list.end());
  EXPECT_FALSE(escort->ItemVo());
  EXPECT_FALSE(quests->row.RewardItemOfVip(16));
}

TEST_F(DailyTest, TheDailyDungeonReminderAddsItsSixTerms) {
  SetLevel(200);
  FillBag(kSweepItem, 1);
  EXPECT_EQ(Model().GetFbRemind(), 0);
  // Equipment: chapter 0 needs no material and chapter 1 is used; chapter 2 takes one, which the
  // bag has; chapter 3 asks level 201.
  Push(SCEquipFbInfo{.open_level = 3,
                     .level_list = {{0, 0}, {1, 1}, {2, 0}, {3, 0}},
                     .buy_times_list = {{.level = 0, .times = 4}}});
  // Welfare: dungeon 0 used up, 1 free, 3 asks level 90 and counts; 2 has no record.
  Push(SCWelfareFbInfo{.fb_list = {{0, 2, 1}, {1, 1, 0}, {3, 0, 0}}});
  // Challenge: one bought and two free, one used.
  Push(SCChallengeFbInfo{.join_times = 1, .buy_join_times = 1});
  Push(SCWeaponFbInfo{.remain_day_times = 2});
  TeamCounts({{.team_type = TEAM_TYPE::WUJINJITAN, .enter_times = 2}});
  EXPECT_EQ(Model().GetEquipFbRemind(), 2);
  EXPECT_EQ(Model().GetDailyFbRemind(), 2);
  EXPECT_EQ(Model().LingyuFbRemind(), 2);
  EXPECT_EQ(Model().GetPeteqRemind(), 2);
  EXPECT_EQ(Model().GetTerraceRewardRemind(), 0);  // No sky-tower level here yet.
  EXPECT_EQ(Model().TeamFbRemind(), 0);            // The tower's count has not come.
  EXPECT_EQ(Model().GetFbRemind(), 8);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::daily_fuben), 8);

  // Sky tower: a level passed and today's reward not taken.
  Model().SetPassLevel(2);
  EXPECT_EQ(Model().GetTerraceRewardRemind(), 1);
  DayCounterData::Instance().SetDayCount(DAYCOUNT_ID_TIANXIANGEFB_DAY_REWARD, 1);
  EXPECT_EQ(Model().GetTerraceRewardRemind(), 0);
  // A used-up challenge never counts below zero.
  Push(SCChallengeFbInfo{.join_times = 9});
  Step(2);
  EXPECT_EQ(Model().LingyuFbRemind(), 0);
}

// Any day counter's change counts the daily dungeons again, whichever counter it was.
TEST_F(DailyTest, EveryDayCounterChangeCountsTheDailyDungeonsAgain) {
  constexpr int kUnrelatedCounter = 9999;
  Model().SetPassLevel(2);  // Sets the sky-tower term without a recount.
  ASSERT_EQ(Model().GetFbRemind(), 1);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::daily_fuben), 0);
  GlobalEventSystem::Fire(OtherEventType::DAY_COUNT_CHANGE, kUnrelatedCounter);
  Step(2);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::daily_fuben), 1);
}

TEST_F(DailyTest, TheLastChallengeLayerOpensTheTextResultWithTheFullCount) {
  Push(SCChallengeSceneInfo{.level = 1, .layer = 8, .is_finish = 1, .is_pass = 1});
  Wait(0.5);
  EXPECT_FALSE(IsShown("FuBenTxtEndView"));
  EXPECT_EQ(Model().GetLingyuSceneTaskInfo().lines.front(), "Progress: 9 / 10");
  Push(SCChallengeSceneInfo{.level = 1, .layer = 9, .is_finish = 1, .is_pass = 1});
  Wait(0.5);
  ASSERT_TRUE(IsShown("FuBenTxtEndView"));
  EXPECT_TRUE(Shows("Progress: 10 / 10"));
}

TEST_F(DailyTest, AWushuangResultWaitsForTheFloorsLevelAndItsEnd) {
  const int first_floor_level = Model().GetWushuangFbConfig().front().need_role_level;
  SetLevel(first_floor_level - 1);
  Push(SCWushuangSceneInfo{.level = 0, .is_finish = 1, .is_pass = 1, .pass_time_s = 75});
  Wait(0.5);
  EXPECT_FALSE(IsShown("FuBenNextView"));
  SetLevel(first_floor_level);
  Push(SCWushuangSceneInfo{.level = 0, .is_finish = 0, .is_pass = 1});
  Push(SCWushuangSceneInfo{.level = 99, .is_finish = 1, .is_pass = 1});
  Wait(0.5);
  EXPECT_FALSE(IsShown("FuBenNextView"));
  Push(SCWushuangSceneInfo{.level = 0, .is_finish = 1, .is_pass = 1, .pass_time_s = 75});
  Wait(0.5);
  EXPECT_TRUE(IsShown("FuBenNextView"));
}

TEST_F(DailyTest, AHighDungeonResultWaitsForTheRunsEnd) {
  Push(SCGaozhanSceneInfo{.is_finish = 0, .is_pass = 0, .pass_time_s = 75});
  Wait(0.5);
  EXPECT_FALSE(IsShown("FuBenNextView"));
  Push(SCGaozhanSceneInfo{.is_finish = 1, .is_pass = 0, .pass_time_s = 75});
  Wait(0.5);
  EXPECT_TRUE(IsShown("FuBenNextView"));
}

// A won level goes on to the next level of the same dungeon, by the button or the count-down; a
// lost one offers no way on, and its count-down only closes the panel.
TEST_F(DailyTest, ALevelsPanelLeadsOnToItsOwnDungeonOnlyAfterAWin) {
  struct Case {
    int is_pass;
    bool tap_continue;
    int entries;
  };
  for (const Case c : {Case{1, true, 1}, Case{1, false, 1}, Case{0, false, 0}}) {
    Sent().Clear();
    Push(SCGaozhanSceneInfo{.is_finish = 1, .is_pass = c.is_pass, .pass_time_s = 75});
    Wait(0.5);
    ASSERT_TRUE(IsShown("FuBenNextView"));
    EXPECT_THAT(TextOf("FuBenNextView/lbl_end_time"), testing::HasSubstr("Closes in"));
    if (c.tap_continue) Tap("FuBenNextView/btn_win_jixu");
    Wait(11);
    EXPECT_FALSE(IsShown("FuBenNextView"));
    const std::vector<CSEnterFB> entries = Sent().All<CSEnterFB>();
    ASSERT_EQ(static_cast<int>(entries.size()), c.entries) << c.is_pass << c.tap_continue;
    if (c.entries > 0) EXPECT_EQ(entries.front().fb_type, GAOZHANFB);
  }
}

TEST_F(DailyTest, WeaponStarsAndChestsFollowTheRecord) {
  struct Case {
    int seconds;
    int stars;
  };
  for (const Case c : {Case{60, 3}, Case{61, 2}, Case{300, 1}, Case{301, 0}}) {
    EXPECT_EQ(Model().GetPeteqStarBySceneId(kWeaponFirstScene, c.seconds), c.stars) << c.seconds;
  }
  EXPECT_EQ(Model().GetPeteqStarBySceneId(1, 10), 0);
  // Chapter 0's chests ask 10, 20 and 30 stars; it has 12, and the first is taken.
  Push(SCWeaponFbInfo{.level_list = {{{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 3, 1}, {0, 3, 3, 1}}},
                      .is_fetched_list = {{{1}, {0}, {0}}}});
  Step(2);
  EXPECT_EQ(Model().GetPeteqChapterStars(0), 12);
  EXPECT_EQ(Model().GetPeteqRewardStatus(0, 1), YILINGQU);
  EXPECT_EQ(Model().GetPeteqRewardStatus(0, 2), DEFAULT);
  EXPECT_EQ(Model().GetPeteqRewardStatus(0, 4), DEFAULT);
  EXPECT_EQ(Model().GetPeteqChapterStars(5), 0);
  Push(SCWeaponFbInfo{.level_list = {std::vector<WeaponFbLevel>(7, {.star = 3})},
                      .is_fetched_list = {{{1}, {0}, {0}}}});
  Step(2);
  EXPECT_EQ(Model().GetPeteqRewardStatus(0, 2), WEILINGQU);
}

TEST_F(DailyTest, LookupsAnswerFromTheTablesAndTheirDefaultRows) {
  const int64_t costs[] = {100, 150, 200, 0};
  for (int purchase = 1; purchase <= 4; ++purchase) {
    EXPECT_EQ(Model().GetLingyuFbBuyCost(purchase), costs[purchase - 1]) << purchase;
  }
  EXPECT_EQ(Model().GetTeamFbTypeListIndex(7), 1);
  EXPECT_EQ(Model().GetTeamFbTypeListIndex(TEAM_TYPE::WUJINJITAN), 2);
  // Chapter 9 and challenge chapter 3 name nothing themselves.
  EXPECT_EQ(DailyData::GetChapterNameList().back(), "Chapter Ten");
  ASSERT_TRUE(Model().GetChaptercfg(3));
  EXPECT_EQ(Model().GetChaptercfg(3)->fbname, "Red Jade Trial");
  EXPECT_EQ(Model().GetEqFbChapterBuyCost(9), 30);
  EXPECT_EQ(Model().GetEqFbChapterBuyCost(10), 0);
  const std::optional<ItemDataWrapper> kill = Model().GetWushuangPassRewardItemCfg(1);
  ASSERT_TRUE(kill);
  EXPECT_EQ(kill->item_id, 22000);
  EXPECT_EQ(kill->num, 5);
  EXPECT_EQ(kill->is_bind, 1);
  EXPECT_FALSE(Model().GetWushuangPassRewardItemCfg(0));
  // Two Nuwa stones a ring, with half as much again from level 200 and double from 400.
  SetLevel(250);
  EXPECT_EQ(Model().GetPaohuanReward(0), 3);
  SetLevel(450);
  EXPECT_EQ(Model().GetPaohuanReward(0), 4);
  EXPECT_EQ(Model().GetPaohuanReward(999), 0);
  // A floor's title power grows floor by floor, and nothing lies past the top.
  const int top = Model().GetCfgMaxLevel();
  EXPECT_GT(Model().GetTotalZhanliByLevel(2), Model().GetTotalZhanliByLevel(1));
  EXPECT_EQ(Model().GetTotalZhanliByLevel(top + 1), 0);
  EXPECT_GT(Model().GetNextZhanliByLevel(1), 0);
  EXPECT_EQ(Model().GetNextZhanliByLevel(top), 0);
  // A floor's reward of the day is the row of its level.
  for (const int level : {1, top}) {
    ASSERT_TRUE(Model().GetTerraceRewardByLevel(level)) << level;
    EXPECT_EQ(Model().GetTerraceRewardByLevel(level)->level, level);
  }
  EXPECT_FALSE(Model().GetTerraceRewardByLevel(top + 1));
  EXPECT_EQ(DailyData::GetHighChapterNameList().size(), 3u);
  EXPECT_EQ(DailyData::GetHighChapterNameList().front(), "Chapter 1");
}

// Each chapter's first drop is the gear of the tier that the chapter names, and every drop it
// shows is an item the bag knows, so no cell of the equipment page stands empty.
TEST_F(DailyTest, EquipmentChaptersShowTheirTiersGearAndKnownItems) {
  const Table<EquipFbTable> table;
  ASSERT_EQ(table->level.size(), 10u);
  const int tier_gear[] = {90202, 90207, 90207, 90211, 90211, 90215, 90215, 90219, 90219, 90223};
  for (const EquipFbLevelRow& row : table->level) {
    SCOPED_TRACE(row.level);
    EXPECT_EQ(row.drop_item_1, tier_gear[row.level]);
    for (const int drop : row.Drops())
      EXPECT_NE(ItemCatalogue::GetItemConfig(drop), nullptr) << drop;
  }
  EXPECT_EQ(table->level.front().drop_item_2, 2100);
  EXPECT_EQ(table->level.back().drop_item_5, 11102);
}

TEST_F(DailyTest, TheChainQuestionsReadTheActivityRecords) {
  struct Case {
    int rings;
    int rewards_taken;
    int groups_left;
    int reward_due;
  };
  const Case cases[] = {{0, 0, 10, 0}, {23, 1, 8, 1}, {23, 2, 8, 0}, {95, 9, 1, 0}, {100, 9, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rings);
    Push(SCPaohuanTaskInfo{.commit_times = c.rings,
                           .has_fetch_complete_all_reward = c.rewards_taken});
    Step(2);
    EXPECT_EQ(Model().GetPaohuanRemind(), c.groups_left);
    EXPECT_EQ(Model().GetHuanRewardRemind(), c.reward_due);
    EXPECT_EQ(Model().GetIsAllCommitPaohuanTask(), c.rings == 100);
  }
  Push(SCTuMoTaskInfo{.commit_times = 20, .task_id = 0});
  Step(2);
  EXPECT_TRUE(Model().GetIsAllCommitTask());
  EXPECT_FALSE(Model().IsTaskPaohuan(0));
  EXPECT_EQ(Model().IsGoldEnoughToAutoAll(21),
            (std::pair<bool, std::optional<int64_t>>{false, {}}));
}

class DailyAgainstServerTest : public PracticeTest {};

TEST_F(DailyAgainstServerTest, AVeteransSweepTakesItsItemAndABuyTakesGold) {
  Play("enter veteran\nwait 3");
  ASSERT_TRUE(Model().daily_fb_role_info.Received());
  EXPECT_EQ(Model().GetDailyFbFBRoleInfo(0)->day_times, 2);
  EXPECT_EQ(Model().GetEqFbOpenLevel(), 3);
  EXPECT_EQ(Model().GetGaoZhanLevel(), 5);
  EXPECT_EQ(Model().lingyufb_info->level_t.at(1).fight_layer, 4);
  EXPECT_GT(Model().peteqfb_info->next_auto_add_times_timestamp, 0);
  const int reminder = Model().GetFbRemind();

  const int64_t items = ItemData::Instance().GetItemNumInBagById(kSweepItem);
  DailyCtrl::SendDailyFbSaodang(1, false, false);
  Wait(1);
  EXPECT_EQ(Model().GetDailyFbFBRoleInfo(1)->day_times, 1);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kSweepItem), items - 1);
  // The welfare term counts dungeons with an entry left, not the entries.
  EXPECT_EQ(Model().GetFbRemind(), reminder);
  DailyCtrl::SendDailyFbSaodang(1, false, false);
  Wait(1);
  EXPECT_EQ(Model().GetDailyFbFBRoleInfo(1)->day_times, 2);
  EXPECT_EQ(Model().GetFbRemind(), reminder - 1);

  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  DailyCtrl::SendChallengeFbBuy();
  Wait(1);
  EXPECT_EQ(Model().lingyufb_info->buy_join_times, 1);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold - 100);

  // A used-up dungeon refuses, and the record stays.
  DailyCtrl::SendDailyFbSaodang(0, false, false);
  Wait(1);
  EXPECT_EQ(Model().GetDailyFbFBRoleInfo(0)->day_times, 2);
}

// Extra entries are sold up to the VIP level's allowance, however often the client asks.
TEST_F(DailyAgainstServerTest, AWelfareDungeonSellsNoMoreEntriesThanTheVipLevelAllows) {
  Play("enter veteran\nwait 3");
  const int allowed = VipPower::GetParam(VipPowerId::daily_fuli);
  ASSERT_GT(allowed, 0);
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  for (int ask = 0; ask < allowed; ++ask) DailyCtrl::SendDailyExtraBuy(0);
  Wait(1);
  EXPECT_EQ(Model().GetDailyFbFBRoleInfo(0)->vip_buy_times, allowed);
  const int64_t left = RoleData::Instance().GetRoleInfo().gold;
  EXPECT_LT(left, gold);
  DailyCtrl::SendDailyExtraBuy(0);
  Wait(1);
  EXPECT_EQ(Model().GetDailyFbFBRoleInfo(0)->vip_buy_times, allowed);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, left) << "a refused purchase takes nothing";
}

}  // namespace
}  // namespace corvanth
