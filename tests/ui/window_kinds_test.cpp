/*
 * Opens whole windows of several kinds on the headless engine and follows them through showing,
 * redrawing, closing and release. The tabbed cases share one window whose pages note their calls
 * in the fixture's list, so the order of events can be compared exactly; the other cases make
 * their own windows. Most windows load asynchronously and need Settle after Open before their
 * nodes are looked up. The BaseView windows are opened with OpenOnly and can be read at once, but
 * closing them takes effect a frame later.
 */
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "ui/controls/common_bar.h"
#include "ui/render_unit.h"
#include "ui/window_fixture.h"
#include "ui/windows/activity_base_view.h"
#include "ui/windows/full_base_view.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_adapter.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each call together with its tab's index. The list belongs to the fixture and must outlive
// the page, because even the destructor writes to it.
class ProbePage : public TabPage {
 public:
  explicit ProbePage(std::vector<std::string>& calls) : calls_(calls) {}
  ~ProbePage() override { Note("gone"); }

 private:
  void LoadCallBack() override {
    Note("load");
    OnClick("btn_go", [this] { Note("tap"); });
  }
  void ShowIndexCallBack() override {
    // The token ends when the page is hidden, and its function then runs. It captures the list
    // itself and a copy of the index, so it does not reach through the page.
    UntilHidden() += Token::OnEnd(
        [&calls = calls_, index = Index()] { calls.push_back(Format("hidden %d", index)); });
  }
  void OnFlush(const FlushRequests&) override { Note("flush"); }
  void CloseCallBack() override { Note("close"); }
  void Note(std::string_view what) { calls_.push_back(Format("%s %d", what, Index())); }

  std::vector<std::string>& calls_;
};

class TabbedViewTest : public WindowTest {
 protected:
  TabSpec Tab(int index, std::string label, std::string group = {}) {
    // std::ref makes every page that is created later write to the fixture's calls_ and not to a
    // copy. The label is passed a second time at the end; the reminder test compares ids with
    // these labels.
    return {index, label, group, PageOf<ProbePage>(std::ref(calls_)), {{"test", "layout_page"}},
            label};
  }

  // As a member of the derived fixture, the window is destroyed before the services and the call
  // list that it uses. Tabs 11 to 13 share a group, whose button is named after the first of them,
  // tab_group_11.
  TabbedView view_{{.view_name = "forge", .title = "The Forge"},
                   {Tab(11, "Strengthen", "Equipment"), Tab(12, "Gems", "Equipment"),
                    Tab(13, "Re-roll", "Equipment"), Tab(20, "Suits"), Tab(30, "Enchant")}};
};

TEST_F(TabbedViewTest, EachTabHasAPageOfItsOwnUntilTheRelease) {
  view_.Open();
  Settle();
  Tap("tab_20");
  Settle();
  Tap("btn_go");
  // Page 11 is hidden before page 20 loads. Both pages have a btn_go, and the tap reaches the one
  // on show.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("load 11", "flush 11", "hidden 11", "load 20", "flush 20", "tap 20"));
  // Choosing a tab outside the group folds the group away.
  EXPECT_FALSE(Shown("tab_12"));

  Tap("tab_group_11");
  Tap("btn_go");
  view_.Flush();
  view_.Flush(20);
  Settle();
  // Coming back to 11 flushes it without a second load, so the page was kept. The plain Flush
  // redraws the page on show, while Flush(20) leaves no call because that page is hidden.
  EXPECT_THAT(TakeCalls(), ElementsAre("hidden 20", "flush 11", "tap 11", "flush 11"));

  view_.Close();
  view_.Release();
  // Both pages, the hidden one included, are closed before either is destroyed.
  EXPECT_THAT(TakeCalls(), ElementsAre("hidden 11", "close 11", "close 20", "gone 11", "gone 20"));
}

TEST_F(TabbedViewTest, HiddenAndLockedTabsArePassedOverAndRemindersLightTheirGroup) {
  // The provider reports 1 for Re-roll, which sits inside the folded Equipment group, and for
  // Suits, which has no group. It returns an empty token, as it has nothing to stop later.
  const Token reminders = TabRegistry::Instance().watch_remind.Provide([](auto& id, auto report) {
    report(id == "Re-roll" || id == "Suits" ? 1 : 0);
    return Token();
  });
  view_.SetToggleVisible(11, false);
  view_.SetTabLock(30, "Opens at level 80.");
  view_.Open();
  Settle();
  // Tab 11 is hidden, so the window opens on 12, the next in the list. The group's button keeps
  // the name tab_group_11 all the same.
  EXPECT_EQ(view_.GetShowIndex(), 12);
  EXPECT_FALSE(Shown("tab_11"));
  EXPECT_TRUE(static_cast<PushButton*>(Shown("tab_group_11"))->HasRedDot());

  // A tap on the locked tab shows the reason given to SetTabLock and leaves tab 12 chosen.
  Tap("tab_30");
  EXPECT_EQ(view_.GetShowIndex(), 12);
  EXPECT_TRUE(ShowsText("Opens at level 80."));

  RoleData role;
  // One amount is set before the bar exists and the other after, so the bar must both read the
  // present value and follow later changes.
  role.SetMainRoleInfoValue(&RoleInfo::bind_gold, 35);
  CommonBar::AddTo(*view_.GetRootNode(), {"gold", "bind_gold"});
  role.SetMainRoleInfoValue(&RoleInfo::gold, 1280);
  EXPECT_EQ(Shown("lbl_gold")->ShownText(), "1280");
  EXPECT_EQ(Shown("lbl_bind_gold")->ShownText(), "35");
  Wait(0.3);
  SaveShot("tabbed");
}

TEST_F(TabbedViewTest, TheCurrencyBarStandsRightAlignedWithBrownNumbersOnItsPlates) {
  view_.Open();
  Settle();
  RoleData role;
  role.SetMainRoleInfoValue(&RoleInfo::gold, 1280);
  CommonBar& bar = CommonBar::AddTo(*view_.GetRootNode(), {"gold", "bind_gold"});
  struct Expected {
    std::string_view label;
    float x;
    std::string_view icon;
  };
  // The items stand 150 apart and the last one ends the row at 490. That is also where a lone item
  // goes further down.
  for (const auto& [label, x, icon] :
       {Expected{"lbl_gold", 340, "/glod"}, Expected{"lbl_bind_gold", 490, "/bind_gold"}}) {
    const auto* number = dynamic_cast<const Label*>(Shown(label));
    ASSERT_NE(number, nullptr) << label;
    EXPECT_EQ(number->Style().color, COLOR3B::LIGHT_BROWN) << label;
    const Node& item = *number->Parent();
    EXPECT_EQ(item.Position().x, x) << label;
    // An item holds its plate as first child, its picture under tag 100 and its number under tag
    // 200. The number needs the higher z order, or the picture could cover it.
    const auto& plate = dynamic_cast<const Sprite&>(*item.Children()[0]);
    const auto& picture = dynamic_cast<const Sprite&>(*item.ChildByTag(100));
    EXPECT_EQ(item.ChildByTag(200), number) << label;
    EXPECT_GT(number->ZOrder(), picture.ZOrder()) << label;
    EXPECT_THAT(plate.PicturePath(), testing::HasSubstr("/img9_111")) << label;
    EXPECT_THAT(picture.PicturePath(), testing::HasSubstr(icon)) << label;
  }
  // A shorter list keeps the bar where it stands and moves its one item to the right end.
  const Vec2 where = bar.Position();
  bar.SetBar({"gold"});
  EXPECT_EQ(bar.Position(), where);
  EXPECT_EQ(Shown("lbl_bind_gold"), nullptr);
  ASSERT_NE(Shown("lbl_gold"), nullptr);
  EXPECT_EQ(Shown("lbl_gold")->Parent()->Position().x, 490);
}

TEST_F(TabbedViewTest, APluggedPageGoesWithItsToken) {
  // The page stays plugged in for as long as the token is held.
  Token plug = TabRegistry::AddPage("forge", Tab(25, "Runes"));
  view_.Open(25);
  Settle();
  plug.Reset();
  view_.Flush();
  Settle();
  // Resetting the token hides and destroys the page with no close call between. No other page
  // loads in its place, as no further load is noted and btn_go is gone too.
  EXPECT_THAT(TakeCalls(), ElementsAre("load 25", "flush 25", "hidden 25", "gone 25"));
  EXPECT_FALSE(Shown("tab_25") || Shown("btn_go"));
}

// Searches the node and everything below it, comparing full picture paths. Nodes that are not
// sprites are passed through to their children.
bool WearsPicture(const Node& node, const std::string& picture) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite && sprite->PicturePath() == picture) return true;
  return std::ranges::any_of(node.Children(),
                             [&](const auto& child) { return WearsPicture(*child, picture); });
}

// Of two nodes of one parent, whether the first is drawn over the second.
bool DrawnAfter(const Node& node, const Node& other) {
  // Both searches run over this one list, so that their iterators can be compared. A node of
  // another parent would not be found and would count as standing at the end.
  const auto siblings = node.Parent()->Children();
  const auto place = [&](const Node& of) {
    return std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == &of; });
  };
  return place(node) > place(other);
}

TEST_F(WindowTest, AFullScreenWindowIsClosableByItsDefaultButtonAfterEveryBuild) {
  struct Fishing : FullBaseView {
    Fishing() : FullBaseView({.config_tab = {{"test", "layout_one"}}}) {
      SetHasCommonBag(true, true);
    }
    void LoadCallBack(int, int) override {
      CreateDefTabbar({}, {{1, "Lake"}, {2, "Basket"}, {3, "Rods", "Gear"}, {4, "Reels", "Gear"}})
          ->ChangeToIndex(1);
    }
  } view;
  // The second round starts after the first build has been destroyed, so the close button and the
  // tabs must be made anew by the same window object.
  for (int build = 0; build < 2; ++build) {
    view.Open();
    Settle();
    SaveShot("full_screen");
    // The close picture at its own size, against the top edge, 10 in from the right one.
    const Size screen = RenderUnit::Instance().GetSize();
    const Rect close = view.GetCloseBtn()->BoundsOnScreen();
    EXPECT_EQ(close.Right(), screen.width - 10);
    EXPECT_EQ(close.Top(), screen.height);
    const std::string picture = ResPath::GetCommon("btn_100");
    EXPECT_EQ(close.GetSize(), Sprite(picture).PictureSize());
    EXPECT_TRUE(WearsPicture(*view.GetCloseBtn(), picture));
    EXPECT_TRUE(Shown("tab_2"));
    EXPECT_TRUE(Shown("tab_group_3")) << "grouped tabs fold under their group's button";
    EXPECT_FALSE(Shown("tab_3"));
    // Screen y grows upwards, so this is the gap between the lower edge of the first tab and the
    // top of the second.
    EXPECT_EQ(Shown("tab_1")->BoundsOnScreen().y - Shown("tab_2")->BoundsOnScreen().Top(), 30);
    ViewManager::Instance().CloseAndDestoryNowAllView();
    // The root is gone at once here, without a step in between.
    EXPECT_FALSE(view.GetRootNode());
  }
}

TEST_F(WindowTest, OnlyAFullScreenWindowWithItsPictureIsClosedWithTheOthers) {
  struct Pond : FullBaseView {
    Pond(bool picture, std::vector<TabLabel> tabs)
        : FullBaseView({.config_tab = {{"test", "layout_one"}}}), tabs_(std::move(tabs)) {
      SetHasCommonBag(picture, true);
      // The constructor runs before the window has nodes, so this call returns null. The labels
      // are kept in tabs_ because LoadCallBack needs them again once the window is built.
      early_tabbar_ = CreateDefTabbar({}, tabs_);
    }
    void LoadCallBack(int, int) override { CreateDefTabbar({}, tabs_); }
    std::vector<TabLabel> tabs_;
    Tabbar* early_tabbar_ = nullptr;
  };
  const std::vector<TabLabel> plain = {{1, "Lake"}, {2, "Basket"}};
  const std::vector<TabLabel> grouped = {{1, "Lake"}, {2, "Rods", "Gear"}, {3, "Reels", "Gear"}};
  const struct {
    bool picture;
    std::vector<TabLabel> tabs;
    bool strip_over_content;
  } cases[] = {{true, plain, true}, {false, plain, true}, {true, grouped, false}};
  // Each case differs from the first in one respect: the second lacks the picture, the third has
  // grouped tabs. The first two show that the strip's place does not hang on the picture.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "picture " << c.picture << ", tabs " << c.tabs.size());
    Pond view(c.picture, c.tabs);
    EXPECT_EQ(view.early_tabbar_, nullptr) << "nothing is made before the window is built";
    view.Open();
    Settle();
    EXPECT_EQ(view.GetCloseBtn() != nullptr, c.picture);
    // A plain bar's strip covers what the window draws beneath it; a grouped bar's lies under it.
    const Node* strip = view.GetRealRootNode()->FindByName("img_tabbar_bg");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(DrawnAfter(*strip, view.GetNode("layout_one")), c.strip_over_content);
    EXPECT_EQ(strip->ContentSize().height, RenderUnit::Instance().GetSize().height);
    EXPECT_EQ(strip->ContentSize().width,
              Sprite(ResPath::GetBigPainting("tabbar_full_bg")).PictureSize().width);
    ViewManager::Instance().CloseAllView();
    EXPECT_EQ(view.IsOpen(), !c.picture) << "close-all takes the windows that have a close button";
    // The window without a picture is still open at this point, so it is closed by hand before it
    // goes out of scope.
    view.Close();
    view.Release();
  }
}

TEST_F(WindowTest, ATitleWidensItsPlateBeforeItShrinksAndStaysInsideTheBorder) {
  const struct {
    std::string title;
    bool full_size;
  } cases[] = {{"Bag", true}, {"Outland Battlefield", true}, {std::string(60, 'W'), false}};
  // The short title and the longer one must be drawn at full size; sixty W's are too wide and must
  // shrink.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.title);
    XuiBaseView view({.title = each.title, .config_tab = {{"test", "layout_one"}}});
    view.Open();
    Settle();
    const auto* title = dynamic_cast<const Label*>(Shown("lbl_window_title"));
    ASSERT_NE(title, nullptr);
    // Compares the drawn width with the width the words need in the label's own style, less 1 for
    // rounding. The result must be false for the title that shrinks.
    EXPECT_EQ(title->TextSize().width >= TextWidth(each.title, title->Style()) - 1, each.full_size);
    const Rect plate = Shown("layout_commmon_panel3")->BoundsOnScreen();
    const Rect border = Shown("layout_commmon_panel")->BoundsOnScreen();
    EXPECT_GE(plate.x, border.x);
    EXPECT_LE(plate.Right(), border.Right());
    view.Close();
    // Shown looks names up across the whole scene, so one window has to be gone before the next is
    // examined.
    Settle();
  }
}

// Keeps a copy of every batch of flush requests, one entry for each redraw. The using line makes
// the listed BaseView members callable from the tests.
struct OlderView : BaseView {
  OlderView() : BaseView({{"test", 1}}) {}
  void OnFlush(const FlushRequests& requests) override { redraws.push_back(requests); }
  using BaseView::CreateViewTopTitle, BaseView::EditSettings, BaseView::EndOpenAction,
      BaseView::SetDelayOpenAction;

  std::vector<FlushRequests> redraws;
};

TEST_F(WindowTest, AnOlderWindowRedrawsWhenShownAndNotDuringItsOpeningAnimation) {
  constexpr FlushKey<int> kWave{"wave"};
  constexpr FlushKey<int> kLevel{"level"};
  OlderView view;
  view.EditSettings().close_mode = CloseMode::CloseDestroy;
  // Requests made before the window is shown are gathered into its first redraw. A later value
  // replaces an earlier one of the same key, so wave arrives as 2 and not 1, next to level 9.
  view.Flush(kWave, 1);
  view.Flush(kLevel, 9);
  view.Flush(kWave, 2);
  view.Open();
  // Open by itself leaves this window closed; OpenOnly is what shows it.
  EXPECT_FALSE(view.IsOpen());
  view.OpenOnly();
  ASSERT_EQ(view.redraws.size(), 1U);
  EXPECT_EQ(*view.redraws[0].Get(kWave), 2);
  EXPECT_EQ(*view.redraws[0].Get(kLevel), 9);
  EXPECT_TRUE(view.redraws[0].Has(kIsFirstFlush));

  // The animation lasts one second and ends the hold itself by calling EndOpenAction. Both flushes
  // come at half a second, so they wait, and after it a single redraw follows that has "whole" but
  // no longer "wave".
  view.SetDelayOpenAction(
      actions::Sequence({actions::Delay(1), actions::Call([&] { view.EndOpenAction(); })}));
  Wait(0.5);
  view.Flush(kWave, 3);
  view.Flush("whole");
  EXPECT_EQ(view.redraws.size(), 1U);
  Wait(1);
  ASSERT_EQ(view.redraws.size(), 2U);
  EXPECT_TRUE(view.redraws[1].Has("whole"));
  EXPECT_FALSE(view.redraws[1].Has("wave"));

  BaseView::CloseAllView();
  // Closing only asks for the removal. The next step carries it out, and under CloseDestroy the
  // root node goes as well.
  EXPECT_TRUE(view.IsShown());
  Step();
  EXPECT_FALSE(view.GetRootNode());
}

TEST_F(WindowTest, AnOlderWindowsTitleWordStandsAboveItsLayoutsWhereverItIsMoved) {
  OlderView view;
  view.OpenOnly();
  Node& root = *view.GetRootNode();
  // Lists the z order and position of each child of the root that wears the title's picture, so a
  // second title would show up as a second entry.
  const auto titles = [&] {
    std::vector<std::pair<int, Vec2>> found;
    for (const auto& child : root.Children()) {
      if (WearsPicture(*child, ResPath::GetWord("t_gongcheng"))) {
        found.emplace_back(child->ZOrder(), child->Position());
      }
    }
    return found;
  };
  view.CreateViewTopTitle("t_gongcheng", {}, &root);
  EXPECT_THAT(titles(), ElementsAre(std::pair{10000, Vec2{463, 620}}));
  // Asking for the same word again moves the title that is there and does not add another. Without
  // a position it stands at 463, 620.
  view.CreateViewTopTitle("t_gongcheng", Vec2{100, 50}, &root);
  EXPECT_THAT(titles(), ElementsAre(std::pair{10000, Vec2{100, 50}}));
}

TEST_F(WindowTest, AnOlderWindowReachesTheFirstNodeOfANameAndReopensWithinItsRemovalFrame) {
  struct TwoRecords : BaseView {
    TwoRecords() : BaseView({{"test", "layout_one"}, {"test", "layout_two"}}) {
      EditSettings().close_mode = CloseMode::CloseDestroy;
    }
    void OpenCallBack() override { ++opened; }
    using BaseView::EditSettings;
    int opened = 0;
  } view;
  view.OpenOnly();
  // Both records have a btn_go. The window's GetNode gives the one from the first record, unlike
  // the fixture's Shown, which takes the topmost.
  EXPECT_EQ(view.GetNode("btn_go").ShownText(), "One");

  view.Close();
  EXPECT_TRUE(view.IsShown()) << "the removal waits for the next frame";
  // Opening again in the same frame must cancel the removal that is waiting. Two steps give that
  // removal time to run if it were still pending, and the count of 2 shows that the second opening
  // was a real one.
  view.OpenOnly();
  Step(2);
  EXPECT_TRUE(view.IsShown()) << "opened again, it is not removed";
  EXPECT_EQ(view.opened, 2);
}

TEST_F(WindowTest, TheAdapterReplaysAHiddenTabsLastCallAfterBuildingIt) {
  OlderView view;
  view.OpenOnly();
  Tabbar& bar = view.GetRootNode()->Add<Tabbar>();
  bar.CreateWithNameList({"A", "B"});
  ViewAdapter adapter(view, bar);
  // The content is registered under 2005 and the calls under 2, yet both belong to the bar's
  // second tab.
  adapter.AddDynamicCreateTabContent(2005, "layout_common", FindLayout("test", "layout_two"),
                                     Note("init"));
  const auto draw =
      adapter.AddDynamicFun(2, [&](int n) { calls_.push_back(Format("draw %d", n)); });
  // Tab 2 is not on show, so nothing runs and just the last call is kept.
  for (const int n : {1, 2, 3}) draw(n);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  bar.SelectIndex(2);
  draw(4);
  // Selecting the tab builds its content first and then replays draw 3, since the call draws into
  // what init has built. With the tab on show, draw 4 runs directly.
  EXPECT_THAT(TakeCalls(), ElementsAre("init", "draw 3", "draw 4"));
  EXPECT_TRUE(Shown("layout_two"));

  // Without its tab bar the window shows tab 0: calls for it run, and others still wait.
  const auto count = adapter.AddDynamicFun(0, [&] { calls_.push_back("count"); });
  bar.RemoveFromParent();
  count();
  draw(5);
  EXPECT_THAT(TakeCalls(), ElementsAre("count"));

  // Wrapping the tab anew drops what its earlier wrappers left waiting.
  const auto redraw =
      adapter.AddDynamicFun(2005, [&](int n) { calls_.push_back(Format("redraw %d", n)); });
  redraw(6);
  // With the bar gone, the tab's turn is announced by hand. The waiting draw 5 was dropped by the
  // new wrapping, so redraw 6 is the one call that runs.
  adapter.SelectTabAdapteCallback(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("redraw 6"));
}

TEST_F(WindowTest, AnActivityPanelSlidesOffTheLeftEdgeAndFadesShut) {
  // The panel reports through this object that it is hiding. It is declared first so that it
  // outlives the panel.
  TaskSlideInfo task_info;
  ActivityBaseView panel(task_info, {{"test", 1}});
  panel.OpenOnly();
  panel.HideTaskHandler();
  Wait(0.6);
  EXPECT_TRUE(task_info.is_hiding);
  // A right edge at 0 means that the whole panel lies just beyond the left side of the screen.
  EXPECT_NEAR(panel.GetRootNode()->BoundsOnScreen().Right(), 0, 0.1);
  // With true, this call ends with the panel closed.
  panel.ShowAction(true);
  Wait(0.6);
  EXPECT_FALSE(panel.IsOpen());
}

}  // namespace
}  // namespace corvanth
