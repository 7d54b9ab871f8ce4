/*
 * Runs the three-sided melee from its model rules through the controller and scene logic to the
 * panel. The field cases enter the melee scene, push server messages and step the scene, then read
 * the result from the model, a role or the drawn nodes. A role's side and streak travel together
 * in one number, special_param, and name boards and enemy checks both follow from it. The panel
 * draws what the model holds, so records pushed while it is down still count.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/arenas/qunxian_luandou/qunxian_luandou_ctrl.h"
#include "features/arenas/qunxian_luandou/qunxian_luandou_data.h"
#include "features/arenas/qunxian_luandou/qunxian_luandou_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/three_side_melee.h"
#include "support/scene_fixture.h"
#include "ui/widgets/button.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

constexpr int kMeleeScene = 8301;
// The fighters and the monster that the cases place stand within four tiles of this spot.
constexpr TilePos kFieldTile{37, 22};

using Data = QunXianLuanDouData;

class QunXianLuanDouTest : public SceneTest {
 protected:
  static Data& Model() { return QunXianLuanDouCtrl::Instance().Data(); }
  static QunXianLuanDouView& View() { return QunXianLuanDouCtrl::Instance().View(); }

  void EnterField() { EnterScene(kMeleeScene, kFieldTile); }

  // Assists and their honour are fixed, so a score is kill_honor plus 10: 140 gives 150. A streak
  // of nullopt sends a record that lacks the field, which is not the same as a streak of 0.
  void PushUser(int side, std::optional<int> streak, int kills = 0, int kill_honor = 0) {
    Push(SCQunXianLuanDouUserInfo{.data = {.side = side,
                                           .lianzhan = streak,
                                           .kills = kills,
                                           .assists = 2,
                                           .kill_honor = kill_honor,
                                           .assist_honor = 10}});
    Step();
  }

  // The arguments are the scores of sides 0, 1 and 2 in that order, whatever order the panel then
  // sorts them into.
  void PushSides(int first, int second, int third) {
    Push(SCQunXianLuanDouSideInfo{.data = {.scores = {{.side = 0, .score = first},
                                                      {.side = 1, .score = second},
                                                      {.side = 2, .score = third}}}});
    Step();
  }

  // The sides whose rows show the lead tag, top row first.
  static std::vector<int> LeadingRows() {
    std::vector<int> sides;
    // A row may hold no data, so HasData is asked before the side is read from it.
    for (const QunXianLuanDouSideItemRender* row : View().SideList()->GetItems()) {
      if (row->HasData() && row->LeadTag()->IsVisible()) sides.push_back(row->GetData().side);
    }
    return sides;
  }

  static std::string Figure(std::string_view name) {
    return TextOf("QunXianLuanDouView/" + std::string(name));
  }

  // The colour of the text that shows the role's name on its board.
  static std::optional<Color> NameColourOnBoard(const Role& role, std::string_view name) {
    // Walks the board's tree with a stack of its own. A role without a board puts a null on the
    // stack, which is skipped, and the answer is then nullopt rather than a crash.
    std::vector<const Node*> open = {role.GetNameBoard()};
    while (!open.empty()) {
      const Node* node = open.back();
      open.pop_back();
      if (node == nullptr) continue;
      const auto* label = dynamic_cast<const corvanth::Label*>(node);
      // The whole text must match, so a label that carries the side's name or the streak is passed
      // over.
      if (label != nullptr && label->Text() == name) return label->Style().color;
      for (const auto& child : node->Children()) open.push_back(child.get());
    }
    return std::nullopt;
  }

  // special_param is already packed here: 1000003 is side 1 with a streak of 3.
  static SCVisibleObjEnterRole FighterAt(int obj_id, TilePos tile, int special_param) {
    SCVisibleObjEnterRole role = PlayerAt(obj_id, tile);
    role.special_param = special_param;
    return role;
  }
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(QunXianLuanDouTest, SideAndStreakPackIntoOneNumberAndAMissingPartKeepsTheOther) {
  // The side counts in millions and the streak fills the rest: 2 * 1000000 + 7 = 2000007. A streak
  // of 1500000 is held at 999999, or side 1 would read back as side 2.
  const struct {
    std::optional<int> side;
    std::optional<int> streak;
    int packed;
  } cases[] = {{2, 7, 2000007},
               {1, std::nullopt, 1000000},  // A record without its streak stays on its side.
               {std::nullopt, 5, 5},
               {std::nullopt, std::nullopt, 0},
               {1, 1500000, 1999999}};  // A streak never spills into the side.
  for (const auto& c : cases) {
    EXPECT_EQ(Data::GetKillToSpecial(c.side, c.streak), c.packed);
  }
  EXPECT_EQ(Data::GetSpecialToSide(2000007), 2);
  EXPECT_EQ(Data::GetSpecialToKill(2000007), 7);
  // No number at all reads as side 0 with no streak, the same answer as a packed 0.
  EXPECT_EQ(Data::GetSpecialToSide(std::nullopt), 0);
  EXPECT_EQ(Data::GetSpecialToKill(std::nullopt), 0);
}

TEST_F(QunXianLuanDouTest, SidesSortByScoreAndOnlyAScoringTopSideLeads) {
  Model().SetSideInfo({.scores = {{0, 40}, {1, 75}, {2, 10}}});
  const std::vector<QunXianLuanDouSideVo>& sorted = *Model().GetSideInfo();
  ASSERT_EQ(sorted.size(), 3U);
  // Scores 75, 40 and 10 put the sides in the order 1, 0, 2. The index is the place counted from
  // 1, not the side's number.
  const struct {
    int side, index;
    bool lead;
  } expected[] = {{1, 1, true}, {0, 2, false}, {2, 3, false}};
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(sorted[k].side, expected[k].side) << k;
    EXPECT_EQ(sorted[k].index, expected[k].index) << k;
    EXPECT_EQ(sorted[k].islead, expected[k].lead) << k;
  }
  EXPECT_TRUE(Model().IsSideLead(1));
  EXPECT_FALSE(Model().IsSideLead(0));

  // A tie at zero still hands out the places 1 to 3, but being first is not enough to lead: the
  // top score must be above zero.
  Model().SetSideInfo({.scores = {{0, 0}, {1, 0}, {2, 0}}});
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_FALSE((*Model().GetSideInfo())[k].islead) << k;
    EXPECT_EQ((*Model().GetSideInfo())[k].index, static_cast<int>(k) + 1);
  }
}

TEST_F(QunXianLuanDouTest, TheNextHonourStepIsReachedInclusivelyAndZeroNeedsARowUnderKeyZero) {
  std::map<int, QunXianLuanDouScoreRewardRow> steps = {
      {1, {100, 10}}, {2, {300, 20}}, {3, {600, 30}}};
  // 300 still answers with the step at 300, and 301 moves on to 600. Past the last step, 650 stays
  // at 600. Below the first step there is no answer, as 50 shows, until a row stands under key 0.
  const struct {
    int score;
    std::optional<int> need;
  } cases[] = {{50, {}}, {150, 300}, {300, 300}, {301, 600}, {650, 600}, {0, {}}, {-5, {}}};
  for (const auto& c : cases) {
    const auto step = Data::NextHonorForScore(steps, c.score);
    ASSERT_EQ(step.has_value(), c.need.has_value()) << c.score;
    if (step) EXPECT_EQ(step->need_score, *c.need) << c.score;
  }
  // With this row in place 0 meets the new step itself, and 50, which had no answer above, now
  // looks ahead to 100.
  steps[0] = {0, 5};
  EXPECT_EQ(Data::NextHonorForScore(steps, 0)->reward_honor, 5);
  EXPECT_EQ(Data::NextHonorForScore(steps, 50)->need_score, 100);
  // The shipped steps start under key 0, so every score has one.
  EXPECT_TRUE(Model().GetNextHonorForScore(0).has_value());
  EXPECT_TRUE(Model().GetNextHonorForScore(99999).has_value());
}

// ---- The controller -----------------------------------------------------------------------------

TEST_F(QunXianLuanDouTest, AUserInfoSetsTheMainRolesSideAndStreakAndOneWithoutAStreakKeepsTheSide) {
  EnterField();
  PushUser(2, 4);
  EXPECT_EQ(Hero().GetVo().special_param, 2000004);
  PushUser(2, std::nullopt);
  EXPECT_EQ(Hero().GetVo().special_param, 2000000);
  // Kill honour 0 plus the assist honour of 10 that PushUser fills in.
  EXPECT_EQ(Model().GetRoleScore(), 10);
}

TEST_F(QunXianLuanDouTest, AStreakChangeKeepsTheRolesSideAndOneForAnAbsentRoleChangesNothing) {
  EnterField();
  Push(FighterAt(5, {40, 22}, 1000003));
  Step();
  // The message names a role and a streak but no side, so the side has to come from the role's
  // present number: 1000003 becomes 1000000.
  Push(SCQunxianluandouLianzhanChange{.obj_id = 5, .lianzhan = 0});
  Push(SCQunxianluandouLianzhanChange{.obj_id = 77, .lianzhan = 9});
  Step();
  const Role* role = GetScene().GetRoleByObjId(5);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->GetVo().special_param, 1000000);
  // News of an unseen role must not bring one into the scene.
  EXPECT_EQ(GetScene().GetRoleByObjId(77), nullptr);
}

// ---- The scene logic ----------------------------------------------------------------------------

TEST_F(QunXianLuanDouTest, NameBoardsShowTheSideInItsColourAndAStreakFromFiveKills) {
  EnterField();
  // The hero stands on side 0, which makes side 2 below an enemy and side 0 a friend.
  PushUser(0, 0);
  const BaseSceneLogic& logic = GetScene().GetSceneLogic();
  RoleVo other;
  other.name = "Ysolde";
  other.special_param = 2000007;
  const NameBoardText board = logic.GetRoleNameBoardText(other);
  // The parts are side, name and streak, in that order. The first takes its side's colour, while
  // the name's colour tells friend from enemy.
  ASSERT_EQ(board.size(), 3U);
  EXPECT_EQ(board[0].color, COLOR3B::BLUE);
  EXPECT_EQ(board[0].text, LangList("Activity", "QunXianLuanDouSideName")[2] + "·");
  EXPECT_EQ(board[1].text, "Ysolde");
  EXPECT_EQ(board[1].color, COLOR3B::RED);
  EXPECT_EQ(board[2].text, Lang("Dungeon", "KillCount", 7));
  // Packed 4 is side 0 with four kills: one short of five, so the streak part is left out and two
  // parts remain.
  other.special_param = 4;
  const NameBoardText friendly = logic.GetRoleNameBoardText(other);
  ASSERT_EQ(friendly.size(), 2U);
  EXPECT_EQ(friendly[0].color, COLOR3B::ORANGE);
  EXPECT_EQ(friendly[1].color, COLOR3B::WHITE);
}

TEST_F(QunXianLuanDouTest, BoardsInViewTurnFriendlyWhenThePlayersSideIsToldLater) {
  EnterField();
  SCVisibleObjEnterRole fighter = FighterAt(5, {40, 22}, 2000000);
  fighter.role_name = "Ysolde";
  Push(fighter);
  Step();
  const Role& role = *GetScene().GetRoleByObjId(5);
  // The hero's side has not been told yet, so a fighter of side 2 is drawn as an enemy.
  EXPECT_EQ(NameColourOnBoard(role, "Ysolde"), COLOR3B::RED);
  // This record concerns the hero alone. Role 5 gets no message of its own, so its board changes
  // colour only if boards already in view are drawn again.
  PushUser(2, 0);
  EXPECT_EQ(NameColourOnBoard(role, "Ysolde"), COLOR3B::WHITE);
}

TEST_F(QunXianLuanDouTest, RolesOfOneSideAreNoEnemiesAndMonstersNeverAre) {
  EnterField();
  PushUser(1, 0);
  Push(FighterAt(5, {40, 22}, 1000002));
  Push(FighterAt(6, {41, 23}, 2000000));
  Push(MonsterAt(7, {39, 21}));
  Step();
  const BaseSceneLogic& logic = GetScene().GetSceneLogic();
  const Verdict friendly = logic.IsRoleEnemy(*GetScene().GetRoleByObjId(5), Hero());
  EXPECT_FALSE(friendly.yes);
  EXPECT_EQ(friendly.reason, Lang("Fight", "Side"));
  EXPECT_TRUE(logic.IsRoleEnemy(*GetScene().GetRoleByObjId(6), Hero()).yes);
  // Role 6 stands farther off than the other two and is still the one picked, since role 5 shares
  // the hero's side and object 7 is a monster.
  EXPECT_EQ(logic.GetGuiJiMonsterEnemy(0), GetScene().GetRoleByObjId(6));
  EXPECT_FALSE(GetScene().IsEnemy(*GetScene().GetObjectByObjId(7)).yes);
}

// ---- The panel ----------------------------------------------------------------------------------

TEST_F(QunXianLuanDouTest, TheFieldBuildsThePanelWithItsOwnFiguresAndTakesItDownOnLeaving) {
  EnterField();
  ASSERT_TRUE(View().IsBuilt());
  // Before the first record the figures keep their layout's texts.
  EXPECT_EQ(Figure("lbl_jisha"), Lang("QunXianLuanDou", "NoFigure"));
  PushUser(1, 2, 3, 140);
  EXPECT_EQ(Figure("lbl_jisha"), "3");
  EXPECT_EQ(Figure("lbl_zhugong"), "2");
  EXPECT_EQ(Figure("lbl_ingetar"), "150");
  // A score of 150 looks ahead to the step at 300, which pays 120 honour.
  EXPECT_EQ(Figure("lbl_reward"), Lang("Activity", "JiFenToRongYu", 300, 120));
  EnterScene();
  EXPECT_FALSE(View().IsBuilt());
  EXPECT_FALSE(IsShown("QunXianLuanDouView"));
  // What came while the panel was down shows when it is next built.
  PushUser(1, 2, 9, 400);
  EnterField();
  EXPECT_EQ(Figure("lbl_jisha"), "9");

  // The relic's news carries no figures: each only redraws what the model already holds, and a
  // streak change does not.
  Model().SetBaseInfo({.kills = 11});
  // The model now holds 11 while the panel still shows 9. That gap is what tells a message that
  // redraws from one that does not.
  Push(SCQunxianluandouLianzhanChange{.obj_id = 77, .lianzhan = 1});
  Step();
  EXPECT_EQ(Figure("lbl_jisha"), "9");
  Push(CSQunXianLuanDouPickUpShenShi{});
  Step();
  EXPECT_EQ(Figure("lbl_jisha"), "11");
  Model().SetBaseInfo({.kills = 12});
  Push(SCQunXianLuanDouShenShiStatus{});
  Step();
  EXPECT_EQ(Figure("lbl_jisha"), "12");
}

TEST_F(QunXianLuanDouTest, TheLeadTagFollowsTheLeadingSideAndNoRowShowsItWhileAllAreZero) {
  EnterField();
  PushSides(0, 0, 0);
  EXPECT_EQ(View().SideList()->GetItems().size(), 3U);
  EXPECT_TRUE(LeadingRows().empty());
  PushSides(40, 75, 10);
  EXPECT_EQ(LeadingRows(), std::vector<int>{1});
  // Rows follow the score, so side 1 with 75 stands on top.
  const QunXianLuanDouSideItemRender* top = View().SideList()->GetItems().front();
  EXPECT_EQ(top->NameText().Text(), LangList("Activity", "QunXianLuanDouSideName")[1]);
  EXPECT_EQ(top->NameText().Style().color, COLOR3B::GREEN);
  // The name is drawn by the node behind NameText, and the layout's own label must stay hidden or
  // the name would show twice.
  EXPECT_FALSE(top->GetNode("lbl_name").IsVisible());
  PushSides(90, 75, 10);
  EXPECT_EQ(LeadingRows(), std::vector<int>{0});
}

TEST_F(QunXianLuanDouTest, TheRankingTabShowsPlacesFromOneAndMovesTheMark) {
  EnterField();
  // Places arrive counted from 0 and are shown from 1. The angle brackets in the name must come
  // out as typed, not be read as markup.
  Push(SCQunXianLuanDouRankInfo{
      .data = {.rank_list = {{.index = 0, .name = "<Kestrel>", .score = 300},
                             {.index = 1, .name = "Hero", .score = 150}}}});
  Step();
  Tap("QunXianLuanDouView/btn_qxld_rank");
  Step();
  EXPECT_EQ(View().ShownTab(), QunXianLuanDouView::Tab::kRank);
  EXPECT_FALSE(View().InfoPage()->IsVisible());
  EXPECT_FLOAT_EQ(View().TabMark()->Position().x, QunXianLuanDouView::kRankTabX);
  const QunXianLuanDouRankItemRender* first = View().RankList()->GetItems().front();
  EXPECT_EQ(first->Text("lbl_rank").Text(), "1");
  EXPECT_EQ(first->Text("lbl_name").Text(), "<Kestrel>");
  Tap("QunXianLuanDouView/btn_qxld_info");
  Step();
  EXPECT_TRUE(View().InfoPage()->IsVisible());
  EXPECT_FLOAT_EQ(View().TabMark()->Position().x, QunXianLuanDouView::kInfoTabX);
}

TEST_F(QunXianLuanDouTest, ThePanelSlidesAwayAndBackAndLeavingWithinTheSlideLeavesNothing) {
  EnterField();
  Tap("QunXianLuanDouView/btn_qxld_hide");
  // The extra tenth of a second lets the slide end before the panel's state is read.
  Wait(QunXianLuanDouView::kSlideSeconds + 0.1);
  EXPECT_FALSE(View().GetVisible());
  ASSERT_TRUE(IsShown("btn_qxld_show"));
  Tap("btn_qxld_show");
  Wait(QunXianLuanDouView::kSlideSeconds + 0.1);
  EXPECT_TRUE(View().GetVisible());
  EXPECT_FALSE(IsShown("btn_qxld_show"));
  EXPECT_FLOAT_EQ(View().Frame()->TextureLayout().Position().x, 0);
  Tap("QunXianLuanDouView/btn_qxld_hide");
  // Leaves while the panel is still moving. The full second after leaving gives any unfinished
  // slide time to end, and it must not bring the show button back.
  Wait(0.1);
  EnterScene();
  Wait(1);
  EXPECT_FALSE(View().IsBuilt());
  // A null node means the button is gone, where IsShown would also be false for one merely hidden.
  EXPECT_EQ(FindNode("btn_qxld_show"), nullptr);
  EnterField();
  Step();
  // A rebuilt panel starts open on the info tab: the hiding begun before leaving is not carried
  // over.
  EXPECT_TRUE(View().GetVisible());
  EXPECT_EQ(View().ShownTab(), QunXianLuanDouView::Tab::kInfo);
  EXPECT_FALSE(IsShown("btn_qxld_show"));
}

}  // namespace
}  // namespace corvanth
