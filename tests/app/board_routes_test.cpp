#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/daily/daily_view_index.h"
#include "features/events/bizuo/bizuo_view.h"
#include "features/social/rank/rank_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"
#include "support/client_fixture.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {
namespace {

// The names that tables give windows of their own: the challenge board's rows, the crazy-high
// celebration's quiz task. Each leads where the window's own name does.
class BoardRoutesTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran\nwait 1");
  }

  static XuiBaseView* OpenWindow(std::string_view view_name) {
    for (const Handle<ViewCore>& view : ViewManager::Instance().OpenViews().Views()) {
      if (view && view->GetViewName() == view_name) return dynamic_cast<XuiBaseView*>(&*view);
    }
    return nullptr;
  }
};

TEST_F(BoardRoutesTest, EachBoardNameOpensItsWindowAtItsTab) {
  struct Case {
    std::string_view route;
    std::string_view window;
    int tab;
  };
  const Case cases[] = {
      {"fb_welkin", GuideModuleName::FuBenPanel, TabIndex::TabOf(TabIndex::fubenpanel_welkin)},
      {GuideModuleName::Welkin, GuideModuleName::FuBenPanel,
       TabIndex::TabOf(TabIndex::fubenpanel_welkin)},
      {"fb_wushuang", "daily", DailyViewIndex::WuShuang},
      {"wabao", "daily", DailyViewIndex::WaBao},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.route));
    Play(Format("route %s\nwait 1", c.route));
    XuiBaseView* window = OpenWindow(c.window);
    ASSERT_NE(window, nullptr) << "no window opened";
    EXPECT_EQ(window->GetShowIndex(), c.tab);
    EXPECT_FALSE(Shows("Coming soon"));
    window->Close();
    Wait(1);
  }
}

TEST_F(BoardRoutesTest, TheQuizTaskAsksToTakePartOnce) {
  Sent().Clear();
  Play(Format("route %s\nwait 1", GuideModuleName::Answer));
  ASSERT_EQ(Sent().Count<CSActivityEnterReq>(), 1);
  EXPECT_EQ(Sent().Last<CSActivityEnterReq>()->activity_type, ACTIVITY_TYPE::ANSWER);
  EXPECT_FALSE(Shows("Coming soon"));
}

// Every named tab, with the window that its number belongs to: the last digits of its value.
struct NamedTab {
  std::string_view name;
  int value;
};
constexpr NamedTab kTabs[] = {
#define TAB(name, value) {#name, value},
#include "framework/constants/tab_index.inc"
#undef TAB
};

// The windows whose route opens them at the tab it names, by the value's last three digits.
struct TabbedWindow {
  int group;
  std::string_view module;
  std::string_view window;  // Its view name, or its class's name where it has none.
};
constexpr TabbedWindow kTabbedWindows[] = {
    {1, GuideModuleName::RoleView, GuideModuleName::RoleView},
    {2, GuideModuleName::RoleView, GuideModuleName::RoleView},
    {3, GuideModuleName::Bag, GuideModuleName::Bag},
    {4, GuideModuleName::Equipment, GuideModuleName::Equipment},
    {5, GuideModuleName::ShenEquip, GuideModuleName::ShenEquip},
    {6, GuideModuleName::FuBenPanel, GuideModuleName::FuBenPanel},
    {7, GuideModuleName::Boss, GuideModuleName::Boss},
    {8, GuideModuleName::DayActivity, GuideModuleName::DayActivity},
    {9, GuideModuleName::BiZuo, GuideModuleName::BiZuo},
    {10, GuideModuleName::PaTaFb, GuideModuleName::PaTaFb},
    {12, GuideModuleName::Guild, GuideModuleName::Guild},
    {13, GuideModuleName::Appearance, GuideModuleName::Appearance},
    {14, GuideModuleName::Appearance, GuideModuleName::Appearance},
    {15, GuideModuleName::MountLingChong, GuideModuleName::MountLingChong},
    {17, GuideModuleName::KuafuOneVsN, GuideModuleName::KuafuOneVsN},
    {19, GuideModuleName::Marry, GuideModuleName::Marry},
    {20, GuideModuleName::Meridian, GuideModuleName::Meridian},
    {21, GuideModuleName::BaGua, GuideModuleName::BaGua},
    {22, GuideModuleName::FuWen, GuideModuleName::FuWen},
    {23, GuideModuleName::Achievement, GuideModuleName::Achievement},
    {24, GuideModuleName::Recharge, "RechargeView"},
    {27, GuideModuleName::ChatWinView, GuideModuleName::ChatWinView},
};

// Named tabs at which their window carries no page: the route opens the window on a page of its
// own instead of on an empty frame.
constexpr std::string_view kTabsWithoutPage[] = {"guild_activity"};

XuiBaseView* ShownWindow(std::string_view name) {
  for (const Handle<ViewCore>& view : ViewManager::Instance().OpenViews().Views()) {
    if (view && (view->GetViewName() == name || view->Name() == name)) {
      return dynamic_cast<XuiBaseView*>(&*view);
    }
  }
  return nullptr;
}

TEST_F(BoardRoutesTest, EveryNamedTabOpensItsWindowAtThatTab) {
  int checked = 0;
  for (const NamedTab& tab : kTabs) {
    const TabbedWindow* window = FindBy(kTabbedWindows, &TabbedWindow::group, tab.value % 1000);
    if (!window) continue;
    SCOPED_TRACE(Format("%s#%s", window->module, tab.name));
    Play(Format("route %s#%s\nwait 1", window->module, tab.name));
    const XuiBaseView* shown = ShownWindow(window->window);
    ASSERT_NE(shown, nullptr) << "no window opened";
    if (std::ranges::find(kTabsWithoutPage, tab.name) != std::end(kTabsWithoutPage)) {
      const auto* tabbed = dynamic_cast<const TabbedView*>(shown);
      ASSERT_NE(tabbed, nullptr);
      EXPECT_TRUE(tabbed->HasTab(shown->GetShowIndex())) << shown->GetShowIndex();
    } else {
      EXPECT_EQ(shown->GetShowIndex(), TabIndex::TabOf(tab.value));
    }
    ViewManager::Instance().CloseAllView();
    Wait(1);
    ++checked;
  }
  EXPECT_GT(checked, 150);
}

// The routes that choose a window's page by a rule of their own.
TEST_F(BoardRoutesTest, TheRoutesWithRulesOfTheirOwnOpenThePageTheRuleNames) {
  struct Case {
    std::string_view route;
    std::string_view window;
    int tab;
  };
  const Case cases[] = {
      // The daily module leads to the work list, whatever tab it names.
      {"daily#daily_wushuang", GuideModuleName::BiZuo, BiZuoView::kBB},
      {GuideModuleName::ActIvityHall, GuideModuleName::BiZuo, BiZuoView::kBAH},
      {GuideModuleName::Vip, "RechargeView", TabIndex::TabOf(TabIndex::recharge_vip)},
      {GuideModuleName::InvestPlan, "RechargeView", TabIndex::TabOf(TabIndex::recharge_tzjh)},
      // Without a tab, the top-up tab, not the one shown last.
      {"recharge#recharge_card", "RechargeView", TabIndex::TabOf(TabIndex::recharge_card)},
      {GuideModuleName::Recharge, "RechargeView", TabIndex::TabOf(TabIndex::recharge_cz)},
      {GuideModuleName::MarryFB, GuideModuleName::Marry, TabIndex::TabOf(TabIndex::marry_fb)},
      {GuideModuleName::ComposeTicket, GuideModuleName::Compose, 2},
      // A lone tab that another window names.
      {"want#want_levelup", GuideModuleName::Want, TabIndex::TabOf(TabIndex::want_levelup)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.route));
    Play(Format("route %s\nwait 1", c.route));
    const XuiBaseView* shown = ShownWindow(c.window);
    ASSERT_NE(shown, nullptr) << "no window opened";
    EXPECT_EQ(shown->GetShowIndex(), c.tab);
    ViewManager::Instance().CloseAllView();
    Wait(1);
  }
}

// The rank window has no tab bar: a tab chooses the button of its list, and the racing line of
// the opening days chooses the character window's tab and the rank list.
TEST_F(BoardRoutesTest, RankTabsAndTheOpeningRaceChooseTheirList) {
  const auto button_after = [this](std::string_view route) {
    Play(Format("route %s\nwait 1", route));
    const auto* rank = dynamic_cast<const RankView*>(ShownWindow(GuideModuleName::Rank));
    const int button = rank ? rank->CurrentButton() : -1;
    ViewManager::Instance().CloseAllView();
    Wait(1);
    return button;
  };
  EXPECT_EQ(button_after("rank#rank_role_dengji"), 2);
  EXPECT_EQ(button_after("rank#rank_xingxiang_shengwu"), 9);
  EXPECT_EQ(button_after("rank#rank_lingchong_lingyi"), 13);
  EXPECT_EQ(button_after("rank#rank_role_zhanli"), 1);

  Push(SCOpenGameActivityInfo{.oga_today_rush_type = RUSH_TYPE::RUSH_TYPE_MOUNT});
  EXPECT_EQ(button_after(GuideModuleName::AdvancedRank), 6);
  Play(Format("route %s\nwait 1", GuideModuleName::AdvancedSys));
  const XuiBaseView* role = ShownWindow(GuideModuleName::RoleView);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->GetShowIndex(), TabIndex::TabOf(TabIndex::role_mount));
}

}  // namespace
}  // namespace corvanth
