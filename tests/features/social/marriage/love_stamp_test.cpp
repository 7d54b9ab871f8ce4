/*
 * Pushes stamp information into a started client and checks the figures derived from it, then the
 * page's texts, pictures and movement. Level and star are folded into one total star, ten stars to
 * a level, and rows, needs and costs are looked up by that total: level 3 star 8 is 2 * 10 + 8 =
 * 28. The page floats the score gained since it last drew, so the float tests push a starting
 * state, open the page and only then push the change.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nodes/sprite.h"
#include "features/social/marriage/love_stamp.h"
#include "features/social/marriage/love_stamp_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "protocol/love_stamp.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kStampTab = 9;

class LoveStampTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
  }
  static LoveStamp& Stamp() { return MarryCtrl::Instance().Stamp(); }
  LoveStampPage& OpenPage() {
    MarryCtrl::Instance().Open(kStampTab);
    Wait(0.5);
    auto* page = MarryCtrl::Instance().View().FindPage<LoveStampPage>(kStampTab);
    EXPECT_NE(page, nullptr);
    return *page;
  }
  void PushStamp(int level, int star, int64_t progress) {
    // The own score is fixed at 900, so a test that depends on the balance pushes its own message
    // instead.
    Push(SCLoveStampSendAllInfo{.love_stamp_level = level,
                                .love_stamp_star = star,
                                .current_score = progress,
                                .own_love_stamp_score = 900});
    Wait(0.3);
  }
  // The first node of that kind below the named one.
  template <typename T>
  static T* Inside(std::string_view path) {
    // Only direct children are searched, in their order. A missing holder gives null just as a
    // holder without a match does.
    Node* holder = FindNode(path);
    if (!holder) return nullptr;
    for (const auto& child : holder->Children()) {
      if (auto* found = dynamic_cast<T*>(child.get())) return found;
    }
    return nullptr;
  }
  static std::string Picture(std::string_view path) {
    // A dynamic_cast of null gives null, so a missing node, a node that is no sprite and a hidden
    // sprite all come back as an empty path. An expected "" therefore means that no picture is
    // seen there.
    const auto* sprite = dynamic_cast<Sprite*>(FindNode(path));
    return sprite && sprite->IsVisible() ? sprite->PicturePath() : "";
  }
  static float MiddleInStage(std::string_view path) {
    const Node* node = FindNode(path);
    // Offset of the node's center from the middle of its parent's content: in a parent 400 wide, a
    // center at x 250 gives 50, and 0 is centred. The -1 for a missing node fails both the check
    // for 0 within 0.5 and the check for more than 50.
    return node ? node->BoundsInParent().Center().x - node->Parent()->ContentSize().width / 2 : -1;
  }
  // How far the stamp travels up and down over two of its rounds, looked at 50 times a second.
  float BobHeight(std::string_view holder) {
    // Starting at the opposite extremes lets the first sample set both bounds.
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (int k = 0; k < 200; ++k) {
      // The display is looked up again for each of the 200 samples, so one replaced during the
      // waits is still followed. If it is missing the result is 0, which fails the expected 15.
      const Node* display = Inside<Node>(holder);
      if (!display) return 0;
      lowest = std::min(lowest, display->Position().y);
      highest = std::max(highest, display->Position().y);
      Wait(0.02);
    }
    return highest - lowest;
  }
};

TEST_F(LoveStampTest, AStepIsFoundByItsTotalStar) {
  const LoveStampRow* row = Stamp().GetRowByTotalStar(28);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(std::tuple(row->level, row->star, row->fangyu, row->gongji, row->maxhp),
            std::tuple(3, 8, int64_t{583}, int64_t{729}, int64_t{5880}));
  EXPECT_EQ(std::tuple(row->up_star_need_score, row->cost_score),
            std::tuple(int64_t{3400}, int64_t{200}));
  EXPECT_EQ(Stamp().GetMaxLoveMarkTotalStar(), 70);
  EXPECT_EQ(Stamp().GetMaxLoveMarkLevel(), 7);
  // The table ends at total star 70, so 71 is one past it, and 0 lies before the first star. Both
  // lookups answer 0.
  EXPECT_EQ(Stamp().GetNeedByTotalStar(71), 0);
  EXPECT_EQ(Stamp().GetCostByTotalStar(0), 0);
}

// The current star's cost against the own score; the last star asks for nothing more.
TEST_F(LoveStampTest, TheStampAsksForAStarOnlyWhileTheScorePaysIt) {
  struct Case {
    int level, star;
    int64_t own;
    int remind;
  };
  // Level 3 star 8 costs 200: an own score of 200 just pays it and 199 is one short. Level 7 star
  // 10 is the last star, so even 99999 brings no remind.
  for (const Case& c : {Case{3, 8, 200, 1}, Case{3, 8, 199, 0}, Case{7, 10, 99999, 0}}) {
    Push(SCLoveStampSendAllInfo{
        .love_stamp_level = c.level, .love_stamp_star = c.star, .own_love_stamp_score = c.own});
    Wait(0.1);
    EXPECT_EQ(Stamp().GetLoveMarkRemind(), c.remind) << c.level << "/" << c.star << " " << c.own;
  }
}

// A star without a need shows an empty bar instead of dividing by zero.
TEST_F(LoveStampTest, TheBarStaysWithinItsTrack) {
  struct Case {
    int64_t progress, need;
    double percent;
  };
  // 40 of 720 is about 5.56 percent. Progress beyond the need, 900 of 300, is held at 100, and a
  // negative one at 0.
  for (const Case& c :
       {Case{40, 720, 40 * 100.0 / 720}, Case{50, 0, 0}, Case{900, 300, 100}, Case{-5, 300, 0}}) {
    EXPECT_DOUBLE_EQ(LoveStamp::ProgressPercent(c.progress, c.need), c.percent) << c.need;
  }
}

TEST_F(LoveStampTest, AStarGainedFloatsTheScoreOfEveryStarPassed) {
  PushStamp(1, 10, 600);
  LoveStampPage& page = OpenPage();
  EXPECT_TRUE(page.Floats().empty()) << "the first information only draws";
  PushStamp(2, 1, 40);
  // Level 1 star 10 needs 680 and 600 were already in, which leaves 80. The 40 counted towards the
  // new star bring the single float to 120.
  EXPECT_EQ(page.Floats(), (std::vector<int64_t>{680 - 600 + 40}));
  EXPECT_EQ(TextOf("MarryView/lbl_love_mark_process_text"), "40/720");
}

TEST_F(LoveStampTest, TheLastStarLocksBothButtons) {
  // Level 7 star 10 is total star 70, which has no following star to draw a need or a gain from.
  PushStamp(7, 10, 0);
  OpenPage();
  EXPECT_EQ(TextOf("MarryView/lbl_love_mark_process_text"), "-/-");
  EXPECT_EQ(TextOf("MarryView/btn_love_mark_upgrade"), Lang("Common", "MaxGrade"));
  auto* button = dynamic_cast<PushButton*>(FindNode("MarryView/btn_love_mark_autoup"));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_FALSE(IsShown("MarryView/label_love_mark_capabilityup_cav"));
}

TEST_F(LoveStampTest, TheStampsBobTheirGradesAndPowerShowInDigitsAndTheLastStandsAlone) {
  PushStamp(3, 4, 0);
  OpenPage();
  const auto* power = Inside<NumberBar>("MarryView/ph_love_mark_power");
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->GetRootPath(), "res/xui/common/num_107_");
  // Level 3 star 4 is total star 24, and the digits must show the power of that row's attributes.
  EXPECT_EQ(power->GetNumber(), CommonDataManager::GetCapability(Stamp().GetAttrByTotalStar(24)));
  // The left stamp carries the current grade, 3, and the right one the grade that comes next, 4.
  EXPECT_EQ(Picture("MarryView/img_left_grade_units"), "res/xui/common/num_gold_3.png");
  EXPECT_EQ(Picture("MarryView/img_right_grade_units"), "res/xui/common/num_gold_4.png");
  EXPECT_EQ(Picture("MarryView/img_right_grade_tens"), "") << "one digit below ten";
  EXPECT_NEAR(BobHeight("MarryView/ph_love_mark_stage_left"), 15, 0.5);
  EXPECT_NEAR(BobHeight("MarryView/ph_love_mark_stage_right"), 15, 0.5);
  // With two stamps shown, the right one stands well away from the middle; the absolute value
  // leaves the side open.
  EXPECT_GT(std::abs(MiddleInStage("MarryView/ph_love_mark_stage_right")), 50);
  SaveShot("love_stamp_two");

  // Level 7 is the highest, so there is no next grade to draw. The right holder now carries the
  // current stamp in the middle, with a 7 beside it, and the arrow and second stage disappear.
  PushStamp(7, 3, 0);
  for (const std::string_view centred :
       {"MarryView/ph_love_mark_stage_right", "MarryView/img_stage_left"}) {
    EXPECT_NEAR(MiddleInStage(centred), 0, 0.5) << centred;
  }
  EXPECT_FALSE(IsShown("MarryView/img_stage_right"));
  EXPECT_FALSE(IsShown("MarryView/img_love_mark_arrow"));
  const Node* gone = FindNode("MarryView/ph_love_mark_stage_left");
  // The bounds are in the parent's coordinates, so a right edge below 0 puts the whole node left
  // of the parent's origin.
  EXPECT_TRUE(gone == nullptr || gone->BoundsInParent().Right() < 0) << "moved out of view";
  EXPECT_EQ(Picture("MarryView/img_right_grade_units"), "res/xui/common/num_gold_7.png");
  EXPECT_NEAR(BobHeight("MarryView/ph_love_mark_stage_right"), 15, 0.5);
  SaveShot("love_stamp_alone");
}

TEST_F(LoveStampTest, TheAppearancePreviewBobsAsTheStampsDo) {
  PushStamp(3, 4, 0);
  MarryCtrl::Instance().Open(MARRY_EXTRA_TAB::LOVE_STAMP_LOOK);
  Wait(0.5);
  ASSERT_TRUE(IsShown("MarryView/ph_mark_preview"));
  EXPECT_NEAR(BobHeight("MarryView/ph_mark_preview"), 15, 0.5);
  SaveShot("love_stamp_look");
}

// The page adds the need of every star between the last one drawn and the new one, so a hostile
// level once overflowed the total or walked two billion stars.
TEST_F(LoveStampTest, AStarCountPastTheTableStopsAtTheLastStar) {
  constexpr int kHighest = std::numeric_limits<int>::max();
  PushStamp(1, 0, 0);
  LoveStampPage& page = OpenPage();
  // Ten times the first level does not fit in an int. The second stays just inside, at about
  // 2,000,000,000 against a limit of 2,147,483,647, so it tests the length of the walk instead.
  // The last pair brings the total back to 0.
  for (const auto& [level, star] : {std::pair{kHighest, kHighest}, {200'000'000, 0}, {1, 0}}) {
    PushStamp(level, star, 0);
    EXPECT_EQ(Stamp().GetLoveMarkCurrentTotalStar(), level == 1 ? 0 : 70) << level;
  }
  // The second push is held at 70 as well and gains nothing, and the fall back to 0 must not float
  // either.
  EXPECT_EQ(page.Floats().size(), 1U) << "one rise to the top";
  // Negative levels and stars are held at the lower end, total star 0.
  PushStamp(-kHighest, -kHighest, 0);
  EXPECT_EQ(Stamp().GetLoveMarkCurrentTotalStar(), 0);
}

}  // namespace
}  // namespace corvanth
