/*
 * Opens windows through their tour stops and compares the use counts of their picture sheets
 * before opening, while open and after release. One client serves the whole table, so the counts
 * are taken afresh for each window and judged by their change, not by their value. A second test
 * checks that two of the sheets are in use with none of these windows opened.
 */
#include <string>
#include <vector>

#include "engine/resources/resource_mgr.h"
#include "support/client_fixture.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {
namespace {

// Frames that a window gets after opening before its sheets are counted.
constexpr int kFramesToLoad = 4;

struct WindowAtlases {
  std::string window;
  std::vector<std::string> atlases;
};

// Windows whose pictures come from sheets of their own, which they must hold while they are open
// and give back when they are released.
const WindowAtlases kWindows[] = {
    {"MapView", {"res/xui/map.png"}},
    {"FuhuoView", {"res/xui/fuhuo.png"}},
    {"WantView", {"res/xui/want.png", "res/xui/vip.png"}},
    {"ContinueLevelup", {"res/xui/guide.png"}},
    {"AutomaticUseEquipmentView", {"res/xui/guide.png", "res/xui/equipbg.png"}},
    {"NoticeDescView", {"res/xui/notice.png", "res/xui/bizuo.png"}},
    {"NoticeTwoView", {"res/xui/notice.png"}},
    {"OpenServerMenuView", {"res/xui/openserver.png"}},
    {"NoticeThreeView", {"res/xui/notice.png"}},
    {"ChatWindow", {"res/xui/chat.png", "res/xui/face.png"}},
    {"ChatWinView",
     {"res/xui/tuhaojin.png", "res/xui/chat.png", "res/xui/expression.png",
      "res/xui/redenvelopes.png"}},
    {"RoleBagView",
     {"res/xui/role.png", "res/xui/juhun.png", "res/xui/fuwen.png", "res/xui/longhun.png",
      "res/xui/xunzhang.png", "res/xui/shengyin.png"}},
    {"RoleBagJuHunTips", {"res/xui/juhun.png"}},
    {"RoleBagJuHunUpLevel", {"res/xui/juhun.png"}},
    {"ComposeView", {"res/xui/compose.png"}},
    {"BeKilledView", {"res/xui/boss.png"}},
    {"DabaoBossAngryView", {"res/xui/boss.png"}},
    {"MiJingView", {"res/xui/mijing.png"}},
    {"KfPVPPrepareView", {"res/xui/kf_3v3.png"}},
    {"KfPVPFisish", {"res/xui/kf_3v3.png"}},
    {"GuildBattleFinish", {"res/xui/guildbattle.png"}},
};

// The counts come in the order of the names given, so two results for the same list can be
// compared index by index.
std::vector<int> UsesOf(const std::vector<std::string>& atlases) {
  std::vector<int> uses;
  for (const std::string& atlas : atlases) {
    uses.push_back(ResourceMgr::Instance().PlistUseCount(atlas));
  }
  return uses;
}

class WindowAtlasesTest : public PracticeTest {
 protected:
  // Returns null if no view has the name. Handles may be empty, so each is tested before its name
  // is read.
  static ViewCore* Find(const std::string& name) {
    for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
      if (view && view->Name() == name) return view.Get();
    }
    return nullptr;
  }

  // Closing comes first and is skipped for a view that has already closed. Only an XuiBaseView has
  // a Release to call here; for other views the cast gives null and closing is all that happens.
  static void CloseAndRelease(ViewCore& view) {
    if (view.IsOpen()) view.Dismiss();
    if (auto* window = dynamic_cast<XuiBaseView*>(&view)) window->Release();
  }
};

TEST_F(WindowAtlasesTest, AWindowHoldsItsSheetsWhileOpenAndGivesThemBackOnRelease) {
  Play("enter veteran");
  for (const auto& [name, atlases] : kWindows) {
    SCOPED_TRACE(name);
    const Tour::Stop* stop = Tour::Instance().Find(name);
    ASSERT_NE(stop, nullptr);
    // A sheet may be in use already: the card on the HUD holds notice.png, so a count of 1 there
    // has to become 2 with NoticeTwoView open and fall back to 1.
    const std::vector<int> before = UsesOf(atlases);
    stop->open();
    Step(kFramesToLoad);
    ViewCore* view = Find(name);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsOpen());
    const std::vector<int> open = UsesOf(atlases);
    for (size_t i = 0; i < atlases.size(); ++i) {
      // Exactly one more, so a window that takes the same sheet twice fails as well as one that
      // never takes it.
      EXPECT_EQ(open[i], before[i] + 1) << atlases[i];
    }
    CloseAndRelease(*view);
    // One frame runs between the release and the last count.
    Step();
    EXPECT_EQ(UsesOf(atlases), before);
  }
}

// The card on the HUD that tells what opens next keeps its sheets for the whole run.
TEST_F(WindowAtlasesTest, TheComingFeatureCardKeepsItsSheetsLoaded) {
  Play("enter veteran");
  for (const char* atlas : {"res/xui/notice.png", "res/xui/bizuo.png"}) {
    EXPECT_GT(ResourceMgr::Instance().PlistUseCount(atlas), 0) << atlas;
  }
}

}  // namespace
}  // namespace corvanth
