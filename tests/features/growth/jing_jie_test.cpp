/*
 * Checks when a realm promotion is offered: the red dot and the button follow the realm, the power
 * and the crystals held. The cases set these three through messages, the role data and the bag,
 * then read the dot, the window's labels and the promotion requests sent.
 */
#include "base/event_bus.h"
#include "features/growth/meridian/realm/jing_jie_ctrl.h"
#include "features/guidance/reminders/remind_ctrl.h"
#include "framework/scene_events.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

constexpr int kCrystal = 27493;

class JingJieTest : public ItemTest {
 protected:
  static const JingJieData& Data() { return JingJieCtrl::Instance().GetData(); }
  static int Dot() { return Remind::Instance().GetRemidNum(RemindId::role_jingjie); }

  // RoleInfoOk comes after the write, so that whatever it sets going reads the new power.
  static void SetPower(int64_t power) {
    RoleData& role = RoleData::Instance();
    role.role_vo.capability = power;
    role.RoleInfoOk();
  }

  void OpenAt(int level) {
    Push(SCRoleJingJie{.jingjie_level = level});
    JingJieCtrl::Instance().Open();
    ASSERT_TRUE(WaitFor([] { return IsShown("JingJieView/btn_tisheng"); }, 5));
    // Drops what was sent up to the opening, so that later counts cover the test's own taps.
    Sent().Clear();
  }
};

TEST_F(JingJieTest, TheRealmsReminderLeadsToTheRealmWindow) {
  Push(SCRoleJingJie{.jingjie_level = 0});
  RemindCtrl::Instance().Follow(std::string(RemindId::role_jingjie));
  EXPECT_TRUE(WaitFor([] { return IsShown("JingJieView"); }, 5));
}

// Realm 1 asks for 2 crystals and 20000 power; exactly that is enough.
TEST_F(JingJieTest, TheDotAndTheButtonNeedTheMaterialAndThePowerOfTheNextRealm) {
  struct Case {
    int64_t power;
    int crystals;
    bool promotes;
  };
  // The first case meets both limits exactly; each of the others falls one short on one side, so
  // neither condition can stand in for the other.
  for (const Case& c : {Case{20000, 2, true}, Case{19999, 2, false}, Case{20000, 1, false}}) {
    SCOPED_TRACE(testing::Message() << c.power << " " << c.crystals);
    SetPower(c.power);
    Put(0, {.item_id = kCrystal, .num = c.crystals});
    OpenAt(0);
    EXPECT_EQ(Dot(), c.promotes ? 1 : 0);
    Tap("JingJieView/btn_tisheng");
    EXPECT_EQ(Sent().Count<CSPromoteJingJie>(), c.promotes ? 1 : 0);
  }
}

TEST_F(JingJieTest, ACrystalGainedAloneLightsTheDot) {
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  SetPower(1'000'000);
  Push(SCRoleJingJie{.jingjie_level = 0});
  EXPECT_EQ(Dot(), 0);
  // The bag change is the sole news here: realm and power were settled while the dot was still 0.
  Put(3, {.item_id = kCrystal, .num = 5});
  EXPECT_EQ(Dot(), 1) << "no realm message came in between";
}

TEST_F(JingJieTest, AtTheTopNothingIsSentAndTheNextLinesSayMax) {
  SetPower(100'000'000);
  Put(0, {.item_id = kCrystal, .num = 99});
  // Power and crystals are plentiful, so the top realm alone keeps the dot out and the button
  // idle.
  OpenAt(Data().SetMaxLevelup());
  EXPECT_EQ(Dot(), 0);
  Tap("JingJieView/btn_tisheng");
  EXPECT_EQ(Sent().Count<CSPromoteJingJie>(), 0);
  EXPECT_EQ(TextOf("JingJieView/lbl_hp1"), "Max level");
  EXPECT_FALSE(IsShown("JingJieView/img_jingjie2"));
  EXPECT_THAT(TitlePictures("JingJieView"), testing::Contains("res/xui/jingjie/img_title.png"));
}

// A realm past the table reads as none reached, and draws no effect.
TEST_F(JingJieTest, ARealmThatNoRowDescribesShowsNothingReached) {
  // Four realms past the last one, so no row matches.
  OpenAt(Data().SetMaxLevelup() + 4);
  for (const char* label : {"lbl_zhanli", "lbl_gongji", "lbl_hp"}) {
    EXPECT_EQ(TextOf(std::string("JingJieView/") + label), "+0") << label;
  }
  EXPECT_FALSE(IsShown("JingJieView/img_jingjie1"));
}

}  // namespace
}  // namespace corvanth
