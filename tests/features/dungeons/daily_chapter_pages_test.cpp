/*
 * Checks the equipment and high challenge pages of the daily window at three depths: bare
 * arithmetic, a client fed with pushed server messages, and requests answered by a practice
 * server. In the client tests a helper pushes a record and waits for it to land, the page is
 * opened, nodes are tapped by path, and the outcome is read from the view or from the messages in
 * Sent(). Sent() accumulates, so it is cleared before a step whose messages are counted. Equipment
 * chapters count from 0 in messages and in CurChapter, but pages and tabs count from 1.
 */
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/daily/chapters/daily_chapter_pager.h"
#include "features/dungeons/daily/chapters/daily_equip_fb_page.h"
#include "features/dungeons/daily/chapters/daily_high_fb_page.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "player/guide/guide_targets.h"
#include "player/role/role_data.h"
#include "protocol/daily_fb.h"
#include "protocol/fuben.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

using namespace DailyViewIndex;

// From the shipped tables: ten equipment chapters, each with one free entry a day; nine high
// challenge levels, three to a page; VIP 6 may buy two equipment entries a chapter, VIP 0 none.
constexpr int kChapters = 10;
constexpr int kHighLevels = 9;
constexpr int kBuyingVip = 6;
// The role's level, not to be confused with kHighLevels, the number of levels in the high
// challenge.
constexpr int kHighLevel = 400;

TEST(DailyChapterPagerTest, TheBarScrollsInProportionAndStaysAtItsStartWithOneChapter) {
  struct Case {
    int page;
    int chapters;
    double fraction;
  };
  // The expected values follow (page - 1) / (chapters - 1): page 4 of 10 gives 3/9, a third. With
  // one chapter or none that divisor is not usable, so the answer is 0, and page 12 of 10 is held
  // at 1.
  for (const Case& c : {Case{1, 1, 0}, Case{1, 0, 0}, Case{1, 10, 0}, Case{10, 10, 1},
                        Case{4, 10, 1.0 / 3}, Case{12, 10, 1}}) {
    EXPECT_DOUBLE_EQ(ChapterBarFraction(c.page, c.chapters), c.fraction)
        << "page " << c.page << " of " << c.chapters;
  }
}

TEST(HighFbProgressTest, TheOpenPageIsTheOneHoldingTheNextLevel) {
  // With three levels to a page, the next level is passed + 1: after 2 it is level 3, still on
  // page 1, and after 3 it is level 4, on page 2. A full clear of 9 gives 4, one beyond the last
  // real page, so a caller must not take the result as an existing page.
  for (const auto& [passed, page] : {std::pair{0, 1}, {2, 1}, {3, 2}, {5, 2}, {8, 3}, {9, 4}}) {
    EXPECT_EQ(HighFbProgress{.passed = passed}.OpenPage(), page) << "passed " << passed;
  }
}

TEST(HighFbProgressTest, LevelsSweptOrPassedBeyondTheSweepShowAsKilled) {
  // Levels 1 and 2 are swept, and 6 to 8 are passed but beyond the sweep's reach of 5, so both
  // groups count as killed. Levels 3 to 5 can still be swept today, and 9 has not been passed.
  const HighFbProgress progress{.passed = 8, .swept = 2, .sweepable = 5};
  std::set<int> killed;
  for (int level = 1; level <= kHighLevels; ++level) {
    if (progress.IsKilled(level)) killed.insert(level);
  }
  EXPECT_EQ(killed, (std::set<int>{1, 2, 6, 7, 8}));
}

// Each test starts with a role of level 400 at VIP 6 and no dungeon record. A test pushes the
// records it needs itself, which lets one of them examine the page before any has come.
class DailyChapterPagesTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = kHighLevel;
    Vip(kBuyingVip);
  }

  void Vip(int level) {
    Push(SCVipInfo{.vip_level = level});
    Wait(0.2);
  }

  static DailyView& View() { return DailyCtrl::Instance().View(); }

  // Chapters 0 to `open_level` open, with the entries used today of each from `used`.
  void EquipRecord(int open_level, std::vector<int> used = {},
                   std::vector<EquipFbBuyTimes> bought = {}) {
    SCEquipFbInfo info{.open_level = open_level, .buy_times_list = std::move(bought)};
    for (int level = 0; level <= open_level; ++level) {
      const auto k = static_cast<size_t>(level);
      // A `used` list shorter than the chapters is filled up with zeros: EquipRecord(3, {1, 0})
      // sends four records with 1, 0, 0 and 0 entries used.
      info.level_list.push_back({.level = level, .day_times = k < used.size() ? used[k] : 0});
    }
    Push(info);
    Wait(0.2);
  }

  // The three numbers match the fields of HighFbProgress: levels passed, levels swept today and
  // the highest level a sweep may reach.
  void High(int passed, int swept = 0, int sweepable = 0) {
    Push(
        SCGaozhanFbInfo{.level = passed, .auto_cur_level = swept, .can_auto_max_level = sweepable});
    Wait(0.2);
  }

  // The reference belongs to the page now built. After View().Release() call this again for a new
  // one instead of using the old.
  DailyEquipFbPage& OpenEquip() {
    View().Open(Equip);
    Wait(1);
    DailyEquipFbPage* page = View().FindPage<DailyEquipFbPage>(Equip);
    EXPECT_NE(page, nullptr);
    return *page;
  }

  DailyHighFbPage& OpenHigh() {
    View().Open(HighFb);
    Wait(1);
    DailyHighFbPage* page = View().FindPage<DailyHighFbPage>(HighFb);
    EXPECT_NE(page, nullptr);
    return *page;
  }

  void Turn(std::string_view arrow) {
    Tap("DailyView/" + std::string(arrow));
    Wait(1);
  }

  // The cast yields null both for a missing node and for one of another type, so either reads as a
  // tab that is off.
  static bool TabIsOn(std::string_view path) {
    const auto* tab = dynamic_cast<const ToggleButton*>(FindNode(path));
    return tab && tab->IsOn();
  }

  // A button that cannot be found also reads as disabled, so a test expecting false should first
  // see true from the same button.
  static bool EnterEnabled() {
    const auto* button = dynamic_cast<const PushButton*>(FindNode("DailyView/btn_high_enter"));
    return button && button->IsEnabled();
  }

  // Levels count from 1 and grids from 0: level 4 is found under ph_highfb_grid_3.
  static std::string Card(int level, std::string_view node) {
    return Format("DailyView/ph_highfb_grid_%d/%s", level - 1, node);
  }
};

// ---- Equipment ---------------------------------------------------------------------------------

TEST_F(DailyChapterPagesTest, TheWindowKeepsTheEquipmentPageTurnedToAndTheArrowsStopAtTheEnds) {
  EquipRecord(3);
  DailyEquipFbPage& page = OpenEquip();
  EXPECT_EQ(page.CurChapter(), 0);
  EXPECT_FALSE(IsShown("DailyView/btn_eqfb_left"));
  Turn("btn_eqfb_right");
  EXPECT_EQ(page.CurChapter(), 1);
  EXPECT_EQ(View().cur_eqfb_page, 2) << "the page turned to, not the one before";
  EXPECT_TRUE(TabIsOn("DailyView/scroll_eq_tab/tab_2"));
  EXPECT_TRUE(IsShown("DailyView/btn_eqfb_left"));
  // The callback takes a page, so 10 is the last chapter. It can be turned to although the record
  // opens only chapters 0 to 3.
  page.SelectEqTabCallback(kChapters);
  Wait(1);
  EXPECT_EQ(View().cur_eqfb_page, kChapters);
  EXPECT_FALSE(IsShown("DailyView/btn_eqfb_right"));
  Turn("btn_eqfb_left");
  ASSERT_EQ(View().cur_eqfb_page, kChapters - 1);

  View().Close();
  // Closing and releasing discards the page, so `page` is not used from here on. The view's
  // cur_eqfb_page of 9 carries the place over, and the new page reads it as chapter 8.
  View().Release();
  EXPECT_EQ(OpenEquip().CurChapter(), kChapters - 2) << "a new page opens where the last one was";
}

// Both chapter bars wear the daily chapter tab, the chosen one its twin; enter and sweep stand at
// seven tenths.
TEST_F(DailyChapterPagesTest, TheChapterBarsWearTheChapterTabAndEnterAndSweepStandSmaller) {
  constexpr std::string_view kTab = "res/xui/daily/toggle_eq.png";
  constexpr std::string_view kChosen = "res/xui/daily/toggle_eq_select.png";
  const auto face = [](std::string_view tab) {
    const Node* button = FindNode(tab);
    if (!button || button->Children().empty()) return std::string("<none>");
    const Node& plate = *button->Children().front();
    const auto* back =
        plate.Children().empty() ? nullptr : dynamic_cast<const Sprite*>(&*plate.Children()[0]);
    return back ? back->PicturePath() : std::string("<none>");
  };
  EquipRecord(3);
  OpenEquip();
  Turn("btn_eqfb_right");
  EXPECT_EQ(face("DailyView/scroll_eq_tab/tab_1"), kTab);
  EXPECT_EQ(face("DailyView/scroll_eq_tab/tab_2"), kChosen);
  for (std::string_view button : {"DailyView/btn_equip_enter", "DailyView/btn_saodang_fb"}) {
    ASSERT_TRUE(IsShown(button)) << button;
    EXPECT_FLOAT_EQ(FindNode(button)->Scale().x, 0.7F) << button;
  }
  SaveShot("daily_equipment_page");

  // Three levels passed puts the next one, level 4, on page 2, which is why tab_2 is the chosen
  // one.
  High(3);
  OpenHigh();
  EXPECT_EQ(face("DailyView/scroll_high_tab/tab_2"), kChosen);
  EXPECT_EQ(face("DailyView/scroll_high_tab/tab_1"), kTab);
  SaveShot("daily_high_page");
}

TEST_F(DailyChapterPagesTest, EnteringAChapterUsedUpBuysAnEntryFirstThenEnters) {
  EquipRecord(3, {1, 0});
  OpenEquip();
  EXPECT_EQ(TextOf("DailyView/lbl_epfb_entercount"), "1/1");
  Sent().Clear();
  Tap("DailyView/btn_equip_enter");
  // The first tap only raises the question; nothing may be sent until it is confirmed.
  EXPECT_FALSE(Sent().Last<CSEnterFB>());
  Tap("Alert/btn_ok");
  // One OK sends both messages, and their order matters: the purchase has to come before the entry
  // that uses it. Both name chapter 0.
  ASSERT_EQ(Sent().Types().size(), 2U);
  EXPECT_EQ(Sent().Types().front(), CSEquipFbOperate::kType);
  EXPECT_EQ(Sent().Last<CSEquipFbOperate>()->operate, EQUIPFB_BUY_TIMES);
  EXPECT_EQ(Sent().Last<CSEquipFbOperate>()->param1, 0);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, FBCT_EQUIPFB);
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_1, 0);

  // A chapter with its entry left sweeps at once.
  Turn("btn_eqfb_right");
  // Clearing drops the purchase sent above, which has the same message type as the sweep and could
  // be mistaken for it.
  Sent().Clear();
  Tap("DailyView/btn_saodang_fb");
  ASSERT_TRUE(Sent().Last<CSEquipFbOperate>());
  EXPECT_EQ(Sent().Last<CSEquipFbOperate>()->operate, EQUIPFB_AUTO);
  EXPECT_EQ(Sent().Last<CSEquipFbOperate>()->param1, 1);
  EXPECT_FALSE(IsShown("Alert"));
}

TEST_F(DailyChapterPagesTest, BuyingRemembersAnOkWithItsBoxTickedAndStopsAtTheVipLimit) {
  EquipRecord(3);
  OpenEquip();
  Tap("DailyView/btn_equip_add");
  ASSERT_TRUE(IsShown("Alert"));
  Sent().Clear();
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Count<CSEquipFbOperate>(), 1);
  Sent().Clear();
  Tap("DailyView/btn_equip_add");
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Sent().Count<CSEquipFbOperate>(), 1) << "asked no more once told so";
  View().Close();
  View().Release();
  OpenEquip();
  Sent().Clear();
  Tap("DailyView/btn_equip_add");
  EXPECT_FALSE(IsShown("Alert")) << "the answer outlives the page's nodes";
  EXPECT_EQ(Sent().Count<CSEquipFbOperate>(), 1);

  // Two bought is all VIP 6 may; VIP 0 may buy none.
  EquipRecord(3, {}, {{.level = 0, .times = 2}});
  // The question was silenced above, so a permitted tap would send at once. A count of zero
  // therefore shows that the limit refused the purchase, not that a dialog is waiting.
  Sent().Clear();
  Tap("DailyView/btn_equip_add");
  Vip(0);
  Tap("DailyView/btn_equip_add");
  EXPECT_EQ(Sent().Count<CSEquipFbOperate>(), 0);
}

TEST_F(DailyChapterPagesTest, NothingIsSentForAChapterNotOpenOrNotYetKnown) {
  OpenEquip();
  Sent().Clear();
  Tap("DailyView/btn_equip_enter");
  Tap("DailyView/btn_saodang_fb");
  EXPECT_EQ(Sent().Types().size(), 0U) << "no record has come";

  EquipRecord(0);
  // Only chapter 0 is open, yet the arrow still turns to chapter 1. The refusal comes from the buy
  // button, as a tip and with no message.
  Turn("btn_eqfb_right");
  Tap("DailyView/btn_equip_add");
  EXPECT_TRUE(Shows(Lang("Dungeon", "ExpLevelNotOpen")));
  EXPECT_EQ(Sent().Types().size(), 0U);
}

TEST_F(DailyChapterPagesTest, ATutorialFindsTheEnterButtonOnlyOnceThePageIsBuiltAndEntersByIt) {
  EquipRecord(3);
  // Another page is opened first, so the window exists while the equipment page is not yet built.
  // The target must be absent in that state too.
  View().Open(RiChang);
  Wait(1);
  const GuideTargets& targets = GuideTargets::Instance();
  EXPECT_FALSE(targets.Find(GuideModuleName::Daily, GuideUIName::EquipFbEnterBtn));
  OpenEquip();
  const std::optional<GuideTarget> target =
      targets.Find(GuideModuleName::Daily, GuideUIName::EquipFbEnterBtn);
  ASSERT_TRUE(target && target->action);
  EXPECT_EQ(target->node.Get(), FindNode("DailyView/btn_equip_enter"));
  Sent().Clear();
  // Running the target's action must send the same entry request as a tap on the button would.
  target->action();
  ASSERT_TRUE(Sent().Last<CSEnterFB>());
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, FBCT_EQUIPFB);
}

// ---- High challenge ----------------------------------------------------------------------------

TEST_F(DailyChapterPagesTest, TheHighPageOpensOnTheNextLevelAndKeepsLaterChaptersOutOfReach) {
  High(3);
  DailyHighFbPage& page = OpenHigh();
  EXPECT_EQ(page.CurPage(), 2);
  EXPECT_TRUE(IsShown(Card(4, "lbl_now_level")));
  EXPECT_FALSE(IsShown(Card(5, "lbl_now_level")));
  // Page 3 starts at level 7, beyond the page of the next level, so its tab takes no touch and the
  // right arrow below answers with a tip and stays on page 2.
  EXPECT_FALSE(FindNode("DailyView/scroll_high_tab/tab_3")->IsTouchEnabled());
  EXPECT_TRUE(FindNode("DailyView/scroll_high_tab/tab_1")->IsTouchEnabled());
  Turn("btn_high_right");
  EXPECT_EQ(page.CurPage(), 2);
  EXPECT_TRUE(Shows(Lang("GaoZhan", "HighNotOpenTips")));
  Turn("btn_high_left");
  EXPECT_EQ(page.CurPage(), 1);
  EXPECT_EQ(View().cur_highfb_page, 1);

  Sent().Clear();
  Tap("DailyView/btn_high_saodang");
  EXPECT_EQ(Sent().Last<CSGaozhanFbOperate>()->operate, 1);
  // The parameter is the page now shown, 1 after turning left, not the page holding the next
  // level.
  EXPECT_EQ(Sent().Last<CSGaozhanFbOperate>()->param1, 1);
  Tap("DailyView/btn_high_enter");
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, GAOZHANFB);
  // Entering works from an earlier page as well, and it closes the window after a short wait.
  Wait(0.5);
  EXPECT_FALSE(View().IsOpen());
}

TEST_F(DailyChapterPagesTest, TheSixthLevelShowsItsChapterRewardOnlyWhileItIsAhead) {
  High(5);
  OpenHigh();
  EXPECT_TRUE(IsShown(Card(6, "ph_reward_cell1")));
  EXPECT_TRUE(IsShown(Card(6, "ph_title")));
  EXPECT_EQ(TextOf(Card(6, "lbl_reward")), Lang("GaoZhan", "PassReward"));
  EXPECT_FALSE(IsShown(Card(4, "ph_reward_cell1")));
  // The page stays open, so this push alone has to redraw the card. Level 6 goes from next to
  // passed, losing its chapter reward and title and changing its label.
  High(6);
  EXPECT_FALSE(IsShown(Card(6, "ph_reward_cell1")));
  EXPECT_FALSE(IsShown(Card(6, "ph_title")));
  EXPECT_EQ(TextOf(Card(6, "lbl_reward")), Lang("GaoZhan", "DailyReward"));
}

// The first chapter's last level is a plain level: no reward of its chapter and no title.
TEST_F(DailyChapterPagesTest, TheThirdLevelAheadShowsNoChapterReward) {
  // Level 3 is next, so its label is the one for a first pass, as on level 6 while ahead; only the
  // cell and the title are absent.
  High(2);
  OpenHigh();
  EXPECT_FALSE(IsShown(Card(3, "ph_reward_cell1")));
  EXPECT_FALSE(IsShown(Card(3, "ph_title")));
  EXPECT_EQ(TextOf(Card(3, "lbl_reward")), Lang("GaoZhan", "PassReward"));
}

TEST_F(DailyChapterPagesTest, AClearedTowerCannotBeEnteredAgain) {
  // Eight passed leaves level 9 to enter. Seeing the button enabled here proves it is found, which
  // gives the later false its meaning.
  High(kHighLevels - 1);
  OpenHigh();
  EXPECT_TRUE(EnterEnabled());
  High(kHighLevels);
  EXPECT_FALSE(EnterEnabled());
}

// ---- Against the practice server ---------------------------------------------------------------

class DailyChapterPagesAgainstServerTest : public PracticeTest {
 protected:
  // These tests open no window: requests go out through DailyCtrl, and the answers are read from
  // its data.
  static DailyData& Model() { return DailyCtrl::Instance().Data(); }
};

// The veteran is VIP 6 and has run the second chapter once today.
TEST_F(DailyChapterPagesAgainstServerTest,
       BoughtEntriesStopAtTheVipLimitAndASweepTakesOnlyNewLevels) {
  Play("enter veteran\nwait 3");
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  // Three purchases are tried for chapter 1, the second one, where VIP 6 may make two. The third
  // must change neither the count nor the gold, so exactly two prices are gone.
  for (int buy = 0; buy < 3; ++buy) {
    DailyCtrl::SendEquipFbOperate(EQUIPFB_BUY_TIMES, 1);
    Wait(1);
  }
  EXPECT_EQ(Model().GetEqFbChapterBuyTimes(1), 2);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold - 2 * Model().GetEqFbChapterBuyCost(1));
  DailyCtrl::SendEquipFbOperate(EQUIPFB_AUTO, 1);
  Wait(1);
  // The veteran's one run plus this sweep makes 2 entries used.
  EXPECT_EQ(Model().GetEqFbOpenChapterList().at(1).day_times, 2);

  // One level is already swept today, so the sweep below has to carry on from there up to
  // `sweepable`, which lies under the highest level passed.
  EXPECT_EQ(Model().GetGaoZhanCurLevel(), 1);
  const int sweepable = Model().GetGaoZhanCanMaxLevel();
  EXPECT_LT(sweepable, Model().GetGaoZhanLevel()) << "the levels passed today wait for tomorrow";
  DailyCtrl::SendGaoZhanFbOperate(GAOZHANFB_AUTO, 1);
  Wait(1);
  EXPECT_EQ(Model().GetGaoZhanCurLevel(), sweepable)
      << "swept up to the sweep's reach, not to the level passed";
}

}  // namespace
}  // namespace corvanth
