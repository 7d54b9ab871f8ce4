/*
 * Drives the wheel window through a running client: server messages are pushed in, buttons are
 * tapped, and the tests read back the nodes, the requests sent and the state of the spin. A tap
 * starts the wheel, the draw request goes out after at least six turns, and a pushed roll result
 * either lands the wheel or ends the spin as failed. The money display is held from the start of
 * the spin until it ends, so the tests take its release as the sign that a spin is over. Requests
 * pile up in one log, which has to be cleared before a test counts draws again.
 */
#include <gmock/gmock.h>

#include <optional>

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/stage.h"
#include "features/events/server_activity/draws/act_iwant_gold_view.h"
#include "features/events/server_activity/server_activity_api.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "player/role/role_ctrl.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/cornucopia.h"
#include "protocol/role.h"
#include "protocol/server_activity.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kView = "ActIWantGoldView";
constexpr int kSlots = 8;  // The shipped wheel's cells.

// Looks at the operation inside each request, because the same message type also carries
// operations other than a draw. The count runs from the last Sent().Clear().
int Draws(SentMessages& sent) {
  int draws = 0;
  for (const CSRandActivityOperaReq& request : sent.All<CSRandActivityOperaReq>()) {
    if (request.opera_type == RendActOperaType::GET_ITEM) ++draws;
  }
  return draws;
}

bool Held() { return RoleCtrl::Instance().GetHasDelayShowMoney(); }

// The colour of the first words drawn under `node`.
std::optional<Color> WordsColor(const Node& node) {
  // Searches depth first: a label answers with its own style and ends the search, and a subtree
  // without labels gives nullopt so that the next sibling is tried.
  if (const auto* label = dynamic_cast<const Label*>(&node)) return label->Style().color;
  for (const std::unique_ptr<Node>& child : node.Children()) {
    if (std::optional<Color> color = WordsColor(*child)) return color;
  }
  return std::nullopt;
}

// Starts each test with the activity open, gold in hand, a stage to bet on and the window shown.
class CornucopiaWindowTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::RAND_CORNUCOPIA,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
    Push(SCMoneyChange{.gold = 10'000});
    // Stage 1 with 1000 topped up lets the button start a spin; with 59 the same stage is refused.
    Push(SCRACornucopiaInfo{.reward_lun = 1, .history_chongzhi = 1000});
    ServerActivityCtrl::Instance().OpenCornucopiaView();
    ASSERT_TRUE(WaitFor([] { return IsShown(std::string(kView) + "/btn_begin"); }, 5));
    // Drops whatever was sent while the window opened, so that later counts start from zero.
    Sent().Clear();
  }

  static const CornucopiaSpin& Spin() {
    return ServerActivityCtrl::Instance().cornucopia_view().Spin();
  }
  static bool ButtonEnabled() {
    return dynamic_cast<PushButton&>(*FindNode(std::string(kView) + "/btn_begin")).IsEnabled();
  }
  // Until the draw has gone out.
  void SpinToTheDraw() {
    Tap(std::string(kView) + "/btn_begin");
    // Waits for exactly one draw, so the log must hold none beforehand; a test that spins twice
    // clears it in between.
    ASSERT_TRUE(WaitFor([this] { return Draws(Sent()) == 1; }, 10));
    // With 8 cells, six turns are 48 steps.
    EXPECT_GE(Spin().Steps(), 6 * kSlots) << "not before six whole turns";
    EXPECT_TRUE(Held());
  }
};

// The result resets the step count; a cell far from the pointer brings it back to six turns
// before it lands, and that never sends a second draw.
TEST_F(CornucopiaWindowTest, OneSpinSendsOneDrawWhateverTheResultsTiming) {
  SpinToTheDraw();
  Wait(2);
  Push(SCRACornucopiaRollResult{.index = 3});
  ASSERT_TRUE(WaitFor([] { return !Held(); }, 60));
  EXPECT_EQ(Draws(Sent()), 1);
  EXPECT_EQ(Spin().Cell(), 3);
  // Cells count from 1 and lie 360 / 8 = 45 degrees apart, so cell 3 rests at (3 - 1) * 45 = 90.
  EXPECT_FLOAT_EQ(Spin().Angle(), 90);
  EXPECT_TRUE(ButtonEnabled());
}

// Each cell wears its rate's medallion, and the cell won lights with the selection effect.
TEST_F(CornucopiaWindowTest, TheCellsWearTheirRatesAndTheWonCellLights) {
  const auto picture = [](std::string_view node) {
    const auto* sprite =
        dynamic_cast<const Sprite*>(FindNode(std::string(kView) + "/" + std::string(node)));
    return sprite ? sprite->PicturePath() : std::string("<not shown>");
  };
  EXPECT_EQ(picture("img_slot_rate_1"), "res/xui/actroller/act_iwg_150.png");
  EXPECT_EQ(picture("img_slot_rate_3"), "res/xui/actroller/act_iwg_300.png");
  const std::string lit = std::string(kView) + "/img_slot_select_3";
  EXPECT_FALSE(IsShown(lit));
  SpinToTheDraw();
  Push(SCRACornucopiaRollResult{.index = 3});
  ASSERT_TRUE(WaitFor([] { return !Held(); }, 60));
  const auto* effect = dynamic_cast<const AnimateSprite*>(FindNode(lit));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Path().name, "effect_3037");
  EXPECT_FALSE(IsShown(std::string(kView) + "/img_slot_select_1"));
  SaveShot("cornucopia_won");
}

// The won rate's picture rises from the slot it was won on, then flies off to the screen's
// top-left corner.
TEST_F(CornucopiaWindowTest, TheWonPictureStartsOnItsSlotAndFliesToTheTopLeft) {
  const auto centre = [](std::string_view node) {
    const Node* found = FindNode(std::string(kView) + "/" + std::string(node));
    const Size size = found ? found->ContentSize() : Size{};
    // A missing node gives a point far off the screen, which fails the distance check against a
    // node that is there.
    return found ? found->ConvertToScreen({size.width / 2, size.height / 2}) : Vec2{-1000, -1000};
  };
  SpinToTheDraw();
  Push(SCRACornucopiaRollResult{.index = 4});
  ASSERT_TRUE(WaitFor([] { return IsShown(std::string(kView) + "/img_fly"); }, 60));
  EXPECT_LT((centre("img_fly") - centre("layout_slot_4")).Length(), 2.0F);
  const Node& fly = *FindNode(std::string(kView) + "/img_fly");
  // Position() is relative to the parent, so the parent converts it; screen points can then be
  // compared while the picture moves.
  const auto seen = [&fly] { return fly.Parent()->ConvertToScreen(fly.Position()); };
  const Vec2 away{100, Stage::Instance().ScreenSize().height};
  const float start = (seen() - away).Length();
  Wait(0.8);
  SaveShot("cornucopia_flying");
  Wait(0.6);
  ASSERT_TRUE(IsShown(std::string(kView) + "/img_fly")) << "still on its way";
  // 1.4 s after it appeared, the picture must have covered more than four fifths of its way.
  EXPECT_LT((seen() - away).Length(), start * 0.2F) << "nearly at the corner";
}

TEST_F(CornucopiaWindowTest, AnAnswerThatNeverComesOrNamesNoCellEndsTheSpinAsFailed) {
  // Valid cells are 1 to 8, so these are the values just below and just above the range, and a
  // negative one.
  for (const int index : {0, kSlots + 1, -4}) {
    Sent().Clear();
    SpinToTheDraw();
    Push(SCRACornucopiaRollResult{.index = index});
    EXPECT_FALSE(Spin().Spinning()) << index;
    EXPECT_FALSE(Held()) << index;
    EXPECT_TRUE(ButtonEnabled()) << index;
    EXPECT_TRUE(Shows("The wheel got no answer")) << index;
  }
  Sent().Clear();
  SpinToTheDraw();
  // No result is pushed this time, so the spin has to give up by itself.
  ASSERT_TRUE(WaitFor([] { return !Spin().Spinning(); }, 60));
  EXPECT_EQ(Draws(Sent()), 1) << "800 steps without an answer, one draw";
  EXPECT_FALSE(Held());
}

// Closed before its draw, a spin goes on: the one draw still goes out and the answer lands it,
// which releases the money. Shown again, the window is ready for the next.
TEST_F(CornucopiaWindowTest, ASpinGoesOnBehindTheClosedWindowAndLands) {
  Tap(std::string(kView) + "/btn_begin");
  // Two steps are far short of the 48 that come before a draw, so the window closes with the
  // request still unsent.
  Step(2);
  ASSERT_EQ(Draws(Sent()), 0);
  Tap(std::string(kView) + "/btn_close_window");
  ASSERT_TRUE(WaitFor([this] { return Draws(Sent()) == 1; }, 10)) << "the draw still goes out";
  EXPECT_TRUE(Held());
  Push(SCRACornucopiaRollResult{.index = 2});
  ASSERT_TRUE(WaitFor([] { return !Held(); }, 60)) << "landed, and the money shows";
  EXPECT_EQ(Draws(Sent()), 1);
  ServerActivityCtrl::Instance().OpenCornucopiaView();
  ASSERT_TRUE(WaitFor([] { return IsShown(std::string(kView) + "/btn_begin"); }, 5));
  EXPECT_TRUE(ButtonEnabled());
  // The spin has already landed, so this second result finds none waiting for it.
  Push(SCRACornucopiaRollResult{.index = 2});
  EXPECT_FALSE(Spin().Spinning()) << "a late answer starts nothing";
}

TEST_F(CornucopiaWindowTest, WithNoStageLeftTheBetLineSaysSoInBrightGreen) {
  const std::string line = std::string(kView) + "/rich_bet_condition";
  EXPECT_NE(WordsColor(*FindNode(line)), (Color{0, 255, 0})) << "a stake at first";
  // A reward_lun of 0 means that no stage is left, whatever has been topped up.
  Push(SCRACornucopiaInfo{.reward_lun = 0, .history_chongzhi = 900});
  Wait(0.3);
  EXPECT_THAT(TextOf(line), testing::HasSubstr("Every stage"));
  EXPECT_EQ(WordsColor(*FindNode(line)), (Color{0, 255, 0}));
}

TEST_F(CornucopiaWindowTest, ABettorsNameIsShownAsItIsAndTheStakeIsChecked) {
  // The name carries markup that would colour it if it were parsed; the label must show the tags
  // as plain text.
  Push(SCRACornucopiaInfo{
      .reward_lun = 1,
      .history_chongzhi = 1000,
      .bet_list = {{.user_name = "<font color='#ff0000'>Rex</font>", .reward_rate = 250}}});
  Tap(std::string(kView) + "/btn_close_window");
  ServerActivityCtrl::Instance().OpenCornucopiaView();
  ASSERT_TRUE(WaitFor([] { return IsShown(std::string(kView) + "/ph_winner_list_1"); }, 5));
  EXPECT_EQ(TextOf(std::string(kView) + "/ph_winner_list_1/text_winner_name"),
            "<font color='#ff0000'>Rex</font>");
  // Rates are in hundredths of the stake: 250 reads as 2.5 times.
  EXPECT_EQ(TextOf(std::string(kView) + "/ph_winner_list_1/text_reward_name"),
            "2.5 times the stake");
  struct Case {
    SCRACornucopiaInfo info;
    std::string_view told;
  };
  // The first case fails on too small a top-up; the other two have enough but no stage to bet on,
  // 9 being treated like 0.
  for (const Case& c :
       std::vector<Case>{{{.reward_lun = 1, .history_chongzhi = 59}, "top-ups"},
                         {{.reward_lun = 0, .history_chongzhi = 900}, "Every stage"},
                         {{.reward_lun = 9, .history_chongzhi = 900}, "Every stage"}}) {
    Push(c.info);
    Sent().Clear();
    Tap(std::string(kView) + "/btn_begin");
    EXPECT_FALSE(Spin().Spinning()) << c.told;
    EXPECT_TRUE(Shows(c.told)) << c.told;
    // Gives the message time to go: the last two cases expect the same words, and one left over
    // could pass for the next.
    Wait(4);
  }
}

}  // namespace
}  // namespace corvanth
