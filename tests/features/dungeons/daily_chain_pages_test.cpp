#include <functional>
#include <string>
#include <string_view>

#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "framework/constants/colors.h"
#include "player/role/role_data.h"
#include "protocol/daily_activity.h"
#include "protocol/role.h"
#include "support/client_fixture.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

using testing::HasSubstr;

// Ten rings at 20 gold make the one-key price 160.
constexpr std::string_view kTaskList = R"({
  "other": [{"daily_onekey_gold": 20, "daily_double_maxstar_gold": 30, "daily_double_gold": 10,
             "max_star_cost_coin": 50000, "one_key_commit_task_count": 10, "one_task_need_gold": 20}],
  "paohuan_task_reward": [{"huan": 5, "exp": 600, "bind_coin": 60}],
  "pahuan_reward_show": [{"huan": 10, "description": "First", "item1": {"item_id": 22001, "num": 1}}],
  "daily_task_reward": [{"level": 1, "level_max": 2000, "complete_all_daily_reward_coin": 7000,
                         "reward_item": [{"item_id": 22003, "num": 1}], "exp": 1000, "bind_coin": 100}],
  "task_star": [{"star_level": 0, "reward_rate": 100}]
})";

constexpr int kRingTask = 9101;

class DailyChainPagesTest : public ClientTest {
 protected:
  void SetUp() override {
    WriteContent("scripts/config/auto_new/tasklist_auto.json", kTaskList);
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = 400;
    Push(SCMoneyChange{.gold = 1000});
    Wait(1);
  }

  static DailyView& View() { return DailyCtrl::Instance().View(); }

  void PushRings(int committed) {
    Push(SCPaohuanTaskInfo{.commit_times = committed, .task_id = kRingTask});
    Wait(0.2);
  }

  // The dialog objects alive, shown or not.
  static int LiveAlerts() {
    int alive = 0;
    for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
      if (view && view->Name() == "Alert") ++alive;
    }
    return alive;
  }
};

// Both chains are tabs of the daily window, reached by its route at their own tab rows; they have
// no way back to a hub there, and their records redraw them while the window shows them.
TEST_F(DailyChainPagesTest, TheChainsAreTabsOfTheDailyWindowThatFollowTheirRecords) {
  Play("route daily_dungeons#daily_huan");
  ASSERT_TRUE(IsShown("DailyView/btn_huan_skip"));
  EXPECT_FALSE(IsShown("DailyView/btn_huan_return"));
  PushRings(5);
  EXPECT_THAT(TextOf("DailyView/rich_cur_huan"), HasSubstr("6 / 100"));
  EXPECT_EQ(TextOf("DailyView/ph_huan_cell1"), "600");

  Play("route daily_dungeons#daily_tumo");
  ASSERT_TRUE(IsShown("DailyView/btn_task_qianwang"));
  EXPECT_FALSE(IsShown("DailyView/btn_rc_return"));
  EXPECT_TRUE(IsShown("DailyView/layout_task_guaji_set"));
  // The stars above the task's star level are greyed, not tinted.
  Push(SCTuMoTaskInfo{.commit_times = 3, .task_id = 9201, .star_level = 2});
  Wait(0.2);
  for (int star = 1; star <= 5; ++star) {
    const Node* shown = FindNode("DailyView/img_task_star" + std::to_string(star));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->IsGray(), star > 2) << star;
    EXPECT_EQ(shown->Tint().WithAlpha(255), COLOR3B::WHITE.WithAlpha(255)) << star;
  }
  Push(SCTuMoTaskInfo{.commit_times = 20});
  Wait(0.2);
  EXPECT_EQ(TextOf("DailyView/text_task_finish_progress"), "20/20");
  EXPECT_FALSE(IsShown("DailyView/layout_task_guaji_set"));
}

// A ring dialog goes however it ends: by either button, closed on its own, or with the window.
TEST_F(DailyChainPagesTest, NoRingDialogOutlivesItsEnd) {
  struct Case {
    std::string_view button;
    std::string_view ending;
    std::function<void()> end;
    bool sends;
  };
  const Case cases[] = {
      {"btn_huan_skip", "ok", [this] { Tap("Alert/btn_ok"); }, true},
      {"btn_huan_skip", "cancel", [this] { Tap("Alert/btn_cancel"); }, false},
      {"btn_huan_onekey_finish", "back key", [] { ViewManager::Instance().CloseTopView(); }, false},
      {"btn_huan_onekey_finish", "with the window", [] { View().Close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " " << c.ending);
    View().Open(DailyViewIndex::Huan);
    Wait(1);
    PushRings(5);
    Sent().Clear();
    // Other windows keep dialogs of their own.
    const int before = LiveAlerts();
    for (int tap = 0; tap < 3; ++tap) {
      Tap(std::string("DailyView/") + std::string(c.button));
      Wait(0.3);
      ASSERT_TRUE(IsShown("Alert/btn_ok"));
      EXPECT_EQ(LiveAlerts(), before + 1);
      c.end();
      Wait(0.3);
      if (!View().IsOpen()) break;
    }
    Wait(1);
    EXPECT_EQ(LiveAlerts(), before);
    EXPECT_EQ(static_cast<bool>(Sent().Last<CSPaoHuanSkipTask>()), c.sends);
  }
}

}  // namespace
}  // namespace corvanth
