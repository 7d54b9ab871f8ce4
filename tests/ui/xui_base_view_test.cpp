/*
 * Drives a window view through opening, loading, tab changes, redraw requests, closing and
 * release, and compares the callbacks it makes with an expected order. The probe view writes each
 * callback as a short string into a list owned by the fixture, so the record outlives the view.
 * Work put off to later frames runs when a test calls Settle, Step or Wait, so a check placed
 * before such a call shows what happens at once and one placed after it shows what was deferred.
 * TakeCalls hands over the list and starts a fresh one. The later tests put several views on the
 * screen together to check stacking, hiding, the back key and touches.
 */
#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/shapes.h"
#include "engine/resources/resource_mgr.h"
#include "support/expected_log.h"
#include "ui/render_unit.h"
#include "ui/window_fixture.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two keys differ in how repeated requests combine before a draw: sets are joined, so {5} and
// {7} give {5, 7}, while for a plain int the last value wins, so 9 and then 8 give 8.
constexpr FlushKey<std::set<int>> kSlots{"itemdata_change"};
constexpr FlushKey<int> kSeconds{"daojishi"};
constexpr char kAtlas[] = "res/xui/probe.png";

// The first entry names no tab and belongs to the whole window; the other two belong to tabs 1 and
// 2. With flush_on_show off, a "flush" in the record comes from a request made by the test and not
// from showing the tab.
ViewSettings TwoTabs() {
  return {.config_tab = {{"test", 1}, {"test", "layout_one", {1}}, {"test", "layout_two", {2}}},
          .texture_path_list = {kAtlas},
          .def_index = 1,
          .flush_on_show = false};
}

// Notes its callbacks, and does `sabotage` inside the one named by `sabotage_in`.
class ProbeView : public XuiBaseView {
 public:
  // The list is held by reference and must outlive the view.
  ProbeView(std::vector<std::string>& calls, ViewSettings settings)
      : XuiBaseView(std::move(settings)), calls_(calls) {}

  // Compared as a prefix, so "load" matches "load 0 #1" whatever the numbers are.
  std::string sabotage_in;
  // Runs once at most, because Note empties it before the call.
  std::function<void()> sabotage;
  // Overwritten by each flush, so after several it holds the requests of the last one.
  FlushRequests last_requests;

 private:
  // The second number counts loads since the window was last built: it reads #2 for a second tab
  // and starts at #1 again after a release.
  void LoadCallBack(int index, int times) override { Note(Format("load %d #%d", index, times)); }
  void OpenCallBack() override { Note("open"); }
  void ShowIndexCallBack(int index) override { Note(Format("show %d", index)); }
  // The requests are stored before Note, since Note may run a sabotage that destroys this view and
  // no member may be touched afterwards.
  void OnFlush(const FlushRequests& requests, int index) override {
    last_requests = requests;
    Note(Format("flush %d", index));
  }
  // A close by the system gets its own text so that a test can tell it from an ordinary one.
  void CloseCallBack(CloseReason why) override {
    Note(why == CloseReason::kSystem ? "close by system" : "close");
  }
  void ReleaseCallBack() override { Note("release"); }

  // The call is recorded before the sabotage runs, so callbacks set off by the sabotage come after
  // it in the list. Exchange moves the function out of the member first: it then runs from a
  // temporary that survives the destruction of the view, and a nested callback finds the member
  // empty and does not run it again. Nothing may follow that statement, because the view may be
  // gone.
  void Note(const std::string& call) {
    calls_.push_back(call);
    if (sabotage && call.starts_with(sabotage_in)) std::exchange(sabotage, {})();
  }

  std::vector<std::string>& calls_;
};

// Views are locals of each test, so they are destroyed before the fixture and the list they write
// to.
class XuiBaseViewTest : public WindowTest {
 protected:
  std::unique_ptr<ProbeView> Make(ViewSettings settings = TwoTabs()) {
    return std::make_unique<ProbeView>(calls_, std::move(settings));
  }

  // Opens the view, lets its deferred load finish and forgets the calls made so far. The list is
  // shared, so calls of views opened earlier in the same test are forgotten too.
  std::unique_ptr<ProbeView> Opened(ViewSettings settings = TwoTabs()) {
    auto view = Make(std::move(settings));
    view->Open();
    Settle();
    calls_.clear();
    return view;
  }

  // How many holders the atlas has: 1 while one loaded window uses it and 0 once its nodes are
  // released.
  static int AtlasUses() { return ResourceMgr::Instance().PlistUseCount(kAtlas); }
};

TEST_F(XuiBaseViewTest, RunsItsCallbacksInOrderThroughAWholeLife) {
  const auto view = Make();
  // A request made before the window exists is kept, and is drawn as "flush 1" right after the tab
  // is first shown.
  view->Flush(1);
  view->Open();
  EXPECT_THAT(TakeCalls(), ElementsAre("open"));
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("load 1 #1", "show 1", "flush 1"));
  EXPECT_TRUE(Shown("ProbeView") && Shown("layout_one"));
  EXPECT_EQ(view->GetRootNodeSize(), Size(600, 520));

  // Tab 2 has not been loaded yet, so the change waits for its load and nothing is called until
  // frames have run.
  view->ChangeToIndex(2);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("load 2 #2", "show 2"));
  EXPECT_TRUE(Shown("layout_two") && !Shown("layout_one"));

  // The window stays built for a while after closing. At 59 seconds it is still there, so
  // reopening loads nothing, shows and draws tab 2 within Open itself, and the atlas keeps its
  // single use.
  Tap("btn_close_window");
  view->Flush(2);
  Wait(59);
  view->Open();
  EXPECT_THAT(TakeCalls(), ElementsAre("close", "show 2", "flush 2", "open"));
  EXPECT_EQ(AtlasUses(), 1);

  // By 61 seconds the window has been released, and the request for tab 2 has gone with it: the
  // next opening loads from #1 and has no "flush 2". The tab shown last is still remembered, so it
  // opens on tab 2.
  view->Close();
  view->Flush(2);
  Wait(61);
  EXPECT_THAT(TakeCalls(), ElementsAre("close", "release"));
  EXPECT_EQ(AtlasUses(), 0);
  view->Open();
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("open", "load 2 #1", "show 2"));
}

// A tab with nothing of its own still counts as a load. An entry that starts hidden takes the
// look of its tabs at the next change of tab. A toggle closes an open window and reopens it on the
// tab shown last.
TEST_F(XuiBaseViewTest, ATabWithNothingOfItsOwnIsStillLoadedAndAHiddenEntryShowsOnTheNext) {
  const auto view = Make({.config_tab = {{"test", 1}, {"test", "layout_one", {kEveryTab}, false}},
                          .def_index = 1,
                          .open_mode = OpenMode::OpenToggle,
                          .flush_on_show = false});
  view->Open();
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("open", "load 1 #1", "show 1"));
  EXPECT_FALSE(Shown("layout_one"));

  // No entry names tab 2, yet it gets its own load callback, and the change makes the hidden entry
  // visible.
  view->ChangeToIndex(2);
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("load 2 #2", "show 2"));
  EXPECT_TRUE(Shown("layout_one"));

  // The first call closes the open window and the second reopens it. No load appears because the
  // nodes have not been released in between.
  view->Open();
  view->Open();
  EXPECT_THAT(TakeCalls(), ElementsAre("close", "show 2", "open"));
}

// A window built but never opened gives its nodes back when closed, without being told it closed.
TEST_F(XuiBaseViewTest, ClosingAWindowThatIsNotOpenOnlyArmsItsRelease) {
  const auto view = Make();
  // Loading builds the nodes and reports the load, but neither shows a tab nor opens the window.
  view->Load(1);
  Settle();
  view->Close();
  Wait(61);
  EXPECT_THAT(TakeCalls(), ElementsAre("load 1 #1", "release"));
}

// The whole sequence runs inside Open, with no frame stepped. The view is a temporary that dies at
// the end of the statement, while its calls stay in the fixture's list. No tab is named, so the
// index is 0, and the draw comes without a request because flush_on_show is left at its default.
TEST_F(XuiBaseViewTest, ASynchronousWindowIsLoadedAndDrawnBeforeItOpens) {
  Make({.config_tab = {{"test", 1}}, .is_async_load = false})->Open();
  EXPECT_THAT(TakeCalls(), ElementsAre("load 0 #1", "show 0", "flush 0", "open"));
}

// Tab 3 is replaced by tab 2 before its turn comes, so it is not loaded at all. Tab 1 was already
// loading and finishes, but is not shown.
TEST_F(XuiBaseViewTest, OnlyTheLastTabAskedForDuringALoadIsShown) {
  const auto view = Make();
  view->Open(1);
  view->ChangeToIndex(3);
  view->ChangeToIndex(2);
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("open", "load 1 #1", "load 2 #2", "show 2"));
  EXPECT_FALSE(Shown("layout_one"));

  // Closing during a load drops the tab that was waiting for it. A show index of -1 means that no
  // tab is shown.
  view->Release();
  view->Open(1);
  view->ChangeToIndex(2);
  view->Close();
  Settle();
  EXPECT_THAT(TakeCalls(), testing::Not(testing::Contains("show 2")));
  EXPECT_EQ(view->GetShowIndex(), -1);
}

// A record of many nodes is built over several frames, while a small one beside it is done in
// the first: its button must not show before the window has bound its taps.
TEST_F(XuiBaseViewTest, NothingOfAnAsynchronousLoadShowsBeforeTheWholeOfIt) {
  constexpr char kQuick[] =
      R"({"name": "layout_quick", "children": [{"name": "btn_go", "literal": "Go"}]})";
  // Three hundred children, with a comma before each but the first, make a record too large to
  // build in one frame.
  std::string many;
  for (int k = 0; k < 300; ++k) {
    many += Format(R"(%s{"name": "btn_%d", "literal": "%d"})", k ? ", " : "", k, k);
  }
  WriteContent("scripts/gameui/config/slow.json",
               Format(R"([%s, {"name": "layout_many", "children": [%s]}])", kQuick, many));
  const auto view = Make({.config_tab = {{"slow", "layout_quick"}, {"slow", "layout_many"}}});
  view->Open();
  // At each frame both buttons must agree with the load callback: absent before it and present
  // after it. The check behind the loop makes sure that the load did finish within the 12 frames,
  // since the loop would also pass if nothing ever appeared.
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    const bool loaded = testing::Value(calls_, testing::Contains("load 0 #1"));
    EXPECT_EQ(Shown("btn_go") != nullptr, loaded) << "frame " << frame;
    EXPECT_EQ(Shown("btn_299") != nullptr, loaded) << "frame " << frame;
  }
  EXPECT_NE(Shown("btn_go"), nullptr);
}

// Four keyed requests made before a frame end in a single draw, reported as index 0 for the whole
// window. All() stays false because every one of them named a key.
TEST_F(XuiBaseViewTest, RequestsMergeAndWaitForTheirTab) {
  const auto view = Opened();
  view->Flush(kEveryTab, kSlots, {5});
  view->Flush(kEveryTab, kSlots, {7});
  view->Flush(kEveryTab, kSeconds, 9);
  view->Flush(kEveryTab, kSeconds, 8);
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("flush 0"));
  EXPECT_THAT(*view->last_requests.Get(kSlots), ElementsAre(5, 7));
  EXPECT_EQ(*view->last_requests.Get(kSeconds), 8);
  EXPECT_FALSE(view->last_requests.All());

  // Tab 1 is on show, so its request is drawn together with the one for the whole window. The
  // request for tab 2 waits until that tab has been loaded and shown.
  view->Flush({1, 2});
  view->Flush();
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("flush 0", "flush 1"));
  view->ChangeToIndex(2);
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("load 2 #2", "show 2", "flush 2"));
}

// The next frame draws the tab that was shown when the request came, though another is chosen.
TEST_F(XuiBaseViewTest, TheNextFrameDrawsTheTabShownAtTheRequest) {
  const auto view = Opened();
  // Both tabs are loaded beforehand, so the later change to tab 2 takes effect at once and draws
  // that tab's own request immediately. The frame then still draws tab 1, which was on show when
  // the request came.
  view->ChangeToIndex(2);
  Settle();
  view->ChangeToIndex(1);
  Settle();
  calls_.clear();
  view->Flush({1, 2});
  view->ChangeToIndex(2);
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("show 2", "flush 2", "flush 1"));
}

// Reopening draws the request for tab 1 inside Open. The one for the whole window is not drawn
// even after further frames; it comes out as "flush 0" along with the next request.
TEST_F(XuiBaseViewTest, AReopenedWindowDrawsItsTabAndLeavesTheRestToTheNextRequest) {
  const auto view = Opened();
  view->Close();
  view->Flush(kEveryTab, kSeconds, 3);
  view->Flush(1);
  view->Open();
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("close", "show 1", "flush 1", "open"));

  view->Flush(1);
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("flush 0", "flush 1"));
}

// The good atlas stands before the broken one in the list. When the second fails, the first is
// given back as well, so its count is 0 and the view is no longer loading.
TEST_F(XuiBaseViewTest, AFailedAtlasEndsTheLoadAndTheNextOpenTriesAgain) {
  ViewSettings settings = TwoTabs();
  settings.texture_path_list.push_back("res/xui/broken.png");
  WriteContent("res/xui/broken.plist", "not a property list");
  const ExpectedLog failures("broken");
  const ExpectedLog ours("XuiBaseView:AsyncLoadPlist fail:res/xui/broken.png");
  const auto view = Opened(settings);
  EXPECT_FALSE(view->IsLoading());
  EXPECT_EQ(AtlasUses(), 0);

  // With the bad plist gone the same view loads on the next Open. No "open" is recorded, as the
  // window counted as open since the first attempt.
  std::filesystem::remove(*Content::Instance().Locate("res/xui/broken.plist"));
  view->Open();
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("load 1 #1", "show 1"));
  EXPECT_EQ(AtlasUses(), 1);
}

// Without its atlas a synchronous window opens empty: its root and shade, and no tab.
TEST_F(XuiBaseViewTest, AFailedAtlasOfASynchronousWindowOpensItEmpty) {
  WriteContent("res/xui/broken.plist", "not a property list");
  const ExpectedLog failures("broken");
  const ExpectedLog ours("XuiBaseView:CreateUI fail 1:res/xui/broken.png");
  const auto view = Make({.config_tab = {{"test", 1}},
                          .texture_path_list = {"res/xui/broken.png"},
                          .is_modal = true,
                          .is_async_load = false});
  view->Open();
  EXPECT_THAT(TakeCalls(), ElementsAre("open"));
  EXPECT_TRUE(view->IsOpen() && view->GetRootNode() && !view->IsLoadedIndex(kEveryTab));
  // The real root is a different node from the root here, which shows that the shade was made even
  // though the atlas failed.
  EXPECT_NE(view->GetRealRootNode(), view->GetRootNode());
}

// A modal window darkens everything behind it.
TEST_F(XuiBaseViewTest, AModalWindowShadesTheScreenBehindIt) {
  // A white sheet far behind the windows gives the pixel a known colour: black at 150 of 255 over
  // white leaves 255 - 150 = 105, with 2 allowed for rounding.
  Screen().AddChild(std::make_unique<ColorRect>(kWhite, RenderUnit::Instance().GetSize()), -100);
  Step(2);
  const Vec2 corner{5, 5};
  const Color before = PixelAt(corner);
  const auto view = Opened({.config_tab = {{"test", 1}}, .is_modal = true});
  Step(2);
  const Color after = PixelAt(corner);
  EXPECT_EQ(before.r, 255);
  EXPECT_NEAR(after.r, 255 - 150, 2) << "black at 150 of 255 over white";
}

// One missing record fails the whole window although the other entry exists: no root remains and
// the list of open views stays empty.
TEST_F(XuiBaseViewTest, AMissingRecordOpensNothing) {
  const ExpectedLog expected("LoadUiConfig fail 2:test 9");
  const auto view = Opened({.config_tab = {{"test", 1}, {"test", 9}}});
  EXPECT_FALSE(view->IsOpen() || view->GetRootNode());
  EXPECT_THAT(ViewManager::Instance().OpenViews().Views(), IsEmpty());
}

// Runs two ways of loading, six callbacks and three actions, 36 cases in all. Whatever the action
// does in the middle of a callback, the nodes and the atlas must be given back, and the release
// must not be reported twice.
TEST_F(XuiBaseViewTest, AnyCallbackMayCloseReleaseOrDestroyItsWindow) {
  std::unique_ptr<ProbeView> view;
  const std::map<std::string, std::function<void()>> sabotages = {
      {"close", [&] { view->Close(); }}, {"release", [&] { view->Release(); }}, {"destroy", [&] {
                                                                                   view.reset();
                                                                                 }}};
  // Earlier work is finished first so that the node count is a steady baseline for all cases.
  Settle();
  const int nodes = Node::LiveCount();
  for (const bool async : {true, false}) {
    for (const char* callback : {"load", "open", "show", "flush", "close", "release"}) {
      for (const auto& [name, sabotage] : sabotages) {
        SCOPED_TRACE(Format("%s in %s, async %d", name, callback, async));
        view = Make({.title = "T",
                     .config_tab = {{"test", 1}},
                     .texture_path_list = {kAtlas},
                     .is_async_load = async});
        view->sabotage_in = callback;
        view->sabotage = sabotage;
        view->Open();
        Settle();
        // An empty sabotage means that it has run. For "close" and "release" it is still waiting
        // here, since opening calls neither.
        if (view && !view->sabotage) {
          EXPECT_FALSE(view->IsOpen() || Shown("ProbeView"));
        }
        // The view is tested again before the release because the close may have run the sabotage
        // that destroys it.
        if (view) view->Close();
        if (view) view->Release();
        Settle();
        EXPECT_LE(std::ranges::count(TakeCalls(), "release"), 1);
        EXPECT_EQ(Node::LiveCount(), nodes);
        EXPECT_EQ(AtlasUses(), 0);
      }
    }
  }
}

// Work tied to the open window stops at the close, while work tied to the built window goes on
// until the release. An interval of 0 runs it at each frame, so a single step is enough to tell
// them apart.
TEST_F(XuiBaseViewTest, NothingRunsOnceItsScopeOrItsWindowIsGone) {
  auto view = Opened();
  view->UntilClose() += GlobalTimerQuest::AddRunQuest(Note("while open"), 0);
  view->UntilRelease() += GlobalTimerQuest::AddRunQuest(Note("while built"), 0);
  view->Close();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("close", "while built"));

  // The view is destroyed with a load and a request still pending. Neither these nor the timer
  // tied to its release may run afterwards.
  view->Open(2);
  view->Flush();
  calls_.clear();
  view.reset();
  Settle();
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(Shown("ProbeView"));
}

TEST_F(XuiBaseViewTest, SeamsChooseTheFirstTabAndTheReleaseDelay) {
  ViewManager& manager = ViewManager::Instance();
  // The returned tokens keep the two providers in place, so they must live as long as the test
  // needs them. This one picks tab 2 for the view named "probe" and 0 for the others.
  const Token tab = manager.default_tab.Provide([](auto name) { return name == "probe" ? 2 : 0; });
  const Token delay = manager.release_delay.Provide([] { return 5.0; });
  const auto view = Opened(
      {.view_name = "probe", .config_tab = {{"test", 1}}, .open_mode = OpenMode::OpenToggle});
  EXPECT_EQ(view->GetShowIndex(), 2);
  // In toggle mode this second Open closes the window. A wait of 5.1 seconds then passes the
  // provided delay of 5.
  view->Open();
  Wait(5.1);
  EXPECT_THAT(TakeCalls(), ElementsAre("close", "release"));
}

TEST_F(XuiBaseViewTest, TheCounterRenumbersAtItsLimitAndSparesFixedWindows) {
  const auto fixed = Opened({.zodaer = -10});
  const auto older = Opened();
  const auto newer = Opened();
  // Raising one window again and again brings the counter to its limit, so the next window to open
  // forces a renumbering. The three ordinary windows become 1, 2 and 3 in their old order, and the
  // fixed one keeps -10.
  ViewManager& manager = ViewManager::Instance();
  while (manager.CurViewZorder() < ViewManager::MAX_VIEW_ZORDER) manager.UpdateLocalZOrder(*newer);
  const auto top = Opened();
  EXPECT_THAT((std::vector{fixed->GetLocalZOrder(), older->GetLocalZOrder(),
                           newer->GetLocalZOrder(), top->GetLocalZOrder()}),
              ElementsAre(-10, 1, 2, 3));
}

TEST_F(XuiBaseViewTest, FiltersHideAndCloseAllSparesWindowsWithoutACloseButton) {
  const auto hud = Opened({.name = "Hud"});
  const auto panel = Opened();
  OpenViewList& open = ViewManager::Instance().OpenViews();
  // Each filter hides what it matches for as long as its token is held. Dropping the first leaves
  // the second in force, so the view named "Hud" stays hidden while the others return.
  Token hide_all = open.TempHideAllView([](const ViewCore&) { return true; });
  Token hide_hud = open.TempHideAllView([](const ViewCore& view) { return view.Name() == "Hud"; });
  const auto late = Opened({.is_checkvisible_onopen = true});
  EXPECT_FALSE(panel->IsShown() || late->IsShown());
  hide_all.Reset();
  EXPECT_TRUE(panel->IsShown() && late->IsShown() && !hud->IsShown());
  // No filter holds nothing: it only hides again what the held filters match.
  hud->SetRealRootNodeVisible(true);
  Token none = open.TempHideAllView(nullptr);
  EXPECT_TRUE(panel->IsShown() && !hud->IsShown());

  // Of the three open windows, only the panel has a layout with a close button, so a single close
  // and release are recorded. The release follows at once, without the usual delay.
  ViewManager::Instance().CloseAndDestoryNowAllView();
  EXPECT_THAT(TakeCalls(), ElementsAre("close by system", "release"));
  EXPECT_TRUE(hud->IsOpen());
}

// The first press closes the topmost window. The second meets the modal one, which neither closes
// nor lets the press through to the window below, so the key is reported as unused.
TEST_F(XuiBaseViewTest, TheBackKeyClosesFromTheTopButNotPastAQuestion) {
  const auto lower = Opened();
  const auto question = Opened({.is_modal = true});
  const auto upper = Opened();
  const Token unused = GlobalEventSystem::Bind(LayerEventType::BACK_KEY_UNUSED, Note("unused"));
  Input::Instance().PressKey(Key::kBack);
  Input::Instance().PressKey(Key::kBack);
  EXPECT_THAT(TakeCalls(), ElementsAre("close", "unused"));
  EXPECT_TRUE(lower->IsOpen() && !upper->IsOpen());
}

TEST_F(XuiBaseViewTest, AFramedWindowKeepsTouchesAndStaysOnTheScreen) {
  const Token scene = GlobalEventSystem::Bind(LayerEventType::TOUCH_BEGAN, Note("scene"));
  const Token screen = GlobalEventSystem::Bind(LayerEventType::SCREEN_TOUCH_BEGAN, Note("screen"));
  const auto view = Opened({.title = "Wide", .size = {1200, 500}, .is_any_click_close = true});
  // A frame 1200 wide centred at 512 would begin at -88, so it has to shrink on a screen 1024 wide
  // for its left edge to be at 0 or more.
  Stage::Instance().Resize(1024, 768);
  const Rect frame = Shown("layout_commmon_panel")->BoundsOnScreen();
  EXPECT_NEAR(frame.Center().x, 512, 1);
  EXPECT_GE(frame.x, 0);

  // The tap inside the frame reaches the screen listener but not the scene. The first tap outside
  // closes the window and is kept from the scene too; the second finds no window and gets through.
  Tap(frame.Corner() + Vec2{5, 5});
  Tap({20, 20});
  Tap({20, 20});
  EXPECT_THAT(TakeCalls(), ElementsAre("screen", "screen", "close", "screen", "scene"));
}

TEST_F(XuiBaseViewTest, TheTourSpotsAWindowWithoutAStop) {
  const auto view = Make();
  EXPECT_THAT(Tour::Instance().Unlisted(), testing::Contains("ProbeView"));
  // The stop is listed for as long as this token lives. Its open function opens the very view it
  // was made from.
  const Token stop = Tour::Add(*view);
  EXPECT_THAT(Tour::Instance().Unlisted(), IsEmpty());
  Tour::Instance().Find("ProbeView")->open();
  EXPECT_TRUE(view->IsOpen());
}

}  // namespace
}  // namespace corvanth
