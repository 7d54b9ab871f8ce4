#include <algorithm>
#include <ctime>
#include <optional>
#include <set>

#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "features/events/event_tables/blessing_gather_table.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/guide/guide_targets.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/server_time.h"
#include "protocol/task.h"
#include "support/client_fixture.h"
#include "support/pictures.h"
#include "support/scene_fixture.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace ACTIVITY_TYPE;

// 2027-01-04 is a Monday.
double January2027(int day, int hour, int minute) {
  std::tm moment{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = 0, .tm_year = 127};
  moment.tm_isdst = -1;
  return static_cast<double>(std::mktime(&moment));
}

constexpr int kMondays = 501;
constexpr int kEveryDay = 502;
constexpr int kMorning = 503;
constexpr int kHidden = 504;
constexpr int kLater = 505;

// Two versions of the hall: the first for the first week, the second for the first month.
constexpr std::string_view kHall = R"({
  "activity_hall_default_table": {"is_show_in_daily": 1, "open_day": "1:2:3:4:5:6:7", "open_type": 3},
  "activity_hall": [
    {"act_type": 501, "opengame_day": 7, "open_day": "1", "open_time": "12:00", "close_time": "14:00"},
    {"act_type": 502, "opengame_day": 7, "open_time": "20:00", "close_time": "20:30", "level": 200},
    {"act_type": 503, "opengame_day": 7, "open_time": "08:00", "close_time": "09:00"},
    {"act_type": 504, "opengame_day": 7, "is_show_in_daily": 0, "open_time": "10:00", "close_time": "11:00",
     "open_type": 1, "open_panel_name": "hall_test_window", "level": 90},
    {"act_type": 505, "opengame_day": 30, "open_time": "10:00", "close_time": "11:00",
     "open_time_2": "10:00|18:00", "close_time_2": "10:30|18:30"},
    {"act_type": 1, "opengame_day": 30, "open_time": "12:00", "close_time": "12:30",
     "reward_item": [{"item_id": 26100, "is_bind": 1}, {"item_id": 22000, "is_bind": 1},
                     {"item_id": 22011, "is_bind": 1}]},
    {"act_type": 3085, "opengame_day": 30, "open_time": "12:00", "close_time": "12:30"}
  ]})";

class ActivityHallTest : public ClientTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/dailywork_auto.json", kHall);
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = 150;
    SetDay(5);
  }

  void SetDay(int open_days, double time = January2027(4, 12, 0)) {
    Push(SCTimeAck{.server_time = time, .open_days = open_days});
  }

  static std::vector<int> Today() {
    std::vector<int> types;
    for (const HallActivity& row : ActIvityHallCtrl::Instance().Data().GetActivityHallCfg()) {
      types.push_back(row.act_type);
    }
    return types;
  }

  static void SetOpen(int type) {
    ActivityData::Instance().SetActivityStatus(type, ACTIVITY_STATUS::OPEN);
  }
};

TEST_F(ActivityHallTest, TodaysHallFollowsTheActivityDayTheVersionAndTheJoinableFirst) {
  // Joinable first, then finished slots, then what the role's level keeps out.
  EXPECT_THAT(Today(), ElementsAre(kMondays, kMorning, kEveryDay));
  // Before six on a Monday it is still Sunday's hall.
  SetDay(5, January2027(4, 5, 59));
  EXPECT_THAT(Today(), ElementsAre(kMorning, kEveryDay));
  SetDay(5, January2027(4, 6, 0));
  EXPECT_THAT(Today(), ElementsAre(kMorning, kMondays, kEveryDay));
  // The second version from the eighth day, none past the last.
  SetDay(8);
  EXPECT_THAT(Today(), ElementsAre(1, KF_ANSWER, kLater));
  SetDay(31);
  EXPECT_THAT(Today(), IsEmpty());
}

TEST_F(ActivityHallTest, EnteringChecksTheLevelThenTheStatusThenGoesByTheOpenType) {
  int opened = 0;
  const Token route =
      FunOpen::Instance().RegisterRoute("hall_test_window", [&opened] { ++opened; });
  std::vector<int> hops;
  const Token cross = ActivitySeams::Instance().cross_start.Override(
      [&hops](int type, int) { hops.push_back(type); });
  ActIvityHallCtrl& hall = ActIvityHallCtrl::Instance();

  // A row that the hall does not list is found in the current version all the same.
  RoleData::Instance().role_vo.level = 80;
  hall.OpenActivity(kHidden);
  EXPECT_TRUE(Shows("Reach level 90 to join."));
  Wait(5);
  RoleData::Instance().role_vo.level = 150;
  hall.OpenActivity(kHidden);
  EXPECT_TRUE(Shows("This activity has not begun."));
  SetOpen(kHidden);
  hall.OpenActivity(kHidden);
  EXPECT_EQ(opened, 1);

  // Rooms, a cross-server hop, or a plain entry.
  SetDay(8);
  Sent().Clear();
  hall.OpenActivity(KF_ANSWER);
  EXPECT_THAT(hops, IsEmpty());
  SetOpen(KF_ANSWER);
  SetOpen(kLater);
  hall.OpenActivity(KF_ANSWER);
  hall.OpenActivity(kLater);
  EXPECT_THAT(hops, ElementsAre(KF_ANSWER));
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, kLater);
  // With no type at all, the level gate passes and the status gate refuses.
  hall.OpenActivity(987654);
  EXPECT_EQ(Sent().Count<CSActivityEnterReq>(), 1);
}

TEST_F(ActivityHallTest, TheCardShowsBothSlotsAndIsReplacedByTheNextActivity) {
  SetDay(8);
  ActIvityHallCtrl::Instance().OpenMinPanel(kLater);
  Wait(2);
  EXPECT_EQ(TextOf("ActIvityHallMinPanel/lbl_activity_time"), "10:00--10:30    18:00--18:30");
  ActIvityHallCtrl::Instance().OpenMinPanel(ZHUXIE);
  Wait(2);
  EXPECT_EQ(TextOf("ActIvityHallMinPanel/lbl_activity_time"), "12:00--12:30");
  // Its join button enters by the hall's rules.
  SetOpen(ZHUXIE);
  Sent().Clear();
  Tap("ActIvityHallMinPanel/btn_min_cj");
  EXPECT_EQ(Sent().Count<CSActivityRoomStatusReq>(), 2);  // No rooms yet: they are asked for.
  EXPECT_FALSE(IsShown("ActIvityHallMinPanel"));
}

// Demon slaying's card offers one real reward: the other two are there to be looked at, without a
// lock or a tip. The next activity's card leaves empty what it does not fill.
TEST_F(ActivityHallTest, OnlyTheFirstRewardOfDemonSlayingsCardIsARealItem) {
  SetDay(8);
  ActIvityHallCtrl::Instance().OpenMinPanel(ZHUXIE);
  Wait(2);
  const auto cell = [](int i) { return Format("ActIvityHallMinPanel/ph_item_%d", i); };
  EXPECT_TRUE(IsShown(cell(0) + "/img_bound"));
  for (int i : {1, 2}) {
    EXPECT_TRUE(IsShown(cell(i) + "/img_item")) << i;
    EXPECT_FALSE(IsShown(cell(i) + "/img_bound")) << i;
  }
  Tap(cell(1));
  Step(2);
  EXPECT_FALSE(IsShown("ItemTip"));
  Tap(cell(0));
  Step(2);
  EXPECT_TRUE(IsShown("ItemTip"));
  ViewManager::Instance().CloseAllView();

  ActIvityHallCtrl::Instance().OpenMinPanel(kLater);
  Wait(2);
  for (int i : {0, 1, 2}) EXPECT_FALSE(IsShown(cell(i) + "/img_item")) << i;
}

// An activity that flies to a place, and the blessing, which always flies to one of its spots.
constexpr int kFlies = 506;
constexpr int kCapital = 103;
constexpr TilePos kCapitalGate{16, 128};
constexpr std::string_view kPlaces = R"({
  "activity_hall_default_table": {"opengame_day": 999, "open_type": 2, "fun_name": "103#60#61"},
  "activity_hall": [{"act_type": 506}, {"act_type": 22}]})";

class ActivityHallPlaceTest : public SceneTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/dailywork_auto.json", kPlaces);
    SceneTest::SetUp();
  }

  // Enters and returns where the flight went, if anywhere.
  std::optional<TilePos> Enter(int type) {
    ActivityData::Instance().SetActivityStatus(type, ACTIVITY_STATUS::OPEN);
    Sent().Clear();
    ActIvityHallCtrl::Instance().OpenActivity(type);
    const auto flight = Sent().Last<CSFlyByShoe>();
    if (!flight) return std::nullopt;
    EXPECT_EQ(flight->scene_id, kCapital) << "the place's scene";
    return TilePos{flight->pos_x, flight->pos_y};
  }

  static std::set<TilePos> GodOfWealthSpots() {
    std::set<TilePos> spots;
    for (const BlessingGatherPointRow& row : Table<BlessingGatherTable>()->flush_pos) {
      spots.insert({row.man_pos_x, row.man_pos_y});
    }
    return spots;
  }
};

TEST_F(ActivityHallPlaceTest, APlaceMeansTheGodOfWealthsSpotsAwayAndTheMonstersInTheCapital) {
  EnterScene();
  Hero().SetRoleVoValue(&RoleVo::level, 400);  // High enough to fly straight there.
  const std::set<TilePos> spots = GodOfWealthSpots();
  ASSERT_EQ(spots.size(), 9u);
  std::set<TilePos> landed;
  for (int k = 0; k < 40; ++k) {
    const std::optional<TilePos> landing = Enter(kFlies);
    ASSERT_TRUE(landing);
    EXPECT_TRUE(spots.contains(*landing)) << "the place's own tile is not used";
    landed.insert(*landing);
  }
  EXPECT_GT(landed.size(), 4u) << "the spot is drawn each time";

  EnterScene(kCapital, kCapitalGate);
  EXPECT_FALSE(Enter(kFlies));
  EXPECT_EQ(GetScene().GetSceneLogic().GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
  const std::optional<TilePos> blessing = Enter(MAMMONBLESS);
  ASSERT_TRUE(blessing);
  EXPECT_TRUE(spots.contains(*blessing));
}

// The hall's own join button goes to the place itself: no god-of-wealth spot, no battle in the
// capital, and no asking whether the activity is open.
TEST_F(ActivityHallPlaceTest, TheHallsJoinFliesToThePlacesOwnTileEvenInTheCapitalAndWhileClosed) {
  EnterScene(kCapital, kCapitalGate);
  Hero().SetRoleVoValue(&RoleVo::level, 400);
  ActivityData::Instance().SetActivityStatus(kFlies, ACTIVITY_STATUS::CLOSE);
  const std::optional<ActivityHallRow> row =
      ActIvityHallCtrl::Instance().Data().GetActivityCfgByType(kFlies);
  ASSERT_TRUE(row);
  Sent().Clear();
  ActIvityHallCtrl::Instance().JoinFromHall(*row);
  const auto flight = Sent().Last<CSFlyByShoe>();
  ASSERT_TRUE(flight);
  EXPECT_EQ(flight->scene_id, kCapital);
  EXPECT_EQ((TilePos{flight->pos_x, flight->pos_y}), (TilePos{60, 61}));
  EXPECT_NE(GetScene().GetSceneLogic().GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
}

class DailyListRemindTest : public ClientTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/daily_activity_auto.json", R"({"daily": {
      "1": {"act_id": 1, "act_type": 1, "remind_id": "act_shown"},
      "2": {"act_id": 2, "act_type": 2, "remind_id": "act_hidden", "is_show_in_daily": 0},
      "3": {"act_id": 3, "act_type": 3}}})");
    ClientTest::SetUp();
  }
};

TEST_F(DailyListRemindTest, TheShownRowsOfTheDailyListMakeTheActivitiesGroup) {
  const RemindGroups::Members* members = Remind::Instance().Groups().Find(RemindGroupId::Activity);
  ASSERT_NE(members, nullptr);
  EXPECT_THAT(*members, ElementsAre("act_shown"));
}

class IconHallTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The society's one window comes with a feature of its own; here a stand-in.
    mentor_ = FunOpen::Instance().RegisterRoute(GuideModuleName::Master, [] {});
    Hud::Refresh();
    EnterScene(kField);
    hud::Open();
    Wait(1);
  }

  Token mentor_;
};

TEST_F(IconHallTest, TheSocietyButtonShowsOnlyWhileOneOfItsWindowsExists) {
  EXPECT_TRUE(IsShown("btn_combine_society"));
  mentor_ = {};
  Hud::Refresh();
  Wait(1);
  EXPECT_FALSE(IsShown("btn_combine_society"));
}

TEST_F(IconHallTest, AGroupButtonOpensItsIconsWhichCloseItAndWhoseDotsGoOnceOpened) {
  Tap("btn_combine_society");
  Wait(1);
  EXPECT_TRUE(IsShown("ActHallView/ph_grid_0/img_remind"));
  Tap("ActHallView/ph_grid_0");
  Wait(1);
  EXPECT_FALSE(IsShown("ActHallView")) << "a tap on one of its icons closes the pop-up";
  Tap("btn_combine_society");
  Wait(1);
  EXPECT_TRUE(IsShown("ActHallView/ph_grid_0"));
  EXPECT_FALSE(IsShown("ActHallView/ph_grid_0/img_remind"));
}

TEST_F(IconHallTest, ATutorialStepFindsACellByItsFirstParameterOrItsUiName) {
  Tap("btn_combine_society");
  Wait(1);
  const std::string master(GuideModuleName::Master);
  const auto finds = [](std::string_view ui_name, const GuideTargets::Params& params) {
    return GuideTargets::Instance().Find(GuideModuleName::FuncReel, ui_name, params).has_value();
  };
  EXPECT_TRUE(finds("elsewhere", {master}));
  EXPECT_TRUE(finds(master, {"elsewhere"}));
  EXPECT_TRUE(finds(master, {}));
  EXPECT_FALSE(finds("elsewhere", {"nowhere"}));
}

TEST_F(IconHallTest, ClosingEndsItsWatchOfTheReminderGroups) {
  const auto open_and_close = [this] {
    Tap("btn_combine_society");
    Wait(1);
    ActHallCtrl::Instance().Close();
    Wait(1);
  };
  open_and_close();
  const int listeners = Census::Count(Registration::Kind::kListener);
  for (int i = 0; i < 3; ++i) open_and_close();
  EXPECT_EQ(Census::Count(Registration::Kind::kListener), listeners);
}

TEST_F(IconHallTest, OnlyTheDestinyIconGlowsAndItsGlowGoesWhenAskedOff) {
  Tap("btn_combine_society");
  Wait(1);
  auto* cell = dynamic_cast<ActHallItemRender*>(FindNode("ActHallView/ph_grid_0"));
  ASSERT_NE(cell, nullptr);
  cell->SetEffectVisible(MainuiIconName::Master, true);
  EXPECT_FALSE(IsShown("ActHallView/ph_grid_0/img_glow"));
  cell->SetEffectVisible(MainuiIconName::Destiny, true);
  EXPECT_TRUE(IsShown("ActHallView/ph_grid_0/img_glow"));
  cell->SetEffectVisible(MainuiIconName::Destiny, false);
  EXPECT_FALSE(IsShown("ActHallView/ph_grid_0/img_glow"));
}

TEST_F(IconHallTest, AnOpenActivityOfTheDailyListShowsInTheActivityGroup) {
  RoleData::Instance().role_vo.level = 400;
  ActivityData::Instance().SetActivityStatus(ZHUXIE, ACTIVITY_STATUS::OPEN);
  Wait(1);
  // The icon is bare on the HUD and in the pop-up alike: its words are the caption under it.
  const std::vector<std::string> words_and_icon = {"res/xui/activityicon/btn_zhuxie.png",
                                                   "res/xui/activityicon/m_btn_zhuxie.png"};
  const auto pictures = [](std::string_view node) {
    std::vector<std::string> found = PicturesUnder(FindNode(node));
    std::erase_if(found, [](const std::string& path) {
      return path.find("btn_zhuxie") == std::string::npos;
    });
    std::sort(found.begin(), found.end());
    return found;
  };
  EXPECT_EQ(pictures(Format("act_icon_%d", ZHUXIE)), words_and_icon);
  Tap("btn_act_hall");
  Wait(1);
  EXPECT_TRUE(IsShown("ActHallView/ph_grid_0/img_remind"));
  EXPECT_EQ(pictures("ActHallView"), words_and_icon);
  ActivityData::Instance().SetActivityStatus(ZHUXIE, ACTIVITY_STATUS::CLOSE);
  Wait(1);
  EXPECT_FALSE(IsShown(Format("act_icon_%d", ZHUXIE)));
}

// An activity above the role's level stays out of the pop-up until the role reaches it.
TEST_F(IconHallTest, AnActivityAboveTheRolesLevelWaitsForItInThePopUp) {
  const DailyActivityRow* row = ActivityData::Instance().Config().GetActivityConfig(ZHUXIE);
  ASSERT_NE(row, nullptr);
  // The HUD takes the icon on at the activity's level; the pop-up weighs the level once more
  // as it opens, so a role that has dropped below it since sees the icon only on the bar.
  RoleData::Instance().role_vo.level = row->level;
  ActivityData::Instance().SetActivityStatus(ZHUXIE, ACTIVITY_STATUS::OPEN);
  Wait(1);
  RoleData::Instance().role_vo.level = row->level - 1;
  const auto shows_zhuxie = [] {
    const std::vector<std::string> pictures = PicturesUnder(FindNode("ActHallView"));
    return std::ranges::any_of(pictures, [](const std::string& path) {
      return path.ends_with("activityicon/btn_zhuxie.png");
    });
  };
  ASSERT_TRUE(IsShown(Format("act_icon_%d", ZHUXIE))) << "the HUD carries the icon";
  Tap("btn_act_hall");
  Wait(1);
  ASSERT_TRUE(IsShown("ActHallView"));
  EXPECT_FALSE(shows_zhuxie());
  ActHallCtrl::Instance().Close();
  Wait(1);
  RoleData::Instance().role_vo.level = row->level;
  ActHallCtrl::Instance().Open();
  Wait(1);
  EXPECT_TRUE(shows_zhuxie());
}

}  // namespace
}  // namespace corvanth
