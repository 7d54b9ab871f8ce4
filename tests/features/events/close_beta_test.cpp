/*
 * Checks the close beta event: its reward lists, single rewards, reminder dots and window, and the
 * server's payment of claims. The fixture puts a level 240 role into an open event, then each case
 * pushes a record and reads the data, the dots or the window's nodes. Claimed rewards come as flag
 * words in that record, one bit for each row, so the pushed numbers decide both the order of rows
 * and the counts. The last fixture sends real requests to the practice server and compares the
 * gold before and after.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/events/server_activity/close_beta/act_close_beta_data.h"
#include "features/events/server_activity/close_beta/act_close_beta_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/hall_records.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/hall_page_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr std::string_view kWindow = "ActCloseBetaView";

ActCloseBetaData& Beta() { return ActCloseBetaData::Instance(); }

// Gives the row numbers in display order. A page without a list yields an empty result, so absence
// itself has to be checked on the optional.
std::vector<int> Seqs(const std::optional<std::vector<ActRewardRecord>>& list) {
  std::vector<int> seqs;
  for (const ActRewardRecord& record : list.value_or(std::vector<ActRewardRecord>{})) {
    seqs.push_back(record.reward_seq);
  }
  return seqs;
}

std::vector<int> Claimable(const std::optional<std::vector<ActRewardRecord>>& list) {
  std::vector<int> seqs;
  for (const ActRewardRecord& record : list.value_or(std::vector<ActRewardRecord>{})) {
    // Keeps the display order but drops rows that cannot be claimed now, whether they are already
    // claimed or not yet reached.
    if (record.is_can_get) seqs.push_back(record.reward_seq);
  }
  return seqs;
}

int Dot(std::string_view id) { return Remind::Instance().GetRemidNum(id); }

class CloseBetaTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    OpenTheEvent();
  }

  // Kept apart from the set-up because a case that starts the client anew has to send the time,
  // the level and the event status again.
  void OpenTheEvent() {
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - kDay,
                   .open_days = 2});
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 240);
    const auto now = static_cast<int64_t>(kNow);
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::CLOSE_BETA,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = now + 20 * kDay,
                          .param_1 = now,
                          .param_2 = now + 20 * kDay});
  }

  // Buttons count from 1, so the page at index i of the open list has button i + 1. The window may
  // already be open; the call then only switches the page.
  void OpenWindow(int button) {
    FunOpen::Instance().OpenViewByName(GuideModuleName::FcActivity);
    ASSERT_TRUE(WaitFor([] { return IsShown(Format("%s/scroll_btnlist_1_1", kWindow)); }, 5));
    Tap(Format("%s/scroll_btnlist_1_%d", kWindow, button));
    Wait(0.2);
  }

  static std::string Row(int index, std::string_view node) {
    return Format("%s/ph_list_view_%d/%s", kWindow, index, node);
  }
};

TEST_F(CloseBetaTest, TheLevelAndOnlineListsPutUnclaimedRowsFirstAndCountTheClaimable) {
  using namespace ServerActClientId;
  EXPECT_THAT(Seqs(Beta().GetUpLevelRewardList(FC_LEVEL_REWARD)), ElementsAre(0, 1, 2, 3, 4))
      << "before the record every row is unclaimed";
  // The word 5 marks rows 0 and 2 as claimed, so they sink behind 1, 3 and 4, with the order kept
  // inside both groups. The 5400 seconds online reach the first two online rows.
  Push(SCCloseBetaActivityInfo{.fetch_uplevel_reward_flag = 5, .online_time = 5400});
  EXPECT_THAT(Seqs(Beta().GetUpLevelRewardList(FC_LEVEL_REWARD)), ElementsAre(1, 3, 4, 0, 2));
  // At level 240 row 1 is the only unclaimed row already reached; rows 3 and 4 still wait for a
  // higher level.
  EXPECT_THAT(Claimable(Beta().GetUpLevelRewardList(FC_LEVEL_REWARD)), ElementsAre(1));
  EXPECT_EQ(Dot(RemindId::fc_level_reward), 1);
  EXPECT_THAT(Claimable(Beta().GetOnlineRewardList(FC_ONLINE_REWARD)), ElementsAre(0, 1))
      << "7200 s is not reached at 5400";
  EXPECT_EQ(Dot(RemindId::fc_online_reward), 2);
  EXPECT_EQ(Dot(RemindId::fc_challenge_reward), 0) << "the challenge page is off";

  const std::optional<std::vector<ActRewardRecord>> levels =
      Beta().GetUpLevelRewardList(FC_LEVEL_REWARD);
  EXPECT_THAT(levels->front().instruction, HasSubstr(RoleData::GetLevelString(180)));
  EXPECT_EQ(levels->front().item_list.front().num, 8000);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
  // At level 300 rows 1, 3 and 4 are all reached and unclaimed. No record is pushed in between, so
  // the dot has to follow the level change by itself.
  EXPECT_EQ(Dot(RemindId::fc_level_reward), 3) << "a level gained counts the dot again";

  EXPECT_FALSE(Beta().GetActRewardList(FC_NATIONAL_VIP)) << "not a list page";
  EXPECT_FALSE(Beta().GetCloseBetaCurValue(FC_GUILD_REWARD, true));
  const std::string ninety_minutes =
      Lang("OpenServer", "TimeHour", 1) + Lang("OpenServer", "TimeMin", 30);
  // The 5400 seconds are one hour and thirty minutes. The flag changes only the level's form
  // below, from the level text to the bare number.
  EXPECT_EQ(Beta().GetCloseBetaCurValue(FC_ONLINE_REWARD, true), ninety_minutes);
  EXPECT_EQ(Beta().GetCloseBetaCurValue(FC_ONLINE_REWARD, false), ninety_minutes)
      << "the time online is a duration either way";
  EXPECT_EQ(Beta().GetCloseBetaCurValue(FC_LEVEL_REWARD, true), RoleData::GetLevelString(300));
  EXPECT_EQ(Beta().GetCloseBetaCurValue(FC_LEVEL_REWARD, false), "300");
}

// Whole days count as hours; a part that is 0 is left out.
TEST_F(CloseBetaTest, ADurationFoldsItsDaysIntoTheHours) {
  struct Case {
    int64_t seconds;
    std::string text;
  };
  // 90000 seconds are one day and one hour, written as 25 hours. 5460 gives one hour and 31
  // minutes, while 3600 has no minute part. Less than a minute, and a negative value too, gives
  // the text for under one minute.
  const Case cases[] = {
      {30, Lang("OpenServer", "LessOneMin")},
      {3600, Lang("OpenServer", "TimeHour", 1)},
      {5460, Lang("OpenServer", "TimeHour", 1) + Lang("OpenServer", "TimeMin", 31)},
      {90000, Lang("OpenServer", "TimeHour", 25)},
      {172860, Lang("OpenServer", "TimeHour", 48) + Lang("OpenServer", "TimeMin", 1)},
      {-5, Lang("OpenServer", "LessOneMin")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ActCloseBetaData::GetFormatTimeStr(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(CloseBetaTest, SingleRewardsWaitForTheirConditionAndTheServersWord) {
  EXPECT_FALSE(Beta().GetLoginRewardInfo().is_can_get) << "no record: neither claimable";
  EXPECT_FALSE(Beta().GetLoginRewardInfo().is_gotten) << "nor gotten";
  EXPECT_EQ(Dot(RemindId::fc_join_guid_reward), 0);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 7);
  // No record has been pushed yet, so the guild's dot lights on the role's guild id alone, whereas
  // the login reward above stays unclaimable without one.
  EXPECT_EQ(Dot(RemindId::fc_join_guid_reward), 1) << "joining a guild lights it";
  for (const CloseBetaSingleReward& reward :
       {Beta().GetGuildRewardInfo(), Beta().GetMarryRewardInfo()}) {
    EXPECT_EQ(reward.item_data.item_id, 22000) << "the guild and the wedding each give a pouch";
    EXPECT_EQ(reward.item_data.num, 1);
  }
  struct Case {
    int days;
    int64_t gold;
  };
  // The number of login days changes neither the claim nor the amount, and even 0 days can be
  // claimed once a record is there.
  for (const Case& c : {Case{3, 5000}, Case{25, 5000}, Case{0, 5000}}) {
    Push(SCCloseBetaActivityInfo{.total_login_days = c.days});
    EXPECT_TRUE(Beta().GetLoginRewardInfo().is_can_get) << c.days;
    EXPECT_EQ(Beta().GetLoginRewardInfo().item_data.num, c.gold) << c.days;
  }
  EXPECT_EQ(Dot(RemindId::fc_login_reward), 1);
  // The same conditions still hold, so the fetched flags are what put the login and guild dots
  // out.
  Push(SCCloseBetaActivityInfo{
      .has_fetch_login_reward = 1, .has_fetch_guild_reward = 1, .total_login_days = 3});
  EXPECT_EQ(Dot(RemindId::fc_login_reward), 0);
  EXPECT_EQ(Dot(RemindId::fc_join_guid_reward), 0);
  EXPECT_EQ(Dot(RemindId::fc_marry_reward), 0) << "not married";
}

TEST_F(CloseBetaTest, TheWindowListsThePagesByOrderAndLeavesThemOutOfTheHall) {
  const std::vector<ClientActivityRow> rows = Beta().GetShowOpenActList(true);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().id, ServerActClientId::FC_DESC);
  // The event's pages have their own window, so the hall's list must not show them a second time.
  for (const ClientActivityRow& row : ServerActivityData::Instance().GetShowOpenActList()) {
    EXPECT_NE(row.open_type, ACTIVITY_TYPE::CLOSE_BETA) << row.id;
  }
  Push(SCCloseBetaActivityInfo{.total_login_days = 1});
  // Cleared just before opening, so the requests found below come from the window and not from the
  // set-up.
  Sent().Clear();
  OpenWindow(1);
  EXPECT_EQ(Sent().Last<CSCloseBetaActivityOperaReq>()->opera_type, CBA_OPERA_TYPE::REQ_INFO)
      << "opening asks for the record";
  // Button 2 carries the row at index 1, since buttons count from 1 and rows from 0.
  EXPECT_EQ(TextOf(Format("%s/scroll_btnlist_1_2/lbl_act_name", kWindow)), rows[1].act_name);
  const auto* title =
      dynamic_cast<const Label*>(FindNode(Format("%s/scroll_btnlist_1_2/lbl_act_name", kWindow)));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Style().size, 28) << "a page button's title size";
  EXPECT_THAT(PicturesUnder(FindNode(Format("%s/layout_close_beta_panel", kWindow))),
              testing::Contains("res/xui/openserver/t_open_server3.png"))
      << "the title is the window's word picture";
  EXPECT_FALSE(IsShown(Format("%s/img_close_beta_title", kWindow)));
  EXPECT_EQ(Sent().Count<CSGetTitleOwnerInfo>(), 1) << "opening asks for the titles' holders";
  EXPECT_THAT(
      PicturesUnder(FindNode(Format("%s/scroll_btnlist_1_2", kWindow))),
      testing::IsSupersetOf({"res/xui/common/btn_107.png", "res/xui/common/btn_107_select.png"}))
      << "a page's button and its chosen look";
  ActCloseBetaView& window = ServerActivityCtrl::Instance().close_beta_view();
  EXPECT_EQ(window.RemindOf(7), 1) << "the login page's button shows its dot";
  // Pages 1 and 2 are visited in turn, four openings in all counting the first, and only two pages
  // get built.
  OpenWindow(2);
  OpenWindow(1);
  OpenWindow(2);
  EXPECT_EQ(window.PagesBuilt(), 2) << "a page is made once and kept";
}

// The titles' row template lives among the hall's layouts; the page finds it there when this
// window hosts it.
TEST_F(CloseBetaTest, TheTitlesPageHostedHereTakesItsRowsFromTheHallsLayouts) {
  WriteContent("scripts/config/auto_new/client_activity_auto.json",
               R"({"client_activity_list": [{"id": 2054, "act_name": "Titles of Renown",
                   "view_type": 45, "classify": 1, "order": 1, "open_type": 1026}]})");
  // The client is started again so that it reads the replaced sheet. The event then has to be
  // opened again before the window is.
  StartClient();
  OpenTheEvent();
  // The replaced sheet holds a single page, so its button is the first.
  OpenWindow(1);
  ASSERT_TRUE(
      WaitFor([] { return IsShown(Format("%s/title_row_1/ph_title_display", kWindow)); }, 5));
  EXPECT_TRUE(IsShown(Format("%s/title_row_2/label_name", kWindow)));
}

// The claimed row moves behind the unclaimed ones; the rows stay where they are.
// The national VIP table pairs each level with the bare VIP number its row gives.
TEST_F(CloseBetaTest, TheNationalVipTableNamesEachLevelsVipNumber) {
  const std::vector<ClientActivityRow> rows = Beta().GetShowOpenActList(true);
  // The page is looked up by id because its place depends on the sheet's order; the iterator's
  // distance plus 1 gives its button.
  const auto page =
      std::ranges::find(rows, ServerActClientId::FC_NATIONAL_VIP, &ClientActivityRow::id);
  ASSERT_NE(page, rows.end());
  const auto& table = Beta().GetCloseBetaVipCfg();
  ASSERT_FALSE(table.empty());
  OpenWindow(static_cast<int>(page - rows.begin()) + 1);
  EXPECT_EQ(TextOf(Format("%s/label_vip1", kWindow)),
            std::to_string(table.begin()->second.vip_level));
  SaveShot("close_beta_national_vip");
}

TEST_F(CloseBetaTest, AClaimedLevelRewardSinksBelowTheUnclaimedRows) {
  Push(SCCloseBetaActivityInfo{});
  OpenWindow(2);
  // With nothing claimed the rows stand in sheet order, so the first row is row 0, the one for
  // level 130.
  EXPECT_THAT(TextOf(Row(1, "rich_instruction")), HasSubstr(RoleData::GetLevelString(130)));
  Sent().Clear();
  Tap(Row(1, "btn_item_operate"));
  const std::optional<CSCloseBetaActivityOperaReq> claim =
      Sent().Last<CSCloseBetaActivityOperaReq>();
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->opera_type, CBA_OPERA_TYPE::FETCH_UPLEVEL_REWARD);
  // The request carries the number of the reward, not the row's place on screen; the two differ as
  // soon as a claimed row has sunk.
  EXPECT_EQ(claim->param_1, 0);
  EXPECT_EQ(TextOf(Row(1, "btn_item_operate")), Lang("Common", "LingQu"))
      << "not claimed before the server says";

  // Bit 0 marks row 0 as claimed. It drops behind the rest and the level 180 row moves up to the
  // first place.
  Push(SCCloseBetaActivityInfo{.fetch_uplevel_reward_flag = 1});
  Wait(0.1);
  EXPECT_THAT(TextOf(Row(1, "rich_instruction")), HasSubstr(RoleData::GetLevelString(180)));
  EXPECT_FALSE(ServerActivityData::Instance().now_reward_index) << "the mark is taken";
  // Rows 1 and 2 are within reach at level 240 and still unclaimed.
  EXPECT_EQ(Dot(RemindId::fc_level_reward), 2);
}

TEST_F(CloseBetaTest, TheSingleRewardPageClaimsGreysOrLeadsBackToItsWindow) {
  const std::string button = Format("%s/btn_operation", kWindow);
  const std::string glow = button + "/img_claim_effect";
  Push(SCCloseBetaActivityInfo{});
  OpenWindow(5);  // The guild's.
  EXPECT_EQ(TextOf(button), "Find a Guild") << "no guild yet: the way to one";
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 7);
  // The same empty record is pushed again so that the open page is redrawn with the new guild.
  Push(SCCloseBetaActivityInfo{});
  Wait(0.1);
  EXPECT_EQ(TextOf(button), Lang("Common", "LingQu"));
  EXPECT_TRUE(IsShown(glow));
  const Vec2 middle = FindNode(button)->ContentSize().Center();
  EXPECT_EQ(FindNode(glow)->Position(), (middle - Vec2{0, 2})) << "just below the button's middle";
  Sent().Clear();
  Tap(button);
  ASSERT_TRUE(Sent().Last<CSCloseBetaActivityOperaReq>());
  EXPECT_EQ(Sent().Last<CSCloseBetaActivityOperaReq>()->opera_type,
            CBA_OPERA_TYPE::FETCH_GUILD_REWARD);

  // The guild left before the claim: the label, its way and no glow come back.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, 0);
  Push(SCCloseBetaActivityInfo{});
  Wait(0.1);
  EXPECT_EQ(TextOf(button), "Find a Guild");
  EXPECT_FALSE(IsShown(glow));
  Sent().Clear();
  Tap(button);
  EXPECT_EQ(Sent().Count<CSCloseBetaActivityOperaReq>(), 0) << "the tap leads, it claims nothing";

  // The role has no guild at this point, yet the button reads as claimed, so a fetched reward
  // outranks the missing condition.
  Push(SCCloseBetaActivityInfo{.has_fetch_guild_reward = 1});
  Wait(0.1);
  EXPECT_EQ(TextOf(button), Lang("Common", "YiLingQu"));
  EXPECT_FALSE(IsShown(glow));
}

class CloseBetaPracticeTest : public PracticeTest {};

// Every claim is checked by the server and paid once, however often it is sent.
TEST_F(CloseBetaPracticeTest, EachRewardIsPaidOnceAndOnlyWhenEarned) {
  Play("enter veteran\n/gm closedbeta:1");
  ServerActivityCtrl& ctrl = ServerActivityCtrl::Instance();
  // The reference is taken before the reply arrives. The checks below read through it, so they see
  // the record as later messages leave it.
  const SCCloseBetaActivityInfo& record = *ServerActivityData::Instance().close_beta_info;
  ctrl.SendCloseBetaActivityOperaReq({.opera_type = CBA_OPERA_TYPE::REQ_INFO});
  ASSERT_TRUE(WaitFor([] { return ServerActivityData::Instance().close_beta_info.Received(); }));
  EXPECT_GE(record.online_time, 5400);
  // Read before the first claim, since the final comparison is a difference from this amount.
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  // The three valid claims are sent twice without waiting in between, so the second round may
  // reach the server before the client has seen any flag change.
  for (int twice = 0; twice < 2; ++twice) {
    ctrl.SendCloseBetaActivityOperaReq(
        {.opera_type = CBA_OPERA_TYPE::FETCH_UPLEVEL_REWARD, .param_1 = 0});
    ctrl.SendCloseBetaActivityOperaReq({.opera_type = CBA_OPERA_TYPE::FETCH_LOING_REWARD});
    ctrl.SendCloseBetaActivityOperaReq(
        {.opera_type = CBA_OPERA_TYPE::FETCH_ONLINE_REWARD, .param_1 = 0});
  }
  ctrl.SendCloseBetaActivityOperaReq(
      {.opera_type = CBA_OPERA_TYPE::FETCH_ONLINE_REWARD, .param_1 = 4});  // 10800 s.
  // 31 is still a bit position of a 32-bit word, so the flag staying at 1 below shows that a row
  // number without a row set no bit.
  ctrl.SendCloseBetaActivityOperaReq(
      {.opera_type = CBA_OPERA_TYPE::FETCH_UPLEVEL_REWARD, .param_1 = 31});  // No such row.
  // The first online flag shows that the server has begun to answer. The extra second lets the
  // repeated and refused claims settle before the totals are read.
  ASSERT_TRUE(WaitFor([&] { return record.has_fetch_online_reward != 0; }, 10));
  Play("wait 1");
  EXPECT_EQ(record.fetch_uplevel_reward_flag, 1);
  EXPECT_EQ(record.has_fetch_online_reward, 1) << "10800 s online is not reached";
  EXPECT_EQ(record.has_fetch_login_reward, 1);
  // One round pays 13000 in all. A second payment or the 10800-second reward would make the sum
  // larger.
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold + 5000 + 5000 + 3000) << "paid once";
}

}  // namespace
}  // namespace corvanth
