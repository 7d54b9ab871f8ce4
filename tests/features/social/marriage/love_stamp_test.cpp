#include <limits>

#include "features/social/marriage/love_stamp.h"
#include "features/social/marriage/love_stamp_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_view.h"
#include "framework/language.h"
#include "protocol/love_stamp.h"
#include "support/scene_fixture.h"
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
    Push(SCLoveStampSendAllInfo{.love_stamp_level = level,
                                .love_stamp_star = star,
                                .current_score = progress,
                                .own_love_stamp_score = 900});
    Wait(0.3);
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
  EXPECT_EQ(Stamp().GetNeedByTotalStar(71), 0);
  EXPECT_EQ(Stamp().GetCostByTotalStar(0), 0);
}

// A star without a need shows an empty bar instead of dividing by zero.
TEST_F(LoveStampTest, TheBarStaysWithinItsTrack) {
  struct Case {
    int64_t progress, need;
    double percent;
  };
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
  EXPECT_EQ(page.Floats(), (std::vector<int64_t>{680 - 600 + 40}));
  EXPECT_EQ(TextOf("MarryView/lbl_love_mark_process_text"), "40/720");
}

TEST_F(LoveStampTest, TheLastStarLocksBothButtons) {
  PushStamp(7, 10, 0);
  OpenPage();
  EXPECT_EQ(TextOf("MarryView/lbl_love_mark_process_text"), "-/-");
  EXPECT_EQ(TextOf("MarryView/btn_love_mark_upgrade"), Lang("Common", "MaxGrade"));
  auto* button = dynamic_cast<PushButton*>(FindNode("MarryView/btn_love_mark_autoup"));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_FALSE(IsShown("MarryView/label_love_mark_capabilityup_cav"));
}

// The page adds the need of every star between the last one drawn and the new one, so a hostile
// level once overflowed the total or walked two billion stars.
TEST_F(LoveStampTest, AStarCountPastTheTableStopsAtTheLastStar) {
  constexpr int kHighest = std::numeric_limits<int>::max();
  PushStamp(1, 0, 0);
  LoveStampPage& page = OpenPage();
  for (const auto& [level, star] : {std::pair{kHighest, kHighest}, {200'000'000, 0}, {1, 0}}) {
    PushStamp(level, star, 0);
    EXPECT_EQ(Stamp().GetLoveMarkCurrentTotalStar(), level == 1 ? 0 : 70) << level;
  }
  EXPECT_EQ(page.Floats().size(), 1U) << "one rise to the top";
  PushStamp(-kHighest, -kHighest, 0);
  EXPECT_EQ(Stamp().GetLoveMarkCurrentTotalStar(), 0);
}

}  // namespace
}  // namespace corvanth
