/*
 * Follows the calling of a boss with a horn, from the sheets' limits to the popup that asks first
 * and the one CSUseItem it sends. The popup cases deal a bag, push the day's count and open the
 * popup before pressing its button. Sent messages are cleared beforehand, so what is found
 * afterwards comes from the step under test.
 */
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/panels/boss_call_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/bag_ctrl.h"
#include "protocol/day_counter.h"
#include "protocol/knapsack.h"
#include "support/item_fixture.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr int kHorn = 22755;         // Levels 350 to 400.
constexpr int kDefaultHorn = 22754;  // Its bracket comes from the sheet's default row.
// The use request names the horn by this grid, not by its item id.
constexpr int kHornGrid = 5;
// The popup's words fade in after its background has played.
constexpr double kEntranceSeconds = 2;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }

class CallBossTest : public ItemTest {
 protected:
  // The number is of calls already made, not of those left: 2 out of 3 leaves one.
  void CallsUsed(int used) {
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_CALL_BOSS_TIMES,
                              .day_counter_value = used});
  }

  // Opening takes no item, so the horn has to be set in the model first.
  void OpenWith(int item_id) {
    Ctrl().Data().SetCurrCallBossItem(item_id);
    Ctrl().OpenCallBossView();
    Wait(kEntranceSeconds);
  }
};

TEST_F(CallBossTest, TheRulesReadTheSheetsAndTheirDefaultRows) {
  EXPECT_EQ(BossData::GetCallBossCfg().day_max_call_num, 3);
  EXPECT_EQ(BossData::GetLimitUseLevel(kDefaultHorn), std::make_pair(255, 310));
  EXPECT_EQ(BossData::GetLimitUseLevel(kHorn), std::make_pair(350, 400));
  // The row that names no item takes the default row's.
  EXPECT_TRUE(BossData::IsCallBossItem(22757));
  EXPECT_EQ(BossData::GetLimitUseLevel(22757), std::make_pair(500, 550));
  EXPECT_FALSE(BossData::IsCallBossItem(26943));
  // An item that is no horn gets the empty bracket 0 to 0.
  EXPECT_EQ(BossData::GetLimitUseLevel(26943), std::make_pair(0, 0));
  // The row without a scene stands for scene 120.
  for (const int scene : {105, 108, 109, 110, 120, 121, 123}) {
    EXPECT_TRUE(BossData::SceneIdCanCallBoss(scene)) << scene;
  }
  EXPECT_FALSE(BossData::SceneIdCanCallBoss(101));
}

TEST_F(CallBossTest, TheDaysCallsDecideTheColourAndWhetherTheHornIsBlown) {
  struct Case {
    int used;
    Color color;
    bool sends;
  };
  const Case cases[] = {{2, COLOR3B::LIGHT_BROWN, true},
                        {3, COLOR3B::RED, false},
                        {5, COLOR3B::RED, false}};  // Beyond the day's most.
  for (const Case& c : cases) {
    // Each round deals, counts and opens anew, so it does not lean on what the round before left
    // in the bag.
    Deal({{kHornGrid, {.item_id = kHorn, .num = 2}}});
    CallsUsed(c.used);
    OpenWith(kHorn);
    const auto* times = dynamic_cast<RichText*>(FindNode("BossCallView/rich_times"));
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->Style().color, c.color) << c.used;
    // Without this, Last could find the request sent by an earlier round and a refused call would
    // look sent.
    Sent().Clear();
    Tap("BossCallView/btn_call");
    const std::optional<CSUseItem> use = Sent().Last<CSUseItem>();
    EXPECT_EQ(use.has_value(), c.sends) << c.used;
    if (use) {
      EXPECT_EQ(use->index, kHornGrid);
      // One horn goes for each call, though the stack holds two.
      EXPECT_EQ(use->num, 1);
      EXPECT_FALSE(IsShown("BossCallView"));
    } else {
      EXPECT_TRUE(Shows(Lang("CallBoss", "EnoughTimesToCall")));
      // A refused call leaves the popup open, so it is closed by hand before the next round opens
      // it.
      Ctrl().HomePanels().CallView().Close();
    }
    Step();
  }
}

TEST_F(CallBossTest, AHornThatIsNotInTheBagIsNamedMissingAndNothingIsSent) {
  Deal({});
  // With no calls used, the empty bag is the one thing left to refuse the call.
  CallsUsed(0);
  OpenWith(kHorn);
  Sent().Clear();
  Tap("BossCallView/btn_call");
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);
  EXPECT_TRUE(Shows(Lang("CallBoss", "NoCallItem")));
  EXPECT_TRUE(IsShown("BossCallView"));
}

TEST_F(CallBossTest, UsingAHornFromTheBagAsksThroughThePopupWithItsBracket) {
  Deal({{kHornGrid, {.item_id = kDefaultHorn, .num = 1}}});
  CallsUsed(0);
  Sent().Clear();
  BagCtrl::Instance().UseItem(kHornGrid);
  Wait(kEntranceSeconds);
  // Using the horn from the bag merely opens the popup. The request waits for the button, which is
  // not pressed here.
  EXPECT_EQ(Sent().Count<CSUseItem>(), 0);
  EXPECT_EQ(Ctrl().Data().GetCurrCallBossItem(), kDefaultHorn);
  EXPECT_NE(TextOf("BossCallView/rich_desc").find(Lang("CallBoss", "CallBossDesc", 255, 310)),
            std::string::npos);
}

TEST_F(CallBossTest, TheSceneCheckAnswersTrueOnlyWhereNoBossMayBeCalled) {
  // The client stands in no scene of the allowed list.
  EXPECT_EQ(Ctrl().HomePanels().CallView().CallBoss(BossCallView::kSceneCheck), true);
  // True here means refused, and the player is told why in the same step.
  EXPECT_TRUE(Shows(Lang("CallBoss", "SceneNoCallBoss")));
}

}  // namespace
}  // namespace corvanth
