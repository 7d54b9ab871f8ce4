/*
 * Exercises the hall's opening-week pages (daily shop, investment plans, group buys, guild
 * founding, login gifts) and the column of buttons that leads to them. The ClientTest cases push
 * server messages by hand and read the state or nodes that result, while the PracticeTest cases
 * enter a prepared account with Play and wait for replies before they check. Two plain TEST cases
 * call pure functions without a client. OpenAt turns the hall to a page and Node builds the paths
 * into it. Where a reward must be paid once, it is asked for by a tap and again by a direct call,
 * and the balance is compared with one read beforehand.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/script/driver.h"
#include "base/format.h"
#include "base/local_time.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/combine/act_login_view.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/opening/act_group_buying_view.h"
#include "features/events/server_activity/opening/act_investplan_view.h"
#include "features/events/server_activity/opening/open_first_group_buying.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/guild/guild_posts.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/combine_server.h"
#include "protocol/invest.h"
#include "protocol/role.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/word_colors.h"
#include "ui/lists/base_render.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// Root of the paths that Node builds. Alerts and item tips lie outside the hall, so their paths
// are written without it.
constexpr std::string_view kHall = "ActOpenServerView";
constexpr int kPeaksPage = 22070;  // An atlas page, as the group buys give.

// Looked up at each call, so the lambdas given to WaitFor read the current state without capturing
// anything.
ServerActivityData& Data() { return ServerActivityData::Instance(); }
int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

void OpenAt(int act_id) { ServerActivityCtrl::Instance().OpenOpenserverAt(act_id); }

// Hides the engine's class of the same name inside this unnamed namespace, so the type has to be
// written corvanth::Node where it is meant. Node("ph_time_bar") gives
// "ActOpenServerView/ph_time_bar".
std::string Node(std::string_view path) { return std::string(kHall) + "/" + std::string(path); }

// The shop's clock counts to the server day's end, then reads the shop again and counts on to
// the next day's end.
TEST_F(ClientTest, TheDailyShopClockRestartsAtTheDaysEnd) {
  // Ninety seconds before a local midnight: the clock starts at 01:30, reads 00:30 after 60
  // seconds and is past the day's end after 31 more.
  const double now = static_cast<double>(LocalMidnight(1'800'000'000, 1) - 90);
  Push(SCTimeAck{.server_time = now,
                 .server_real_start_time = static_cast<int64_t>(now) - 3600,
                 .open_days = 1});
  // The activity ends seven days ahead, so a reading of 01:30 can only come from the end of the
  // day and not from the end of the activity.
  Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::OPEN_SERVER,
                        .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                        .next_status_switch_time = static_cast<int64_t>(now) + 7 * 86400});
  // The first good has been bought twice today, which uses up its limit; its row must stay in the
  // list all the same.
  Push(SCOpenGameActivityInfo{.oga_daily_limit_buy_times = {2}});
  OpenAt(ServerActClientId::EVERYDAY_SHOP);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_time_bar")); }, 5));
  EXPECT_EQ(TextOf(Node("ph_time_bar")), "01:30");
  EXPECT_TRUE(IsShown(Node("ph_shop_list_1"))) << "sold out today, still listed";
  Wait(60);
  EXPECT_EQ(TextOf(Node("ph_time_bar")), "00:30");
  // Thirty seconds are left and 31 are waited, so the check falls after the restart. Just the hour
  // is compared, because the seconds shown depend on how the frames fall.
  Wait(31);
  EXPECT_EQ(TextOf(Node("ph_time_bar")).substr(0, 3), "23:") << "the next day's clock";
}

// The plan's next reward waits for level 30: reaching it lights the plan's dots at once.
TEST_F(ClientTest, AnInvestmentPlansDotsLightWhenTheRoleReachesItsNextRewardsLevel) {
  // The role takes the id that the level message below names, and stands one level short of the
  // next reward.
  RoleVo& role = RoleData::Instance().role_vo;
  role.obj_id = 12;
  role.level = 29;
  // One fetched flag is set, so the first tier counts as collected and the plan's next reward is
  // the one at level 30.
  Push(SCTouzijihuaInfo{.plan_bought = {1}, .fetch_flags = {1}});
  const Remind& remind = Remind::Instance();
  EXPECT_EQ(remind.GetRemidNum(RemindId::invest_plan), 0);
  EXPECT_EQ(remind.GetRemidNum(RemindId::recharge_tzjh), 0);
  // No new plan message follows: the change of level alone has to bring both reminders from 0 to
  // 1.
  Push(SCLevelChange{.obj_id = 12, .level = 30});
  EXPECT_EQ(remind.GetRemidNum(RemindId::invest_plan), 1);
  EXPECT_EQ(remind.GetRemidNum(RemindId::recharge_tzjh), 1);
}

// TabsOf opens a tab wherever the needed count differs from that of the row before. It neither
// sorts nor drops repeats, so {5, 10, 5} gives three tabs and two of them are 5. No rows give no
// tabs.
TEST(OpeningWeekPagesTest, GroupBuyTabsAreRunsOfEqualCounts) {
  const struct {
    std::vector<int> needs;
    std::vector<int> tabs;
  } cases[] = {{{5, 5, 10, 10, 20}, {5, 10, 20}}, {{5, 10, 5}, {5, 10, 5}}, {{}, {}}};
  for (const auto& c : cases) {
    std::vector<GroupBuyRow> rows;
    for (const int need : c.needs) rows.push_back({.groupbuy_active_need_person = need});
    EXPECT_EQ(OpenFirstGroupBuying::TabsOf(rows), c.tabs);
  }
}

// A group buy that counts by the open-server day runs to the midnight that ends the day: on the
// opening day, the first midnight after the opening.
TEST_F(ClientTest, AGroupBuyByTheOpenServerDayRunsToThatDaysMidnight) {
  // The opening is at 10:00 on the day that this midnight begins. The cases are offsets from the
  // same midnight, so the expected hours do not depend on the machine's time zone.
  const int64_t midnight = LocalMidnight(1'800'000'000);
  const int64_t opening = midnight + 10 * 3600;
  // At 11:00 on the opening day 13 hours are left. At 61 seconds to midnight one minute is left,
  // the odd second dropped. On day 2 at 09:30 the end is the second midnight, 14 hours 30 minutes
  // off; spans of 24 hours counted from the 10:00 opening would give another result.
  const struct {
    int open_days;
    int64_t now;
    ActivityLeftTime left;
  } cases[] = {
      {1, opening + 3600, {.day = 0, .hour = 13, .min = 0}},
      {1, midnight + 86400 - 61, {.day = 0, .hour = 0, .min = 1}},
      {2, midnight + 86400 + 9 * 3600 + 30 * 60, {.day = 0, .hour = 14, .min = 30}},
  };
  for (const auto& c : cases) {
    // OpenDayLeftTime takes no arguments and works from the server's time and open day, so each
    // case installs its own before the call.
    Push(SCTimeAck{.server_time = static_cast<double>(c.now),
                   .server_real_start_time = opening,
                   .open_days = c.open_days});
    EXPECT_EQ(ActGroupBuyingView::OpenDayLeftTime(), c.left) << c.open_days << " " << c.now;
  }
}

// Gift seq s is flag 32 - s of the word: bit s, for the row as for its red dot.
TEST(OpeningWeekPagesTest, ALoginGiftReadsItsOwnBit) {
  // Seq 1 and seq 31 are fetched, seq 0 is not. Seq 31 is the top bit of a 32-bit word, so the
  // shifts are done in int64_t to stay clear of the sign bit.
  ActLoginGiftData data{.login_gift_cfg = {{.combine_days = 1, .seq = 0},
                                           {.combine_days = 2, .seq = 1},
                                           {.combine_days = 3, .seq = 31}},
                        .login_days = 2,
                        .reward_flag = (int64_t{1} << 1) | (int64_t{1} << 31)};
  const std::vector<ActLoginItemRecord> rows = ActLoginView::RowsOf(data);
  // The rows are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(rows.size(), 3U);
  EXPECT_FALSE(rows[0].reward_flag);
  EXPECT_TRUE(rows[1].reward_flag);
  EXPECT_TRUE(rows[2].reward_flag);
  EXPECT_TRUE(LoginGiftFetched(data, 1));
  // Seq 2 lies beside the set bit 1, so a shift that is off by one would report it as fetched.
  EXPECT_FALSE(LoginGiftFetched(data, 2)) << "not the neighbour's bit";
  EXPECT_EQ(rows[1].now_day, 2);
}

TEST_F(PracticeTest, TheDailyShopSellsAGoodUntilItsLimit) {
  Play("enter veteran");
  // The count is empty until the shop's record has arrived, so having a value means that the
  // login's data is there to build the page from.
  ASSERT_TRUE(WaitFor([] { return Data().GetEveryDayShopBuyNum(2).has_value(); }, 5));
  OpenAt(ServerActClientId::EVERYDAY_SHOP);
  const std::string row = Node("ph_shop_list_2");  // The bundle: one a day.
  ASSERT_TRUE(WaitFor([&] { return IsShown(row + "/lbl_money"); }, 5));
  EXPECT_EQ(TextOf(row + "/lbl_money"), "188");
  // Read before the first attempt, so the difference at the end covers both of them: one price of
  // 188 and not two.
  const int64_t gold = Gold();
  // A tap on the row opens the item tip, and the tip's extra button buys. The second round starts
  // with the limit of one already used up.
  for (int buy = 0; buy < 2; ++buy) {
    Tap(row);
    ASSERT_TRUE(WaitFor([] { return IsShown("ItemTip/btn_extra"); }, 5));
    Tap("ItemTip/btn_extra");
    // Leaves time for the answer to this attempt before the row is tapped again.
    Wait(1);
  }
  ASSERT_TRUE(WaitFor([] { return Data().GetEveryDayShopBuyNum(2) == 1; }, 5));
  EXPECT_EQ(Gold(), gold - 188) << "the second is refused and costs nothing";
  EXPECT_TRUE(WaitFor([&] { return TextOf(row + "/rich_des") == "1 a day, 0 left"; }, 5));
  SaveShot("opening_week_daily_shop");
}

TEST_F(PracticeTest, APlanIsBoughtOnceConfirmedAndEachTierPaysOnce) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Data().opening.GetTouZiJiHuaInfo().has_value(); }, 5));
  OpenAt(ServerActClientId::INVEST_PLAN);
  // The veteran holds the first plan only: the page keeps to it and lists its tiers.
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("layout_invest_two_panel")); }, 5));
  EXPECT_FALSE(IsShown(Node("img_invest2")));
  SaveShot("opening_week_invest_plan");
  // Two tiers are collected: the first row is the next one reached, at level 40.
  const std::string button = Node("ph_invest2_item_render_1/btn_invest_receive");
  ASSERT_TRUE(IsShown(button));
  // The cast gives null for a missing node as well as for one of another type, so the single
  // assertion below covers both.
  const auto* light = dynamic_cast<const AnimateSprite*>(
      FindNode(Node("ph_invest2_item_render_1/img_collect_effect")));
  ASSERT_NE(light, nullptr) << "a reached tier is lit";
  EXPECT_TRUE(light->IsPlaying());
  EXPECT_DOUBLE_EQ(light->FrameInterval(), FrameTime::ModuleEffect);
  // Rows to collect come first by level, the collected ones last; a tier pays gold, or bound gold
  // from the sixth on, and its cell shows which.
  const auto row_of = [](int k) {
    return dynamic_cast<const ActIpTwoRewardListRender*>(
        FindNode(Node(Format("ph_invest2_item_render_%d", k))));
  };
  // The uncollected tiers, 40 to 60, rise by level; 1 and 30 are collected and go last although
  // their levels are the lowest. Collecting a tier changes this order, so it is checked before the
  // first tap.
  std::vector<int> levels;
  for (const InvestTierRecord& tier : ActInvestplanView::TouziJihuaSortData(0))
    levels.push_back(tier.row.need_level);
  EXPECT_THAT(levels, testing::ElementsAre(40, 45, 48, 52, 56, 60, 1, 30));
  std::vector<int> kinds;
  // Four rows are enough to cross from one kind of gold to the other. Tiers one and two are
  // collected and stand last, so rows 1 to 4 show tiers three to six, and the fourth, level 52, is
  // the first to pay bound gold.
  for (int k = 1; k <= 4; ++k) {
    const ActIpTwoRewardListRender* row = row_of(k);
    ASSERT_NE(row, nullptr) << k;
    EXPECT_EQ(row->GetData().row.need_level, levels[k - 1]);
    const BaseCell* cell = nullptr;
    // Searches depth first for the first BaseCell under the row. A lambda cannot name itself,
    // hence the std::function captured by reference. Once a cell is found, neither the cast nor
    // the descent runs again.
    const std::function<void(const corvanth::Node&)> walk = [&](const corvanth::Node& node) {
      for (const auto& child : node.Children()) {
        if (!cell) cell = dynamic_cast<const BaseCell*>(child.get());
        if (!cell) walk(*child);
      }
    };
    walk(*row);
    ASSERT_NE(cell, nullptr) << k;
    kinds.push_back(cell->GetData().item_id);
  }
  constexpr int kGold = COMMON_CONSTS::VIRTUAL_ITEM_GOLD;
  constexpr int kBound = COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL;
  EXPECT_THAT(kinds, testing::ElementsAre(kGold, kGold, kGold, kBound));
  const int64_t gold = Gold();
  Tap(button);
  // Asks again for the tier just tapped, without going through its button. Plans and tiers count
  // from 0 here: plan 0, tier 2 is the first plan's third tier, level 40.
  ServerActivityCtrl::Instance().SetFetchTouZiJiHuaReward(0, 2);
  ASSERT_TRUE(WaitFor([] { return Data().opening.GetRewardFlag(0, 2) == 1; }, 5));
  // The flag shows that one request was settled; the extra second gives a second payment time to
  // show up in the balance, if there were one.
  Wait(1);
  EXPECT_EQ(Gold(), gold + 100) << "paid once, in the gold that its row names";

  // The second plan is bought through the confirmation.
  ServerActivityCtrl::Instance().ClickBuyTouZiJiHua(false);
  ASSERT_TRUE(WaitFor([] { return IsShown("Alert/btn_ok"); }, 5));
  // Read anew because the tier's 100 gold has come in since the last reading, and read while the
  // alert is still open, before anything is spent.
  const int64_t before = Gold();
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return Data().opening.GetTouZiJiHuaInfo()->active_plan_1 == 1; }, 5));
  EXPECT_EQ(Gold(), before - 5000);
  // Index 1 is the plan just bought. This request skips the confirmation, and the price of 5000
  // must not be taken a second time.
  ServerActivityCtrl::Instance().SendTouzijihuaActive(1);
  Wait(1);
  EXPECT_EQ(Gold(), before - 5000) << "bought once";
}

TEST_F(PracticeTest, APlanNotBoughtShowsItsTiersAndAsksForItsVipLevel) {
  // WelcomeView meets a newcomer after entering, so the script waits for it and sends the back key
  // before the hall is opened.
  Play("enter newcomer\nuntil WelcomeView\nkey back");
  ASSERT_TRUE(WaitFor([] { return Data().opening.GetTouZiJiHuaInfo().has_value(); }, 5));
  OpenAt(ServerActClientId::INVEST_PLAN);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("layout_invest_one_panel")); }, 5));
  EXPECT_TRUE(IsShown(Node("img_invest1")));
  EXPECT_TRUE(IsShown(Node("img_invest2")));
  // The seven slots show the first seven tiers, from level 1, and not the eighth; the lock stays
  // on those that pay bound gold, from the sixth tier on.
  EXPECT_EQ(TextOf(Node("lbl_level_0")), "Lv. 1");
  EXPECT_EQ(TextOf(Node("lbl_gold_0")), "300");
  // The first plan's tiers stand at levels 1, 30, 40, 45, 48, 52, 56 and 60. Slots count from 0,
  // so slot 6 holds the seventh, level 56, and level 60 has no slot.
  EXPECT_EQ(TextOf(Node("lbl_level_6")), "Lv. 56");
  EXPECT_EQ(TextOf(Node("lbl_gold_6")), "400");
  // The sixth tier is slot 5, so the lock is expected on slots 5 and 6 and on no lower one.
  for (int slot = 0; slot < ActInvestplanView::kIntroSlots; ++slot)
    EXPECT_EQ(IsShown(Node(Format("img_invest_lock_%d", slot))), slot >= 5) << slot;
  // Gives an empty string when the node is missing or is not a Sprite, so a comparison fails with
  // a readable message instead of stopping the program.
  const auto picture = [](std::string_view node) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(Node(node)));
    return sprite ? sprite->PicturePath() : std::string();
  };
  EXPECT_EQ(picture("img_invest1"), ResPath::GetOpenServerActivity("investplan_btn_bg_selected"));
  EXPECT_EQ(picture("img_invest2"), ResPath::GetOpenServerActivity("investplan1_btn_bg"));
  SaveShot("opening_week_invest_intro");
  // Choosing the second plan swaps the selected background between the two buttons and fills the
  // slots from the other plan: slot 6 goes from 400 to 2000.
  Tap(Node("img_invest2"));
  EXPECT_EQ(TextOf(Node("lbl_gold_6")), "2000") << "the second plan's tiers";
  EXPECT_EQ(picture("img_invest1"), ResPath::GetOpenServerActivity("investplan_btn_bg"));
  EXPECT_EQ(picture("img_invest2"), ResPath::GetOpenServerActivity("investplan1_btn_bg_selected"));
  EXPECT_EQ(picture("img_invest_title1"),
            ResPath::GetOpenServerActivity("investplan1_text_selected"));
  EXPECT_EQ(picture("img_invest_title2"),
            ResPath::GetOpenServerActivity("investplan2_text_selected"));
  // Emptied so that the count at the end covers nothing but this tap.
  Sent().Clear();
  Tap(Node("layout_invest_one_panel/layout_immed_invest"));
  // Both checks below are for something that must not happen, so a late alert or request is given
  // time to appear.
  Wait(1);
  EXPECT_FALSE(IsShown("Alert/btn_ok")) << "VIP 3 is asked for first";
  EXPECT_EQ(Sent().Count<CSTouzijihuaActive>(), 0);
}

TEST_F(PracticeTest, TheGuildFounderClaimsOnceWhileTheStockLasts) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Data().opening.guild_founding.Received(); }, 5));
  // The stock is read one place past the flag: the founder's reward is 1 in the request and in
  // GetCreateGuildFlagList, but 2 in GetCreateGuildNumList.
  ASSERT_EQ(Data().opening.GetCreateGuildNumList(2), 10);
  OpenAt(ServerActClientId::CREATE_GUILD);
  const std::string first = Node("ph_list_1/btn_lingqu");
  ASSERT_TRUE(WaitFor([&] { return IsShown(first); }, 5));
  const int64_t gems = Held(28000);
  Tap(first);
  // Repeats the tapped claim directly. The bag must gain 2 and not 4, and the stock must fall from
  // 10 to 9 and not to 8.
  ServerActivityCtrl::Instance().SendOpenGameActivityFetchReward(
      OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_CREATE_GUILD_REWARD, 1);
  ASSERT_TRUE(WaitFor([] { return Data().opening.GetCreateGuildFlagList(1) == 1; }, 5));
  Wait(1);
  EXPECT_EQ(Held(28000), gems + 2) << "paid once";
  EXPECT_EQ(Data().opening.GetCreateGuildNumList(2), 9);
  EXPECT_TRUE(WaitFor([] { return IsShown(Node("ph_list_1/img_lingqu_flag")); }, 5));
  EXPECT_FALSE(IsShown(first));
  // The last reward is out of stock: its stamp says so and there is no button.
  EXPECT_FALSE(IsShown(Node("ph_list_4/btn_lingqu")));
  SaveShot("opening_week_guild_founding");
}

// Each founding row: the founder's reward asks for the leader, the others for the guild's level
// and members; a row out of stock shows the sold-out stamp, a fetched one the taken stamp.
TEST_F(PracticeTest, AGuildRowsButtonAndStampFollowItsConditionsFlagAndStock) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Data().opening.guild_founding.Received(); }, 5));
  // Level 3 with 19 members; the second row taken; the last row's stock is gone.
  const SCOpenGameGuildFoundingInfo info{.guild_level = 3,
                                         .guild_member_count = 19,
                                         .create_guild_reward = 1,
                                         .fetch_flag = int64_t{1} << 2,
                                         .reward_left = {0, 5, 5, 5, 0}};
  // The test begins as a vice leader and becomes leader further down; nothing else about the first
  // row's conditions changes in between.
  RoleData::Instance().role_vo.guild_post = GUILD_POST::FU_TUANGZHANG;
  OpenAt(ServerActClientId::CREATE_GUILD);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_list_1/btn_lingqu")); }, 5));
  // Pushed once the page is up, so that it replaces the record that entering brought. Place n of
  // reward_left and bit n of fetch_flag belong to row n: bit 2 marks the second row as taken while
  // 5 are left, and the zero in place 4 empties the fourth.
  Push(info);
  Wait(0.3);
  // False for a missing or hidden button too. For the first row that is enough, since the vice
  // leader must not be able to press it either way.
  const auto enabled = [](int row) {
    const auto* button =
        dynamic_cast<const PushButton*>(FindNode(Node(Format("ph_list_%d/btn_lingqu", row))));
    return button && button->IsVisible() && button->IsEnabled();
  };
  // Gives "<hidden>" for a stamp that is missing or not shown, which cannot equal an expected
  // picture path.
  const auto stamp = [](int row) {
    const auto* sprite =
        dynamic_cast<const Sprite*>(FindNode(Node(Format("ph_list_%d/img_lingqu_flag", row))));
    return sprite && IsShown(Node(Format("ph_list_%d/img_lingqu_flag", row)))
               ? sprite->PicturePath()
               : std::string("<hidden>");
  };
  EXPECT_FALSE(enabled(1)) << "a vice leader may not take the founder's reward";
  EXPECT_EQ(stamp(2), "res/xui/common/tag_107.png") << "taken, with stock left";
  EXPECT_FALSE(IsShown(Node("ph_list_2/btn_lingqu")));
  EXPECT_TRUE(enabled(3)) << "level 3 and ten members met";
  EXPECT_EQ(stamp(4), "res/xui/common/tag_115.png") << "sold out";
  EXPECT_FALSE(IsShown(Node("ph_list_4/btn_lingqu")));
  // The met and not-met forms differ only in the colour of the count.
  EXPECT_EQ(TextOf(Node("ph_list_4/rich_desc")), "A guild of 20 members (19/20)");
  const auto count_colour = [](int row, std::string_view count) {
    return ColorOfWordsIn(*FindNode(Node(Format("ph_list_%d/rich_desc", row))), count);
  };
  // Both counts must be found first: if just one were missing, its empty result would differ from
  // a real colour and the comparison below would pass for the wrong reason.
  ASSERT_TRUE(count_colour(3, "(19/10)") && count_colour(4, "(19/20)"));
  EXPECT_NE(count_colour(3, "(19/10)"), count_colour(4, "(19/20)"))
      << "19 of 20 members is the not-met form";

  RoleData::Instance().role_vo.guild_post = GUILD_POST::TUANGZHANG;
  // The post was set directly on the role, so the same record is pushed again to have the rows
  // redrawn with the new post.
  Push(info);
  Wait(0.3);
  EXPECT_TRUE(enabled(1)) << "the leader may";
  SaveShot("opening_week_guild_rows");
}

TEST_F(PracticeTest, AFirstTopUpTabIsMarkedByItsOwnRewards) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return Data().GetOpenServerData() != nullptr; }, 5));
  OpenAt(ServerActClientId::FIRST_GROUP_BUYING);
  // Twelve first top-ups: the tabs of 5 and 10 hold rewards to claim, the tab of 20 none.
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_title_list_3")); }, 5));
  EXPECT_TRUE(IsShown(Node("ph_title_list_1/img_buy_remind")));
  EXPECT_TRUE(IsShown(Node("ph_title_list_2/img_buy_remind")));
  EXPECT_FALSE(IsShown(Node("ph_title_list_3/img_buy_remind")));
  const int64_t pages = Held(kPeaksPage);
  Tap(Node("ph_list_1/btn_lingqu"));
  // Repeats the tapped claim directly. Rewards count from 0 in the request while rows count from 1
  // on the page, so reward 0 is the first row.
  ServerActivityCtrl::Instance().SendOpenGameActivityFetchReward(
      OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_FIRST_CHONGZHI_GROUP_BUY, 0);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_list_1/img_lingqu_flag")); }, 5));
  Wait(1);
  EXPECT_EQ(Held(kPeaksPage), pages + 3) << "paid once";
  EXPECT_FALSE(IsShown(Node("ph_list_1/btn_lingqu")));
  // The list's rows are reused from tab to tab: after this tap ph_list_1 is the first reward of
  // the tab of 20, no longer the one just claimed.
  Tap(Node("ph_title_list_3"));
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_list_1/btn_lingqu")); }, 5));
  // The wait above has shown that the node exists, so it is used without a null check. The button
  // is expected to be visible but disabled, where a claimed reward has no button at all.
  const auto& button = static_cast<const PushButton&>(*FindNode(Node("ph_list_1/btn_lingqu")));
  EXPECT_FALSE(button.IsEnabled()) << "too few yet";
  SaveShot("opening_week_first_group_buying");
}

TEST_F(PracticeTest, TheGroupBuyOpensItsTiersAsTheServerCountsBuyers) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor(
      [] { return Data().GetCurrentValue(ServerActClientId::GROUP_BUYING).has_value(); }, 5));
  EXPECT_EQ(Data().GetCurrentValue(ServerActClientId::GROUP_BUYING), 47) << "the role has bought";
  OpenAt(ServerActClientId::GROUP_BUYING);
  const std::string claim = Node("ph_list_view_1/btn_item_operate");
  ASSERT_TRUE(WaitFor([&] { return IsShown(claim); }, 5));
  // The tiers' tabs wear the page's own tab picture.
  const auto tab_picture = [](int tab) {
    const ::corvanth::Node* button = FindNode(Node(Format("ph_tabbar/tab_%d", tab)));
    if (!button) return std::string("<not shown>");
    // The picture lies two levels down, in the first child of the button's first child. A cast to
    // a reference throws if that node is no Sprite, so a changed layout cannot pass unnoticed.
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  // The page opens on its first tab, so that one wears the selected picture and the second the
  // plain one.
  EXPECT_EQ(tab_picture(1), "res/xui/common/toggle_115_select.png");
  EXPECT_EQ(tab_picture(2), "res/xui/common/toggle_115.png");
  const int64_t pages = Held(kPeaksPage);
  Tap(claim);
  // Repeats the tapped claim directly; the bag must gain 2 pages, not 4.
  ServerActivityCtrl::Instance().SendGetReward(ServerActClientId::GROUP_BUYING, 0);
  ASSERT_TRUE(WaitFor(
      [] { return Data().GetRewardIsGeted(ServerActClientId::GROUP_BUYING, 0) == true; }, 5));
  Wait(1);
  EXPECT_EQ(Held(kPeaksPage), pages + 2) << "paid once";
  EXPECT_FALSE(Data().GetRewardIsCanGet(ServerActClientId::GROUP_BUYING, 2)) << "47 of 50";
  // Raises the count of buyers while the page is open; the reward that needs 50 must become
  // claimable without the page being opened again.
  Play("/gm groupbuyers:49");
  EXPECT_TRUE(
      WaitFor([] { return Data().GetRewardIsCanGet(ServerActClientId::GROUP_BUYING, 2); }, 5));
  SaveShot("opening_week_group_buying");
}

// Until the merged server's celebration answers, the gifts' page is not listed.
TEST_F(PracticeTest, TheReunionGiftsWaitForAMergeAndTheDaysGiftIsPaidOnce) {
  Play("enter veteran");
  // A filled list shows that the hall's activities have arrived. Without this wait the gifts would
  // count as not listed merely because nothing was listed yet.
  ASSERT_TRUE(WaitFor([] { return !Data().GetShowOpenActList().empty(); }, 5));
  // Reads the list afresh at each call, since it serves both the check before the merge and the
  // wait after it.
  const auto listed = [] {
    return std::ranges::any_of(Data().GetShowOpenActList(), [](const ClientActivityRow& row) {
      return row.id == ServerActClientId::COMBINE_LOGIN_GIFT;
    });
  };
  EXPECT_FALSE(listed()) << "no merge yet";
  Play("/gm merge:");
  ASSERT_TRUE(WaitFor(listed, 5));
  OpenAt(ServerActClientId::COMBINE_LOGIN_GIFT);
  const std::string today = Node("ph_login_gift_list_1/btn_lingqu");
  ASSERT_TRUE(WaitFor([&] { return IsShown(today); }, 5));
  EXPECT_TRUE(IsShown(Node("ph_login_gift_list_2/img_no_reward")));
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::csa_login_gift), 1);
  const std::string claimable = Lang("Achieve", "KeLingQu");
  // The label is a date followed by the claimable words: this check finds the words at the end,
  // and the one after it that something stands before them.
  EXPECT_THAT(TextOf(Node("ph_login_gift_list_1/lbl_desc")), testing::EndsWith(claimable));
  EXPECT_NE(TextOf(Node("ph_login_gift_list_1/lbl_desc")), claimable) << "the day's date first";
  SaveShot("opening_week_login_gifts");
  const int64_t ore = Held(26347);
  Tap(today);
  ServerActivityCtrl::Instance().SendCSARoleOperaReq(CSActSubType::CSA_SUB_TYPE_LOGIN_REWARD);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_login_gift_list_1/img_yes_reward")); }, 5));
  Wait(1);
  EXPECT_EQ(Held(26347), ore + 3) << "paid once";
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::csa_login_gift), 0);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::cs_login_gift), 0);

  // Without the merge's start the line still says that the gift can be claimed.
  ActivityData::Instance().SetActivityStatus(
      {.type = ACTIVITY_TYPE::COMBINE_SERVER, .status = ACTIVITY_STATUS::OPEN});
  // The status just set has no start time, so there is no day to reckon a date from. The refresh
  // is called by hand to rebuild the label from that status.
  ServerActivityCtrl::Instance().server_activity_view().GetCurView()->RefreshView({});
  EXPECT_EQ(TextOf(Node("ph_login_gift_list_2/lbl_desc")), "can be claimed");
}

// The opening week has more buttons than the column shows. A drag brings up the last one, and
// neither its tap nor the server's replies to it send the column back to its top or ask again.
TEST_F(PracticeTest, TheColumnScrollsToItsLastButtonAndStaysThere) {
  constexpr int kOpeningWeek = 1;
  // The script's waits let the login and the way to the hall settle, because the list is read
  // right after it without a WaitFor.
  Play("enter veteran\nwait 2\nroute open_server\nwait 2");
  std::vector<ClientActivityRow> rows = Data().GetShowOpenActList();
  // The list holds other classes of activity too. The column's buttons count just the class on
  // show, from 1, so the number of rows left here is the index of the last button.
  std::erase_if(rows, [](const ClientActivityRow& row) { return row.classify != kOpeningWeek; });
  ASSERT_GT(rows.size(), 10U);
  const std::string last = Node(Format("ph_btn_select_list_%d", rows.size()));
  ASSERT_FALSE(IsShown(last));
  // Three parents up from a button is taken as the column's visible area. It is measured once,
  // before the drags move what is inside it.
  const Rect column =
      FindNode(Node("ph_btn_select_list_1"))->Parent()->Parent()->Parent()->BoundsOnScreen();
  const float x = column.Center().x;
  // A drag runs from a fifth to four fifths of the column's height, inside its bounds. The limit
  // of ten makes a column that does not move fail the assertion below instead of looping without
  // end.
  for (int drag = 0; drag < 10 && !IsShown(last); ++drag) {
    GetDriver().Drag({x, column.y + column.height * 0.2F}, {x, column.y + column.height * 0.8F});
    Wait(0.5);
  }
  ASSERT_TRUE(IsShown(last));
  Tap(last);
  Wait(1);  // The page asks the server for its records, and they come back.
  ASSERT_TRUE(IsShown(last));
  // A rebuild that kept the column's place but lost the choice would be caught here.
  EXPECT_TRUE(static_cast<const RenderNode*>(FindNode(last))->IsSelect());
  // Emptied after the page's own request has gone out, so that just a repeated one would be
  // counted.
  Sent().Clear();
  Wait(2);  // The reply rebuilds the same buttons, which ask nothing again.
  EXPECT_EQ(Sent().Count<CSOpenGameActivityInfoReq>(), 0);
}

}  // namespace
}  // namespace corvanth
