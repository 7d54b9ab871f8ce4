#include <memory>

#include "base/event_bus.h"
#include "base/format.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/daily/wabao/daily_wabao.h"
#include "features/dungeons/daily/wabao/daily_wabao_data.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/language.h"
#include "protocol/vip.h"
#include "protocol/wabao.h"
#include "support/scene_fixture.h"
#include "world/actors/actor_events.h"

namespace corvanth {
namespace {

using DailyViewIndex::WaBao;

// From vip_auto: VIP 1 may buy one dig, VIP 2 none more, VIP 3 two, VIP 12 six and no level more.
constexpr int kOneDigVip = 1;
constexpr int kTopVip = 12;

struct CullCase {
  double word_x, word_y;
  int min_x, max_x, min_y, max_y;
  int small_w, small_h;
  double box_x, box_y;
};

// The window's blocks, and the treasure's place in the picture they make; a window that starts
// left of or below the map starts at block -1.
TEST(DailyWaBaoDataTest, TheMapWindowCoversTheBlocksAroundTheTreasure) {
  const CullCase cases[] = {
      {1000, 600, 1, 2, 0, 1, 1024, 1024, 488, 600},
      {700, 300, 0, 2, 0, 0, 1536, 512, 700, 300},
      {300, 150, -1, 1, -1, 0, 1536, 1024, 812, 662},
  };
  for (const CullCase& c : cases) {
    WaBaoVo vo;
    DailyWaBaoData::CullMapAround(c.word_x, c.word_y, vo);
    SCOPED_TRACE(testing::Message() << c.word_x << "," << c.word_y);
    EXPECT_EQ(vo.min_cull_x, c.min_x);
    EXPECT_EQ(vo.max_cull_x, c.max_x);
    EXPECT_EQ(vo.min_cull_y, c.min_y);
    EXPECT_EQ(vo.max_cull_y, c.max_y);
    EXPECT_EQ(vo.small_map_w, c.small_w);
    EXPECT_EQ(vo.small_map_h, c.small_h);
    EXPECT_DOUBLE_EQ(vo.box_x, c.box_x);
    EXPECT_DOUBLE_EQ(vo.box_y, c.box_y);
    const int columns = c.max_x - c.min_x + 1;
    ASSERT_EQ(std::ssize(vo.map_list), columns * (c.max_y - c.min_y + 1));
    EXPECT_EQ(vo.map_list.front(), (WaBaoBlock{c.min_x, c.min_y}));
    EXPECT_EQ(vo.map_list[1], (WaBaoBlock{c.min_x + 1, c.min_y}));
    EXPECT_EQ(vo.map_list.back(), (WaBaoBlock{c.max_x, c.max_y}));
  }
}

class DailyWaBaoTest : public SceneTest {
 protected:
  static constexpr TilePos kSpot{kMeadow.x + 3, kMeadow.y};

  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
  }

  static DailyCtrl& Ctrl() { return DailyCtrl::Instance(); }
  static DailyView& View() { return Ctrl().View(); }

  void Treasure(int scene_id = kField, TilePos spot = kSpot, int complete = 0, int bought = 0) {
    Push(SCWabaoInfo{.complete_times = complete,
                     .buy_join_times = bought,
                     .baozang_scene_id = scene_id,
                     .baozang_pos_x = spot.x,
                     .baozang_pos_y = spot.y});
    Wait(0.2);
  }

  void OpenPage() {
    View().Open(WaBao);
    Wait(1);
  }

  // The move ends with the role standing on that tile.
  static void EndMoveAt(TilePos tile) {
    Hero().SetLogicPos(tile);
    GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  }

  static bool DigOffered() { return Shows(Lang("WaBao", "BeginRob")); }
};

// The HUD's tip shows while a treasure waits, once however often the record comes.
TEST_F(DailyWaBaoTest, TheHudTipShowsWhileATreasureWaits) {
  const auto shown = [] {
    int count = 0;
    for (const MainUiIcon* icon : hud::GetTipIconList(MAINUI_TIP_TYPE::WABAO)) {
      count += icon->IsVisible() ? 1 : 0;
    }
    return count;
  };
  Treasure();
  Treasure();
  EXPECT_EQ(shown(), 1);
  Treasure(0);
  EXPECT_EQ(shown(), 0);
}

TEST_F(DailyWaBaoTest, TheDigIsOfferedOnArrivalAndOnlyThen) {
  Treasure();
  Ctrl().FlyToPos(kSpot.x, kSpot.y, kField);
  EndMoveAt({kSpot.x, kSpot.y + 1});
  Wait(0.5);
  EXPECT_FALSE(DigOffered());
  EXPECT_TRUE(Ctrl().WaBao().IsWaitingForArrival());

  EndMoveAt(kSpot);
  Wait(0.5);
  ASSERT_TRUE(DigOffered());
  EXPECT_FALSE(Ctrl().WaBao().IsWaitingForArrival());
  Sent().Clear();
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSWabaoOperaReq>()->opera_type, WABAO_OPERA_TYPE::DIG);

  // Arriving there again later offers nothing unasked.
  EndMoveAt({kSpot.x + 1, kSpot.y});
  EndMoveAt(kSpot);
  Wait(0.5);
  EXPECT_FALSE(DigOffered());
}

// Tapping the ground, the joystick or a task all clear the scene's operations.
TEST_F(DailyWaBaoTest, AnotherMoveOrderDropsTheTripAndANewTripReplacesIt) {
  Treasure();
  Ctrl().FlyToPos(kSpot.x, kSpot.y, kField);
  Ctrl().FlyToPos(kSpot.x, kSpot.y, kField);
  EXPECT_TRUE(Ctrl().WaBao().IsWaitingForArrival());

  GetScene().ClearAllOperate();
  EXPECT_FALSE(Ctrl().WaBao().IsWaitingForArrival());
  EndMoveAt(kSpot);
  Wait(0.5);
  EXPECT_FALSE(DigOffered());
}

TEST_F(DailyWaBaoTest, ATripEndsWithItsController) {
  auto dig = std::make_unique<DailyWaBao>(View());
  dig->OnWabaoInfo(
      {.baozang_scene_id = kField, .baozang_pos_x = kSpot.x, .baozang_pos_y = kSpot.y});
  dig->FlyToPos(kSpot.x, kSpot.y, kField);
  ASSERT_TRUE(dig->IsWaitingForArrival());
  dig.reset();
  EndMoveAt(kSpot);
  Wait(0.5);
  EXPECT_FALSE(DigOffered());
}

TEST_F(DailyWaBaoTest, SearchStartsADigOrGoesToTheTreasure) {
  Treasure(0);
  OpenPage();
  EXPECT_EQ(TextOf("DailyView/btn_search"), Lang("WaBao", "SearchPeri"));
  EXPECT_FALSE(IsShown("DailyView/lbl_scene_name"));
  EXPECT_TRUE(IsShown("DailyView/rich_complete_times"));
  Tap("DailyView/btn_search");
  EXPECT_EQ(Sent().Last<CSWabaoOperaReq>()->opera_type, WABAO_OPERA_TYPE::START);

  // The same tile numbers in another scene are not the treasure: the role goes there.
  Treasure(kField + 1, Hero().GetLogicPos());
  EXPECT_EQ(TextOf("DailyView/btn_search"), Lang("WaBao", "GoToRob"));
  EXPECT_TRUE(IsShown("DailyView/lbl_scene_name"));
  EXPECT_FALSE(IsShown("DailyView/rich_complete_times"));
  Tap("DailyView/btn_search");
  Wait(0.5);
  EXPECT_FALSE(View().IsOpen());
  EXPECT_FALSE(DigOffered());
  EXPECT_TRUE(Ctrl().WaBao().IsWaitingForArrival());

  // On the treasure's own tile the dig is offered at once, from the map's chest too.
  Treasure(kField, Hero().GetLogicPos());
  OpenPage();
  Tap("DailyView/btn_wabao_box");
  Wait(0.5);
  EXPECT_FALSE(View().IsOpen());
  EXPECT_TRUE(DigOffered());

  // The treasure dug, the map and the scene's name go at the next redraw.
  Tap("Alert/btn_cancel");
  Treasure(0, {}, 1);
  OpenPage();
  EXPECT_FALSE(IsShown("DailyView/btn_wabao_box"));
  EXPECT_FALSE(IsShown("DailyView/lbl_scene_name"));
}

// The map opens with the chest in its middle, follows the finger both ways, and stops where an
// edge of the picture meets the view's.
TEST_F(DailyWaBaoTest, TheMapDragsBothWaysAndLeavesNoGap) {
  Treasure();
  OpenPage();
  const Rect view = FindNode("DailyView/ph_wabao_map")->BoundsOnScreen();
  const Vec2 start = FindNode("DailyView/btn_wabao_box")->BoundsOnScreen().Center();
  EXPECT_NEAR(start.x, view.Center().x, 1);
  EXPECT_NEAR(start.y, view.Center().y, 1);

  const Vec2 to = start + Vec2{-60, 40};
  Play(Format("drag %.0f %.0f %.0f %.0f 1\nwait 0.3", start.x, start.y, to.x, to.y));
  const Vec2 moved = FindNode("DailyView/btn_wabao_box")->BoundsOnScreen().Center();
  EXPECT_NEAR(moved.x, to.x, 2);
  EXPECT_NEAR(moved.y, to.y, 2);

  Play(Format("drag %.0f %.0f %.0f %.0f 1\nwait 0.3", view.x + 20, view.y + 20, view.Right() - 20,
              view.Top() - 20));
  Play(Format("drag %.0f %.0f %.0f %.0f 1\nwait 0.3", view.x + 20, view.y + 20, view.Right() - 20,
              view.Top() - 20));
  const Rect picture = FindNode("DailyView/layout_map_picture")->BoundsOnScreen();
  EXPECT_NEAR(picture.x, view.x, 1);
  EXPECT_NEAR(picture.y, view.y, 1);
}

struct VipCase {
  int vip_level;
  int bought;
  std::string line;
};

TEST_F(DailyWaBaoTest, TheVipLineTellsWhatCanBeBought) {
  const VipCase cases[] = {
      {kOneDigVip, 0, "Digs to buy: 1"},
      {kOneDigVip, 1, "A higher VIP rank buys 3 more digs"},
      {kTopVip, 6, "No more digs can be bought today"},
  };
  for (const VipCase& c : cases) {
    SCOPED_TRACE(c.line);
    Push(SCVipInfo{.vip_level = c.vip_level});
    Treasure(0, {}, 0, c.bought);
    OpenPage();
    EXPECT_EQ(TextOf("DailyView/rich_vip_times"), c.line);
  }
}

TEST_F(DailyWaBaoTest, BuyingAsksForItsPriceAndStopsAtTheLimit) {
  Push(SCVipInfo{.vip_level = kOneDigVip});
  Treasure(0);
  OpenPage();
  Tap("DailyView/btn_buy_cishu");
  Sent().Clear();
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSWabaoOperaReq>()->opera_type, WABAO_OPERA_TYPE::BUY_JOIN_TIMES);

  Push(SCVipInfo{.vip_level = kTopVip});
  Treasure(0, {}, 0, 6);
  Sent().Clear();
  Tap("DailyView/btn_buy_cishu");
  Wait(0.5);
  EXPECT_FALSE(Sent().Last<CSWabaoOperaReq>());
  EXPECT_TRUE(Shows(Lang("Common", "TodayFullBuyTimes")));
}

}  // namespace
}  // namespace corvanth
