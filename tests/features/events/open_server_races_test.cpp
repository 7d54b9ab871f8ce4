#include <gmock/gmock.h>

#include <limits>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/local_time.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/opening/open_server_competition_view.h"
#include "features/events/server_activity/opening/open_server_race_pages.h"
#include "features/events/server_activity/ranks/act_rank_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/open_server_race_tables.h"
#include "framework/tables/table.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/rank.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "support/word_colors.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using testing::HasSubstr;

constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr std::string_view kHall = "ActOpenServerView";
constexpr int kConsumeType = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONSUME_RANK;
constexpr int kGiftType = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_TOTAL_CHONGZHI_DAY;

ServerActivityData& Data() { return ServerActivityData::Instance(); }
ActOpenServerView& Hall() { return ServerActivityCtrl::Instance().server_activity_view(); }

std::string At(std::string_view path) { return Format("%s/%s", kHall, path); }

bool Listed(int act_id) {
  for (const ClientActivityRow& row : Data().GetShowOpenActList()) {
    if (row.id == act_id) return true;
  }
  return false;
}

class OpenServerRacesTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    SetDay(2);
    Open(ACTIVITY_TYPE::OPEN_SERVER, 5 * kDay);
  }

  void SetDay(int day) {
    Push(SCTimeAck{.server_time = kNow + (day - 2) * kDay,
                   .server_real_start_time = static_cast<int64_t>(kNow) - kDay,
                   .open_days = day});
  }

  void Open(int type, int64_t seconds) {
    const auto now = static_cast<int64_t>(kNow);
    Push(SCActivityStatus{.activity_type = type,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = now + seconds,
                          .param_1 = now,
                          .param_2 = now + seconds});
  }

  static bool Enabled(std::string_view path) {
    const auto* button = dynamic_cast<const PushButton*>(FindNode(path));
    return button && button->IsEnabled();
  }

  // Opens the hall at the page of the client activity, as its button is tapped.
  void OpenPage(int act_id) {
    if (Hall().IsOpen()) {
      Hall().Close();
      Wait(0.3);
    }
    int position = 0;
    for (const ClientActivityRow& row : Data().GetShowOpenActList()) {
      if (row.classify != 1) continue;
      ++position;
      if (row.id != act_id) continue;
      ServerActivityCtrl::Instance().OpenOpenserverView(1, position);
      ASSERT_TRUE(WaitFor([] { return Hall().GetCurView() != nullptr; }, 5));
      Wait(0.3);
      return;
    }
    FAIL() << "not listed: " << act_id;
  }
};

TEST(CompetitionValue, EachRaceShowsItsValueAsThePlayerReadsIt) {
  struct Case {
    int rush_type;
    int64_t value;
    int64_t shown;
  };
  const Case cases[] = {
      {RUSH_TYPE::RUSH_TYPE_RECHARGE, 1234, 123},
      {RUSH_TYPE::RUSH_TYPE_GEM, 0, 1},
      {RUSH_TYPE::RUSH_TYPE_GEM, 95, 10},
      {RUSH_TYPE::RUSH_TYPE_GEM, 250, 10},
      {RUSH_TYPE::RUSH_TYPE_LEVEL, 77, 77},
      // No line model runs here: a star level without a grade shows as it is.
      {RUSH_TYPE::RUSH_TYPE_MOUNT, 31, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompetitionShownValue(c.rush_type, c.value), c.shown)
        << c.rush_type << " " << c.value;
  }
  EXPECT_EQ(CompetitionRequirement(4, 40), 40) << "a code without a grade table";
}

// A sheet writes the top-up gift as one item record or as a list; anything else leaves its row out.
TEST(RechargeGiftSheet, AGiftIsOneItemRecordOrAListOfThem) {
  const Result<Json> json = Json::Parse(R"({"chongzhi_youli": [
    {"seq": 0, "chongzhi_edu": 600, "reward_item": {"item_id": 28004, "num": 2, "is_bind": 1}},
    {"seq": 1, "chongzhi_edu": 900, "reward_item": [{"item_id": 1}, {"item_id": 2}, {"item_id": 3}]},
    {"seq": 2, "chongzhi_edu": 1200, "reward_item": 28004}]})");
  ASSERT_TRUE(json);
  const ExpectedLog skipped("chongzhi_youli[2]");
  RandRankSheets sheets;
  ASSERT_TRUE(ReadTable(*json, ValueRef::Of(sheets), UnknownKeys::kIgnore));
  ASSERT_EQ(sheets.chongzhi_youli.size(), 2U);
  EXPECT_EQ(sheets.chongzhi_youli[0].RewardItems(),
            (std::vector<ItemDataWrapper>{{.item_id = 28004, .num = 2, .is_bind = 1}}));
  EXPECT_EQ(sheets.chongzhi_youli[1].RewardItems().size(), 3U);
  EXPECT_EQ(sheets.chongzhi_youli[1].chongzhi_edu, 900);
}

// Day 2 is the top-up race: its page lists the bands with what each needs, and a page of another
// day's race never shows this one.
// A race's days count from the server's day, whatever number the server sends.
TEST(LoversRaceTimes, RunFromTheFirstMidnightToTheLastSecondForAnyOpenDay) {
  constexpr int64_t kSecondsADay = 24 * 3600;
  const OpenServerRushRow race{.open_day_index = 2, .close_day_index = 3};
  const double now = 1'800'000'000;
  const int64_t today = TimeCtrl::NowDayTimeStart(now);
  EXPECT_EQ(OpenServerLovers::RaceTimes(race, 2, now),
            std::pair(today, today + 2 * kSecondsADay - 1));
  const int lowest = std::numeric_limits<int>::min();
  const auto [start, end] = OpenServerLovers::RaceTimes(race, lowest, now);
  EXPECT_EQ(start, today + (2 - int64_t{lowest}) * kSecondsADay);
  EXPECT_EQ(end, start + 2 * kSecondsADay - 1);
}

TEST_F(OpenServerRacesTest, TheDaysRacePageShowsOnlyItsOwnRace) {
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_RECHARGE,
                              .oga_today_rush_rank = 5,
                              .oga_today_rush_value = 1234});
  EXPECT_TRUE(Listed(ServerActClientId::OPEN_SERVER_RUSH_RECHARGE));
  EXPECT_FALSE(Listed(ServerActClientId::OPEN_SERVER_RUSH_MOUNT)) << "day 3's race";
  OpenPage(ServerActClientId::OPEN_SERVER_RUSH_RECHARGE);
  EXPECT_EQ(TextOf(At("lbl_title_2")), LangAt("OpenServer", "ILevel", 6));
  EXPECT_EQ(TextOf(At("lbl_my_rank")), "0") << "ranked below the reach value";
  EXPECT_EQ(TextOf(At("lbl_my_value")), "123");
  EXPECT_TRUE(IsShown(At("btn_rank")));
  EXPECT_EQ(TextOf(At("lbl_activity_time")),
            TimeUtil::FormatSecond2Str(static_cast<double>(LocalMidnight(kNow, 1)) -
                                       TimeCtrl::GetServerTime()))
      << "the race closes at the end of its own day";
  // Five bands: the fourth is that rank and below with the reach value (the last, below the
  // view, asks only for taking part).
  const std::string later = Lang("OpenServer", "Later");
  EXPECT_THAT(TextOf(At("ph_list_1/lbl_desc")), HasSubstr("needs 10000"));
  EXPECT_THAT(TextOf(At("ph_list_4/lbl_desc")), HasSubstr("11" + later));
  EXPECT_THAT(TextOf(At("ph_list_4/lbl_desc")), HasSubstr("needs 10000"));
  EXPECT_EQ(TextOf(At("lbl_icon_name_1")), "Top up");
  // A shortcut wears its HUD picture with the picture's name word at its foot.
  const auto* word = dynamic_cast<const Sprite*>(FindNode(At("img_icon_word_1")));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->PicturePath(), ResPath::GetMainui("m_jump_recharge"));
  EXPECT_FALSE(IsShown(At("img_icon_2"))) << "a shortcut without a picture";
  EXPECT_FALSE(IsShown(At("img_icon_word_2")));
  EXPECT_FALSE(IsShown(At("lbl_icon_name_3")));
  SaveShot("open_server_competition");
  // Placed and short of the reach value: the rank in light brown, the value in red; past it, the
  // value in light brown too.
  const auto colour = [](std::string_view node) {
    const auto* label = dynamic_cast<const Label*>(FindNode(At(node)));
    return label ? label->Style().color : Color{};
  };
  EXPECT_EQ(colour("lbl_my_rank"), COLOR3B::LIGHT_BROWN);
  EXPECT_EQ(colour("lbl_my_value"), COLOR3B::RED);
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_RECHARGE,
                              .oga_today_rush_rank = 5,
                              .oga_today_rush_value = 100000});
  Wait(0.1);
  EXPECT_EQ(colour("lbl_my_value"), COLOR3B::LIGHT_BROWN);

  // Unranked shows the no-rank text.
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_RECHARGE});
  Wait(0.1);
  EXPECT_EQ(TextOf(At("lbl_my_rank")), Lang("Rank", "NoRank"));

  // After midnight the server tells day 3's race: the cached page keeps its own race.
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_MOUNT,
                              .oga_today_rush_rank = 1,
                              .oga_today_rush_value = 40});
  Wait(0.1);
  EXPECT_EQ(TextOf(At("lbl_title_2")), LangAt("OpenServer", "ILevel", 6));
  EXPECT_EQ(TextOf(At("lbl_my_rank")), Lang("Rank", "NoRank"));
}

// The level race's third shortcut leads to the monster invasion: while it runs, a tap asks to
// enter and closes the hall; otherwise the tap opens the shortcut's window.
TEST_F(OpenServerRacesTest, AShortcutEntersItsRunningActivityOrElseOpensItsWindow) {
  SetDay(1);
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_LEVEL});
  FunOpen::Instance().ForceOpenFunByName("activity_hall");
  int routed = 0;
  const Token route = FunOpen::Instance().OverrideRoute(
      "activity_hall", [&](std::optional<int>, const RouteParams&) { ++routed; });
  OpenPage(ServerActClientId::OPEN_SERVER_RUSH_LEVEL);
  ASSERT_EQ(TextOf(At("lbl_icon_name_3")), "Monster Invasion");
  Tap(At("img_icon_3"));
  Step();
  EXPECT_EQ(routed, 1);
  EXPECT_EQ(Sent().Count<CSActivityEnterReq>(), 0);
  EXPECT_TRUE(Hall().IsOpen());

  Open(ACTIVITY_TYPE::MONSTER_INVADE, kDay);
  Tap(At("img_icon_3"));
  Step();
  ASSERT_EQ(Sent().Count<CSActivityEnterReq>(), 1);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, ACTIVITY_TYPE::MONSTER_INVADE);
  EXPECT_EQ(routed, 1);
  Wait(0.5);
  EXPECT_FALSE(Hall().IsOpen());
}

// The competition and the rank reward page count down under keys of their own: one never ends the
// other's. A count-down that starts again shows its time again.
TEST_F(OpenServerRacesTest, EachPageCountsDownUnderItsOwnKey) {
  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_RECHARGE});
  Open(kConsumeType, 2);
  Push(SCRandActivityRewardInfo{.rand_activity_type = kConsumeType});
  OpenPage(ServerActClientId::OPEN_SERVER_RUSH_RECHARGE);
  auto* race = dynamic_cast<OpenServerCompetitionView*>(Hall().GetCurView());
  ASSERT_NE(race, nullptr);
  OpenPage(ServerActClientId::ACT_CONSUME_RANK);
  auto* rank = dynamic_cast<ActRankView*>(Hall().GetCurView());
  ASSERT_NE(rank, nullptr);
  EXPECT_NE(race->CountDownKey(), rank->CountDownKey());
  EXPECT_TRUE(CountDownManager::HasCountDown(race->CountDownKey()));
  EXPECT_TRUE(CountDownManager::HasCountDown(rank->CountDownKey()));

  Wait(3);
  EXPECT_FALSE(IsShown(At("rich_activity_time"))) << "the event's end has come";
  EXPECT_TRUE(CountDownManager::HasCountDown(race->CountDownKey())) << "the race runs on";
  // The event is prolonged: the next record starts the count-down again.
  ActivityData::Instance().SetActivityStatus(kConsumeType, ACTIVITY_STATUS::OPEN,
                                             static_cast<int64_t>(kNow) + kDay);
  Push(SCRandActivityRewardInfo{.rand_activity_type = kConsumeType});
  Wait(0.2);
  EXPECT_TRUE(IsShown(At("rich_activity_time")));
}

// The day's top-up ranking: the first three wear medals on their plates, the rest alternate; the
// role's own line shows below while it is among the first 47, and a list that comes again while the
// window is open redraws it. Each opening needs its type anew.
TEST_F(OpenServerRacesTest, TheRechargeRankingShowsTheRolesOwnLineWithinTheFirst47) {
  constexpr std::string_view kView = "OpenServerCompetitionRankView";
  const auto at = [kView](std::string_view path) { return Format("%s/%s", kView, path); };
  const auto picture = [](const std::string& path) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(path));
    return sprite ? sprite->PicturePath() : std::string();
  };
  const auto list_with_me_at = [](int place) {
    SCGetPersonRankListAck list{.rank_type = PersonRankType::OGA_DAY_CHONGZHI_RANK};
    for (int k = 1; k <= 60; ++k) {
      list.rank_list.push_back({.user_id = k == place ? RoleData::Vo().role_id : 1000 + k,
                                .user_name = Format("Spender %d", k),
                                .vip_level = k == 2 ? 0 : 5,
                                .rank_value = 10000 - k});
    }
    return list;
  };
  Sent().Clear();
  Play("route open_server_rank##op=OGA_DAY_CHONGZHI_RANK");
  ASSERT_EQ(Sent().Count<CSGetPersonRankListReq>(), 1);
  EXPECT_EQ(Sent().Last<CSGetPersonRankListReq>()->rank_type,
            PersonRankType::OGA_DAY_CHONGZHI_RANK);
  Push(list_with_me_at(5));
  Wait(0.2);
  EXPECT_EQ(TextOf(at("ph_item_listview_1/lbl_role_name")), "Spender 1");
  EXPECT_EQ(picture(at("ph_item_listview_1/img_medal")), ResPath::GetRankResPath("rank_1"));
  EXPECT_EQ(picture(at("ph_item_listview_1/img_bg")), ResPath::GetCommon("bg_164"));
  EXPECT_FALSE(IsShown(at("ph_item_listview_1/img9_rankitem_role_bg")));
  EXPECT_FALSE(IsShown(at("ph_item_listview_2/img_vip"))) << "no VIP level";
  EXPECT_FALSE(IsShown(at("ph_item_listview_4/img_medal")));
  EXPECT_EQ(picture(at("ph_item_listview_4/img9_rankitem_role_bg")),
            ResPath::GetCommon("img9_200"));
  EXPECT_EQ(picture(at("ph_item_listview_5/img9_rankitem_role_bg")),
            ResPath::GetCommon("img9_199"));
  EXPECT_EQ(TextOf(at("ph_rankitem_pos/lbl_rank")), "5");
  EXPECT_EQ(picture(at("ph_rankitem_pos/img9_rankitem_role_bg")), ResPath::GetCommon("img9_198"));
  EXPECT_FALSE(IsShown(at("lbl_my_rank")));
  SaveShot("open_server_recharge_rank");

  // Another window asks for the list again: the open ranking follows it, and 48th is too far.
  Push(list_with_me_at(48));
  Wait(0.2);
  EXPECT_FALSE(IsShown(at("ph_rankitem_pos/lbl_rank")));
  EXPECT_EQ(TextOf(at("lbl_my_rank")), Lang("OpenServer", "NoRank"));

  OpenServerCompetitionRankView& view = ServerActivityCtrl::Instance().recharge_rank_view();
  view.Close();
  Wait(0.3);
  EXPECT_EQ(view.RankType(), -1);
  view.Open();
  Wait(0.2);
  EXPECT_EQ(Sent().Count<CSGetPersonRankListReq>(), 1) << "opened without a type";
  for (const auto& [name, type] : {std::pair("Level", PersonRankType::Level),
                                   std::pair("OGA_LINGYI_GRADE", PersonRankType::OGA_LINGYI_GRADE),
                                   std::pair("NoSuchList", -1)}) {
    view.SetRankType(name);
    EXPECT_EQ(view.RankType(), type) << name;
  }
}

// Bands 1, 2-3, 4, 5-10 and 11-20: a single rank names the holder of its own place, after a band
// too; a band shows its two numbers and opens the list of its places that are held.
TEST_F(OpenServerRacesTest, RankBandsNameTheirHoldersAndListTheirPlayers) {
  Open(kConsumeType, kDay);
  Push(SCRandActivityRewardInfo{.rand_activity_type = kConsumeType});
  SCGetPersonRankListAck list{.rank_type = 15};
  for (int place = 1; place <= 6; ++place) {
    list.rank_list.push_back({.user_id = 100 + place,
                              .user_name = Format("Holder %d", place),
                              .rank_value = 1000 - place});
  }
  Push(list);
  OpenPage(ServerActClientId::ACT_CONSUME_RANK);
  EXPECT_EQ(TextOf(At("ph_login_gift_list_1/lbl_name")), "Holder 1");
  EXPECT_EQ(TextOf(At("ph_login_gift_list_3/lbl_name")), "Holder 4") << "the row's min_rank";
  EXPECT_FALSE(IsShown(At("ph_login_gift_list_2/lbl_name")));
  EXPECT_TRUE(IsShown(At("ph_login_gift_list_2/img_joiner")));
  EXPECT_EQ(TextOf(At("ph_login_gift_list_2/num_max_rank")), "3");
  EXPECT_FALSE(IsShown(At("ph_login_gift_list_3/img_joiner")));
  EXPECT_EQ(TextOf(At("ph_login_gift_list_3/num_min_rank")), "4");
  EXPECT_THAT(TextOf(At("rich_consume_desc")), HasSubstr("500"));
  EXPECT_EQ(ColorOfWordsIn(*FindNode(At("rich_consume_desc")), "500"), COLOR3B::DARK_BROWN);
  EXPECT_TRUE(IsShown(At("img_consume_plate")));
  // Rows 1 and 2 have captions of their own; every row from the third on wears the third.
  for (const auto& [row, style] :
       {std::pair(1, 1), std::pair(2, 2), std::pair(3, 3), std::pair(4, 3)}) {
    const auto* digits = dynamic_cast<const NumberBar*>(
        FindNode(At(Format("ph_login_gift_list_%d/num_min_rank", row))));
    ASSERT_NE(digits, nullptr) << row;
    EXPECT_EQ(digits->GetRootPath(), Format("res/xui/common/num_%d_", 141 + style)) << row;
    // A single place shows no joiner: only the bands' rows have one to look at.
    if (!IsShown(At(Format("ph_login_gift_list_%d/img_joiner", row)))) continue;
    const auto* joiner =
        dynamic_cast<const Sprite*>(FindNode(At(Format("ph_login_gift_list_%d/img_joiner", row))));
    ASSERT_NE(joiner, nullptr) << row;
    EXPECT_EQ(joiner->PicturePath(), Format("res/xui/open_server_competition/word_%d.png", style))
        << row;
  }
  SaveShot("open_server_rank_bands");

  Tap(At("ph_login_gift_list_4/btn_look"));
  ASSERT_TRUE(WaitFor([] { return IsShown("ActRankGetListView/ph_list_2/lbl_name"); }, 5));
  EXPECT_EQ(TextOf("ActRankGetListView/ph_list_1/lbl_name"), "Holder 5");
  EXPECT_EQ(TextOf("ActRankGetListView/ph_list_2/lbl_rank"), "6");
  EXPECT_FALSE(IsShown("ActRankGetListView/ph_list_3"));
  EXPECT_FALSE(IsShown("ActRankGetListView/lbl_no_role"));
  // The players' rows alternate their plates.
  for (const auto& [row, plate] : {std::pair(1, "img9_199"), std::pair(2, "img9_200")}) {
    const auto* bg = dynamic_cast<const Sprite*>(
        FindNode(Format("ActRankGetListView/ph_list_%d/img9_rankitem_role_bg", row)));
    ASSERT_NE(bg, nullptr) << row;
    EXPECT_EQ(bg->PicturePath(), ResPath::GetCommon(plate)) << row;
  }
  SaveShot("open_server_rank_band_players");
}

// Only the type granted to the role can be fetched; a reward that is no gift, and a gift kept
// whole, show themselves in the first cell.
TEST_F(OpenServerRacesTest, TheGuildContentionOffersOnlyTheGrantedReward) {
  Push(SCOpenGameActivityInfo{.oga_guild_battle_reward_type = 2});
  OpenPage(ServerActClientId::OPEN_SERVER_GUILD_CONTEND);
  EXPECT_TRUE(Enabled(At("ph_list_2/btn_lingqu")));
  EXPECT_FALSE(Enabled(At("ph_list_1/btn_lingqu")));
  EXPECT_TRUE(IsShown(At("ph_list_1/ph_cell_1")));
  EXPECT_FALSE(IsShown(At("ph_list_1/ph_cell_2"))) << "a gift kept whole";
  EXPECT_TRUE(IsShown(At("ph_list_2/ph_cell_3")));
  EXPECT_TRUE(IsShown(At("ph_list_4/ph_cell_1"))) << "a reward that is no gift";
  Sent().Clear();
  Tap(At("ph_list_2/btn_lingqu"));
  ASSERT_TRUE(Sent().Last<CSOpenGameActivityFetchReward>().has_value());
  EXPECT_EQ(Sent().Last<CSOpenGameActivityFetchReward>()->reward_type,
            OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_GUILD_BATTLE_REWARD);
  EXPECT_EQ(Sent().Last<CSOpenGameActivityFetchReward>()->param, 2);
  EXPECT_EQ(TextOf(At("ph_list_2/btn_lingqu")), Lang("Common", "LingQu")) << "nothing credited";

  Push(
      SCOpenGameActivityInfo{.oga_guild_battle_reward_type = 2, .oga_guild_battle_reward_flag = 1});
  Wait(0.1);
  EXPECT_EQ(TextOf(At("ph_list_2/btn_lingqu")), Lang("Common", "YiLingQu"));
  EXPECT_FALSE(Enabled(At("ph_list_2/btn_lingqu")));
  EXPECT_EQ(TextOf(At("ph_list_3/btn_lingqu")), Lang("Common", "LingQu"));
}

// Wedding kinds 1 and 3 are bits 0 and 2 of the record; three couples leave seven free places.
TEST_F(OpenServerRacesTest, TheLoversPageCountsWeddingKindsAtTheirBits) {
  Push(SCOpenGameActivityInfo{.oga_couple_list = {{.names = {"Ann", "Bo"}},
                                                  {.names = {"<b>Cy</b>", "Di"}},
                                                  {.names = {"Ed", "Flo"}}},
                              .oga_marry_type_record_flag = 0b101});
  OpenPage(ServerActClientId::OPEN_SERVER_LOVERS);
  EXPECT_EQ(TextOf(At("lbl_schedule")), "(2/3)");
  EXPECT_EQ(TextOf(At("ph_list_2/lbl_left_name")), "<b>Cy</b>") << "a name is shown as written";
  EXPECT_FALSE(IsShown(At("ph_list_3/lbl_no_name")));
  EXPECT_TRUE(IsShown(At("ph_list_4/lbl_no_name")));
  EXPECT_TRUE(IsShown(At("ph_list_8/lbl_no_name")));
  Tap(At("btn_schedule"));
  ASSERT_TRUE(WaitFor([] { return IsShown("MarryScheduleView/lbl_falg_3"); }, 5));
  EXPECT_EQ(TextOf("MarryScheduleView/lbl_falg_1"), "1");
  EXPECT_EQ(TextOf("MarryScheduleView/lbl_falg_2"), "0");
  EXPECT_EQ(TextOf("MarryScheduleView/lbl_falg_3"), "1");
}

// All three claim while unclaimed, and only the role's own kind glows; the kind waits for marriage
// to say it.
TEST_F(OpenServerRacesTest, TheWeddingTitlesGlowOnTheRolesOwnKind) {
  Push(SCOpenGameActivityInfo{});
  // Marriage says the kind in play; here the test says it.
  Token marriage =
      OpenServerMarriageSeams::Instance().marry_type.Override([] { return std::optional<int>(1); });
  OpenPage(ServerActClientId::OPEN_SERVER_MARRIED);
  for (int kind = 1; kind <= 3; ++kind) {
    EXPECT_TRUE(Enabled(At(Format("btn_married%d", kind)))) << kind;
  }
  EXPECT_FALSE(IsShown(At("btn_married1/img_claim_effect")));
  EXPECT_TRUE(IsShown(At("btn_married2/img_claim_effect")));
  SaveShot("open_server_wedding_titles");
  Sent().Clear();
  Tap(At("btn_married3"));
  ASSERT_TRUE(Sent().Last<CSOpenGameActivityFetchReward>().has_value());
  EXPECT_EQ(Sent().Last<CSOpenGameActivityFetchReward>()->param, 2);
  Push(SCOpenGameActivityInfo{.oga_marry_reward_flag = 1});
  Wait(0.1);
  EXPECT_FALSE(Enabled(At("btn_married2")));
  EXPECT_EQ(TextOf(At("btn_married2")), Lang("OpenServer", "YiLingQu"));
  EXPECT_FALSE(IsShown(At("btn_married2/img_claim_effect")));
}

TEST_F(OpenServerRacesTest, TheTopUpGiftClaimsOnlyOnceTheMarkIsReachedAndUntilFetched) {
  Open(kGiftType, kDay);
  Push(SCRandActivityRewardInfo{.rand_activity_type = kGiftType, .cur_value = 599});
  OpenPage(ServerActClientId::ACT_RECHARGE_GIFT);
  EXPECT_FALSE(Enabled(At("btn_lingqu")));
  EXPECT_TRUE(IsShown(At("ph_cell_5"))) << "the hamper opened, and two more";
  Push(SCRandActivityRewardInfo{.rand_activity_type = kGiftType, .cur_value = 600});
  Wait(0.1);
  ASSERT_TRUE(Enabled(At("btn_lingqu")));
  SaveShot("open_server_top_up_gift");
  Sent().Clear();
  Tap(At("btn_lingqu"));
  const std::optional<CSRandActivityOperaReq> claim = Sent().Last<CSRandActivityOperaReq>();
  ASSERT_TRUE(claim.has_value());
  EXPECT_EQ(claim->rand_activity_type, kGiftType);
  EXPECT_EQ(claim->opera_type, RandActOperaType::FETCH_REWARD);
  EXPECT_EQ(claim->param_1, 0);
  Push(SCRandActivityRewardInfo{
      .rand_activity_type = kGiftType, .cur_value = 600, .can_reward_flag = 1});
  Wait(0.1);
  EXPECT_FALSE(Enabled(At("btn_lingqu")));
}

class OpenServerRacesPracticeTest : public PracticeTest {};

int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// A GM day jump to day 2 lists that day's race, whose ranking opens from its page; the guild
// reward, the wedding title, the lovers' title and the top-up gift each pay once.
TEST_F(OpenServerRacesPracticeTest, TheRacesShowByDayAndEachRewardPaysOnce) {
  Play("enter veteran\n/gm setopenday:2");
  ASSERT_TRUE(WaitFor([] { return Listed(ServerActClientId::OPEN_SERVER_RUSH_RECHARGE); }, 10));
  EXPECT_FALSE(Listed(ServerActClientId::OPEN_SERVER_RUSH_LEVEL));
  Play("route open_server_rank##op=OGA_DAY_CHONGZHI_RANK");
  ASSERT_TRUE(WaitFor(
      [] { return IsShown("OpenServerCompetitionRankView/ph_item_listview_1/lbl_role_name"); },
      10));
  Play("key back");

  ServerActivityCtrl& ctrl = ServerActivityCtrl::Instance();
  const int guild_reward = Data().GetOpenServerData()->oga_guild_battle_reward_type;
  ASSERT_GT(guild_reward, 0) << "the veteran's guild has a place";
  {
    const int chests = static_cast<int>(Held(28702));
    ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_GUILD_BATTLE_REWARD,
                                         guild_reward);
    ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_GUILD_BATTLE_REWARD,
                                         guild_reward);
    ASSERT_TRUE(
        WaitFor([] { return Data().GetOpenServerData()->oga_guild_battle_reward_flag == 1; }, 10));
    Play("wait 1");
    EXPECT_EQ(Held(28702), chests + 1);
  }

  ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_MARRY_TITLE, 1);
  Play("wait 1\n/gm wedding:2\n/gm wedding:1\n/gm wedding:3");
  ASSERT_TRUE(WaitFor([] { return Data().races.IsMarryKindDone(3); }, 10));
  EXPECT_EQ(Held(48103), 0) << "no title before the wedding";
  EXPECT_EQ(Held(48101), 1) << "three kinds of wedding complete the lovers' race";
  ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_MARRY_TITLE, 0);
  ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_MARRY_TITLE, 1);
  ctrl.SendOpenGameActivityFetchReward(OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_MARRY_TITLE, 1);
  ASSERT_TRUE(WaitFor([] { return Data().races.GetMrrayFlag() != 0; }, 10));
  Play("wait 1\n/gm wedding:3");
  EXPECT_EQ(Held(48102), 0) << "not the role's own kind";
  EXPECT_EQ(Held(48103), 1) << "paid once";
  EXPECT_EQ(Held(48101), 1);

  ASSERT_TRUE(WaitFor(
      [] { return Data().GetCacheActRewardData(ServerActClientId::ACT_RECHARGE_GIFT); }, 10));
  const int64_t gifts = Held(28004);
  for (int claim = 0; claim < 2; ++claim) {
    ctrl.SendRandActivityOperaReq(
        {.rand_activity_type = kGiftType, .opera_type = RandActOperaType::FETCH_REWARD});
  }
  ASSERT_TRUE(WaitFor(
      [] { return Data().GetRewardIsGeted(ServerActClientId::ACT_RECHARGE_GIFT, 0) == true; }, 10));
  Play("wait 1");
  EXPECT_EQ(Held(28004), gifts + 1);
}

// The daily rankings of spending and top-ups each tell the role its own amount of the day.
TEST_F(OpenServerRacesPracticeTest, TheDailyRankingsAnswerTheRolesAmountOfTheDay) {
  Play("enter veteran");
  for (const int type : {2230, 2231}) {
    ServerActivityCtrl::Instance().SendRandActivityOperaReq(
        {.rand_activity_type = type, .opera_type = RandActOperaType::QUERY_INFO});
  }
  ASSERT_TRUE(WaitFor(
      [] {
        return Data().GetCurrentValue(ServerActClientId::RAND_DAILY_CONSUME_RANK) &&
               Data().GetCurrentValue(ServerActClientId::DAILY_CHONGZHI_RANK);
      },
      10));
  EXPECT_GE(*Data().GetCurrentValue(ServerActClientId::RAND_DAILY_CONSUME_RANK), 0);
}

}  // namespace
}  // namespace corvanth
