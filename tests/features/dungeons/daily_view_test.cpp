#include <algorithm>
#include <vector>

#include "engine/nodes/sprite.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/daily_welfare_page.h"
#include "framework/scene_events.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/unlock/fun_open.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

using namespace DailyViewIndex;

// From the shipped welfarefb_auto: four dungeons, index 2 the only one that takes two items a
// sweep, and vip_auto, where VIP 6 may buy two welfare entries a dungeon and VIP 0 none.
constexpr int kDungeons = 4;
constexpr int kTwoItemDungeon = 2;
constexpr int kSweepItem = 22000;
constexpr int kBuyingVip = 6;
constexpr int kHighLevel = 400;

class DailyViewTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = kHighLevel;
    Push(SCVipInfo{.vip_level = kBuyingVip});
    Wait(0.5);
  }

  static DailyView& View() { return DailyCtrl::Instance().View(); }

  void Records(std::vector<WelfareFbRecord> records) {
    Push(SCWelfareFbInfo{.fb_list = std::move(records)});
    Wait(0.2);
  }

  void Open(std::optional<int> index = {}) {
    View().Open(index);
    Wait(1);
  }

  // Every dungeon in table order, none used today.
  static std::vector<WelfareFbRecord> Fresh() {
    std::vector<WelfareFbRecord> records;
    for (int fb_index = 0; fb_index < kDungeons; ++fb_index) records.push_back({fb_index, 0, 0});
    return records;
  }

  DailyWelfarePage& Page() { return *View().FindPage<DailyWelfarePage>(RiChang); }
};

// The grid's order need not be the table's: the dungeon swept and priced is the one shown.
TEST_F(DailyViewTest, SweepAndCostsFollowTheRecordShownNotItsPlace) {
  ItemData::Instance().SetDataList({{0, {.item_id = kSweepItem, .num = 1, .index = 0}}});
  Records({{kTwoItemDungeon, 0, 0}, {0, 0, 0}});
  Open();
  Tap("DailyView/btn_fl_saodang");
  const CSWelfareFbOperate sweep = *Sent().Last<CSWelfareFbOperate>();
  EXPECT_EQ(sweep.operate, WELFAREFB_AUTO);
  EXPECT_EQ(sweep.param1, kTwoItemDungeon);
  EXPECT_EQ(TextOf("DailyView/lbl_saodang_num"), "1/2");

  Tap("DailyView/ph_richang_fbpage_1");
  Tap("DailyView/btn_fl_saodang");
  EXPECT_EQ(Sent().Last<CSWelfareFbOperate>()->param1, 0);
  EXPECT_EQ(View().cur_fl_index, 1);
}

TEST_F(DailyViewTest, EnterSendsTheDungeonWithTheDoubleTick) {
  Records(Fresh());
  Open();
  Tap("DailyView/ph_richang_fbpage_1");
  Tap("DailyView/btn_fuli_double");
  Tap("DailyView/btn_fl_enter");
  const CSEnterFB enter = *Sent().Last<CSEnterFB>();
  EXPECT_EQ(enter.fb_type, FBCT_WELFAREFB);
  EXPECT_EQ(enter.param_1, 1);
  EXPECT_EQ(enter.param_2, 1);
  // Choosing a dungeon clears the tick.
  Tap("DailyView/ph_richang_fbpage_0");
  Tap("DailyView/btn_fl_enter");
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_2, 0);
}

// Dungeon 0 allows two free entries a day.
TEST_F(DailyViewTest, UsedUpEntriesAreBoughtFirstAndOnlyTheEnterButtonEntersAfter) {
  Records({{0, 2, 0}});
  Open();
  Tap("DailyView/btn_fl_saodang");
  Sent().Clear();
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSWelfareFbOperate>()->operate, WELFAREFB_REQ_BUY_TIMES);
  EXPECT_FALSE(Sent().Last<CSEnterFB>());

  Tap("DailyView/btn_fl_enter");
  Sent().Clear();
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSWelfareFbOperate>()->param1, 0);
  ASSERT_TRUE(Sent().Last<CSEnterFB>());
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, FBCT_WELFAREFB);
}

// The player's "don't ask again" holds while the window stays open, and closing it forgets it.
TEST_F(DailyViewTest, APurchaseAsksAgainOnceTheWindowHasClosed) {
  Records({{0, 2, 0}});
  Open();
  Tap("DailyView/btn_fl_saodang");
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  Sent().Clear();
  Tap("DailyView/btn_fl_saodang");
  Wait(0.5);
  EXPECT_FALSE(IsShown("Alert/btn_ok"));
  EXPECT_EQ(Sent().Last<CSWelfareFbOperate>()->operate, WELFAREFB_REQ_BUY_TIMES);

  View().Close();
  Wait(1);
  Open();
  Sent().Clear();
  Tap("DailyView/btn_fl_saodang");
  Wait(0.5);
  EXPECT_TRUE(IsShown("Alert/btn_ok"));
  EXPECT_FALSE(Sent().Last<CSWelfareFbOperate>());
}

TEST_F(DailyViewTest, PurchasesStopAtTheVipLimit) {
  struct Case {
    int vip_level;
    int bought;
    bool asks;
  };
  const Case cases[] = {{0, 0, false}, {kBuyingVip, 0, true}, {kBuyingVip, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vip " << c.vip_level << ", bought " << c.bought);
    Push(SCVipInfo{.vip_level = c.vip_level});
    // Bought entries add to the day's, so all are used.
    Records({{0, 2 + c.bought, c.bought}});
    Open();
    EXPECT_EQ(Page().AllowedEntries(), 2 + c.bought);
    Tap("DailyView/btn_fl_enter");
    Wait(0.5);
    EXPECT_EQ(IsShown("Alert/btn_ok"), c.asks);
    if (c.asks) Tap("Alert/btn_cancel");
    View().Close();
    Wait(0.5);
  }
}

TEST_F(DailyViewTest, ShowingATabTurnsTheAutoBuyOffUntilThePlayerSetsIt) {
  Records(Fresh());
  QuickBuy::SetAutoBuyFlag(true);
  Open();
  EXPECT_FALSE(QuickBuy::GetAutoBuyFlag());
  QuickBuy::SetAutoBuyFlag(true);
  Tap("DailyView/btn_fl_saodang");
  EXPECT_EQ(Sent().Last<CSWelfareFbOperate>()->param2, 1);
}

TEST_F(DailyViewTest, ADeepLinkSelectsTheCellAndTurnsToItsPage) {
  Records(Fresh());
  Open();
  View().Flush({RiChang}, kSelectDailyRichang, 3);
  Wait(0.5);
  EXPECT_EQ(View().cur_fl_index, 3);
  Tap("DailyView/btn_fl_enter");
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_1, 3);
}

// A route's welfare dungeon is chosen as the window opens; another cell name chooses nothing.
TEST_F(DailyViewTest, ARouteThatNamesAWelfareDungeonChoosesIt) {
  Records(Fresh());
  FunOpen::Instance().OpenViewNameByCfg(
      "daily_dungeons#daily_richang#uin=select_daily_richang,uip=3");
  Wait(1);
  ASSERT_TRUE(View().IsOpen());
  EXPECT_EQ(View().cur_fl_index, 3);
  View().Close();
  Wait(0.5);
  FunOpen::Instance().OpenViewNameByCfg("daily_dungeons#daily_richang#uin=other_cell,uip=1");
  Wait(1);
  EXPECT_NE(View().cur_fl_index, 1);
}

// The chosen dungeon wears the common mark, ten points larger than its frame, breathing up to
// 1.05; the others wear none.
TEST_F(DailyViewTest, TheChosenDungeonWearsABreathingMarkJustOutsideItsFrame) {
  Records(Fresh());
  Open();
  Tap("DailyView/ph_richang_fbpage_1");
  const auto* mark =
      dynamic_cast<const Sprite*>(FindNode("DailyView/ph_richang_fbpage_1/img_select_mark"));
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->PicturePath(), "res/xui/common/img9_120.png");
  const Size frame = FindNode("DailyView/ph_richang_fbpage_1/img9_frame")->ContentSize();
  EXPECT_FLOAT_EQ(mark->ContentSize().width, frame.width + 10);
  EXPECT_FLOAT_EQ(mark->ContentSize().height, frame.height + 10);
  float widest = 1;
  for (int step = 0; step < 20; ++step) {
    Wait(0.05);
    widest = std::max(widest, mark->Scale().x);
  }
  EXPECT_NEAR(widest, 1.05F, 0.005F);
  EXPECT_FALSE(IsShown("DailyView/ph_richang_fbpage_0/img_select_mark"));
  SaveShot("daily_welfare_choice");
}

TEST_F(DailyViewTest, ALockedDungeonShowsItsLevelInPlaceOfTheCount) {
  RoleData::Instance().role_vo.level = 60;  // Dungeons 0 and 1 open; 2 needs 70.
  Records(Fresh());
  Open();
  EXPECT_EQ(TextOf("DailyView/ph_richang_fbpage_0/lbl_enter_count"), "0/2");
  EXPECT_FALSE(IsShown("DailyView/ph_richang_fbpage_0/layout_lock"));
  Tap("DailyView/ph_richang_fbpage_2");
  EXPECT_TRUE(IsShown("DailyView/ph_richang_fbpage_2/layout_lock"));
  EXPECT_FALSE(IsShown("DailyView/ph_richang_fbpage_2/layout_enter_count"));
}

// The tab counts the welfare dungeons open to the role with free entries left.
TEST_F(DailyViewTest, TheWelfareTabCountsFreeEntriesLeft) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  Open();
  Records({{0, 2, 0}, {1, 0, 0}, {2, 1, 0}, {3, 0, 0}});
  Wait(0.5);
  EXPECT_EQ(View().GetTabbar()->GetRemindNumByIndex(RiChang), 2);
  EXPECT_EQ(TextOf("DailyView/tab_1/lbl_remind_count"), "2") << "the count is written out";
  EXPECT_FALSE(
      dynamic_cast<PushButton&>(*View().GetTabbar()->GetToggleByIndex(RiChang)).HasRedDot());
  SaveShot("daily_welfare_tab_count");
}

// A second tab to show: the team rooms.
using DailyViewTabsTest = DailyViewTest;

TEST_F(DailyViewTabsTest, AReleaseReopensOnTheWelfareTabAndAShortCloseKeepsTheLast) {
  Records(Fresh());
  Open();
  View().ChangeToIndex(TeamFb);
  Wait(0.5);
  View().Close();
  Wait(1);
  Open();
  EXPECT_EQ(View().GetShowIndex(), TeamFb);
  View().Close();
  Wait(61);
  Open();
  EXPECT_EQ(View().GetShowIndex(), RiChang);
}

}  // namespace
}  // namespace corvanth
