/*
 * Pushes server messages into a scene fixture and reads back what the honor hall client makes of
 * them. The model cases query the data object that KuafuHonorhallCtrl owns, while the panel and
 * window cases look up nodes by path and tap them as a player would. A push is followed by Step
 * before its result is read, because the client takes messages and redraws over frames. Hops to
 * the cross server are caught by an override and only recorded. The tower cases enter the layer
 * scenes themselves, so that the scene logic builds and removes the panel without the test asking.
 */
#include <optional>
#include <string>
#include <vector>

#include "features/arenas/kuafu_honorhalls/honorhalls_follow.h"
#include "features/arenas/kuafu_honorhalls/kf_honorhalls_scene_logic.h"
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_ctrl.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_seams.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/honour_hall.h"
#include "support/scene_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/widgets/button.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

constexpr int kFirstLayer = 5501;
constexpr int kSecondLayer = 5502;

class KuafuHonorhallTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The override stands in for the real cross start, so a tap that would leave for the tower
    // only adds its activity type to hops_. The token is a member so that it lasts as long as the
    // test.
    hop_ = ActivitySeams::Instance().cross_start.Override(
        [this](int type, int) { hops_.push_back(type); });
  }

  static KuafuHonorhallData& Data() { return KuafuHonorhallCtrl::Instance().Data(); }
  static HonorhallsFollow& Follow() { return KuafuHonorhallCtrl::Instance().Follow(); }

  // The panel names the layer after cur_layer, so a push of 6 is shown as layer 7. An exp of
  // nullopt is sent as 0, the same message as the default.
  void PushClimb(int cur_layer, int kills, std::optional<int64_t> exp = 0) {
    Push(SCCrossXiuluoTowerSelfActivityInfo{.info = {.cur_layer = cur_layer,
                                                     .cur_layer_kill_count = kills,
                                                     .reward_exp = exp.value_or(0)}});
    Step();
  }

  // The order of the vector is the ranking: the first entry takes place 1, and no place is sent in
  // the entries.
  void PushRank(std::vector<XiuluoTowerRankEntry> rank) {
    Push(SCCrossXiuluoTowerRankInfo{.rank = std::move(rank)});
    Step();
  }

  // The default obj_id is shared by the climbers that don't set one, so tests that look for the
  // hero by object pass kMainObjId.
  static XiuluoTowerRankEntry Climber(std::string name, int obj_id = 900, int max_layer = 0,
                                      int finish_time = 0) {
    return {.user_name = std::move(name),
            .max_layer = max_layer,
            .finish_time = finish_time,
            .obj_id = obj_id};
  }

  // Of the layer's rewards or the rank's, from 1.
  static int CellItem(std::string_view kind, int k) {
    // 0 means a missing cell, a node of another type or a cell without data alike, so a test that
    // expects 0 doesn't tell these apart.
    const auto* cell = dynamic_cast<const BaseCell*>(
        FindNode("HonorhallsFollow/cell_" + std::string(kind) + "_" + std::to_string(k)));
    return cell != nullptr && cell->HasData() ? cell->GetData().item_id : 0;
  }

  // Counts k from 0, unlike CellItem, whose cells count from 1.
  static int CellItemOfEntry(int k) {
    const auto* cell = dynamic_cast<const BaseCell*>(
        FindNode("KuafuHonorhallBuy/cell_reward_" + std::to_string(k)));
    return cell != nullptr && cell->HasData() ? cell->GetData().item_id : 0;
  }

  // The follow panel must be open before this is called, since the label found is dereferenced at
  // once.
  static const Label& KillText() {
    return *dynamic_cast<const Label*>(FindNode("HonorhallsFollow/label_curlayer_kill"));
  }

  Token hop_;
  std::vector<int> hops_;
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(KuafuHonorhallTest, LayersReadTheirRowsAndALayerOutsideTheTableHasNone) {
  // Layers 0 and 10 lie just outside the table's two ends: they need no kills, have no reward list
  // and give the MaxLayer text. The next reward layer can skip some, as from 1 to 5, and the last
  // row, 9, still names 10.
  const struct {
    int layer;
    int need;
    std::optional<int> first_reward;
    std::string next;
  } cases[] = {{1, 2, 26349, "5"},
               {5, 7, 26349, "7"},
               {9, 15, 26349, "10"},
               {10, 0, std::nullopt, Lang("Honorhalls", "MaxLayer")},
               {0, 0, std::nullopt, Lang("Honorhalls", "MaxLayer")}};
  for (const auto& c : cases) {
    EXPECT_EQ(Data().GetUpLayerKills(c.layer), c.need) << c.layer;
    const std::vector<ItemDataWrapper>* reward = Data().GetRewardItem(c.layer);
    // An ASSERT, because a list that is missing or present against the table would make the lines
    // below compare the wrong thing.
    ASSERT_EQ(reward != nullptr, c.first_reward.has_value()) << c.layer;
    if (reward) EXPECT_EQ(reward->front().item_id, *c.first_reward);
    EXPECT_EQ(Data().GetNextRewardLayer(c.layer), c.next) << c.layer;
  }
  EXPECT_EQ(Data().GetMaxLayer(), 9);
  // The sixth layer takes its second reward from the default row.
  ASSERT_EQ(Data().GetRewardItem(6)->size(), 2U);
  EXPECT_EQ((*Data().GetRewardItem(6))[1].num, 10);
}

TEST_F(KuafuHonorhallTest, RankBandsIncludeBothEndsAndAnUnrankedRoleCountsAsEleventh) {
  // first_num is the count of the band's first reward, and an empty one stands for no band. The
  // places sit on band edges: 9999 still pays 3, while 10000 and 0 fall outside and give null.
  const struct {
    int position;
    std::optional<int> first_num;
  } cases[] = {{1, 5}, {2, 4}, {3, 4}, {5, 4}, {10, 3}, {11, 3}, {9999, 3}, {0, {}}, {10000, {}}};
  for (const auto& c : cases) {
    const std::vector<ItemDataWrapper>* reward = Data().GetRankRewardAuto(c.position);
    ASSERT_EQ(reward != nullptr, c.first_num.has_value()) << c.position;
    if (reward) EXPECT_EQ(reward->front().num, *c.first_num) << c.position;
  }
  EnterScene();
  PushRank({Climber("Wren_s1503", 7), Climber("Thorne_s1502", 8)});
  // The first list holds only other climbers, so the role gets the unranked position rather than
  // 0, which has no rewards. The second list has the hero's entry in second place.
  EXPECT_EQ(Data().SetRankNum(), KuafuHonorhallData::kUnrankedPosition);
  PushRank({Climber("Wren_s1503", 7), Climber("Hero_s1501", kMainObjId)});
  EXPECT_EQ(Data().SetRankNum(), 2);
}

TEST_F(KuafuHonorhallTest, PagesHoldSixEntriesAndFindTheRoleByName) {
  EnterScene();
  // Before a list arrives there are no pages at all, yet the role's page is 1, so a view that
  // opens on it has a valid page number to start from.
  EXPECT_EQ(Data().GetRankDataMaxPage(), 0);
  EXPECT_TRUE(Data().GetRankDataByPage(1).empty());
  EXPECT_EQ(Data().GetRoleRankPage(), 1);
  std::vector<XiuluoTowerRankEntry> rank;
  for (int k = 1; k <= 7; ++k) rank.push_back(Climber("Climber " + std::to_string(k)));
  // The seventh of seven entries is renamed, so with six to a page it falls alone on page 2. Its
  // obj_id stays the same as the others', which leaves the name as the only way to find it.
  rank.back().user_name = "Hero";
  PushRank(rank);
  EXPECT_EQ(Data().GetRankDataMaxPage(), 2);
  EXPECT_EQ(Data().GetRankDataByPage(1).size(), 6U);
  const std::vector<XiuluoTowerRankEntry> second = Data().GetRankDataByPage(2);
  ASSERT_EQ(second.size(), 1U);
  EXPECT_EQ(second[0].user_name, "Hero");
  EXPECT_TRUE(Data().GetRankDataByPage(3).empty());
  EXPECT_TRUE(Data().GetRankDataByPage(0).empty());
  EXPECT_EQ(Data().GetRoleRankPage(), 2);
}

// Two revives are granted; one bought and one used leave two.
TEST_F(KuafuHonorhallTest, TheClimbStartsOnTheSecondLayerWithNoExperienceAndCountsRevives) {
  EXPECT_EQ(Data().GetRoleInfo().cur_layer, 1);
  // An empty exp means that no self info has come yet, which is different from an exp of 0. After
  // the first message it holds 0.
  EXPECT_FALSE(Data().GetRoleInfo().exp.has_value());
  Push(SCCrossXiuluoTowerInfo{.buy_realive_count = 1});
  Push(SCCrossXiuluoTowerSelfActivityInfo{.info = {.immediate_realive_count = 1}});
  Step();
  EXPECT_EQ(Data().GetReviveTxt(), Lang("Honorhalls", "FuhuoTips8", 2));
  EXPECT_EQ(Data().GetRoleInfo().exp, 0);
}

// ---- The follow panel ---------------------------------------------------------------------------

TEST_F(KuafuHonorhallTest, TheInfoPageShowsTheLayerItsKillsAndItsRewards) {
  EnterScene();
  KuafuHonorhallCtrl::Instance().OpenHonorhallsFollow();
  Step();
  // The model starts with cur_layer 1 and the label adds one. The experience shows dashes because
  // no self info has been pushed.
  EXPECT_EQ(TextOf("HonorhallsFollow/label_cur_layer"), "2");
  EXPECT_EQ(TextOf("HonorhallsFollow/label_exp"), "--");
  // The need of the seventh layer is 11.
  PushClimb(6, 11);
  EXPECT_EQ(TextOf("HonorhallsFollow/label_cur_layer"), "7");
  EXPECT_EQ(TextOf("HonorhallsFollow/label_curlayer_kill"), "11 / 11");
  // The colour turns on kills reaching the need: 11 of 11 is yellow and 10 of 11 is red. Past the
  // top the need is 0, so 3 of 0 counts as reached and is yellow again.
  EXPECT_EQ(KillText().Style().color, COLOR3B::DARK_YELLOW);
  EXPECT_EQ(CellItem("layer", 3), 22677);
  PushClimb(6, 10);
  EXPECT_EQ(KillText().Style().color, COLOR3B::RED);
  // Past the top layer the cells keep the seventh layer's rewards, and nothing is needed.
  PushClimb(9, 3);
  EXPECT_EQ(TextOf("HonorhallsFollow/label_cur_layer"), "10");
  EXPECT_EQ(TextOf("HonorhallsFollow/label_curlayer_kill"), "3 / 0");
  EXPECT_EQ(KillText().Style().color, COLOR3B::DARK_YELLOW);
  EXPECT_EQ(CellItem("layer", 3), 22677);
  // The first layer has one reward: the other cells empty.
  PushClimb(0, 0);
  EXPECT_EQ(CellItem("layer", 1), 26349);
  EXPECT_EQ(CellItem("layer", 2), 0);
  // An unranked role is shown the rewards of the band from 11.
  Tap("HonorhallsFollow/btn_hh_rank");
  // No rank list has been pushed in this test, so having no list at all counts as being unranked.
  EXPECT_EQ(CellItem("rank", 1), 26350);
  EXPECT_EQ(CellItem("rank", 2), 0);
}

TEST_F(KuafuHonorhallTest, RankRowsShowTheTimeOfAFinishedClimbAndOtherwiseTheLayer) {
  EnterScene();
  KuafuHonorhallCtrl::Instance().OpenHonorhallsFollow();
  // A finish time of 75 seconds is shown as 01:15. A finish time of 0 means the climb isn't
  // finished, so the row shows the layer after max_layer: 3 becomes layer 4. The rows also shorten
  // the server suffix, _s1503 to _s3.
  PushRank({Climber("Valerian_s1503", 900, 8, 75), Climber("Wren_s1503", 901, 3, 0)});
  Tap("HonorhallsFollow/btn_hh_rank");
  Step(2);
  const ListView<HonorhallRankItemRender>* rows = Follow().RankList();
  ASSERT_NE(rows, nullptr);
  const struct {
    int index;
    std::string rank, name, time;
  } cases[] = {{1, "1", "Valerian_s3", "01:15"},
               {2, "2", "Wren_s3", Lang("Honorhalls", "Layer", 4)}};
  for (const auto& c : cases) {
    // The list view counts its items from 1, in step with the rank printed in the row.
    const HonorhallRankItemRender* row = rows->GetItemAt(c.index);
    ASSERT_NE(row, nullptr) << c.index;
    EXPECT_EQ(row->Text("lbl_rank").Text(), c.rank);
    EXPECT_EQ(row->Text("lbl_name").Text(), c.name);
    EXPECT_EQ(row->Text("lbl_time").Text(), c.time);
  }
  EXPECT_FALSE(Follow().InfoPage()->IsVisible());
}

TEST_F(KuafuHonorhallTest, ThePanelIsBuiltOnceAndItsHideLeavesNothingBehindWhenItCloses) {
  EnterScene();
  KuafuHonorhallCtrl& ctrl = KuafuHonorhallCtrl::Instance();
  ctrl.OpenHonorhallsFollow();
  // Kept to compare after the second open: the same pointer shows that opening an open panel
  // builds nothing new.
  MainuiMultiLayout* first = Follow().Panel();
  ctrl.OpenHonorhallsFollow();
  EXPECT_EQ(Follow().Panel(), first);
  Step(2);
  // Shown or slid away, the panel folds by its own arrows alone.
  EXPECT_FALSE(IsShown("btn_follow_fold"));
  Tap("HonorhallsFollow/btn_hh_hide");
  // Waits just past the slide, since the panel is hidden and the show button appears only when the
  // slide is over.
  Wait(HonorhallsFollow::kSlideSeconds + 0.1);
  EXPECT_FALSE(Follow().GetVisible());
  ASSERT_TRUE(IsShown("btn_hh_show"));
  EXPECT_FALSE(IsShown("btn_follow_fold"));
  Tap("btn_hh_show");
  Step();
  EXPECT_TRUE(Follow().GetVisible());
  // Closed within the slide, the panel leaves no show button for the step that was waiting.
  Tap("HonorhallsFollow/btn_hh_hide");
  Wait(0.1);
  ctrl.CloseHonorhallsFollow();
  // Gives the step that was due at the end of the slide time to run, had closing not cancelled it.
  // The node must then be absent, not merely hidden.
  Wait(1);
  EXPECT_FALSE(Follow().IsBuilt());
  EXPECT_EQ(FindNode("btn_hh_show"), nullptr);
  ctrl.OpenHonorhallsFollow();
  Step();
  EXPECT_TRUE(Follow().GetVisible());
  EXPECT_FALSE(IsShown("btn_hh_show"));
}

TEST_F(KuafuHonorhallTest, ALayerNoticeRisesUnlessItSaysTheRoleFell) {
  EnterScene();
  // The two pushes differ only in is_drop_layer, so that flag alone picks between the FloorUp and
  // FloorDown notices.
  Push(SCCrossXiuluoTowerChangeLayerNotice{.is_drop_layer = 0});
  Step(2);
  EXPECT_TRUE(Shows(Lang("Notice", "FloorUp")));
  Push(SCCrossXiuluoTowerChangeLayerNotice{.is_drop_layer = 1});
  Step(2);
  EXPECT_TRUE(Shows(Lang("Notice", "FloorDown")));
}

// Any buff above none wears the mark, whatever its number, and its count-down runs while its end
// lies ahead; a buff of none, or one whose end has passed, takes each away.
TEST_F(KuafuHonorhallTest, ABuffMarksTheRoleInViewAndOneForAnAbsentRoleIsDropped) {
  EnterScene(kFirstLayer);
  // Object 5 has to be in view before its buff arrives. Object 77 never enters, and its buff must
  // neither fail nor create a role.
  Push(PlayerAt(5, {48, 29}));
  Step();
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  const int64_t later = now + 30;
  Push(SCCrossXiuluoTowerBuffInfo{.obj_id = 5, .buff_num = 2, .next_time = later});
  Push(SCCrossXiuluoTowerBuffInfo{.obj_id = 77, .buff_num = 3, .next_time = later});
  Step();
  const Role* role = GetScene().GetRoleByObjId(5);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->GetVo().special_param, 2);
  EXPECT_EQ(role->GetVo().special_param2, later);
  EXPECT_EQ(GetScene().GetRoleByObjId(77), nullptr);

  struct Case {
    int buff_num;
    int64_t next_time;
    bool marked;
    bool counting;
  };
  // The mark depends on buff_num and the count-down on next_time, each without the other: a buff
  // of 0 with 30 seconds ahead has no mark but still counts. Buffs 1 and 3 are both looked up
  // under the same node name.
  for (const Case& test : {Case{1, later, true, true}, Case{3, now - 1, true, false},
                           Case{0, later, false, true}, Case{0, now - 1, false, false}}) {
    SCOPED_TRACE(test.buff_num);
    Push(SCCrossXiuluoTowerBuffInfo{
        .obj_id = 5, .buff_num = test.buff_num, .next_time = test.next_time});
    Step();
    EXPECT_EQ(IsShown("title_board/kf_num_1"), test.marked);
    EXPECT_EQ(IsShown("title_board/\"00:30\""), test.counting);
  }
}

// ---- The entry window ---------------------------------------------------------------------------

TEST_F(KuafuHonorhallTest, TheEntryAsksEachTimeAndHopsUnlessEveryLayerIsPassed) {
  EnterScene();
  KuafuHonorhallCtrl& ctrl = KuafuHonorhallCtrl::Instance();
  ctrl.OpenBuyView();
  Step(2);
  EXPECT_EQ(Sent().Last<CSCrossXiuluoTowerJoinReq>()->req_type, 0);
  EXPECT_EQ(CellItemOfEntry(0), 26349);
  EXPECT_EQ(CellItemOfEntry(1), 26350);
  Tap("KuafuHonorhallBuy/btn_action");
  // Only the first tap hops. Once is_pass_all_layer is set, the same button shows a notice and
  // hops_ keeps its single entry.
  EXPECT_EQ(hops_, std::vector<int>{ACTIVITY_TYPE::KF_HONORHALLS});
  Push(SCCrossXiuluoTowerInfo{.is_pass_all_layer = 1});
  Step();
  Tap("KuafuHonorhallBuy/btn_action");
  Step();
  EXPECT_EQ(hops_.size(), 1U);
  EXPECT_TRUE(Shows(Lang("Daily", "MaxTiaoZhanLevel")));
  Tap("KuafuHonorhallBuy/btn_close_window");
  Step();
  ctrl.OpenBuyView();
  Step();
  // The window asks for the tower's state on each opening, so closing and opening it again makes
  // two requests.
  EXPECT_EQ(Sent().Count<CSCrossXiuluoTowerJoinReq>(), 2);
}

// ---- The tower's scene logic --------------------------------------------------------------------

TEST_F(KuafuHonorhallTest, TheTowerBuildsThePanelOnceAcrossItsLayersAndTakesItDownOnLeaving) {
  // The tower's closing count-down takes its end from the activity's status, so the open status
  // with an end 600 seconds ahead must be known before the scene is entered.
  Push(SCActivityStatus{
      .activity_type = ACTIVITY_TYPE::KF_HONORHALLS,
      .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
      .next_status_switch_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 600});
  EnterScene(kFirstLayer, {46, 29});
  ASSERT_TRUE(Follow().IsBuilt());
  MainuiMultiLayout* panel = Follow().Panel();
  const std::string closes_in = LangAt("Notice", "CountDownKinds", SCENE_NOR_CD_TYPE::KF_h);
  EXPECT_TRUE(Shows(closes_in));
  EnterScene(kSecondLayer, {46, 29});
  // Going from one layer to the next changes the scene but must keep the same panel, and the same
  // pointer proves it wasn't rebuilt. Only a scene outside the tower takes it and the count-down
  // away.
  EXPECT_EQ(Follow().Panel(), panel);
  EXPECT_TRUE(Shows(closes_in));
  EnterScene();
  EXPECT_FALSE(Follow().IsBuilt());
  EXPECT_FALSE(IsShown("HonorhallsFollow"));
  EXPECT_FALSE(Shows(closes_in));
}

TEST_F(KuafuHonorhallTest, EveryRoleIsAnEnemyAndNamesShowAsTheyAre) {
  EnterScene(kFirstLayer, {46, 29});
  const BaseSceneLogic& logic = GetScene().GetSceneLogic();
  RoleVo other;
  other.role_id = 2005;
  other.name = "Wren_s1503";
  const NameBoardText board = logic.GetRoleNameBoardText(other);
  // The board holds a single piece, the name with its full server suffix, unlike the rank rows,
  // which shorten it. Others are red and the main role is white.
  ASSERT_EQ(board.size(), 1U);
  EXPECT_EQ(board[0].text, "Wren_s1503");
  EXPECT_EQ(board[0].color, COLOR3B::RED);
  EXPECT_EQ(logic.GetRoleNameBoardText(Hero().GetVo())[0].color, COLOR3B::WHITE);
  EXPECT_TRUE(logic.GetGuildNameBoardText(other).empty());
  // The enemy check takes a role that stands in the scene, so the bare RoleVo used above isn't
  // enough and a player is pushed into view.
  Push(PlayerAt(5, {48, 29}));
  Step();
  const Role* role = GetScene().GetRoleByObjId(5);
  ASSERT_NE(role, nullptr);
  EXPECT_TRUE(logic.IsRoleEnemy(*role, Hero()).yes);
}

}  // namespace
}  // namespace corvanth
