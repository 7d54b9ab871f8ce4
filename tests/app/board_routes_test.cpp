#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "base/format.h"
#include "features/dungeons/daily/daily_view_index.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "support/client_fixture.h"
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

}  // namespace
}  // namespace corvanth
