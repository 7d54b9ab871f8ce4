/*
 * Drives the client's achievements from server messages to the screen, by way of the state that
 * AchievementCtrl holds. Most tests push the full state first, so that later changes start from
 * known flags, then read the state, the reminder dots, the window or the banner. Server flags are
 * packed bits, which a helper builds from plain ids, while single changes carry whole items.
 * Banners queue in the tip data, which some tests empty before the change they look at. The last
 * fixture runs against the practice server, where claims are paid and a kill is counted.
 */
#include <cmath>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "features/growth/achievement/achievement_tipiew.h"
#include "features/growth/achievement/achievement_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "practice/features/combat/combat.h"
#include "practice/server.h"
#include "support/client_fixture.h"

#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

// Ids of the shipped table: four hunting achievements (kills, 10 to 40 points), the levels
// (20 to 80 points), two of coins in ten-thousands, and the milestones from 25.
constexpr int kFirstKill = 0;
// Bit 6 of byte 0 in the flags. It is worth 20 points and listed under type 1, sub-type 1, the
// numbers that the tests below count on.
constexpr int kHunter = 1;
// Also worth 20 points, but listed under type 2, sub-type 1, so a test can tell its totals and its
// place in the window from the hunting ones.
constexpr int kLevels = 7;
constexpr int kCoinPurse = 11;
constexpr int kFirstMilestone = 25;
// Room for ids 0 to 1023, eight to a byte.
constexpr int kBytes = 128;
// Ten zodiac draws cost this much gold in the shipped table.
constexpr int64_t kTenDrawGold = 9000;

// The flags of the given ids, in the server's layout: the high bit holds the lowest id.
std::vector<int> Flags(std::initializer_list<int> ids, size_t bytes = kBytes) {
  // Each id must be below eight times the byte count, as the write below is not range-checked: one
  // byte takes ids 0 to 7 only.
  std::vector<int> flags(bytes, 0);
  // Id 25 falls in byte 25 / 8 = 3 at bit 7 - 25 % 8 = 6, so it sets 0x40 there. Or-ing lets ids
  // share a byte: 0, 2 and 3 together give 0xB0.
  for (int id : ids) flags[id / 8] |= 1 << (7 - id % 8);
  return flags;
}

// The two marks are independent: active 1 with fetched 0 is a reward waiting to be claimed, and 1
// with 1 is one already taken.
AchievementChangeItem Item(int id, int active, int fetched, int64_t progress = 0) {
  return {.achievement_id = id,
          .has_active = active,
          .has_fetch_reward = fetched,
          .progress_value = progress};
}

SCAchievementInfoChange Change(std::vector<AchievementChangeItem> items) {
  // Counted before the vector is moved into the message, so that the count and the list agree,
  // also for an empty change.
  const int count = static_cast<int>(items.size());
  return {.item_count = count, .item_list = std::move(items)};
}

class AchievementTest : public ClientTest {
 protected:
  static AchievementCtrl& Ctrl() { return AchievementCtrl::Instance(); }
  static AchievementState& Data() { return Ctrl().Achievements(); }

  static const AchievementEntry* Entry(int type, int sub, int id) {
    // The list is static so that the returned pointer outlives the call. It holds only until the
    // next call, which replaces the list; read one entry before asking for another.
    static std::vector<AchievementEntry> list;
    // A type and sub-type without a list becomes an empty one here, so the caller gets null just
    // as for an unknown id.
    list = Data().GetAchievementTable(type, sub).value_or(std::vector<AchievementEntry>{});
    for (const AchievementEntry& entry : list) {
      if (entry.id == id) return &entry;
    }
    return nullptr;
  }
  // Gives the mark on a sub-type's row in the accordion. A row that does not exist gives -1, so it
  // cannot pass for a row whose mark is 0.
  static int SubMark(int type, int sub) {
    for (const auto& [group, children] : Data().GetAccordionTable()) {
      for (const AchievementAccordionItem& child : children) {
        if (group.type_sort == type && child.client_sort == sub) return child.remind_tip;
      }
    }
    return -1;
  }
};

TEST_F(AchievementTest, FlagBytesPutTheLowestIdInTheHighBitAndStopAtWhatArrived) {
  struct Case {
    std::vector<int> active;
    int id;
    bool reached;
  };
  const Case cases[] = {
      {{0x80}, 0, true},      // Bit 7 of byte 0.
      {{0, 0x01}, 15, true},  // Bit 0 of byte 1.
      {{0x80}, 15, false},    // Only one byte came: the rest is unreached, and read nowhere.
      {Flags({kHunter}, 1), kHunter, true},
  };
  for (const Case& c : cases) {
    // From the second case on, this also shows that a message without fetched flags clears what
    // the case before had lit: case one leaves id 0 reached and unclaimed, yet the count reads 0
    // here.
    Data().SetAllAchievementInfo(
        {.achieve_has_active_flag = c.active, .achieve_has_fatch_reward_flag = {}});
    // Without fetched flags nothing was decoded, whatever the active bytes say.
    EXPECT_EQ(Data().CanAchievementUpRemind(), 0);
    // As many zero bytes as active ones, so the same active bytes are now decoded, with nothing
    // fetched.
    std::vector<int> fetched(c.active.size(), 0);
    Data().SetAllAchievementInfo(
        {.achieve_has_active_flag = c.active, .achieve_has_fatch_reward_flag = fetched});
    const AchieveInfoRow* row = Data().GetAchieveInfoCfgById(c.id);
    ASSERT_NE(row, nullptr);
    // The row's own type and sub-type lead to the list that holds the id, so the cases need to
    // name only the id.
    const AchievementEntry* entry = Entry(row->type_sort, row->client_sort, c.id);
    ASSERT_NE(entry, nullptr) << c.id;
    EXPECT_EQ(entry->has_active, c.reached ? 1 : 0) << c.id;
  }
  // Bytes past the highest id are not decoded: a flag there lights nothing.
  Data().SetAllAchievementInfo(
      {.achieve_has_active_flag = Flags({64}), .achieve_has_fatch_reward_flag = Flags({})});
  EXPECT_EQ(Data().CanAchievementUpRemind(), 0);
}

// Counters are matched by their place in the list: the first belongs to the hunting achievements,
// the second to the levels. The second message brings one counter only, so 7 becomes 9 while 120
// stays.
TEST_F(AchievementTest, ACounterThatDidNotArriveKeepsItsLastValue) {
  Data().SetAllAchievementInfo({.achieve_has_active_flag = Flags({}),
                                .achieve_has_fatch_reward_flag = Flags({}),
                                .achieve_progress_value = {7, 120}});
  EXPECT_EQ(Entry(1, 1, kHunter)->progress_value, 7);
  EXPECT_EQ(Entry(2, 1, kLevels)->progress_value, 120);
  Data().SetAllAchievementInfo({.achieve_has_active_flag = Flags({}),
                                .achieve_has_fatch_reward_flag = Flags({}),
                                .achieve_progress_value = {9}});
  EXPECT_EQ(Entry(1, 1, kHunter)->progress_value, 9);
  EXPECT_EQ(Entry(2, 1, kLevels)->progress_value, 120);
}

TEST_F(AchievementTest, AReachedAchievementCountsItsPointsMarkAndBannerOnce) {
  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  // Empties the queue, so that only banners from the changes below can be counted.
  Data().GetAchievementTipData().clear();
  for (int repeat = 0; repeat < 2; ++repeat) {
    Push(Change({Item(kHunter, 1, 0, 100)}));
    Wait(0.1);
    // The second, identical change must not add the 20 points again, which would read 40.
    EXPECT_EQ(Data().GetAchievementName().at(1).active_achievement, 20);
    EXPECT_EQ(SubMark(1, 1), 1);
    EXPECT_EQ(Data().GetAchievementCanGetItem().count(kHunter), 1U);
  }
  // An upper bound only: during the waits the banner may already have left the queue for the
  // screen. Two entries would mean that the repeated change queued a second one.
  EXPECT_LE(Data().GetAchievementTipData().size(), 1U);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::achievement), 1);

  // Fetched: the mark falls, never below 0, and the id is no longer claimable.
  for (int repeat = 0; repeat < 2; ++repeat) {
    Push(Change({Item(kHunter, 1, 1, 100)}));
    Wait(0.1);
    EXPECT_EQ(SubMark(1, 1), 0);
    EXPECT_TRUE(Data().GetAchievementCanGetItem().empty());
  }
  // Claiming the reward takes no points away; only the mark, the claimable id and the dot go.
  EXPECT_EQ(Data().GetAchievementName().at(1).active_achievement, 20);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::achievement), 0);
}

TEST_F(AchievementTest, MilestonesCountPointsAndLightTheDotWithoutABanner) {
  Data().SetAllAchievementInfo({.achieve_has_active_flag = Flags({kFirstKill, kHunter, kLevels}),
                                .achieve_has_fatch_reward_flag = Flags({kFirstKill})});
  std::vector<AchievementEntry> milestones = Data().GetTotalAchievementTab();
  ASSERT_FALSE(milestones.empty());
  // Fetched or not, every reached achievement counts: 10 + 20 + 20.
  for (const AchievementEntry& milestone : milestones) EXPECT_EQ(milestone.progress_value, 50);
  // The first milestone's target is 50 points, so the three achievements above meet it exactly.
  EXPECT_EQ(AchievementState::ProgressDesc(milestones.front(), true),
            "Earn 50 achievement points. 50/50");

  // The milestone's flag comes from the server like the others. Here it is set without the points,
  // and still counts as one claimable reward.
  Data().SetAllAchievementInfo({.achieve_has_active_flag = Flags({kFirstMilestone}),
                                .achieve_has_fatch_reward_flag = Flags({})});
  EXPECT_EQ(Data().CanAchievementUpRemind(), 1);
  Data().GetAchievementTipData().clear();
  // The milestone arrives as fetched, which puts out its mark and queues no banner.
  EXPECT_FALSE(Data().ChangeAchievementInfo(Change({Item(kFirstMilestone, 1, 1)})));
  EXPECT_TRUE(Data().GetAchievementTipData().empty());
  EXPECT_EQ(Data().GetTotalAchievementTab().front().remind_tip, 0);
}

TEST_F(AchievementTest, ListsReadClaimableThenUnreachedThenFetchedEachById) {
  Data().SetAllAchievementInfo(
      {.achieve_has_active_flag = Flags({0, 2, 3}), .achieve_has_fatch_reward_flag = Flags({0})});
  std::vector<int> order;
  const std::vector<AchievementEntry> list = *Data().GetAchievementTable(1, 1);
  for (const AchievementEntry& entry : list) {
    order.push_back(entry.id);
  }
  // Ids 2 and 3 are reached and unclaimed, 1 is not reached, and 0 is already fetched. Sorting by
  // id alone would give 0, 1, 2, 3.
  EXPECT_EQ(order, (std::vector<int>{2, 3, 1, 0}));
  // A sub-type that the table lacks gives no list at all, not an empty one, so callers must check
  // before they dereference.
  EXPECT_EQ(Data().GetAchievementTable(1, 9), std::nullopt);
}

TEST_F(AchievementTest, TheProgressTagShowsTheTargetInItsUnit) {
  const AchieveInfoRow* purse = Data().GetAchieveInfoCfgById(kCoinPurse);
  ASSERT_NE(purse, nullptr);
  // Ties the hand-made entry below to the shipped table: the coin row really uses this display
  // kind.
  ASSERT_EQ(purse->progress_show, 17);
  AchievementEntry entry{.client_desc = "Own {per;0/0} coins",
                         .param1 = 1,
                         .progress_show = 17,
                         .progress_value = 250};
  struct Case {
    int progress_show;
    int fetched;
    std::string shown;
  };
  // Kind 17 counts the target in ten-thousands, so param1 = 1 reads 10000, while kind 3 shows
  // param1 as it is and does not cap the progress: 250/1. Once fetched, the full target stands in
  // for the progress. Kind 0 leaves the tag in the text untouched.
  for (const Case& c : {Case{17, 0, "Own 250/10000 coins"}, Case{17, 1, "Own 10000/10000 coins"},
                        Case{3, 0, "Own 250/1 coins"}, Case{0, 0, "Own {per;0/0} coins"}}) {
    entry.progress_show = c.progress_show;
    entry.has_active = c.fetched;
    entry.has_fatch = c.fetched;
    EXPECT_EQ(AchievementState::ProgressDesc(entry, false), c.shown);
  }
}

TEST_F(AchievementTest, ARowsFetchButtonAsksForItsOwnReward) {
  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({kHunter}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  Ctrl().Open(AchievementView::CJ);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/ph_left_achievement_list_1"); }, 5));
  // Type 1 offers 160 points in all, of which the one reached achievement gives 20.
  EXPECT_EQ(TextOf("AchievementView/lbl_achieve_pro_1"), "20/160");
  // The type's row has to be opened first: its sub-type rows are tapped next, and the achievement
  // list on the right comes with the sub-type.
  Tap("AchievementView/ph_left_achievement_list_1");
  Wait(0.2);
  Tap("AchievementView/ph_left_achievement_list_1_1");
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/layout_right_1"); }, 5));
  Tap("AchievementView/ph_achievement_list_1/btn_item_get");
  const std::optional<CSAchievementFetchReward> sent = Sent().Last<CSAchievementFetchReward>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->achievement_id, kHunter);
  // Nothing changes until the server answers.
  EXPECT_TRUE(IsShown("AchievementView/ph_achievement_list_1/btn_item_get"));
  const auto* desc = dynamic_cast<const RichText*>(
      FindNode("AchievementView/ph_achievement_list_1/rich_item_desc"));
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(desc->Style().color, COLOR3B::BROWN) << "brown where the markup names no colour";
}

// The chosen sub-type reads in white, the others in light brown.
TEST_F(AchievementTest, TheChosenSubTypeReadsInWhite) {
  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  Ctrl().Open(AchievementView::CJ);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/ph_left_achievement_list_1"); }, 5));
  Tap("AchievementView/ph_left_achievement_list_1");
  Wait(0.2);
  Tap("AchievementView/ph_left_achievement_list_1_1");
  Wait(0.2);
  const auto colour = [](std::string_view row) {
    const auto* name =
        dynamic_cast<const Label*>(FindNode(Format("AchievementView/%s/lbl_name", row)));
    // A missing node, or one that is not a label, gives a default colour, so the helper never
    // dereferences null.
    return name ? name->Style().color : Color{};
  };
  EXPECT_EQ(colour("ph_left_achievement_list_1_1"), COLOR3B::WHITE);
  EXPECT_EQ(colour("ph_left_achievement_list_1_2"), COLOR3B::LIGHT_BROWN);
  EXPECT_THAT(TitlePictures("AchievementView"),
              testing::Contains(std::string(ResPath::GetAchievementPath("t_achievement"))));
  SaveShot("achievement_tab");
}

// Two reached at once show two banners in turn; at level 40 a tap does nothing, above it opens
// the window at the banner's sub-type.
TEST_F(AchievementTest, BannersShowInTurnAndATapOpensTheirSubType) {
  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  Data().GetAchievementTipData().clear();
  // Set before the change arrives, so that the level is in place by the time the first banner can
  // be tapped.
  RoleData::Instance().role_vo.level = 40;
  // Both come in one change, so two banners are queued at once. They show in the order of the
  // items: Hunter, then Seasoned.
  Push(Change({Item(kHunter, 1, 0, 100), Item(kLevels, 1, 0, 100)}));
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementTipiew/lbl_achievement_name"); }, 5));
  EXPECT_EQ(TextOf("AchievementTipiew/lbl_achievement_name"), "Hunter");
  Tap("AchievementTipiew/layout_click");
  Wait(0.2);
  EXPECT_FALSE(Ctrl().ViewIsOpen());

  // With the 0.2 seconds above, 3.5 seconds have passed since the tap, enough for the first banner
  // to give way to the second.
  Wait(3.3);
  EXPECT_EQ(TextOf("AchievementTipiew/lbl_achievement_name"), "Seasoned");
  RoleData::Instance().role_vo.level = 41;
  Tap("AchievementTipiew/layout_click");
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/layout_right_1"); }, 5));
  // Type 2, sub-type 1 is where the level achievement is listed, so the tap followed the banner on
  // screen and not the first one.
  EXPECT_EQ(Data().choose_type_sort, 2);
  EXPECT_EQ(Data().choose_client_sort, 1);
  ASSERT_TRUE(WaitFor([] { return !IsShown("AchievementTipiew"); }, 5));
}

// A sheet with one type only: the other five read "0/0" over empty bars.
class AchievementOneTypeTest : public AchievementTest {
 protected:
  void SetUp() override {
    // The sheet is written before the base SetUp runs, so that it is in place when the client
    // starts. Type 1 has a single row of 10 points, and the type 7 milestone adds none, so 10 is
    // the total of the whole sheet.
    WriteContent("scripts/config/auto_new/achievement_cfg_auto.json", R"({
      "other": [{"level": 40, "max_type": 7}],
      "achieve_info": [
        {"id": 0, "type_sort": 1, "type_str": "Adventure", "client_sort": 1,
         "client_type_str": "Hunter", "sub_type_str": "First Blood", "client_desc": "Slay.",
         "chengjiu": 10, "param1": 1, "progress_show": 1, "reward_item": []},
        {"id": 1, "type_sort": 7, "type_str": "Milestones", "client_sort": 1,
         "client_type_str": "Milestones", "sub_type_str": "10 Points", "client_desc": "Earn.",
         "chengjiu": 0, "param1": 10, "progress_show": 0, "reward_item": []}]})");
    AchievementTest::SetUp();
  }
};

TEST_F(AchievementOneTypeTest, ATypeWithoutRowsReadsZeroOverZero) {
  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({0}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  Ctrl().Open(AchievementView::CJ);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/lbl_achieve_pro_2"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("AchievementView/lbl_achieve_pro_1"), "10/10");
  // Starts at 2, the first type without rows, and ends at the last type shown with a bar.
  for (int type = 2; type <= AchievementState::kShownTypes; ++type) {
    EXPECT_EQ(TextOf(Format("AchievementView/lbl_achieve_pro_%d", type)), "0/0") << type;
  }
  // The empty types add nothing to either side, so the total equals type 1 alone.
  EXPECT_EQ(TextOf("AchievementView/lbl_total_pro"), "10/10");
}

// The full state moves only the dot: an open tab shows it at its next redraw. Each tab shown asks
// for the zodiac lottery's history, but only while the role could pay more than ten draws.
TEST_F(AchievementTest, TheFullStateWaitsForARedrawAndEachTabShownAsksForTheLotteryHistory) {
  const auto history_asks = [this] {
    size_t asks = 0;
    for (const auto& req : Sent().All<CSChineseZodiacChouJiangOpera>()) {
      // Other lottery requests share this message, so only those that ask for the record are
      // counted; the comparison adds 1 or 0.
      asks += req.choujiang_type == CHINESE_ZODIAC_CHOUJIANG_TYPE_GET_RECORD;
    }
    return asks;
  };
  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  Push(SCMoneyChange{.gold = kTenDrawGold});
  Ctrl().Open(AchievementView::CJ);
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementView/lbl_achieve_pro_1"); }, 5));
  Wait(0.2);
  EXPECT_EQ(history_asks(), 0U) << "exactly the price is not above it";

  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({kHunter}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  Wait(0.2);
  // The tab still shows the old points while the dot is already lit, as the next line checks.
  EXPECT_EQ(TextOf("AchievementView/lbl_achieve_pro_1"), "0/160");
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::achievement), 1);
  Push(Change({}));  // A change redraws the tab, even one that changes nothing.
  Wait(0.2);
  EXPECT_EQ(TextOf("AchievementView/lbl_achieve_pro_1"), "20/160");

  Push(SCMoneyChange{.gold = kTenDrawGold + 1});
  Ctrl().Open(AchievementView::XZSX);
  Wait(0.3);
  Ctrl().Open(AchievementView::CJ);
  Wait(0.3);
  // One request for each of the two tabs shown since the gold rose to 9001. Nothing was cleared
  // from the sent messages, so this also shows that the redraw at exactly 9000 asked for nothing.
  EXPECT_EQ(history_asks(), 2U);
}

// The lottery's dot waits for the zodiac's state, then lights once its free time has come.
TEST_F(AchievementTest, TheZodiacLotteryDotLightsOnceItsFreeTimeHasCome) {
  const auto dot = [] {
    // Works the reminder out anew before reading it, so the result does not depend on when it was
    // last refreshed.
    Remind::Instance().DoRemind(RemindId::shengxiao_xunbao);
    return Remind::Instance().GetRemidNum(RemindId::shengxiao_xunbao);
  };
  EXPECT_EQ(dot(), 0) << "no state yet";
  // The timestamp holds whole seconds, so the current time is rounded down. At 100.4 the free draw
  // is due at 105: not yet now, but due after five seconds, at 105.4. Rounding up would put it at
  // 106, past the end of the wait.
  const auto now = static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime()));
  Push(SCChineseZodiacAllInfo{.last_free_choujiang_timestamp = now + 5});
  EXPECT_EQ(dot(), 0);
  Wait(5);
  EXPECT_EQ(dot(), 1) << "due on the very second";
}

// An achievement reached as a run's result card opens waits for the card: its banner comes up
// only once the card is tapped away.
TEST_F(AchievementTest, ABannerWaitsUntilTheResultCardIsClosed) {
  Push(SCAchievementAllInfo{.achieve_has_active_flag = Flags({}),
                            .achieve_has_fatch_reward_flag = Flags({})});
  Data().GetAchievementTipData().clear();
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  dungeon::OpenFuBenStarView(pass);
  // The card must be on screen before the achievement arrives, or the banner could come up first.
  ASSERT_TRUE(WaitFor([] { return IsShown("FuBenStarView"); }, 5));
  Push(Change({Item(kHunter, 1, 0, 100)}));
  // Gives a banner that did not wait for the card time to appear, so that its absence means
  // something.
  Wait(2);
  EXPECT_FALSE(IsShown("AchievementTipiew"));
  Tap("FuBenStarView");
  ASSERT_TRUE(WaitFor([] { return IsShown("AchievementTipiew/lbl_achievement_name"); }, 5));
  EXPECT_EQ(TextOf("AchievementTipiew/lbl_achievement_name"), "Hunter");
}

class AchievementPracticeTest : public PracticeTest {
 protected:
  static AchievementState& Data() { return AchievementCtrl::Instance().Achievements(); }
};

// A claim pays once; a kill in play reaches the next hunting achievement and its banner shows.
TEST_F(AchievementPracticeTest, AClaimPaysOnceAndAKillInPlayShowsTheBanner) {
  Play("enter veteran\nwait 1");
  ASSERT_TRUE(WaitFor([] { return Data().CanAchievementUpRemind() == 1; }, 5));
  // The veteran has done the medal task, so a medal it can raise lights the medal tab.
  EXPECT_TRUE(TaskData::Instance().GetTaskIsCompleted(AchievementCtrl::kMedalTask));
  EXPECT_TRUE(WaitFor([] { return Remind::Instance().GetRemidNum(RemindId::xunzhang_up) > 0; }, 5));
  const auto claimable = Data().GetAchievementCanGetItem();
  ASSERT_FALSE(claimable.empty());
  // Copied out of the map, since the claim below removes this entry.
  const int id = claimable.begin()->first;
  const AchieveInfoRow* row = Data().GetAchieveInfoCfgById(id);
  ASSERT_NE(row, nullptr);
  const int item = row->reward_item.front().item_id;
  const int64_t before = ItemData::Instance().GetItemNumInBagById(item);
  // Both requests go out back to back, before any answer, so the server itself has to turn the
  // second one down.
  for (int ask = 0; ask < 2; ++ask) AchievementCtrl::SendCSAchievementFetchReward(id);
  ASSERT_TRUE(WaitFor([&] { return !Data().GetAchievementCanGetItem().contains(id); }, 5));
  // The id disappears with the first payment. The extra wait leaves time for a second one to reach
  // the bag, where the exact count below would show it.
  Wait(0.5);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(item), before + row->reward_item.front().num);

  // The veteran is one kill short of the next hunting achievement, whose points the role's record
  // gains with a notice; the record came with the points already reached.
  const int64_t points = RoleData::Vo().chengjiu;
  EXPECT_GT(points, 0);
  for (practice::Player* player : Server().Players()) {
    // Raises the server's own kill event for the player, so the count, the achievement and the
    // points take their normal course without a fight.
    Server().Use<practice::Combat>().monster_killed.Emit(*player, {.monster_id = 1001, .level = 1});
  }
  EXPECT_TRUE(WaitFor([] { return IsShown("AchievementTipiew/lbl_achievement_name"); }, 10));
  ASSERT_TRUE(WaitFor([&] { return RoleData::Vo().chengjiu > points; }, 5));
  // Built only after the new points have arrived; any earlier, the difference would be 0 and the
  // text would match no notice.
  const std::string notice = Lang("SysRemind", "AddChengJiu", RoleData::Vo().chengjiu - points);
  EXPECT_TRUE(WaitFor([&] { return Shows(notice); }, 3)) << notice;
}

}  // namespace
}  // namespace corvanth
