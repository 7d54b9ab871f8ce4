#include <functional>

#include "engine/input/input.h"
#include "features/guidance/tasks/npc_dialog.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/task.h"
#include "support/scene_fixture.h"
#include "ui/windows/tap_shield.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kRules = R"({
  "funopen_list_default_table": {"open_type": 2, "trigger_type": 0, "icon": "btn_compose"},
  "funopen_list": {"forge": {}}})";
constexpr int kHeroicHelm = 503;
constexpr int kHuntress = 10201;
constexpr TilePos kByTheHuntress{31, 67};
constexpr int kBoarTask = 80;
constexpr int kNewcomerLevel = 55;  // Whose dialogues answer themselves.

// Where a finger that comes down there now would land.
enum class Landing {
  kUnderneath,  // On what lies under the thing that passes over it.
  kNowhere,     // On nothing: the window that was aimed at went a moment ago.
};

class TapsInPassingTest : public SceneTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/funopen_auto.json", kRules);
    StartClient();
    EnterScene(kField, kByTheHuntress);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 1);
    Push(SCTaskListAck{});
    icon_ = Hud::AddIcon({.name = "forge",
                          .area = HudIconArea::kTop,
                          .picture = "res/xui/mainui/btn_compose.png",
                          .on_click = [] {},
                          .fun_name = "forge"});
    Wait(1);
  }

 public:
  // Each returns the point that the player aims at, with the thing passing over it.
  Vec2 AFineFindSlidesIn() {
    ItemData::Instance().ChangeDataInGrid({.index = 1,
                                           .item_id = kHeroicHelm,
                                           .num = 1,
                                           .reason_type = PUT_REASON_TYPE::PUT_REASON_PICK});
    Step(4);
    return CenterOf("GetItemTipView/ph_cell");
  }

  Vec2 AnUnlockLeavesByItself() {
    FunOpen::Instance().ForceOpenFunByName("forge");
    EXPECT_TRUE(WaitFor([] { return IsShown("FunOpenView"); }, 1));
    const Vec2 aimed = CenterOf("FunOpenView");
    EXPECT_TRUE(WaitFor([] { return !IsShown("FunOpenView"); }, 3.5));
    return aimed;
  }

  Vec2 ADialogueAnswersItself() {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, kNewcomerLevel);
    Push(SCAcceptableTaskList{{kBoarTask}});
    NpcDialog::Instance().TalkTo(kHuntress);
    Wait(1);
    const Vec2 aimed = CenterOf("NpcDialog/btn_task");
    EXPECT_TRUE(WaitFor([] { return !NpcDialog::Instance().IsOpen(); }, 15));
    return aimed;
  }

 protected:
  static Vec2 CenterOf(std::string_view path) {
    const Node* node = FindNode(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? node->BoundsOnScreen().Center() : Vec2{};
  }

  static bool IsWithin(const Node* node, std::string_view root) {
    for (; node; node = node->Parent()) {
      if (node->Name() == root) return true;
    }
    return false;
  }

  Token icon_;
};

struct PassingCase {
  std::string_view name;
  Vec2 (TapsInPassingTest::*bring_up)();
  std::string_view passing;  // The window that passes over the point.
  Landing landing;
};

// The notice comes last: the offer to wear the find that follows it waits for an answer.
constexpr PassingCase kCases[] = {
    {"an unlock's showcase", &TapsInPassingTest::AnUnlockLeavesByItself, "FunOpenView",
     Landing::kNowhere},
    {"a dialogue that answered itself", &TapsInPassingTest::ADialogueAnswersItself, "NpcDialog",
     Landing::kNowhere},
    {"a fine find's notice", &TapsInPassingTest::AFineFindSlidesIn, "GetItemTipView",
     Landing::kUnderneath},
};

// A tap reaches the control under the finger when it comes down, or nothing: a notice passing
// over it takes none, and a window that went by itself passes none of those aimed at it through.
TEST_F(TapsInPassingTest, ATapLandsOnTheControlUnderItOrOnNothing) {
  for (const PassingCase& passing : kCases) {
    SCOPED_TRACE(passing.name);
    const Vec2 aimed = (this->*passing.bring_up)();
    const Node* landed = Input::Instance().NodeAt(aimed);
    EXPECT_FALSE(IsWithin(landed, passing.passing));
    if (passing.landing == Landing::kNowhere) {
      ASSERT_NE(landed, nullptr);
      EXPECT_EQ(landed->Name(), "tap_shield");
    } else {
      EXPECT_FALSE(landed && landed->Name() == "tap_shield");
    }
    Wait(TapShield::kSeconds + 0.1);
    const Node* later = Input::Instance().NodeAt(aimed);
    EXPECT_FALSE(later && later->Name() == "tap_shield") << "the point is free again";
    Wait(3);
  }
}

// The player's own tap that closes a window leaves the next one free to land wherever it goes.
TEST_F(TapsInPassingTest, AWindowThatTheFingerClosedShieldsNothing) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, kNewcomerLevel);
  Push(SCAcceptableTaskList{{kBoarTask}});
  NpcDialog::Instance().TalkTo(kHuntress);
  Wait(1);
  const Vec2 aimed = CenterOf("NpcDialog/btn_task");
  Tap("NpcDialog/btn_task");
  EXPECT_FALSE(NpcDialog::Instance().IsOpen());
  const Node* landed = Input::Instance().NodeAt(aimed);
  EXPECT_FALSE(landed && landed->Name() == "tap_shield");
}

// While the unlocked icon flies to its place, whether the player tapped its card away or it went
// by itself, a tap beside the card lands where it is aimed: on a HUD icon, and on the ground.
TEST_F(TapsInPassingTest, DuringAnUnlocksFlightATapLandsOnItsControl) {
  constexpr Vec2 kGround{330, 150};  // Below the card, between the joystick and the chat.
  int taps = 0;
  const Token other = Hud::AddIcon({.name = "other",
                                    .area = HudIconArea::kTop,
                                    .picture = "res/xui/mainui/btn_boss.png",
                                    .on_click = [&] { ++taps; }});
  Wait(1);
  const auto tap_at = [&](Vec2 point) {
    Input::Instance().TouchDown(point);
    Step(2);
    Input::Instance().TouchUp(point);
    Step(2);
  };
  for (const bool by_itself : {false, true}) {
    SCOPED_TRACE(by_itself ? "gone by itself" : "tapped away");
    FunOpen::Instance().ForceOpenFunByName("forge");
    ASSERT_TRUE(WaitFor([] { return IsShown("FunOpenView"); }, 1));
    if (by_itself) {
      ASSERT_TRUE(WaitFor([] { return !IsShown("FunOpenView"); }, 3.5));
    } else {
      Wait(1.1);
      Tap("FunOpenView");
    }
    Wait(0.1);
    ASSERT_TRUE(IsShown("flying_icon"));
    const int before = taps;
    tap_at(CenterOf("other"));
    EXPECT_EQ(taps, before + 1);
    tap_at(kGround);
    SaveShot(by_itself ? "unlock_flight_tap" : "unlock_flight_tap_after_own");
    EXPECT_TRUE(IsShown("flying_icon")) << "both during the flight";
    EXPECT_TRUE(Scene::Instance().GetMainRole().IsMove()) << "the hero walks where it was tapped";
    Wait(3);
  }
}

}  // namespace
}  // namespace corvanth
