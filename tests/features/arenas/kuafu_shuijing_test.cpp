/*
 * Follows the KuafuShuiJing activity from its tables through the model to the follow panel, the
 * rank, buy and entrance windows and the scene logic. Server messages are pushed in and stepped,
 * after which the model, the visible nodes and the outgoing operations are compared with worked
 * figures. Controller, model and panel are shared through a singleton, so the order inside a test
 * matters: some messages arrive before a panel or window exists, to show what is kept for it. A
 * smaller fixture at the end builds the model straight from written tables, without the scene
 * fixture.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "features/arenas/kuafu_shuijing/activity_rank_panel_view.h"
#include "features/arenas/kuafu_shuijing/kf_shui_jing_scene_logic.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_ctrl.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_data.h"
#include "features/arenas/kuafu_shuijing/kuafu_shuijing_views.h"
#include "features/arenas/kuafu_shuijing/shui_jing_follow.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"
#include "protocol/kuafu_crystal.h"
#include "support/scene_fixture.h"
#include "support/table_fixture.h"
#include "ui/widgets/button.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

using namespace CROSS_SHUIJING_OPERATETYPE;

// The scene ids that the tables give to layers 0 and 1.
constexpr int kLowerLayer = 750;
constexpr int kUpperLayer = 751;

class KuafuShuiJingTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Records the type of each requested hop, so the go buttons can be checked through hops_.
    hop_ = ActivitySeams::Instance().cross_start.Override(
        [this](int type, int) { hops_.push_back(type); });
  }

  static KuafuShuiJingCtrl& Ctrl() { return KuafuShuiJingCtrl::Instance(); }
  static KuafuShuiJingData& Data() { return Ctrl().Data(); }
  static ShuiJingFollow& Follow() { return Ctrl().Follow(); }

  // Fields the caller leaves out travel as their defaults, so pushing an empty info sets the
  // figures back to zero.
  void PushSelf(SCCrossShuijingSelfActivityInfo info) {
    Push(info);
    Step(2);
  }

  void PushRank(std::vector<CrossShuijingRankEntry> list) {
    Push(SCCrossShuijingScoreRankList{.rank_list = std::move(list)});
    Step(2);
  }

  // The buy window must be open and the name must be that of a push button; the cast is
  // dereferenced without a check.
  static PushButton& BuyButton(std::string_view name) {
    return *dynamic_cast<PushButton*>(FindNode("KuafuShuiJingBuy/" + std::string(name)));
  }

  Token hop_;
  std::vector<int> hops_;
};

// ---- The tables ---------------------------------------------------------------------------------

// The first table has one layer; the upper one is only in the second.
TEST_F(KuafuShuiJingTest, TheUpperLayerIsMissingFromTheFirstTableAndPricedInTheSecond) {
  // GetLayerCfg counts from 1 while the rows count from 0: argument 1 finds the row of layer 0,
  // scene 750. Argument 0 lies below the first row and 2 beyond the last, and both give null.
  ASSERT_NE(Data().GetLayerCfg(1), nullptr);
  EXPECT_EQ(Data().GetLayerCfg(1)->scene_id, 750);
  EXPECT_EQ(Data().GetLayerCfg(2), nullptr);
  EXPECT_EQ(Data().GetLayerCfg(0), nullptr);
  // The highest layer number, not the number of layers: a single row of layer 0 gives 0.
  EXPECT_EQ(Data().GetMaxLayer(), 0);
  EXPECT_EQ(Data().GetUpLayerScore(0), 0);
  EXPECT_EQ(Data().GetUpLayerScore(1), 0);
  // The price of direct entry is known although the first table has no upper row, because it comes
  // from the second table.
  EXPECT_EQ(Data().GetDirectEnterCost(), 100);
  EXPECT_EQ(Data().GetBuyBuffCost(), 20);
  // Ten is the first table's figure; the second table's own row, read below, says 30.
  EXPECT_EQ(Data().GetGatherTimes(), 10);
  const auto second = ConfigManager::GetAutoConfig<CrossShuiJingSecondTable>();
  ASSERT_EQ(second->layer.size(), 2U);
  EXPECT_EQ(second->layer[1].scene_id, 751);
  EXPECT_EQ(second->layer[1].need_score, 150);
  EXPECT_EQ(second->other.front().gather_times, 30);
}

TEST_F(KuafuShuiJingTest, EachFinalPositionUpToTheLastBandHasItsGift) {
  // The bands of the table are spread out to one entry per position, twenty in all. The cases take
  // both edges of each band, 1, 2 to 5, 6 to 10 and 11 to 20, where an error of one would show.
  const std::vector<CrossShuiJingRankReward> rewards = Data().GetRankRewardInfo();
  ASSERT_EQ(rewards.size(), 20U);
  const struct {
    int position;
    int gift;
  } cases[] = {{1, 28661},  {2, 28662},  {5, 28662}, {6, 28663},
               {10, 28663}, {11, 28664}, {20, 28664}};
  for (const auto& c : cases) {
    // Position 1 is stored at index 0.
    const CrossShuiJingRankReward& reward = rewards[static_cast<size_t>(c.position - 1)];
    EXPECT_EQ(reward.index, c.position);
    ASSERT_FALSE(reward.reward_item.empty()) << c.position;
    EXPECT_EQ(reward.reward_item.front().item_id, c.gift) << c.position;
  }
}

// The seventh kind names no gather and takes the default row's.
TEST_F(KuafuShuiJingTest, GatherRowsTakeWhatTheyOmitFromTheDefaultRow) {
  const auto table = ConfigManager::GetAutoConfig<CrossShuiJingTable>();
  ASSERT_EQ(table->gather.size(), 10U);
  // Row and kind carry the same number here, which is what allows the stones below to be picked by
  // index.
  EXPECT_EQ(table->gather[7].gather_type, 7);
  EXPECT_EQ(table->gather[7].gather_id, 191);
  EXPECT_EQ(table->gather[7].stone_num, 1);
  EXPECT_EQ(table->gather[1].gather_time, 8);
  // The four stones the follow panel shows are those of kinds 1, 4, 0 and 3.
  const std::vector<int> stones = {table->gather[1].stone_id, table->gather[4].stone_id,
                                   table->gather[0].stone_id, table->gather[3].stone_id};
  // The order is that of the panel's labels: 26324 belongs to label 1, 26321 to label 2, 26323 to
  // label 3 and 26320 to label 4. The panel test further down relies on this pairing.
  EXPECT_EQ(stones, (std::vector<int>{26324, 26321, 26323, 26320}));
  EXPECT_EQ(table->score_reward[1].shengwang, 10000);
  EXPECT_EQ(table->flush_point.size(), 23U);
}

// ---- The model ----------------------------------------------------------------------------------

TEST_F(KuafuShuiJingTest, TheRankListAnswersOnlyTheRanksItHolds) {
  // Asked before a ranking has arrived, the list must answer null even for the first rank.
  EXPECT_EQ(Data().GetShuiJingRank(1), nullptr);
  EnterScene();
  PushRank(
      {{.name = "Valerian_s1503", .total_score = 620}, {.name = "Wren_s1503", .total_score = 70}});
  ASSERT_NE(Data().GetShuiJingRank(2), nullptr);
  // Ranks count from 1, so 2 is the second entry; 0 and 3 fall outside the two entries held.
  EXPECT_EQ(Data().GetShuiJingRank(2)->name, "Wren_s1503");
  EXPECT_EQ(Data().GetShuiJingRank(3), nullptr);
  EXPECT_EQ(Data().GetShuiJingRank(0), nullptr);
}

TEST_F(KuafuShuiJingTest, ALayerNoticeRisesOnlyForAHigherLayer) {
  EnterScene();
  // The comparison is strict: going from 1 to 1 counts as no rise and reads as FloorDown.
  const struct {
    int old_layer, new_layer;
    const char* notice;
  } cases[] = {{0, 1, "FloorUp"}, {1, 1, "FloorDown"}, {1, 0, "FloorDown"}};
  for (const auto& c : cases) {
    Push(SCCrossShuijingChangeLayerNotice{.old_layer = c.old_layer, .new_layer = c.new_layer});
    Step(2);
    EXPECT_TRUE(Shows(Lang("Notice", c.notice))) << c.old_layer << " to " << c.new_layer;
    // Lets the notice fade before the next case. The last two cases expect the same words, so a
    // notice still on screen would satisfy the third without a new one.
    Wait(4);
  }
}

// ---- The follow panel ---------------------------------------------------------------------------

TEST_F(KuafuShuiJingTest, ThePanelCountsGathersLeftAndWritesOnlyTheStonesItKnows) {
  EnterScene();
  // Before it is built, a self info only reaches the model.
  PushSelf({.gather_times = 1});
  EXPECT_EQ(Data().GetRoleInfo().gather_times, 1);
  // Takes back the one gather pushed above, so the panel opens on ten gathers left.
  PushSelf({});
  Ctrl().OpeneShuijingFollow();
  Step();
  EXPECT_EQ(TextOf("ShuiJingFollow/label_glod"), "0");
  EXPECT_EQ(TextOf("ShuiJingFollow/label_cur_times"), "10");
  // Rank position 0 means no rank yet and shows a phrase in place of a number.
  EXPECT_EQ(TextOf("ShuiJingFollow/label_cur_rank"), Lang("ShuiJing", "CurrRank"));
  EXPECT_EQ(TextOf("ShuiJingFollow/label_cur_jifen"), "0");
  // Three gathers of ten leave 7. In the stone list 26324 fills label 1 and 26320 label 4, while
  // 26322 belongs to no label and is passed over. The {0, 0} entry ends the list, so the eight of
  // 26321 behind it never reach label 2.
  PushSelf({.gather_times = 3,
            .bind_gold = 45,
            .score = 120,
            .rank_pos = 4,
            .rf_stone_list = {{26324, 2}, {26322, 9}, {26320, 5}, {0, 0}, {26321, 8}}});
  EXPECT_EQ(TextOf("ShuiJingFollow/label_cur_times"), "7");
  EXPECT_EQ(TextOf("ShuiJingFollow/label_cur_rank"), "4");
  EXPECT_EQ(TextOf("ShuiJingFollow/label_glod"), "45");
  const struct {
    int label;
    std::string shown;
  } stones[] = {{1, "2"}, {4, "5"}, {2, "0"}, {3, "0"}};
  for (const auto& c : stones) {
    EXPECT_EQ(TextOf("ShuiJingFollow/label_item_" + std::to_string(c.label)), c.shown) << c.label;
  }
  // A list that starts with nothing changes no stone.
  PushSelf({.rf_stone_list = {{0, 0}, {26324, 7}}});
  // The seven stands behind the empty first entry, so label 1 keeps the 2 from the push before.
  EXPECT_EQ(TextOf("ShuiJingFollow/label_item_1"), "2");
}

TEST_F(KuafuShuiJingTest, ThePanelSlidesAwayAndItsDestructionLeavesNoShowButton) {
  EnterScene();
  Ctrl().OpeneShuijingFollow();
  MainuiMultiLayout* first = Follow().Panel();
  Ctrl().OpeneShuijingFollow();
  // Opening a panel that is already open must keep the same one, not build a second over it.
  EXPECT_EQ(Follow().Panel(), first);
  Step(2);
  // The panel's own arrow is its only fold control, and its rank text lies on it.
  EXPECT_FALSE(IsShown("btn_follow_fold"));
  const Rect panel = first->BoundsOnScreen();
  const Rect rank = FindNode("ShuiJingFollow/lbl_sj_look_rank")->BoundsOnScreen();
  // Heights grow upward: the rank text must start no lower than the panel's bottom and end no
  // higher than its top.
  EXPECT_GE(rank.y, panel.y);
  EXPECT_LE(rank.Top(), panel.Top());
  // Below the lowest of the role's figures, the stones' second row.
  EXPECT_LE(rank.Top(), FindNode("ShuiJingFollow/label_item_4")->BoundsOnScreen().y);
  Tap("ShuiJingFollow/btn_sj_hide");
  // The slide has to finish first, as the panel turns invisible and the show button appears only
  // at its end.
  Wait(ShuiJingFollow::kSlideSeconds + 0.1);
  EXPECT_FALSE(Follow().GetVisible());
  ASSERT_TRUE(IsShown("btn_sj_show"));
  Tap("btn_sj_show");
  Step();
  EXPECT_TRUE(Follow().GetVisible());
  Tap("ShuiJingFollow/btn_sj_hide");
  // Closes the panel shortly after the hide was tapped. The second that follows gives a slide left
  // running time to finish, and it must not bring the show button back for a panel that no longer
  // exists.
  Wait(0.1);
  Ctrl().CloseShuijingFollow();
  Wait(1);
  EXPECT_FALSE(Follow().IsBuilt());
  EXPECT_EQ(FindNode("btn_sj_show"), nullptr);
  // Later refreshes reach nothing.
  PushSelf({.score = 5});
  EXPECT_EQ(FindNode("ShuiJingFollow/label_cur_jifen"), nullptr);
}

// ---- The score rank window ----------------------------------------------------------------------

TEST_F(KuafuShuiJingTest, RankRowsShowPicturesToFiveAndAnEmptyRankReturnsToItsTemplate) {
  EnterScene();
  // A ranking that comes while the window is closed is kept for its opening.
  PushRank(
      {{.name = "Valerian_s1503", .total_score = 620}, {.name = "Wren_s1503", .total_score = 70}});
  Ctrl().OpeneShuijingFollow();
  Tap("ShuiJingFollow/lbl_sj_look_rank");
  Step(2);
  ActivityRankPanelView& window = Ctrl().RankView();
  ASSERT_TRUE(window.IsOpen());
  EXPECT_TRUE(Shows("Valerian_s1503"));
  EXPECT_TRUE(Shows(Lang("Rank", "Score") + ":70"));
  EXPECT_TRUE(IsShown("ActivityRankPanelView/img_rank"));
  // The first five ranks are drawn as pictures, so the worded rank is present for 6 and absent for
  // 5. Rows exist beyond the two entries held, which is why a sixth can be checked at all.
  EXPECT_TRUE(Shows(Lang("Guild", "GuildBattleRank", "6")));
  EXPECT_FALSE(Shows(Lang("Guild", "GuildBattleRank", "5")));
  // While it is open a new ranking redraws every row; the second rank nobody holds any more.
  PushRank({{.name = "Seraphine_s1512", .total_score = 700}});
  EXPECT_TRUE(Shows("Seraphine_s1512"));
  // The new list is one entry shorter, so the second row has to be emptied and not merely left
  // undrawn.
  EXPECT_FALSE(Shows("Wren_s1503"));
  EXPECT_FALSE(Shows("Valerian_s1503"));
}

// ---- The buy and entrance windows ---------------------------------------------------------------

TEST_F(KuafuShuiJingTest, OpeningTheBuyWindowOnlyAsksAndEachButtonSendsItsOwnOperation) {
  // Were the two values equal, the checks below could not tell a purchase from a request for
  // information.
  EXPECT_NE(CROSS_SHUIJING_OPERATETYPE_BUY_BUFF, CROSS_SHUIJING_OPERATETYPE_INFO);
  EnterScene();
  // The activity list's entry opens it.
  const auto* entry = ActivitySeams::Instance().entry_windows.Find(ACTIVITY_TYPE::KF_SHUIJING);
  ASSERT_NE(entry, nullptr);
  (*entry)();
  Step(2);
  const std::vector<CSCrossShuijingOperate> opened = Sent().All<CSCrossShuijingOperate>();
  // Exactly one operation, the request for information: opening the window must not buy anything
  // by itself.
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0].opreate_type, CROSS_SHUIJING_OPERATETYPE_INFO);
  EXPECT_EQ(TextOf("KuafuShuiJingBuy/lbl_gongji"), "0%");
  // The blessing's price reads in green, at its own size.
  int green_runs = 0;
  // A std::function, since the lambda has to call itself for each child node.
  const std::function<void(const Node&)> check = [&](const Node& node) {
    if (const auto* run = dynamic_cast<const Label*>(&node)) {
      EXPECT_EQ(run->Style().color, COLOR3B::GREEN);
      EXPECT_EQ(run->Style().size, 20);
      ++green_runs;
    }
    for (const auto& child : node.Children()) check(*child);
  };
  check(*FindNode("KuafuShuiJingBuy/rich_goldguwu_tip"));
  // Without this the walk would also pass on a text that holds no label at all.
  EXPECT_GT(green_runs, 0);
  EXPECT_TRUE(Shows(Lang("ShuiJing", "GoldGuwu", "20")));
  EXPECT_TRUE(Shows(Lang("ShuiJing", "NextDes", "100")));
  EXPECT_EQ(BuyButton("btn_buy").ShownText(), LangAt("ShuiJing", "BtnName", 1));
  Tap("KuafuShuiJingBuy/btn_gold");
  Step(2);
  EXPECT_TRUE(Shows(Lang("ShuiJing", "GuwuTips", "20")));
  Tap("Alert/btn_ok");
  EXPECT_EQ(Sent().Last<CSCrossShuijingOperate>()->opreate_type,
            CROSS_SHUIJING_OPERATETYPE_BUY_BUFF);
  // The upper layer asks for its price first.
  Tap("KuafuShuiJingBuy/btn_buy");
  Step(2);
  EXPECT_TRUE(Shows(Lang("ShuiJing", "BuyJumpTips", "100")));
  Tap("Alert/btn_ok");
  const CSCrossShuijingOperate jump = *Sent().Last<CSCrossShuijingOperate>();
  EXPECT_EQ(jump.opreate_type, CROSS_SHUIJING_OPERATETYPE_GOTOLAYER);
  // The target is the layer's number counted from 0, so 1 is the upper layer.
  EXPECT_EQ(jump.param1, 1);
  // Once paid for, it goes at once.
  Push(SCCrossShuijingInfo{.enter_layer = 1, .add_gongji_per = 5, .add_hp_per = 5});
  Step(2);
  EXPECT_EQ(TextOf("KuafuShuiJingBuy/lbl_hp"), "5%");
  EXPECT_EQ(BuyButton("btn_buy").ShownText(), LangAt("ShuiJing", "BtnName", 2));
  const int sent = Sent().Count<CSCrossShuijingOperate>();
  Tap("KuafuShuiJingBuy/btn_buy");
  Step();
  EXPECT_EQ(Sent().Count<CSCrossShuijingOperate>(), sent + 1);
  EXPECT_FALSE(IsShown("Alert"));
  Tap("KuafuShuiJingBuy/btn_go");
  // One entry after all the taps above: the purchases and the jump asked for no hop, and the go
  // button asked for one.
  EXPECT_EQ(hops_, std::vector<int>{ACTIVITY_TYPE::KF_SHUIJING});
}

// A table without the prices leaves the price lines blank and asks with no figure, never with 0.
TEST_F(KuafuShuiJingTest, PricesTheTableLacksAreLeftUnsaidRatherThanFree) {
  // Must be in place before the window opens. It holds a layer row and no prices at all, so the
  // figures are absent instead of zero.
  WriteContent("scripts/config/auto_new/cross_shuijing1_auto.json",
               R"({"layer": [{"layer": 0, "scene_id": 750}]})");
  EnterScene();
  Ctrl().OpenBuyView();
  Step(2);
  EXPECT_EQ(TextOf("KuafuShuiJingBuy/lbl_next_des"), "");
  EXPECT_FALSE(Shows(Lang("ShuiJing", "GoldGuwu", "0")));
  Tap("KuafuShuiJingBuy/btn_buy");
  Step(2);
  // The question is still asked, with dashes where the price would stand.
  EXPECT_TRUE(Shows(Lang("ShuiJing", "BuyJumpTips", "--")));
}

TEST_F(KuafuShuiJingTest, TheEntranceShowsTheHallsRewardsAndTheSchedule) {
  EnterScene();
  Ctrl().OpenEntranceView();
  Step(2);
  // Gives null both for a missing node and for one that is not a cell.
  const auto cell = [](int k) {
    return dynamic_cast<const BaseCell*>(
        FindNode("KuafuShuiJingEntrance/cell_reward_" + std::to_string(k)));
  };
  ASSERT_NE(cell(2), nullptr);
  EXPECT_EQ(cell(0)->GetData().item_id, 26324);
  // The same item that the ranking gives to positions 2 to 5; cell 0 holds the stone of gather
  // kind 1.
  EXPECT_EQ(cell(2)->GetData().item_id, 28662);
  EXPECT_TRUE(Shows("from level 300"));
  Tap("KuafuShuiJingEntrance/btn_go");
  EXPECT_EQ(hops_, std::vector<int>{ACTIVITY_TYPE::KF_SHUIJING});
}

// ---- The caverns' scene logic -------------------------------------------------------------------

TEST_F(KuafuShuiJingTest, TheCavernsKeepThePanelAcrossLayersAndEveryoneIsAnEnemy) {
  EnterScene(kLowerLayer, {46, 29});
  // Nobody opens the panel in this test: entering the scene is what builds it.
  ASSERT_TRUE(Follow().IsBuilt());
  MainuiMultiLayout* panel = Follow().Panel();
  Push(PlayerAt(5, {48, 29}));
  Step();
  const Role* other = GetScene().GetRoleByObjId(5);
  ASSERT_NE(other, nullptr);
  // The other player is placed without a word about sides, so the enmity comes from the scene's
  // own rule.
  EXPECT_TRUE(GetScene().IsEnemy(*other));
  EnterScene(kUpperLayer, {46, 29});
  // The same pointer proves that the panel was carried over and not rebuilt; leaving for the
  // default scene is what takes it down.
  EXPECT_EQ(Follow().Panel(), panel);
  EnterScene();
  EXPECT_FALSE(Follow().IsBuilt());
}

// Needs no scene: the model is built by hand on top of the tables a test writes.
class KuafuShuiJingTableTest : public TableTest {};

// The buy window prices the upper layer from the second table even where the first carries an
// upper row of its own.
TEST_F(KuafuShuiJingTableTest, TheUpperLayersPriceIsTheSecondTablesWhateverTheFirstHolds) {
  Write(CrossShuiJingTable::kTable, R"({"layer": [{"layer": 0, "scene_id": 750},
      {"layer": 1, "scene_id": 751, "need_score": 150, "driect_enter_cost_gold": 80}]})");
  // Built after the write, so that the model finds the replaced table.
  const KuafuShuiJingData data;
  ASSERT_NE(data.GetLayerCfg(2), nullptr);
  // The first table's upper row is found and read as 80, yet the price of direct entry stays at
  // 100, the second table's figure.
  EXPECT_EQ(data.GetLayerCfg(2)->driect_enter_cost_gold, 80);
  EXPECT_EQ(data.GetDirectEnterCost(), 100);
}

}  // namespace
}  // namespace corvanth
