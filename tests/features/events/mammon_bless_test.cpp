/*
 * Plays the Mammon blessing event through a running client: server messages are pushed in, and the
 * checks read the walk target, the panel, the windows and the requests sent back. The fixture's
 * helpers set the inputs that the tests vary, namely the activity status, the day's gather count
 * and the boxes on the ground. The count arrives by two different messages, a whole list or a
 * single update, and only the single update may open the finish window. Steps or waits between a
 * message and a check give the client time to act on it.
 */
#include <set>
#include <string>
#include <vector>

#include "features/events/mammon_bless/mammon_bless_ctrl.h"
#include "features/events/mammon_bless/mammon_bless_data.h"
#include "features/events/mammon_bless/mammon_bless_finish_view.h"
#include "features/events/mammon_bless/mammon_bless_follow.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "protocol/knapsack.h"
#include "protocol/scene.h"
#include "support/scene_fixture.h"
#include "ui/text/rich_text.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_seams.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr int kCapital = 103;
constexpr TilePos kSquare{140, 120};
constexpr int kBoxObj = 70;
// The same number is the key in the pushed knapsack and the index that the use request has to
// carry.
constexpr int kBoxGrid = 6;

class MammonBlessTest : public SceneTest {
 protected:
  static MammonBlessCtrl& Ctrl() { return MammonBlessCtrl::Instance(); }
  static MammonBlessFollow& Follow() { return Ctrl().Follow(); }
  static const BlessingGatherOtherRow& Other() { return Ctrl().Data().GetOtherCfg(); }
  static MoveToPosCache& Cache() { return GetScene().GetMoveToPosCache(); }

  static void SetBlessing(ACTIVITY_STATUS status) {
    const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
    // The end time lies 600 ahead of server time, so an open blessing does not run out during a
    // test.
    ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::MAMMONBLESS, status, now + 600);
  }
  void SetGathers(int count) {
    Push(SCDayCounterItemInfo{DAY_COUNT::DAYCOUNT_ID_MAMMONBLESS, count});
  }
  // The whole list, as the server sends it on entry.
  void SetGathersByList(int count) {
    // The list is indexed by counter id, so it must be one longer than the id, and the count goes
    // into its last slot. All other counters are 0.
    std::vector<int> list(DAY_COUNT::DAYCOUNT_ID_MAMMONBLESS + 1, 0);
    list.back() = count;
    Push(SCDayCounterInfo{list});
  }
  // A test that places a second box must pass its own object id, since objects are looked up by
  // that id afterwards.
  void PutBox(TilePos tile, int obj_id = kBoxObj) {
    Push(SCVisibleObjEnterGather{
        .obj_id = obj_id, .pos_x = tile.x, .pos_y = tile.y, .gather_id = Other().box_gather_id});
  }
  // The count goes in before the status, so it is already known when the activity opens.
  void OpenInCapital(int gathers = 0) {
    EnterScene(kCapital, kSquare);
    SetGathersByList(gathers);
    SetBlessing(ACTIVITY_STATUS::OPEN);
    Step(2);
  }
  static bool FinishShown() { return IsShown("MammonBlessFinishView"); }
  // Read from the panel even while it is hidden.
  static std::string BoxNumText() {
    // A missing panel, a missing node and a node of another type all end in "<not built>", so a
    // text check fails readably and does not dereference null.
    const MainuiMultiLayout* panel = Follow().Panel();
    const auto* rich =
        panel ? dynamic_cast<const RichText*>(panel->FindByName("rich_box_num")) : nullptr;
    return rich ? rich->ShownText() : "<not built>";
  }
};

// ---- The box walk -------------------------------------------------------------------------------

TEST_F(MammonBlessTest, ABlockedBoxIsApproachedFromTheFirstFreeTileOfTheRingInItsOrder) {
  // The box's own tile is tried first, then the tiles two away from it, starting at (48, 52). The
  // order runs along x before y drops, which is why (52, 52) beats (48, 50). When nothing is free
  // the box's own tile is returned, blocked or not.
  const TilePos box{50, 50};
  const struct {
    const char* what;
    std::set<TilePos> free;
    TilePos expected;
  } cases[] = {
      {"its own tile is free", {{50, 50}, {48, 52}}, {50, 50}},
      {"upper left wins over the rest", {{48, 52}, {50, 52}, {52, 48}}, {48, 52}},
      {"across before down", {{52, 52}, {48, 50}}, {52, 52}},
      {"only the last is free", {{52, 48}}, {52, 48}},
      {"the ring one tile out does not count", {{49, 51}, {51, 49}}, {50, 50}},
      {"all blocked", {}, {50, 50}},
  };
  for (const auto& c : cases) {
    // Each tile not listed as free counts as blocked, so a case names only the tiles that matter
    // to it.
    const auto blocked = [&c](TilePos tile) { return !c.free.contains(tile); };
    EXPECT_EQ(MammonBlessData::ApproachTile(box, blocked), c.expected) << c.what;
  }
}

// The automatic battle asks through its seam, and waits for the boxes while any are left to gather.
TEST_F(MammonBlessTest, AutoGatherHoldsTheTickWhileBoxesAreLeftAndWalksToOneInRange) {
  OpenInCapital(5);
  LogicSeams& seams = LogicSeams::Instance();
  // Any() answers whether the battle must wait, not whether a walk began: it is true with 15 boxes
  // still allowed today although none is in the scene, and the walk target stays at -1.
  EXPECT_TRUE(seams.capital_errands.Any()) << "no box in the scene";
  EXPECT_EQ(Cache().target_obj_id, -1);

  PutBox({kSquare.x + 60, kSquare.y});
  EXPECT_TRUE(seams.capital_errands.Any()) << "the only box is beyond the search range";
  EXPECT_EQ(Cache().target_obj_id, -1);

  // This box is 6 tiles across and 2 up, while the first stays 60 tiles off. The target must be
  // the new id, which shows that the distant box is passed over and does not block the search.
  PutBox({kSquare.x + 6, kSquare.y + 2}, kBoxObj + 1);
  EXPECT_TRUE(seams.capital_errands.Any());
  EXPECT_TRUE(Follow().IsAutoGather());
  EXPECT_EQ(Cache().target_obj_id, kBoxObj + 1);
  // The walk also selects the box as the main interface's target, so both places must name the
  // same object.
  EXPECT_EQ(MainuiData::GetTargetObj(), GetScene().GetObjectByObjId(kBoxObj + 1));

  // A tap on the scene or any other cancelling ends the automatic gathering.
  GetScene().ClearAllOperate();
  EXPECT_FALSE(Follow().IsAutoGather());
}

TEST_F(MammonBlessTest, AStoppedGatherWalksOnOnlyWhileAutoGatheringAndNeverPastTheLastBox) {
  OpenInCapital(5);
  PutBox({kSquare.x + 5, kSquare.y});
  // The event alone must not start a walk. It continues an automatic gathering that is already
  // running.
  GlobalEventSystem::Fire(ObjectEventType::STOP_GATHER);
  EXPECT_EQ(Cache().target_obj_id, -1) << "not gathering automatically";

  ASSERT_TRUE(Ctrl().CheckMammonAutoGather());
  // The check above has already set a walk target. Clearing it means that the target seen next can
  // only come from the event. Unlike ClearAllOperate, this leaves automatic gathering on.
  GetScene().ClearMovePosCache();
  GlobalEventSystem::Fire(ObjectEventType::STOP_GATHER);
  EXPECT_EQ(Cache().target_obj_id, kBoxObj);

  GetScene().ClearMovePosCache();
  // With the count at its limit, the stopped gather ends the automatic mode even though a box
  // still stands in the scene.
  SetGathers(MammonBlessData::kGatherLimit);
  GlobalEventSystem::Fire(ObjectEventType::STOP_GATHER);
  EXPECT_FALSE(Follow().IsAutoGather());
  EXPECT_EQ(Cache().target_obj_id, -1);
  EXPECT_FALSE(Ctrl().CheckMammonAutoGather());

  // And nothing is asked of a closed activity.
  SetGathers(3);
  // The count is back at 3, below the limit, so the closed status is the only reason left for the
  // refusal.
  SetBlessing(ACTIVITY_STATUS::CLOSE);
  EXPECT_FALSE(Ctrl().CheckMammonAutoGather());
}

TEST_F(MammonBlessTest, ABoxPastTheDaysLastIsRefusedWithoutAskingTheServer) {
  OpenInCapital(MammonBlessData::kGatherLimit);
  // Both objects stand one tile from the role, so distance cannot be what holds a request back.
  PutBox({kSquare.x + 1, kSquare.y});
  Push(SCVisibleObjEnterGather{
      .obj_id = kBoxObj + 1, .pos_x = kSquare.x, .pos_y = kSquare.y + 1, .gather_id = 105});
  BaseSceneLogic& logic = GetScene().GetSceneLogic();
  logic.SelectTargetObj(*GetScene().GetObjectByObjId(kBoxObj), false);
  Step();
  EXPECT_EQ(Sent().Count<CSStartGatherReq>(), 0);
  EXPECT_TRUE(Shows(Lang("MammonBless", "GatherComplete")));
  // Other gathers are none of its business.
  logic.SelectTargetObj(*GetScene().GetObjectByObjId(kBoxObj + 1), false);
  // The count goes from 0 to 1, so the refusal depends on the gather id and not on the day's count
  // alone.
  EXPECT_EQ(Sent().Count<CSStartGatherReq>(), 1);
}

// ---- The panel ----------------------------------------------------------------------------------

TEST_F(MammonBlessTest, ThePanelCountsBoxesAndOnlyASingleUpdateToTwentyOpensTheFinish) {
  OpenInCapital(19);
  ASSERT_TRUE(Follow().IsBuilt());
  EXPECT_TRUE(Follow().IsVisible());
  EXPECT_THAT(BoxNumText(), testing::HasSubstr("19/20"));
  EXPECT_FALSE(MainuiData::Instance().is_task_follow_wanted) << "the panel has the task place";

  // The server sends the whole list again, already at 20: no finish window.
  SetGathersByList(MammonBlessData::kGatherLimit);
  // The steps come before the check so that a finish window opened late would still be caught.
  Step(2);
  EXPECT_FALSE(FinishShown());
  EXPECT_THAT(BoxNumText(), testing::HasSubstr("20/20"));
  EXPECT_FALSE(Follow().IsVisible());
  EXPECT_TRUE(MainuiData::Instance().is_task_follow_wanted) << "the task list comes back";

  // The list has already left the count at 20. Going back to 19 first makes the next message a
  // real rise from 19 to 20.
  SetGathers(19);
  SetGathers(MammonBlessData::kGatherLimit);
  Step(2);
  ASSERT_TRUE(FinishShown());
  EXPECT_EQ(TextOf("MammonBlessFinishView/lbl_num"), "20 gathered");
  EXPECT_THAT(BoxNumText(), testing::HasSubstr("20/20"));
  Tap("MammonBlessFinishView/btn_ok");
  Step(2);
  EXPECT_FALSE(FinishShown());
}

TEST_F(MammonBlessTest, ThePanelShowsOnlyInTheCapitalWithBoxesLeftAndGivesWayToTheMenu) {
  // Without arguments the role enters a scene other than the capital, which separates building the
  // panel from showing it.
  EnterScene();
  SetBlessing(ACTIVITY_STATUS::OPEN);
  Step(2);
  ASSERT_TRUE(Follow().IsBuilt()) << "built wherever the role is";
  EXPECT_FALSE(Follow().IsVisible()) << "outside the capital";

  EnterScene(kCapital, kSquare);
  EXPECT_TRUE(Follow().IsVisible());
  // Somebody brings the task list back: the rule leaves the panel hidden.
  hud::ShowTaskFollow(true);
  Ctrl().UpdateMammonBlessVisible();
  EXPECT_FALSE(Follow().IsVisible());
  hud::ShowTaskFollow(false);
  Ctrl().UpdateMammonBlessVisible();
  ASSERT_TRUE(Follow().IsVisible());

  // Unfolding the menu hides the panel; folding it lets the rule show it again.
  hud::ChangeBottomOnOffBtnState();
  Step(2);
  // The flag is false while the menu is unfolded, so the first toggle hides the panel and the
  // second brings it back.
  ASSERT_FALSE(MainuiData::Instance().is_mianui_showbtn_on);
  EXPECT_FALSE(Follow().IsVisible());
  hud::ChangeBottomOnOffBtnState();
  Step(2);
  EXPECT_TRUE(Follow().IsVisible());

  SetBlessing(ACTIVITY_STATUS::CLOSE);
  // Closing takes the panel down altogether, node included, and gives the place back to the task
  // list. Hiding it would not be enough here.
  EXPECT_FALSE(Follow().IsBuilt());
  EXPECT_EQ(FindNode("MammonBlessFollow"), nullptr);
  EXPECT_TRUE(MainuiData::Instance().is_task_follow_wanted);
}

// ---- Closing ------------------------------------------------------------------------------------

TEST_F(MammonBlessTest, ClosingOffersTheBoxesLeftAndUsesOnlyWhatTheGridStillHoldsOfThem) {
  const int box = Other().box_item_id;
  // What the grid holds when the offer ends, if the player has touched it.
  const struct {
    const char* what;
    std::optional<ItemGridChange> meanwhile;
    std::optional<int64_t> used;
  } cases[] = {
      {"untouched", std::nullopt, 3},
      {"one opened by hand", ItemGridChange{.index = kBoxGrid, .item_id = box, .num = 2}, 2},
      {"the grid now holds another item",
       ItemGridChange{.index = kBoxGrid, .item_id = 22000, .num = 4}, std::nullopt},
  };
  for (const auto& c : cases) {
    // A fresh client for each case keeps the previous case's offer, knapsack and requests out of
    // the next one.
    StartClient();
    OpenInCapital(8);
    Push(SCKnapsackInfoAck{40, 40, {{kBoxGrid, {.item_id = box, .num = 3, .index = kBoxGrid}}}});
    Sent().Clear();
    SetBlessing(ACTIVITY_STATUS::CLOSE);
    Step(2);
    ASSERT_TRUE(IsShown("KeyUseView")) << c.what;
    // The change arrives while the offer is up. The offer was made for 3 boxes, so using 2 proves
    // that the grid is read again when the offer ends.
    if (c.meanwhile) Push(SCKnapsackItemChange{*c.meanwhile});
    // Nobody presses the button. The wait outlasts the offer, which then uses the boxes by itself.
    Wait(8);
    if (c.used) {
      EXPECT_FALSE(IsShown("KeyUseView")) << c.what;
      ASSERT_EQ(Sent().Count<CSUseItem>(), 1) << c.what;
      EXPECT_EQ(Sent().Last<CSUseItem>()->index, kBoxGrid) << c.what;
      EXPECT_EQ(Sent().Last<CSUseItem>()->num, *c.used) << c.what;
    } else {
      // The grid index still matches but the item id does not. Without comparing the id, the 4
      // foreign items would be used in place of the boxes.
      EXPECT_EQ(Sent().Count<CSUseItem>(), 0) << c.what;
    }
  }
}

TEST_F(MammonBlessTest, PressingUseOpensTheBoxesOnceWithTheCountAtThatMoment) {
  const int box = Other().box_item_id;
  OpenInCapital(8);
  Push(SCKnapsackInfoAck{40, 40, {{kBoxGrid, {.item_id = box, .num = 3, .index = kBoxGrid}}}});
  Sent().Clear();
  SetBlessing(ACTIVITY_STATUS::CLOSE);
  Step(2);
  Tap("KeyUseView/btn_key_use");
  Step(2);
  // A single request must result, although the button and the end of the offer can both lead to
  // using the boxes.
  ASSERT_EQ(Sent().Count<CSUseItem>(), 1);
  EXPECT_EQ(Sent().Last<CSUseItem>()->num, 3);
}

// ---- The next wave ------------------------------------------------------------------------------

TEST_F(MammonBlessTest, TheWaveCountDownShowsOnlyInTheCapitalWhileTheBlessingRuns) {
  OpenInCapital(2);
  const auto next = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 75;
  Push(SCCaishencifuNextWaveNotice{next});
  // The announced time is stored in the data, so the countdown can come back when the role returns
  // to the capital without a second notice.
  EXPECT_EQ(Ctrl().Data().GetNextRefreshTime(), next);
  EXPECT_TRUE(Shows(Lang("Notice", "BlessingCountDown")));
  // It is news of the capital while the blessing lasts.
  EnterScene();
  EXPECT_FALSE(Shows(Lang("Notice", "BlessingCountDown")));
  EnterScene(kCapital, kSquare);
  EXPECT_TRUE(Shows(Lang("Notice", "BlessingCountDown")));
  SetBlessing(ACTIVITY_STATUS::CLOSE);
  Step();
  EXPECT_FALSE(Shows(Lang("Notice", "BlessingCountDown")));
}

}  // namespace
}  // namespace corvanth
