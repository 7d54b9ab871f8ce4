/*
 * Plays the server to the tab at bag_view#rolebag_longhun: the tests push SCLongHunInfo messages,
 * mostly through Reach, then read the drawn nodes, the reminder count and DragonSoulData. SetUp
 * raises the role to level 400 and waits for the upgrade button, so a test begins with the tab
 * already drawn. A completed grade is drawn late, which is why some tests wait 0.6 seconds before
 * they read a node.
 */
#include "protocol/dragon_soul.h"
#include "engine/nodes/label.h"
#include "features/inventory/dragon_soul/dragon_soul_data.h"
#include "framework/constants/colors.h"
#include "framework/util/common_data_manager.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"
#include "support/digit_bars.h"

namespace corvanth {
namespace {

class DragonSoulTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 400);
    Play("route bag_view#rolebag_longhun\nuntil btn_longhun_uplevel");
  }

  void Reach(int level, int64_t value) {
    Push(SCLongHunInfo{level, value, LongHunReason::kLevelUp});
  }
};

TEST_F(DragonSoulTest, ACompletedGradeLingers) {
  Reach(7, 290);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::rolebag_longhun), 1);
  Tap("btn_longhun_uplevel");
  EXPECT_TRUE(Sent().Last<CSLongHunUplevel>());
  Reach(8, 0);
  // Level 8 completes the first grade. The old 0 must still stand here while the reminder has
  // already dropped, so this check has to come before the wait.
  EXPECT_EQ(TextOf("ph_longhun_grade"), "0");
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::rolebag_longhun), 0);
  Wait(0.6);
  EXPECT_EQ(TextOf("ph_longhun_grade"), "1");
  EXPECT_EQ(TextOf("lbl_longhun_need"), "300");
}

TEST_F(DragonSoulTest, ThePowerAndTheGradeStandInDigits) {
  Reach(8, 0);
  Wait(0.6);
  const NumberBar* power = DigitBarIn(FindNode("ph_longhun_power"));
  ASSERT_NE(power, nullptr);
  EXPECT_THAT(power->GetRootPath(), testing::HasSubstr("common/num_107_"));
  EXPECT_EQ(power->GetNumber(), DragonSoulData::Instance().GetLonghunCapability());
  const NumberBar* grade = DigitBarIn(FindNode("ph_longhun_grade"));
  ASSERT_NE(grade, nullptr);
  EXPECT_THAT(grade->GetRootPath(), testing::HasSubstr("common/num_133_"));
  EXPECT_EQ(grade->GetNumber(), 1);
}

TEST_F(DragonSoulTest, OnlyGainsAfterTheFirstMessageFloat) {
  // The first message only sets the starting point, so its 100 does not float; the second floats
  // the difference, 150 - 100 = 50.
  Push(SCLongHunInfo{1, 100});
  EXPECT_FALSE(Shows("Dragon essence +"));
  Push(SCLongHunInfo{1, 150});
  EXPECT_TRUE(WaitFor([] { return Shows("Dragon essence +50"); }, 1));
}

TEST_F(DragonSoulTest, TheBonusStartsAtLevelNine) {
  const DragonSoulData& data = DragonSoulData::Instance();
  const auto plain = [&] {
    return CommonDataManager::GetCapability(
        CommonDataManager::GetAttributteByClass(data.Current()));
  };
  Reach(8, 0);
  EXPECT_EQ(data.GetLonghunCapability(), plain());
  Reach(9, 0);
  // The two flat amounts join the plain power before the 2% is applied, and the integer division
  // drops the fraction.
  EXPECT_EQ(data.GetLonghunCapability(), (plain() + 504 + 600) * 102 / 100);
  Play("tap btn_longhun_bonus\nuntil layout_bonus_1 +2%\nuntil layout_bonus_2 +4%");
}

// From level 0 the need is the first level's; the held value is light brown once it reaches the
// need, dark red short of it, and light brown again at the last level.
TEST_F(DragonSoulTest, TheHeldValueIsLightBrownOnceItReachesTheNeed) {
  const auto held_color = [] {
    return static_cast<const Label*>(FindNode("lbl_longhun_held"))->Style().color;
  };
  Reach(0, 213);
  EXPECT_EQ(TextOf("lbl_longhun_need"), "213");
  EXPECT_EQ(held_color(), COLOR3B::LIGHT_BROWN);
  Reach(0, 212);
  EXPECT_EQ(held_color(), COLOR3B::DARK_RED);
  Reach(64, 0);
  Wait(0.6);  // The last level completes a grade, so it is drawn after the full grade.
  EXPECT_EQ(held_color(), COLOR3B::LIGHT_BROWN);
}

TEST_F(DragonSoulTest, TheLastLevelAsksForNothing) {
  // The large held value rules out a lack of essence as the reason that no request is sent.
  Reach(64, 99'999);
  Play("until lbl_longhun_need Maxed\ntap btn_longhun_uplevel\ntap img_node_8");
  EXPECT_FALSE(Sent().Last<CSLongHunUplevel>());
}

}  // namespace
}  // namespace corvanth
