/*
 * Plays the flower gift feature from outside: gift notices are pushed as the server would send
 * them, windows are tapped, and the checks read what is drawn and which requests went out. SetUp
 * puts a level-100 main role in a scene and empties the record of sent requests, so counts start
 * at zero. The rain helper clears its own particles, which lets one test run several gifts in a
 * row. Tests that tap the send window wait after opening it; the last test closes it during that
 * time on purpose.
 */
#include <algorithm>
#include <string>

#include "base/format.h"
#include "engine/nodes/node.h"
#include "features/social/flowers/flower_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/chat.h"
#include "protocol/flower.h"
#include "protocol/society.h"
#include "support/scene_fixture.h"
#include "ui/render_unit.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"
#include "world/effects/particle_effect_sys.h"

namespace corvanth {
namespace {

constexpr int64_t kMe = 10;
// A flower's kind is its offset from this id, so kind 3 goes out as kRose + 3.
constexpr int kRose = FLOWER::FLOWER_START_ID;

class FlowerTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::role_id, kMe);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 100);
    Sent().Clear();
  }
  // Counts direct children of the UI root by node name; an effect hung deeper in the tree would
  // not be counted.
  static int Particles() {
    const Node& root = HandleRenderUnit().UiRoot();
    return static_cast<int>(std::ranges::count_if(
        root.Children(), [](const auto& child) { return child->Name() == "particle"; }));
  }
  // Whether the notice of that gift makes flowers rain here; it leaves none falling.
  bool Rains(int64_t from, int64_t to, int kind) {
    Push(SCGiveFlower{.from_name = "A",
                      .from_uid = from,
                      .target_name = "B",
                      .target_uid = to,
                      .item_id = kRose + kind});
    // The steps give the effect frames to appear before it is counted. Stopping it and stepping
    // once more empties the root, or the next case would count these particles too.
    Step(3);
    const bool rains = Particles() > 0;
    ParticleEffectSys::Instance().StopAllEffect(true);
    Step(1);
    return rains;
  }
};

TEST_F(FlowerTest, TheThreeLargerFlowersRainForTheCoupleAndTheTwoLargestForEverybody) {
  struct Case {
    int64_t from;
    int64_t to;
    int kind;
    bool rains;
  };
  // With kMe = 10, the pair 1 to 2 leaves the player out: kind 1 stays dry for it but rains once
  // the player is the giver, while kinds 2 and 3 rain regardless. Kind 0 stays dry even for its
  // receiver.
  const Case cases[] = {
      {1, kMe, 0, false}, {1, 2, 1, false}, {kMe, 2, 1, true}, {1, 2, 2, true}, {1, 2, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << ", flower +" << c.kind);
    EXPECT_EQ(Rains(c.from, c.to, c.kind), c.rains);
  }
}

TEST_F(FlowerTest, AFlowerReceivedNamesTheSenderAsWrittenAndTheThanksGoToThem) {
  // The name is written like a colour tag. The check wants it back whole, braces included, so a
  // name read as markup would fail.
  const std::string forger = "Vex{wordcolor;ff0000;x}";
  Push(SCGiveFlower{.from_name = forger, .from_uid = 44, .target_uid = kMe, .item_id = kRose});
  Wait(0.5);
  EXPECT_THAT(TextOf("FlowerBackView/rich_tip_text"), testing::HasSubstr(forger));
  Tap("FlowerBackView/layout_daxie");
  const std::optional<CSSingleChatReq> thanks = Sent().Last<CSSingleChatReq>();
  ASSERT_TRUE(thanks);
  EXPECT_EQ(thanks->to_uid, 44);
  EXPECT_FALSE(IsShown("FlowerBackView"));

  // The other button leads to the send window with the giver filled in. A new name and uid show
  // that nothing of the first gift is left over.
  Push(SCGiveFlower{.from_name = "Wren", .from_uid = 45, .target_uid = kMe, .item_id = kRose});
  Wait(0.5);
  Tap("FlowerBackView/layout_sendback");
  Wait(0.5);
  EXPECT_EQ(TextOf("FlowerView/accept_name_txt"), "Wren");
}

TEST_F(FlowerTest, AStrangerIsAskedAboutAndAFlowerTheBagLacksIsBoughtOnlyWithAutoBuy) {
  // Only 60 is on the friend list, so 61 counts as a stranger.
  Push(SCFriendInfoAck{{{.user_id = 60, .gamename = "Pal"}}});
  FlowerCtrl::Instance().OpenSendFlowerView(61, "Stranger");
  Wait(0.5);
  Tap("FlowerView/btn_send");
  EXPECT_EQ(Sent().Count<CSGiveFlower>(), 0) << "not before the answer";
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSGiveFlower>());
  EXPECT_EQ(
      std::tuple(Sent().Last<CSGiveFlower>()->grid_index, Sent().Last<CSGiveFlower>()->target_uid),
      std::tuple(-1, int64_t{61}));

  Sent().Clear();
  FlowerCtrl::Instance().OpenSendFlowerView(60, "Pal");
  Wait(0.3);
  // Auto-buy starts switched on: the send above went out with an empty bag and grid_index -1. This
  // one tap turns it off, and the second tap further down turns it on again.
  Tap("FlowerView/layout_autobuy");
  Tap("FlowerView/btn_send");
  EXPECT_EQ(Sent().Count<CSGiveFlower>(), 0) << "the bag holds none and nothing buys it";
  Wait(0.5);
  EXPECT_TRUE(IsShown("QuickBuy")) << "the flower is offered for sale instead";
  Play("key escape");
  Tap("FlowerView/layout_autobuy");
  Tap("FlowerView/btn_send");
  EXPECT_EQ(Sent().Count<CSGiveFlower>(), 1) << "a friend is not asked about";
}

// The one question about strangers keeps a ticked "don't ask again" while the window lives and
// a close by the game; the player closing the window makes it ask again.
TEST_F(FlowerTest, ADontAskAgainAboutStrangersHoldsUntilThePlayerClosesTheWindow) {
  const auto open = [this] {
    FlowerCtrl::Instance().OpenSendFlowerView(61, "Stranger");
    Wait(0.5);
  };
  const auto send = [this] {
    Tap("FlowerView/btn_send");
    Wait(0.3);
  };
  open();
  send();
  ASSERT_TRUE(IsShown("Alert/check_dont_ask"));
  // The tick must come before OK, which answers the question and takes the alert away.
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSGiveFlower>(), 1);
  Wait(0.3);
  send();
  EXPECT_FALSE(IsShown("Alert")) << "asked not to be asked";
  // The record is not cleared in this test, so the counts add up: 1, 2, 3, and still 3 when the
  // question returns.
  EXPECT_EQ(Sent().Count<CSGiveFlower>(), 2);

  for (const Handle<ViewCore>& shown : ViewManager::Instance().OpenViews().Views()) {
    // The list holds other windows as well, so the flower window is picked out by type and then by
    // name.
    auto* view = dynamic_cast<XuiBaseView*>(shown.Get());
    if (view && view->GetViewName() == GuideModuleName::Flower) view->Close(CloseReason::kSystem);
  }
  Wait(0.3);
  open();
  send();
  EXPECT_FALSE(IsShown("Alert")) << "the game closing the window keeps the answer";
  EXPECT_EQ(Sent().Count<CSGiveFlower>(), 3);

  Tap("FlowerView/btn_close_window");
  Wait(0.3);
  open();
  send();
  EXPECT_TRUE(IsShown("Alert/btn_ok")) << "the player closing the window forgets it";
  EXPECT_EQ(Sent().Count<CSGiveFlower>(), 3);
}

TEST_F(FlowerTest, ThePickerShowsEachFlowerWithoutItsQualityFrameAndItsCountOfOne) {
  FlowerCtrl::Instance().OpenSendFlowerView(60, "Pal");
  Wait(0.5);
  Tap("FlowerView/layout_selectflower");
  // Picker slots are numbered from 1, unlike the offsets from kRose, which start at 0.
  for (int kind = 1; kind <= FLOWER::FLOWER_TYPE_NUM; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_TRUE(IsShown(Format("FlowerView/ph_item%d/img_item", kind)));
    EXPECT_FALSE(IsShown(Format("FlowerView/ph_item%d/img_quality", kind)));
    EXPECT_EQ(TextOf(Format("FlowerView/rich_flower_%d", kind)), "0/1");
  }
}

// Any error in the log fails a test: closing before the layout has come must not reach for it.
TEST_F(FlowerTest, TheSendWindowClosedWhileItLoadsLeavesNoFault) {
  // No wait follows, so the close below lands while the layout is still loading.
  FlowerCtrl::Instance().OpenSendFlowerView(60, "Pal");
  // As a scene change or a dropped connection would, before the window has a close button.
  for (const Handle<ViewCore>& open : ViewManager::Instance().OpenViews().Views()) {
    auto* view = dynamic_cast<XuiBaseView*>(open.Get());
    if (view && view->GetViewName() == GuideModuleName::Flower) view->Close();
  }
  Wait(0.5);
  EXPECT_FALSE(IsShown("FlowerView"));
  FlowerCtrl::Instance().OpenSendFlowerView(60, "Pal");
  Wait(0.5);
  EXPECT_TRUE(IsShown("FlowerView/btn_send")) << "it opens as usual afterwards";
}

}  // namespace
}  // namespace corvanth
