#include <optional>
#include <vector>

#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/challenge/challenge_rules.h"
#include "features/dungeons/daily/challenge/daily_lingyu_view.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/daily_fb.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/vip.h"
#include "support/client_fixture.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

using namespace DailyViewIndex;

// From the shipped tables: two free challenge entries a day, purchases 1 and 2 at 100 and 150
// gold, 20 sweep items a sweep; VIP 6 may buy two entries and sweep once free, VIP 0 neither.
constexpr int kFreeEntries = 2;
constexpr int kBuyingVip = 6;
constexpr int kSweepItem = 22000;
constexpr int kSweepItemsNeeded = 20;
constexpr int kHighLevel = 400;

constexpr ChallengeFbChapter kCleared{.open_type = 1, .is_pass = 1, .fight_layer = -1};
constexpr ChallengeFbChapter kInRun{.open_type = 1, .is_pass = 0, .fight_layer = 4};
constexpr ChallengeFbChapter kFresh{.open_type = 1, .is_pass = 0, .fight_layer = -1};
constexpr ChallengeFbChapter kNotYet{.open_type = -1};
constexpr ChallengeFbChapter kLocked{.open_type = 0};

// Six chapter records; the table configures the first five.
std::vector<ChallengeFbChapter> Chapters() {
  return {kCleared, kInRun, kFresh, kNotYet, kLocked, kNotYet};
}

class DailyChallengeTest : public ClientTest {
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

  void Record(int joined, int bought, int free_sweeps_used = 0) {
    Push(SCChallengeFbInfo{.join_times = joined,
                           .buy_join_times = bought,
                           .free_autofb_times = free_sweeps_used,
                           .level_t = Chapters()});
    Wait(0.2);
  }

  static DailyView& View() { return DailyCtrl::Instance().View(); }

  void OpenPage(int chapter = 0) {
    View().cur_petq_index = chapter;
    View().Open(PetQuality);
    Wait(1);
  }

  static std::string Price(int gold) { return Lang("Daily", "BuyTimesCostAddGold", gold); }
  static bool Asking() { return IsShown("Alert/btn_ok"); }
};

TEST_F(DailyChallengeTest, ThePageShowsTheEntriesAndTheSelectedChaptersButtons) {
  Record(1, 1);
  OpenPage(0);
  EXPECT_EQ(TextOf("DailyView/lbl_petq_entercount"), "1/3");
  EXPECT_EQ(TextOf("DailyView/btn_petq_enter"), Lang("Dungeon", "QualityBtn1"));

  Tap("DailyView/ph_petq_grid_1");
  Wait(0.2);
  EXPECT_EQ(View().cur_petq_index, 1);
  EXPECT_EQ(TextOf("DailyView/btn_petq_enter"), Lang("Dungeon", "QualityBtn2"));
  EXPECT_EQ(TextOf("DailyView/rich_petq_saodang_txt"), Lang("Dungeon", "ShowSwipeDes"));
  EXPECT_TRUE(IsShown("DailyView/ph_petq_grid_1/rich_continue_txt"));
}

// Only the chapter whose run waits says so, on a plate over its emblem; the plate never shows bare.
TEST_F(DailyChallengeTest, TheContinueHintAndItsPlateShowOnlyWhereARunWaits) {
  Record(1, 1);
  OpenPage(0);
  const struct {
    int cell;
    bool hint;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cell);
    const std::string cell = "DailyView/ph_petq_grid_" + std::to_string(c.cell);
    EXPECT_EQ(IsShown(cell + "/img9_continue_bg"), c.hint);
    EXPECT_EQ(IsShown(cell + "/rich_continue_txt"), c.hint);
    if (c.hint) EXPECT_NE(TextOf(cell + "/rich_continue_txt"), "");
  }
  // The run ends: its hint and plate go together.
  Push(SCChallengeFbInfo{.join_times = 1, .buy_join_times = 1, .level_t = {kCleared, kFresh}});
  Wait(0.2);
  EXPECT_FALSE(IsShown("DailyView/ph_petq_grid_1/img9_continue_bg"));
}

// A chapter without a table row is locked with no condition; one not yet open says why.
TEST_F(DailyChallengeTest, LockedChaptersShowTheirConditionOnlyWhenTheyHaveOne) {
  Record(0, 0);
  OpenPage();
  struct Case {
    int cell;
    bool condition;
    bool name_bar;
  };
  const Case cases[] = {{0, false, true}, {3, true, true}, {4, false, false}, {5, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cell);
    const std::string cell = "DailyView/ph_petq_grid_" + std::to_string(c.cell);
    EXPECT_EQ(IsShown(cell + "/layout_open_tip"), c.condition);
    EXPECT_EQ(IsShown(cell + "/img_top_bg"), c.name_bar);
  }
  // A locked cell cannot be chosen.
  Tap("DailyView/ph_petq_grid_5");
  EXPECT_EQ(View().cur_petq_index, 0);
}

// The third entry asks at the first purchase's price, the fourth at the second's.
TEST_F(DailyChallengeTest, EnteringWithNoEntriesLeftBuysOneAtThatPurchasesPrice) {
  struct Case {
    int joined;
    int bought;
    std::optional<int> price;
  };
  const Case cases[] = {{1, 0, std::nullopt}, {2, 0, 100}, {3, 1, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "joined " << c.joined << ", bought " << c.bought);
    Record(c.joined, c.bought);
    OpenPage(2);
    Sent().Clear();
    Tap("DailyView/btn_petq_enter");
    Wait(0.3);
    ASSERT_EQ(Asking(), c.price.has_value());
    if (!c.price) {
      EXPECT_EQ(Sent().Last<CSEnterFB>()->param_2, 0);
      continue;
    }
    EXPECT_TRUE(Shows(PlainTextOf(Price(*c.price))));
    EXPECT_FALSE(Sent().Last<CSEnterFB>());
    Tap("Alert/btn_cancel");
    View().Close();
    Wait(0.5);
  }
}

TEST_F(DailyChallengeTest, ARunInProgressContinuesWithoutAskingEvenWithNoEntriesLeft) {
  Record(kFreeEntries, 0);
  OpenPage(1);
  Tap("DailyView/btn_petq_enter");
  Wait(0.3);
  EXPECT_FALSE(Asking());
  const CSEnterFB enter = *Sent().Last<CSEnterFB>();
  EXPECT_EQ(enter.fb_type, FBCT_LINGYUFB);
  EXPECT_EQ(enter.param_1, 1);
  EXPECT_EQ(enter.param_2, 0);
}

// Each question has its own dialog and its own "don't ask again": a purchase answered with the
// box ticked goes unasked next time, but the enter-and-buy and the reset still ask, and the reset
// offers no box at all.
TEST_F(DailyChallengeTest, ATickedPurchaseSilencesNeitherTheEnterPurchaseNorTheReset) {
  Record(kFreeEntries, 0);
  OpenPage(0);
  Tap("DailyView/btn_petq_add");
  Wait(0.3);
  ASSERT_TRUE(Asking());
  EXPECT_TRUE(IsShown("Alert/check_dont_ask"));
  Tap("Alert/check_dont_ask");
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSChallengeFbOperate>()->operate, BUYJOINTIMES);

  Sent().Clear();
  Tap("DailyView/btn_petq_add");
  Wait(0.3);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Sent().Last<CSChallengeFbOperate>()->operate, BUYJOINTIMES);

  Sent().Clear();
  Tap("DailyView/btn_petq_enter");
  Wait(0.3);
  EXPECT_TRUE(Asking());
  EXPECT_FALSE(Sent().Last<CSEnterFB>());
  Tap("Alert/btn_cancel");
  Wait(0.3);

  Tap("DailyView/btn_petq_reset");
  Wait(0.3);
  ASSERT_TRUE(Asking());
  EXPECT_FALSE(IsShown("Alert/check_dont_ask"));
  EXPECT_FALSE(Sent().Last<CSChallengeFbOperate>());
  Tap("Alert/btn_ok");
  const CSChallengeFbOperate reset = *Sent().Last<CSChallengeFbOperate>();
  EXPECT_EQ(reset.operate, RESETLEVEL);
  EXPECT_EQ(reset.param1, 0);

  // The reset is asked every time.
  Sent().Clear();
  Tap("DailyView/btn_petq_reset");
  Wait(0.3);
  EXPECT_TRUE(Asking());
  EXPECT_FALSE(Sent().Last<CSChallengeFbOperate>());
}

TEST_F(DailyChallengeTest, TheBuyButtonBuysOnlyAfterTheEnterButtonAsked) {
  Record(kFreeEntries, 0);
  OpenPage(0);
  Tap("DailyView/btn_petq_enter");
  Wait(0.3);
  Tap("Alert/btn_cancel");
  Wait(0.3);
  Sent().Clear();
  Tap("DailyView/btn_petq_add");
  Wait(0.3);
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSChallengeFbOperate>()->operate, BUYJOINTIMES);
  EXPECT_FALSE(Sent().Last<CSEnterFB>());

  // And the enter dialog, answered, enters with the purchase.
  Tap("DailyView/btn_petq_enter");
  Wait(0.3);
  Tap("Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSEnterFB>());
  EXPECT_EQ(Sent().Last<CSEnterFB>()->param_2, 1);
}

// With no entries left a sweep offers a purchase and does not sweep; the VIP level may refuse.
TEST_F(DailyChallengeTest, ASweepWithNoEntriesLeftOnlyOffersAPurchaseTheVipAllows) {
  Record(kFreeEntries, 0);
  OpenPage(0);
  Tap("DailyView/btn_petq_saodang");
  Wait(0.3);
  ASSERT_TRUE(Asking());
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSChallengeFbOperate>()->operate, BUYJOINTIMES);
  View().Close();
  Wait(0.5);

  Vip(0);
  OpenPage(0);
  Sent().Clear();
  Tap("DailyView/btn_petq_saodang");
  Wait(0.3);
  EXPECT_FALSE(Asking());
  EXPECT_FALSE(Sent().Last<CSChallengeFbOperate>());

  Record(0, 0);
  Tap("DailyView/btn_petq_saodang");
  const CSChallengeFbOperate sweep = *Sent().Last<CSChallengeFbOperate>();
  EXPECT_EQ(sweep.operate, AUTO);
  EXPECT_EQ(sweep.param1, 0);
}

TEST_F(DailyChallengeTest, TheSweepLineShowsFreeSweepsOrTheItemsHeldInTheirColour) {
  const DailyData& data = DailyCtrl::Instance().Data();
  struct Case {
    int vip;
    int free_used;
    int held;
    std::string expected;
  };
  const std::string red = "#ff0000";
  const std::string green = "#00ff00";
  const Case cases[] = {
      {kBuyingVip, 0, 0, Lang("Daily", "FreeSaoTimes", 1)},
      {kBuyingVip, 1, kSweepItemsNeeded - 1,
       Lang("Dungeon", "ExpSwipeDes", red, kSweepItemsNeeded - 1, kSweepItemsNeeded)},
      {0, 0, kSweepItemsNeeded,
       Lang("Dungeon", "ExpSwipeDes", green, kSweepItemsNeeded, kSweepItemsNeeded)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "vip " << c.vip << ", held " << c.held);
    Vip(c.vip);
    ItemData::Instance().SetDataList({{0, {.item_id = kSweepItem, .num = c.held, .index = 0}}});
    const SCChallengeFbInfo info{.free_autofb_times = c.free_used};
    EXPECT_EQ(ChallengeRules::SweepText(data, info, kCleared), c.expected);
  }
  EXPECT_EQ(ChallengeRules::SweepText(data, {}, kFresh), Lang("Dungeon", "ShowSwipeDes"));
}

TEST_F(DailyChallengeTest, ThePopUpResetsAtOnceAsksEveryPurchaseAndFollowsTheRecord) {
  Record(kFreeEntries, 0);
  DailyCtrl::Instance().OpenLingyuFbView({.role_level = 30, .day_times = kFreeEntries});
  Wait(1);
  EXPECT_EQ(TextOf("DailyLingyuView/text_enter_times"), "2/2");
  EXPECT_EQ(TextOf("DailyLingyuView/text_vip_buy_time"), "2");
  Tap("DailyLingyuView/btn_reset");
  EXPECT_EQ(Sent().Last<CSChallengeFbOperate>()->operate, RESETLEVEL);
  for (int round = 0; round < 2; ++round) {
    Sent().Clear();
    Tap("DailyLingyuView/btn_buy_lingyu");
    Wait(0.3);
    ASSERT_TRUE(Asking());
    EXPECT_FALSE(IsShown("Alert/check_dont_ask"));
    Tap("Alert/btn_ok");
    EXPECT_EQ(Sent().Last<CSChallengeFbOperate>()->operate, BUYJOINTIMES);
  }
  // The day's record redraws it.
  Record(kFreeEntries, 1);
  EXPECT_EQ(TextOf("DailyLingyuView/text_enter_times"), "2/3");
  EXPECT_EQ(TextOf("DailyLingyuView/text_vip_buy_time"), "1");
  // A cleared chapter reads as conquered whatever its run.
  EXPECT_EQ(TextOf("DailyLingyuView/ph_lingyu_grid_0/lbl_count"),
            Lang("Daily", "TiaoZhanLevelMax"));
  Tap("DailyLingyuView/ph_lingyu_grid_1");
  EXPECT_EQ(DailyCtrl::Instance().LingyuFbView().CurIndex(), 1);
  EXPECT_EQ(TextOf("DailyLingyuView/ph_lingyu_grid_1/lbl_count"), "4/10");
}

// ---- Wushuang ----

// From the shipped wushuangfbconfig_auto: ten floors; floor 1 rewards two items a day.
constexpr int kFloors = 10;

class DailyWushuangTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().role_vo.level = kHighLevel;
  }

  void State(int passed, int taken) {
    Push(SCWushuangFbInfo{.level = passed});
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD,
                              .day_counter_value = taken});
    Wait(0.2);
  }

  void OpenPage() {
    DailyCtrl::Instance().View().Open(WuShuang);
    Wait(1);
  }

  static const BaseCell* DayCell(int k) {
    const Node* place = FindNode("DailyView/ph_right_item" + std::to_string(k));
    if (place == nullptr) return nullptr;
    for (const auto& child : place->Children()) {
      if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) return cell;
    }
    return nullptr;
  }

  static bool ReceiveEnabled() {
    auto* button = dynamic_cast<PushButton*>(FindNode("DailyView/btn_receive"));
    return button && button->IsEnabled();
  }
};

TEST_F(DailyWushuangTest, TheDayRewardIsClaimableOnlyOnceAFloorIsPassedAndNotYetTaken) {
  struct Case {
    int passed;
    int taken;
    bool enabled;
    std::string_view title_module;
    std::string_view title;
    std::string_view day_text;
  };
  const Case cases[] = {
      {0, 0, false, "Common", "LingQu", "DailyReceive"},
      {3, 0, true, "Common", "LingQu", "DailyReceive"},
      {3, 1, false, "Common", "YiLingQu", "MingTianReceive"},
  };
  OpenPage();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "passed " << c.passed << ", taken " << c.taken);
    State(c.passed, c.taken);
    EXPECT_EQ(ReceiveEnabled(), c.enabled);
    EXPECT_EQ(TextOf("DailyView/btn_receive"), Lang(c.title_module, c.title));
    EXPECT_EQ(TextOf("DailyView/label_day_text"), Lang("FbWushuang", c.day_text));
    EXPECT_EQ(TextOf("DailyView/label_left_title"),
              Lang("FbWushuang", "CurrentLayout", c.passed + 1));
  }
  // The day counter alone, with no floor message, redraws the open tab.
  for (const int taken : {0, 1}) {
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_WUSHUANGFB_FETCH_REWARD,
                              .day_counter_value = taken});
    Wait(0.2);
    EXPECT_EQ(ReceiveEnabled(), taken == 0) << taken;
  }
  Tap("DailyView/btn_receive");
  EXPECT_FALSE(Sent().Last<CSWushuangFbOperate>());
  State(3, 0);
  Tap("DailyView/btn_receive");
  EXPECT_EQ(Sent().Last<CSWushuangFbOperate>()->operate, WUSHUANGFB_FETCH_REWARD);
  Tap("DailyView/btn_start");
  EXPECT_EQ(Sent().Last<CSEnterFB>()->fb_type, WUSHUANGFB);
}

// Before any floor is passed the cells preview floor 1's reward, locked and without counts.
TEST_F(DailyWushuangTest, TheFirstFloorsRewardIsAPreviewBeforeAnyPass) {
  State(0, 0);
  OpenPage();
  for (int k = 1; k <= 2; ++k) {
    const BaseCell* cell = DayCell(k);
    ASSERT_TRUE(cell) << k;
    EXPECT_TRUE(cell->HasData());
    EXPECT_EQ(cell->GetData().num, 0);
    EXPECT_FALSE(cell->IsOpen());
  }
  State(1, 0);
  const BaseCell* first = DayCell(1);
  ASSERT_TRUE(first);
  EXPECT_GT(first->GetData().num, 0);
  EXPECT_TRUE(first->IsOpen());
}

TEST_F(DailyWushuangTest, TheLastFloorPassedHidesTheNextFloorAndKeepsTheDayReward) {
  State(kFloors, 0);
  OpenPage();
  EXPECT_TRUE(IsShown("DailyView/full_txt"));
  EXPECT_EQ(TextOf("DailyView/full_txt"), Lang("FbWushuang", "Customs"));
  for (std::string_view name : {"btn_start", "label_left_title", "label_right_title",
                                "label_left_capacity", "rich_left_layer"}) {
    EXPECT_FALSE(IsShown("DailyView/" + std::string(name))) << name;
  }
  EXPECT_TRUE(ReceiveEnabled());
}

TEST_F(DailyWushuangTest, TheReturnButtonShowsTheTowerTab) {
  DailyView& view = DailyCtrl::Instance().View();
  State(3, 0);
  OpenPage();
  Tap("DailyView/btn_wushuang_return");
  Wait(0.5);
  EXPECT_EQ(view.GetShowIndex(), PaTaFb);
}

// ---- Against the practice server ----

class DailyChalAgainstServerTest : public PracticeTest {
 protected:
  static const SCChallengeFbInfo& Info() { return *DailyCtrl::Instance().Data().lingyufb_info; }
  static int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }

  // Beats the layer fought now, and waits to be put out.
  void WinLayer() { Play("/gm chalclear:\nwait 7"); }
};

// The veteran has used one of his two entries, cleared chapter 0 and stands on layer 4 of chapter
// 1. A run under way goes on without an entry; a new run takes one, or buys one on the way in.
TEST_F(DailyChalAgainstServerTest, OnlyNewRunsUseEntriesAndTheLastLayerOpensTheNextChapter) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Info().join_times, 1);
  dungeon::SendEnterLingyuFb(1, 0);
  Wait(1);
  EXPECT_EQ(Info().join_times, 1);
  WinLayer();
  EXPECT_EQ(Info().level_t.at(1).fight_layer, 5);

  dungeon::SendEnterLingyuFb(0, 0);
  Wait(1);
  EXPECT_EQ(Info().join_times, 2);
  EXPECT_EQ(Info().level_t.at(0).fight_layer, 0);
  WinLayer();
  DailyCtrl::SendChallengeFbReset(0);
  Wait(1);
  ASSERT_EQ(Info().level_t.at(0).fight_layer, -1);

  // No entries left: a plain entry is refused, a bought one pays the first purchase's price.
  dungeon::SendEnterLingyuFb(0, 0);
  Wait(1);
  EXPECT_EQ(Info().join_times, 2);
  EXPECT_EQ(Info().level_t.at(0).fight_layer, -1);
  const int64_t gold = Gold();
  dungeon::SendEnterLingyuFb(0, 1);
  Wait(1);
  EXPECT_EQ(Info().buy_join_times, 1);
  EXPECT_EQ(Info().join_times, 3);
  EXPECT_EQ(Gold(), gold - 100);
  WinLayer();

  for (int layer = 5; layer < ChallengeFb::MAX_LAYER; ++layer) {
    SCOPED_TRACE(testing::Message() << "layer " << layer);
    dungeon::SendEnterLingyuFb(1, 0);
    Wait(1);
    WinLayer();
  }
  EXPECT_EQ(Info().level_t.at(1).is_pass, 1);
  EXPECT_EQ(Info().level_t.at(1).fight_layer, -1);
  EXPECT_EQ(Info().level_t.at(2).open_type, 1);
  EXPECT_EQ(Info().join_times, 3);
}

// The veteran has passed three floors and not taken today's reward.
TEST_F(DailyChalAgainstServerTest, ALostFloorChangesNothingAndAWonOneRaisesTheTowerAndPays) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(DailyCtrl::Instance().Data().GetWushuangLevelInfo().pass_level, 3);
  const int64_t held = ItemData::Instance().GetItemNumInBagById(kSweepItem);
  dungeon::SendEnterFB(WUSHUANGFB);
  Wait(1);
  // Leaving loses the floor.
  dungeon::SendLeaveFB();
  Wait(7);
  EXPECT_EQ(DailyCtrl::Instance().Data().GetWushuangLevelInfo().pass_level, 3);
  dungeon::SendEnterFB(WUSHUANGFB);
  Wait(1);
  Play("/gm chalclear:\nwait 7");
  EXPECT_EQ(DailyCtrl::Instance().Data().GetWushuangLevelInfo().pass_level, 4);
  // Floor 4's kill reward: eight sweep items.
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(kSweepItem), held + 8);
}

}  // namespace
}  // namespace corvanth
