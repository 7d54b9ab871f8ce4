/*
 * Checks the hall's record and rebate pages by pushing made-up server messages into the client and
 * reading what the pages draw. The fixture fixes the server time, opens the activities that the
 * pages depend on and replaces the player lookup with one that a test answers itself. Tests push a
 * page's data, open the page by its client activity id and read nodes by their path below the
 * hall; later pushes update the page while it is open. What a tap asks of the server is read from
 * the log of sent messages.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/hall/act_notice_views.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/opening/open_boss_hunter.h"
#include "features/events/server_activity/records/act_battle_zhengba.h"
#include "features/events/server_activity/records/act_celebrity_title_view.h"
#include "features/events/server_activity/records/act_rebate_pages.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/hall_records.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/word_colors.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The server's time at the start of a test, in seconds; the periods and start times below are
// counted from it.
constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr std::string_view kHall = "ActOpenServerView";
constexpr int kZhengbaType = 2160;    // The battlefields' winners' row.
constexpr int kCelebrityType = 2162;  // The celebrity titles' row.
constexpr int kConsumeType = 2163;    // The consumption rebate's row.
constexpr int kDoubleType = 2164;     // The double rewards' row.
constexpr int64_t kWinner = 9'000'123;

std::string At(std::string_view node) { return Format("%s/%s", kHall, node); }

// The opening week's third day, with the hall's standings and rebates running, and a player lookup
// that keeps what it is asked until the test answers.
class HallRecordsTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // The clock comes first, because the periods set below are counted from the same moment. The
    // opening day counts as day 1, so a start two days ago makes three open days.
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - 2 * kDay,
                   .open_days = 3});
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 70);
    for (const int type :
         {ACTIVITY_TYPE::OPEN_SERVER, kZhengbaType, kCelebrityType,
          ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY,
          ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONVERT_CRAZY, kConsumeType, kDoubleType}) {
      SetStatus(type, ACTIVITY_STATUS::OPEN, 4 * kDay);
    }
    // The lookup never answers by itself. It keeps the callback under the role's id, for a test to
    // call when the record should arrive, and counts as live until the returned token ends. A
    // second question about the same role replaces the first callback.
    lookup_ = LookupSeams::Instance().brow_role_info.Override(
        [this](int64_t role_id, std::function<void(const RoleVo&)> on_record) {
          asked_[role_id] = std::move(on_record);
          ++lookups_live_;
          return Token::OnEnd([this] { --lookups_live_; });
        });
    opened_ = LookupSeams::Instance().open_with_uid.Override(
        [this](int64_t role_id, int) { profile_of_ = role_id; });
  }

  // Gives the activity a period that starts now and lasts the given seconds, with the next switch
  // at its end. With 0 seconds the start and the end coincide.
  void SetStatus(int type, ACTIVITY_STATUS status, int64_t seconds) {
    const auto now = static_cast<int64_t>(kNow);
    Push(SCActivityStatus{.activity_type = type,
                          .status = static_cast<int>(status),
                          .next_status_switch_time = now + seconds,
                          .param_1 = now,
                          .param_2 = now + seconds});
  }

  void OpenAt(int act_id) {
    ServerActivityCtrl::Instance().OpenOpenserverAt(act_id);
    // The first button of the select list tells that the hall is built; the short wait after it
    // lets the page fill in.
    ASSERT_TRUE(WaitFor([] { return IsShown(At("ph_btn_select_list_1")); }, 5));
    Wait(0.2);
  }

  static ServerActivityData& Data() { return ServerActivityData::Instance(); }
  static ActOpenServerView& Hall() { return ServerActivityCtrl::Instance().server_activity_view(); }

  static Label* LabelAt(std::string_view node) { return dynamic_cast<Label*>(FindNode(At(node))); }

  Token lookup_;
  Token opened_;
  std::map<int64_t, std::function<void(const RoleVo&)>> asked_;
  int lookups_live_ = 0;
  int64_t profile_of_ = 0;
};

TEST_F(HallRecordsTest, TheBattlefieldsShowTheirWinnerOrTheirTimeAndEndWithThePage) {
  // The melee has a winner; the siege starts in 100 s with no status; the guild war prepares.
  SetStatus(ACTIVITY_TYPE::XIANMENGZHAN, ACTIVITY_STATUS::STANDY, 600);
  Push(SCZhanchangZhengbaInfo{.qunxianluandou_first = kWinner,
                              .gongchengzhan_begintime = static_cast<int64_t>(kNow) + 100});
  OpenAt(ServerActClientId::BATTLE_ZHENGBA);
  // The page asks for the winner's record as it opens, and the answer is held back until the test
  // calls the stored callback.
  ASSERT_TRUE(asked_.contains(kWinner));
  EXPECT_EQ(TextOf(At("lbl_time1")), Lang("OpenServer", "RollActivityEnd"));
  EXPECT_EQ(LabelAt("lbl_time1")->Style().color, COLOR3B::RED);
  // This picture stands in a column without a winner: hidden in the first, shown in the second.
  EXPECT_FALSE(IsShown(At("img_xuweiyidai1")));
  EXPECT_TRUE(IsShown(At("img_xuweiyidai2")));
  EXPECT_EQ(TextOf(At("lbl_time2")),
            Lang("OpenServer", "OpenCountDown",
                 TimeUtil::FormatSecond2Str(kNow + 100 - TimeCtrl::GetServerTime() - 1)))
      << "the seconds left less one";
  EXPECT_EQ(TextOf(At("lbl_time3")), Lang("Activity", "ZhunBeiZhong"));
  // A battlefield in preparation shows a fixed word and needs no timer.
  EXPECT_FALSE(CountDownManager::HasCountDown(ActBattleZhengBa::TimerKey(3)));

  // The title shows once the winner's record has come.
  const auto* title = dynamic_cast<Sprite*>(FindNode(At("img_title1/winner_title")));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->PicturePath(), "");
  asked_[kWinner](RoleVo{.role_id = kWinner, .role_name = "Old {Champion}"});
  EXPECT_THAT(title->PicturePath(), HasSubstr("title_3005"));
  // The seats are pictures to look at: a tap on the winner opens nobody.
  Tap(At("img_zhengba_bg1"));
  EXPECT_EQ(profile_of_, 0);

  // One second past the siege's start. The count-down has run out without a new message, and the
  // column turns to its ended text.
  Wait(101);
  EXPECT_EQ(TextOf(At("lbl_time2")), Lang("OpenServer", "RollActivityEnd"));

  // Released with the hall, the page asks nothing more and leaves no count-down behind.
  Push(SCZhanchangZhengbaInfo{.gongchengzhan_begintime = static_cast<int64_t>(kNow) + 900});
  EXPECT_TRUE(CountDownManager::HasCountDown(ActBattleZhengBa::TimerKey(2)));
  Hall().Close();
  // Over a minute passes with the hall closed, which gives a leftover timer or a repeated lookup
  // time to show itself.
  Wait(61);
  EXPECT_EQ(lookups_live_, 0);
  for (int column = 1; column <= ActBattleZhengBa::kColumns; ++column) {
    EXPECT_FALSE(CountDownManager::HasCountDown(ActBattleZhengBa::TimerKey(column))) << column;
  }
}

TEST_F(HallRecordsTest, TheBossHuntersOverlayACopyOfTheStandingRows) {
  struct Case {
    int ranked;
    std::string own_guild;
    size_t rows;          // Shown in the list.
    std::string third;    // The guild named at place 3.
    bool own_cell_shown;  // The own guild's gold.
  };
  // The list has five standing rows and grows when more guilds are ranked: 2 ranked give 5 rows, 6
  // give 6. The cases run in this order on one open page, so the last also shows that the sixth
  // row goes away and that earlier guilds leave nothing behind in the standing rows.
  const Case cases[] = {
      {2, "Guild 2", 5, Lang("Common", "ZanWu"), true},
      {6, "Guild 5", 6, "Guild 3", true},
      {6, "Guild 6", 6, "Guild 3", false},                  // A place that pays nothing.
      {1, "Elsewhere", 5, Lang("Common", "ZanWu"), false},  // Fewer later shows fewer.
  };
  EXPECT_FALSE(Data().IsActOpen(*Data().GetClientActCfg(ServerActClientId::BOSS_HUNTER)))
      << "listed once the server has told the ranking";
  Push(SCOpenGameBossHunterInfo{});
  OpenAt(ServerActClientId::BOSS_HUNTER);
  EXPECT_EQ(Sent().Count<CSOpenGameBossHunterReq>(), 1);
  for (const Case& c : cases) {
    SCOpenGameBossHunterInfo info{.role_guild_name = c.own_guild, .role_boss_score = 321};
    for (int k = 1; k <= c.ranked; ++k) {
      // The second guild gets 150 while the others get 999, 997, 996 and so on. For 150 the row
      // shows a fixed text in place of the score.
      info.rank_list.push_back({.guild_name = Format("Guild %d", k),
                                .tuan_zhang_name = Format("Leader %d", k),
                                .boss_score = k == 2 ? 150 : 1000 - k});
    }
    Push(info);
    Wait(0.1);
    SCOPED_TRACE(c.ranked);
    EXPECT_EQ(OpenBossHunter::ShownRows(info, Data().hall.GetBossHunterList()).size(), c.rows);
    EXPECT_EQ(TextOf(At("ph_list_3/lbl_guild_name")), c.third);
    EXPECT_EQ(TextOf(At("ph_list_1/lbl_guild_name")), "Guild 1");
    if (c.ranked >= 2) {
      EXPECT_EQ(TextOf(At("ph_list_2/lbl_score")), Lang("OpenServer", "BossHuntertips"));
    }
    EXPECT_TRUE(IsShown(At("ph_list_3/img_title")));
    EXPECT_FALSE(IsShown(At("ph_list_4/img_title")));
    EXPECT_EQ(TextOf(At("ph_list_1/lbl_rank")), "1") << "a medalled place keeps its number";
    EXPECT_EQ(TextOf(At("ph_list_4/lbl_rank")), "4");
    EXPECT_EQ(TextOf(At("lbl_role_guild")), c.own_guild);
    EXPECT_EQ(IsShown(At("ph_cell_item/own_reward")), c.own_cell_shown);
  }
  EXPECT_EQ(Data().hall.GetBossHunterJiangLi(std::nullopt), 0) << "the unranked earn nothing";
  EXPECT_EQ(Data().hall.GetBossHunterJiangLi(2), 600);
  SaveShot("hall_boss_hunter");

  // A role without a guild is not the listed guild whose name is empty.
  ASSERT_GT(Data().hall.GetBossHunterJiangLi(1), 0);
  // The first guild's name and the role's own guild name are both empty here. Comparing names
  // alone would find them equal and show first place's gold.
  Push(SCOpenGameBossHunterInfo{.rank_list = {{.boss_score = 900}}});
  Wait(0.1);
  EXPECT_EQ(TextOf(At("lbl_role_guild")), Lang("Common", "ZanWu"));
  EXPECT_FALSE(IsShown(At("ph_cell_item/own_reward")));
}

TEST_F(HallRecordsTest, TheSevenDayCardsSaveTheirDaysAndClaimOnTheEighth) {
  const std::vector<int64_t> spent = {1200, 680, 305, 0, 0, 0, 0};
  Push(SCRAQitianXiaofeiInfo{.activity_day_index = 3, .consume_data = {1200, 680, 305}});
  OpenAt(ServerActClientId::SEVENDAY_REBATE);
  const auto card = [](int day, std::string_view node) {
    return At(Format("ph_hongbao_list_%d/%s", day, node));
  };
  // The count runs to day 8, when the claims open: 8 - 3 = 5 days, and 0 once day 8 is reached.
  EXPECT_EQ(TextOf(At("lbl_remain_day")), Lang("OpenServer", "TimeDay", 5));
  EXPECT_EQ(TextOf(At("lbl_tatal_reward")), "218") << "a tenth of 2185, rounded down";
  // The first four cards stand in view; the list scrolls sideways to the others.
  for (int day = 1; day <= 4; ++day) {
    SCOPED_TRACE(day);
    // A card has three states before the claims open: a past day shows what it saved, today shows
    // its cost and a day to come shows a hint.
    EXPECT_EQ(IsShown(card(day, "lbl_save_money")), day < 3);
    EXPECT_EQ(IsShown(card(day, "lbl_time_tip")), day > 3);
    EXPECT_EQ(IsShown(card(day, "lbl_cost")), day == 3);
    EXPECT_FALSE(IsShown(card(day, "btn_lingqu")));
    // A card gives back a tenth of its day, rounded down: 1200 gives 120, 680 gives 68 and 305
    // gives 30.
    if (day <= 3) {
      EXPECT_EQ(TextOf(card(day, "lbl_yuanbao")), std::to_string(spent[day - 1] / 10));
    }
  }
  // The time left is the seven-day event's own.
  EXPECT_EQ(TextOf(At("lbl_remain_time")), Lang("Common", "TimeStr", 4, 0, 0));
  SaveShot("hall_seven_day_3");

  // Day 8: every card offers its claim; a card without spending, or claimed, is spent.
  Push(SCRAQitianXiaofeiInfo{.activity_day_index = 8,
                             .consume_data = {1200, 680, 305, 0, 90, 0, 40},
                             .fetch_flag = 1 << 1});
  Wait(0.1);
  EXPECT_EQ(TextOf(At("lbl_remain_day")), Lang("OpenServer", "TimeDay", 0));
  const bool enabled[] = {true, false, true, false};
  for (int day = 1; day <= 4; ++day) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(IsShown(card(day, "btn_lingqu")));
    EXPECT_EQ(dynamic_cast<PushButton*>(FindNode(card(day, "btn_lingqu")))->IsEnabled(),
              enabled[day - 1]);
  }
  // Days 1, 3, 5 and 7 have spending and no claim yet; day 2 is claimed, days 4 and 6 are empty.
  // Cards scrolled out of view count as well.
  EXPECT_EQ(Data().hall.SevenDayRemindNum(), 4);
  // A claimable card's light turns a frame each 0.15 s.
  AnimateSprite* light = nullptr;
  for (const auto& child : FindNode(card(1, "btn_lingqu"))->Children()) {
    if (!light) light = dynamic_cast<AnimateSprite*>(child.get());
  }
  ASSERT_NE(light, nullptr);
  ASSERT_TRUE(light->IsVisible() && light->IsPlaying());
  int frames = 0;
  const Token counting = light->Events().Connect([&frames](AnimateEventType event, int) {
    if (event == AnimateEventType::Update) ++frames;
  });
  Wait(1.5);
  // 1.5 s at 0.15 s a frame make 10 frames; one more or less depends on where in a frame the wait
  // begins.
  EXPECT_NEAR(frames, 10, 1);
  Sent().Clear();
  Tap(card(3, "btn_lingqu"));
  const std::optional<CSRandActivityOperaReq> claim = Sent().Last<CSRandActivityOperaReq>();
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->rand_activity_type, ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY);
  EXPECT_EQ(claim->opera_type,
            RA_QITIAN_XIAOFEI_FANLI_OPE_TYPE::QITIAN_XIAOFEI_FANLI_FRETCH_REWARD);
  // The request counts days from 0, so the third card sends 2.
  EXPECT_EQ(claim->param_1, 2);
  EXPECT_EQ(TextOf(card(3, "lbl_yuanbao")), "30");
  SaveShot("hall_seven_day_8");

  // Without the event's status the time line says it is settled.
  SetStatus(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY, ACTIVITY_STATUS::CLOSE, 0);
  ServerActivityCtrl::Instance().UpdataViewAndRemind();
  EXPECT_THAT(TextOf(At("lbl_remain_time")), HasSubstr("settled"));
}

TEST_F(HallRecordsTest, AnOfferUsedUpSinksAndCountsByItsSeq) {
  // Offer 1 is used up; offer 0 has one left; the lists stand by seq, whatever the sheet's order.
  Push(SCRAConvertCrazyInfo{.can_convert_num_list = {3, 5, 2, 1},
                            .convert_info_list = {2, 5, 0, 0}});
  std::vector<int> seqs;
  for (const ConvertCrazyRow& row : ActConvertCrazyView::SortedOffers(Data().hall)) {
    seqs.push_back(row.seq);
  }
  // Offers with something left keep the order of their seq and the used-up one goes behind them,
  // so offer 1 is drawn in the fourth row.
  EXPECT_THAT(seqs, ElementsAre(0, 2, 3, 1));
  EXPECT_EQ(Data().hall.ConvertCrazyLeft(0), 1);
  EXPECT_EQ(Data().hall.ConvertCrazyLeft(9), 0) << "no count for an offer the server never named";

  OpenAt(ServerActClientId::RAND_ACTIVITY_TYPE_CONVERT_CRAZY);
  EXPECT_EQ(TextOf(At("ph_convert_crazy_list_4/lbl_num")), Lang("Common", "ResidueNumber") + "0");
  EXPECT_THAT(TextOf(At("ph_convert_crazy_list_4/lbl_desc")), HasSubstr("0/10"));
  // The material's name in dark brown, the count it falls short by in red.
  const Node* desc = FindNode(At("ph_convert_crazy_list_4/lbl_desc"));
  ASSERT_NE(desc, nullptr);
  EXPECT_EQ(ColorOfWordsIn(*desc, ":"), COLOR3B::DARK_BROWN);
  EXPECT_EQ(ColorOfWordsIn(*desc, "0/10"), COLOR3B::RED);
  Sent().Clear();
  Tap(At("ph_convert_crazy_list_4/btn_exchange"));
  const std::optional<CSRandActivityOperaReq> exchange = Sent().Last<CSRandActivityOperaReq>();
  ASSERT_TRUE(exchange) << "the button is never disabled: the server refuses";
  EXPECT_EQ(exchange->rand_activity_type, ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONVERT_CRAZY);
  // The request names the offer by its seq, 1, and not by its row, 4.
  EXPECT_EQ(exchange->param_1, 1);
  SaveShot("hall_convert_crazy");
}

TEST_F(HallRecordsTest, ATitleShowsItsHoldersEscapedNameOrItsDescription) {
  EXPECT_EQ(ActCelebrityTitleView::ContentHeight(5), 477);
  // Titles stand two to a line, so five need three lines of 159, which makes 477. The fifth opens
  // the third line. With a cell of 273 by 139 and a margin of 10, its centre is at x = 146.5 and,
  // measured up from the bottom, y = 477 - 69.5 - 10 - 318 = 79.5. The right column lies 273 + 20
  // = 293 further on.
  const Vec2 fifth = ActCelebrityTitleView::RowCentre(5, 477);
  EXPECT_EQ(fifth.x, 273.0f / 2 + 10);
  EXPECT_EQ(fifth.y, 477 - 139.0f / 2 - 10 - 2 * 159);
  EXPECT_EQ(ActCelebrityTitleView::RowCentre(2, 477).x, 273.0f / 2 + 10 + 293);

  OpenAt(ServerActClientId::CELEBRITY_TITLE);
  EXPECT_EQ(Sent().Count<CSGetTitleOwnerInfo>(), 1);
  // A uid of 0 means that nobody holds the title, whatever name comes with it, so the second row
  // falls back to its description. The first name looks like text markup and must be drawn
  // literally.
  Push(SCTitleOwnerInfo{
      .owner_list = {{.title_name = "power_first", .uid = 5, .name = "{wordcolor;ff0000;Rex}"},
                     {.title_name = "arena_first", .uid = 0, .name = "Nobody"}}});
  Wait(0.1);
  EXPECT_EQ(TextOf(At("title_row_1/label_name")), "{wordcolor;ff0000;Rex}")
      << "a name shows as it was written";
  EXPECT_EQ(TextOf(At("title_row_2/label_name")), "Finish a day at the top of the arena.")
      << "nobody holds it";
  Tap(At("title_row_2/btn_title"));
  EXPECT_EQ(Sent().Count<CSGetTitleOwnerInfo>(), 1) << "a tap does nothing";
  SaveShot("hall_celebrity_titles");
}

TEST_F(HallRecordsTest, TheRebateFiguresAndTheDoubleRowsLeadWhereTheySay) {
  // The three figures agree with each other: 10 percent of 1234 is 123.4, sent as 123.
  Push(SCRAConsumeGoldFanliInfo{.consume_gold = 1234, .consume_percent = 10, .consume_fanli = 123});
  OpenAt(ServerActClientId::CONSUME_REBATE);
  EXPECT_EQ(TextOf(At("ph_consume_expense1/consume_field")), "1234");
  EXPECT_EQ(TextOf(At("ph_consume_expense2/consume_field")), "10%") << "with the percent glyph";
  EXPECT_EQ(TextOf(At("ph_consume_expense3/consume_field")), "123");
  EXPECT_THAT(TextOf(At("rich_xiaofei_desc")), HasSubstr("paid when the festival ends"))
      << "the description's second part";
  SaveShot("hall_consume");

  Hall().Close();
  OpenAt(ServerActClientId::DOUBLE_AWARD);
  for (int row = 1; row <= ActDoubleAward::kRows; ++row) {
    const auto* words =
        dynamic_cast<Sprite*>(FindNode(At(Format("ph_list_view_%d/img_db_t2", row))));
    ASSERT_NE(words, nullptr) << row;
    // The picture's number has to match its row, so two rows that changed places would be noticed.
    EXPECT_THAT(words->PicturePath(), HasSubstr(Format("doubleaward_tt%d", row)));
  }
  SaveShot("hall_double_award");
}

}  // namespace
}  // namespace corvanth
