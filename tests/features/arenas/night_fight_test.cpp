/*
 * Follows the night fight from its server messages to its windows: sides, scores and reward
 * reports in the model, the follow panel with its count-down and ranking, the tip and the reward
 * windows, and the scene logic that colours names and picks enemies. The push helpers fill a
 * message, send it and let frames pass, after which the tests read the data or the screen. One red
 * list decides the colour of the rank rows, the colour of the names on the boards and who counts
 * as an enemy. Two tests at the end play the fight by script against the practice server.
 */
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/sprite.h"
#include "features/arenas/night_fight/kf_ye_zhan_wang_cheng_scene_logic.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_ctrl.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_follow.h"
#include "features/arenas/night_fight/kuafu_ye_zhan_wang_cheng_view.h"
#include "features/common/items/base_cell.h"
#include "features/common/rewards/reward_list_view.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/night_fight.h"
#include "support/scene_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/widgets/button.h"
#include "world/actors/boards/name_board.h"
#include "world/logic/base_scene_logic.h"

namespace corvanth {
namespace {

constexpr int kCourt = 7711;
constexpr TilePos kCourtMiddle{46, 30};

// Bands that overlap on purpose: a place in both pays both.
constexpr std::string_view kOverlappingBands = R"({
  "other": [],
  "reward": [
    {"min_rank": 0, "max_rank": 0, "reward_item": [{"item_id": 22013, "num": 1, "is_bind": 1}]},
    {"min_rank": 1, "max_rank": 9, "reward_item": [{"item_id": 22000, "num": 4, "is_bind": 1}]},
    {"min_rank": 4, "max_rank": 6, "reward_item": [{"item_id": 26100, "num": 2, "is_bind": 1}]}
  ]})";

class NightFightTest : public SceneTest {
 protected:
  static KuafuYeZhanWangChengCtrl& Ctrl() { return KuafuYeZhanWangChengCtrl::Instance(); }
  static const KuafuYeZhanWangChengData& Data() { return Ctrl().Data(); }
  static KuafuYeZhanWangChengFollow& Follow() { return Ctrl().Follow(); }

  static KfYeZhanWangChengSceneLogic* Logic() {
    return dynamic_cast<KfYeZhanWangChengSceneLogic*>(&GetScene().GetSceneLogic());
  }

  void PushRoleInfo(NightFightRoleInfo info) {
    Push(SCNightFightRoleInfo{.info = info});
    Step();
  }

  // That many seconds before the next dealing of sides.
  void PushTurn(int turn, int seconds_to_deal, int rank = 0) {
    // Server time is cut to whole seconds, so the dealing lies up to one second nearer than asked.
    // Negative seconds give a time already past.
    const auto at = static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime())) + seconds_to_deal;
    PushRoleInfo({.turn = turn, .score = 40, .rank = rank, .next_redistribute_time = at});
  }

  void PushRed(std::map<int, int> red) {
    // The count is taken before the map is moved away. Members in braces are set in the order
    // written, so the size is still the full one.
    Push(SCNightFightRedSideListInfo{.red_side_count = static_cast<int>(red.size()),
                                     .red_side_list = std::move(red)});
    Step();
  }

  void PushRank(std::vector<NightFightRankEntry> rows) {
    Push(SCNightFightRankInfo{.rank_count = static_cast<int>(rows.size()),
                              .rank_info_list = std::move(rows)});
    Step(2);
  }

  static bool CountsDown() {
    return Shows(LangAt("Notice", "CountDownKinds", SCENE_NOR_CD_TYPE::YEZHANWANGCHENG));
  }

  static MainUiIcon* Tip() { return hud::GetTipIcon(MAINUI_TIP_TYPE::YEZHANWANGCHENG_TIP); }
  // A removed icon may stay, hidden.
  static bool TipShown() { return Tip() != nullptr && Tip()->IsVisible(); }

  // The colour of the text that shows the role's name on its board.
  static std::optional<Color> NameColourOnBoard(const Role& role) {
    // Walks the board's nodes with a stack of its own and stops at the first label whose text is
    // exactly the role's name. A role without a board gives a null first node, which is skipped,
    // so the result is empty and equals no colour.
    std::vector<const Node*> open = {role.GetNameBoard()};
    while (!open.empty()) {
      const Node* node = open.back();
      open.pop_back();
      if (node == nullptr) continue;
      const auto* label = dynamic_cast<const corvanth::Label*>(node);
      if (label != nullptr && label->Text() == role.GetVo().name) return label->Style().color;
      for (const auto& child : node->Children()) open.push_back(child.get());
    }
    return std::nullopt;
  }
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(NightFightTest, OnlyAnIdTheRedListMapsToOneIsRedWhateverThePlayerWasTold) {
  EXPECT_FALSE(Data().GetIsRedByObjId(5));
  // The player is told here that it is red, yet its own id is not in the list pushed next, so it
  // must still come back as not red.
  PushRoleInfo({.is_red_side = 1});
  // Only the value 1 means red: 6 is listed with 2 and 7 with 0, and 8 is not listed at all.
  PushRed({{5, 1}, {6, 2}, {7, 0}});
  const struct {
    int obj_id;
    bool red;
  } cases[] = {{5, true}, {6, false}, {7, false}, {8, false}, {kMainObjId, false}};
  for (const auto& c : cases) EXPECT_EQ(Data().GetIsRedByObjId(c.obj_id), c.red) << c.obj_id;
  // A new list replaces the old one whole; were it merged, 5 would stay red.
  PushRed({});
  EXPECT_FALSE(Data().GetIsRedByObjId(5));
  EXPECT_FALSE(Data().GetScoreByObjId(5).has_value());
  // A score of 0 is a score: 5 gives 0, while 7, absent from the list, gives no value.
  Push(SCNightFightAllRoleScoreInfo{.score_info_list = {{5, 0}, {6, 90}}});
  Step();
  EXPECT_EQ(Data().GetScoreByObjId(5), 0);
  EXPECT_EQ(Data().GetScoreByObjId(6), 90);
  EXPECT_FALSE(Data().GetScoreByObjId(7).has_value());
}

TEST_F(NightFightTest, EachTurnPaysEveryBandItsPlaceFallsInAndATurnWithoutPlacePaysNothing) {
  WriteContent("scripts/config/auto_new/nightfightfb_auto.json", kOverlappingBands);
  Push(SCNightFightReward{.reward_list = {0, -1, 4, 12}});
  Step();
  const std::vector<NightFightEarnedReward> earned = Data().GetAllRankReward();
  // Turn 1 is place 0 and falls in the first band. Turn 2 has no place. Turn 3 is place 4, inside
  // both 1 to 9 and 4 to 6, and gives two entries. Turn 4 is place 12, past the last band.
  const struct {
    int turn, min_rank, max_rank;
  } expected[] = {{1, 0, 0}, {3, 1, 9}, {3, 4, 6}};
  ASSERT_EQ(earned.size(), std::size(expected));
  for (size_t k = 0; k < earned.size(); ++k) {
    EXPECT_EQ(earned[k].turn, expected[k].turn) << k;
    EXPECT_EQ(earned[k].row.min_rank, expected[k].min_rank) << k;
    EXPECT_EQ(earned[k].row.max_rank, expected[k].max_rank) << k;
  }
  // This one returns the table's bands, three of them whatever was earned.
  EXPECT_EQ(Data().GetRankReward().size(), 3U);
  // Without the first row of `other` the entry window shows no rewards.
  EXPECT_EQ(Data().GetJieMianReward(), nullptr);
  Ctrl().OpenView();
  Step(2);
  ASSERT_TRUE(IsShown("KuafuYeZhanWangChengView"));
  EXPECT_EQ(FindNode("KuafuYeZhanWangChengView/cell_reward_0"), nullptr);
}

// ---- The follow panel ---------------------------------------------------------------------------

TEST_F(NightFightTest, ThePanelShowsTheTurnScoreAndPlaceFromOne) {
  EnterScene();
  // Opened by hand, so the panel can be tested outside the court.
  Ctrl().OpenKuafuYeZhanWangChengFollow();
  PushRoleInfo({.turn = 3, .score = 275, .rank = 0});
  EXPECT_EQ(TextOf("KuafuYeZhanWangChengFollow/label_jifen"), "275");
  EXPECT_EQ(TextOf("KuafuYeZhanWangChengFollow/label_rank_value"), "1");
  EXPECT_EQ(Follow().Page()->Image("img_turn").PicturePath(), "res/xui/scene/img_3.png");
  // Place 6 reads 7, one more than the message says, as place 0 read 1 above.
  PushRoleInfo({.turn = 4, .rank = 6});
  EXPECT_EQ(TextOf("KuafuYeZhanWangChengFollow/label_rank_value"), "7");
}

// The count-down shows in the last 31 seconds of turns 1 to 5; a dealing time already past reads 0
// and counts nothing down, never a negative length.
TEST_F(NightFightTest, TheDealingCountDownShowsInItsLastSecondsBeforeTurnSixOnly) {
  EnterScene();
  Ctrl().OpenKuafuYeZhanWangChengFollow();
  // The cases sit on each limit: 31 seconds against 32, turn 5 against turn 6, and a time just
  // reached beside one that is 20 seconds gone.
  const struct {
    int turn;
    int seconds;
    bool counts;
    std::optional<std::string> label;  // Only where it does not hang on the frame's fraction.
  } cases[] = {{5, 31, true, {}},  {5, 32, false, {}},   {1, 10, true, {}},
               {6, 10, false, {}}, {3, -20, false, "0"}, {3, 0, false, "0"}};
  for (const auto& c : cases) {
    // Takes down the count-down of the case before; left up, the one from 31 seconds would answer
    // for the case of 32.
    UiInstanceMgr::Instance().CloseSceneNormalCountDown();
    Step();
    PushTurn(c.turn, c.seconds);
    Step();
    EXPECT_EQ(CountsDown(), c.counts) << c.turn << " " << c.seconds;
    if (c.label) {
      EXPECT_EQ(TextOf("KuafuYeZhanWangChengFollow/label_next_time"), *c.label) << c.seconds;
    }
  }
  // The panel's seconds wait for the next message; they do not tick.
  PushTurn(2, 50);
  const std::string shown = TextOf("KuafuYeZhanWangChengFollow/label_next_time");
  // Either value is right, as the cut in PushTurn takes off a part of a second that depends on the
  // clock.
  EXPECT_TRUE(shown == "49" || shown == "50") << shown;
  Wait(3);
  EXPECT_EQ(TextOf("KuafuYeZhanWangChengFollow/label_next_time"), shown);
}

TEST_F(NightFightTest, RankRowsTakeTheirSideColourTheServerlessNameAndAMedalForTheFirstThree) {
  EnterScene();
  Ctrl().OpenKuafuYeZhanWangChengFollow();
  // The red list goes first because the rows look up their side in it: 11 and 13 come out red,
  // while 12 and 14, not listed, come out blue.
  PushRed({{11, 1}, {13, 1}});
  // These places come already counted from 1, unlike the player's own rank. The number after _s is
  // shortened, 1503 to 3 and 1512 to 12, and a name without one stays as it is.
  PushRank({{.obj_id = 11, .rank_value = 1, .user_name = "Valerian_s1503", .score = 300},
            {.obj_id = 12, .rank_value = 2, .user_name = "Wren_s1512", .score = 250},
            {.obj_id = 13, .rank_value = 3, .user_name = "Thorne", .score = 200},
            {.obj_id = 14, .rank_value = 4, .user_name = "Moth_s1501", .score = 90}});
  const ListView<YeZhanWangChengRankItemRender>* rows = Follow().RankList();
  ASSERT_NE(rows, nullptr);
  const struct {
    int index;
    std::string name;
    Color color;
    bool medal;
  } cases[] = {{1, "Valerian_s3", COLOR3B::RED, true},
               {2, "Wren_s12", COLOR3B::BLUE, true},
               {3, "Thorne", COLOR3B::RED, true},
               {4, "Moth_s1", COLOR3B::BLUE, false}};
  for (const auto& c : cases) {
    const YeZhanWangChengRankItemRender* row = rows->GetItemAt(c.index);
    ASSERT_NE(row, nullptr) << c.index;
    EXPECT_EQ(row->Text("lbl_rank").Text(), std::to_string(c.index));
    EXPECT_EQ(row->Text("lbl_name").Text(), c.name);
    // The side colours the whole row, the place and the last column as well as the name.
    for (const char* label : {"lbl_rank", "lbl_name", "lbl_time"}) {
      EXPECT_EQ(row->Text(label).Style().color, c.color) << c.index << " " << label;
    }
    const Sprite* medal = row->Medal();
    EXPECT_EQ(medal != nullptr && medal->IsVisible(), c.medal) << c.index;
    if (c.medal) {
      EXPECT_EQ(medal->PicturePath(), "res/xui/mainui/img_rank" + std::to_string(c.index) + ".png");
    }
  }
  // A row that moves down past the third hides its medal.
  PushRank({{.obj_id = 14, .rank_value = 7, .user_name = "Moth", .score = 90}});
  const YeZhanWangChengRankItemRender* first = rows->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  // The number is the place sent, not the row's position: first row, place 7. The same row wore a
  // medal for place 1 before, so that one must not be left showing.
  EXPECT_EQ(first->Text("lbl_rank").Text(), "7");
  EXPECT_TRUE(first->Medal() == nullptr || !first->Medal()->IsVisible());
}

TEST_F(NightFightTest, TheSlideKeepsItsHeightShowsItsButtonOnlyWhenDoneAndLeavingTakesBoth) {
  EnterScene(kCourt, kCourtMiddle);
  ASSERT_TRUE(Follow().IsBuilt());
  MainuiMultiLayout* panel = Follow().Panel();
  // Kept to show that the slide moves the panel sideways only.
  const float y = panel->TextureLayout().Position().y;
  Tap("KuafuYeZhanWangChengFollow/btn_yzwc_hide");
  // Just short of the slide's end the button must not be there yet. The 0.2 seconds after it carry
  // the clock 0.1 past the end.
  Wait(KuafuYeZhanWangChengFollow::kSlideSeconds - 0.1);
  EXPECT_FALSE(IsShown("btn_yzwc_show"));
  Wait(0.2);
  EXPECT_FALSE(Follow().GetVisible());
  ASSERT_TRUE(IsShown("btn_yzwc_show"));
  EXPECT_EQ(panel->TextureLayout().Position().y, y);
  EXPECT_EQ(panel->TextureLayout().Position().x, -KuafuYeZhanWangChengFollow::Width);
  Tap("btn_yzwc_show");
  Wait(0.5);
  EXPECT_TRUE(Follow().GetVisible());
  EXPECT_FALSE(IsShown("btn_yzwc_show"));
  EXPECT_EQ(panel->TextureLayout().Position().x, 0);
  // Slid out when the player leaves: the show button goes with the panel.
  Tap("KuafuYeZhanWangChengFollow/btn_yzwc_hide");
  Wait(0.5);
  ASSERT_TRUE(IsShown("btn_yzwc_show"));
  EnterScene();
  EXPECT_FALSE(Follow().IsBuilt());
  EXPECT_EQ(FindNode("btn_yzwc_show"), nullptr);
  EXPECT_FALSE(IsShown("KuafuYeZhanWangChengFollow"));
}

// ---- The reward windows and the tip -------------------------------------------------------------

TEST_F(NightFightTest, TheTipOpensTheTurnsEarnedAndGoesWithTheWindowOrThePanel) {
  EnterScene(kCourt, kCourtMiddle);
  // An empty report shows the tip all the same.
  Push(SCNightFightReward{});
  Step(2);
  ASSERT_TRUE(TipShown());
  // The shipped bands are 0, 1 to 2, 3 to 9, 10 to 29 and 30 on.
  Push(SCNightFightReward{.reward_list = {0, 2, -1}});
  Step(2);
  Tip()->Click();
  Wait(0.3);
  ASSERT_TRUE(IsShown("YeZhanWangChengRewardView"));
  const ListView<RewardListRender>* list = Ctrl().RewardView().List();
  ASSERT_NE(list, nullptr);
  // Place 0 falls in band 0 and place 2 in the band 1 to 2, which gives a row each. Turn 3 has no
  // place, so the list ends after two.
  const struct {
    int index;
    int turn;
    int first_item;
  } rows[] = {{1, 1, 22013}, {2, 2, 22013}};
  for (const auto& r : rows) {
    const RewardListRender* row = list->GetItemAt(r.index);
    ASSERT_NE(row, nullptr) << r.index;
    EXPECT_EQ(row->Text("lbl_lscs").Text(),
              Lang("YeZhanWangCheng", "Turn", LangAt("Common", "Numerals", r.turn)));
    ASSERT_NE(row->Cells().Cell(0), nullptr);
    EXPECT_EQ(row->Cells().Cell(0)->GetData().item_id, r.first_item);
  }
  EXPECT_EQ(list->GetItemAt(3), nullptr);
  Tap("YeZhanWangChengRewardView/btn_yzwc_reward_close");
  Step(2);
  EXPECT_FALSE(TipShown());
  // Closing the panel takes the tip away though the window was never opened.
  Push(SCNightFightReward{.reward_list = {4}});
  Step(2);
  ASSERT_TRUE(TipShown());
  EnterScene();
  EXPECT_FALSE(TipShown());
}

// List rows count from 1 and the badge skips the first picture: the first band wears badge 2.
TEST_F(NightFightTest, TheGiftWindowListsEveryBandWithItsPlacesFromOne) {
  EnterScene(kCourt, kCourtMiddle);
  Tap("KuafuYeZhanWangChengFollow/btn_gift_see");
  Step(3);
  ASSERT_TRUE(IsShown("YeZhanWangChengGiftView"));
  const ListView<RewardListRender>* list = Ctrl().GiftView().List();
  ASSERT_NE(list, nullptr);
  // The table counts places from 0 and the window from 1: band 0 reads 1 to 1, band 1 to 2 reads 2
  // to 3, and band 3 to 9 reads 4 to 10.
  const struct {
    int index;
    int from, to;
    int cells;
  } bands[] = {{1, 1, 1, 3}, {2, 2, 3, 3}, {3, 4, 10, 2}};
  for (const auto& b : bands) {
    const RewardListRender* row = list->GetItemAt(b.index);
    ASSERT_NE(row, nullptr) << b.index;
    EXPECT_EQ(row->Text("lbl_lscs").Text(), Lang("YeZhanWangCheng", "Frequency", b.from, b.to));
    EXPECT_EQ(row->Image("img_rankbg").PicturePath(),
              "res/xui/yezhanwangcheng/icon_rank_" + std::to_string(b.index + 1) + ".png");
    // Cells beyond the band's items are hidden, not left empty: in the third row, with two items,
    // cell 2 and those after it must not show.
    for (int k = 0; k < row->Cells().Count(); ++k) {
      EXPECT_EQ(row->Cells().Cell(k)->IsVisible(), k < b.cells) << b.index << " " << k;
    }
  }
}

TEST_F(NightFightTest, TheEntryShowsItsRewardsAStepApartAndAsksToEnter) {
  EnterScene();
  Ctrl().OpenView();
  Step(2);
  ASSERT_TRUE(IsShown("KuafuYeZhanWangChengView"));
  const std::vector<ItemDataWrapper>* rewards = Data().GetJieMianReward();
  ASSERT_NE(rewards, nullptr);
  ASSERT_GE(rewards->size(), 3U);
  for (size_t k = 0; k < rewards->size(); ++k) {
    const auto* cell = dynamic_cast<const BaseCell*>(
        FindNode("KuafuYeZhanWangChengView/cell_reward_" + std::to_string(k)));
    ASSERT_NE(cell, nullptr) << k;
    EXPECT_EQ(cell->GetData().item_id, (*rewards)[k].item_id);
    const auto* first =
        dynamic_cast<const BaseCell*>(FindNode("KuafuYeZhanWangChengView/cell_reward_0"));
    // Measured from the first cell, so the row as a whole may move: cell 2 lies two steps away.
    EXPECT_FLOAT_EQ(cell->Position().x - first->Position().x,
                    KuafuYeZhanWangChengView::kCellStep * static_cast<float>(k));
  }
  Sent().Clear();
  Tap("KuafuYeZhanWangChengView/btn_action");
  EXPECT_EQ(Sent().Count<CSNightFightEnterReq>(), 1);
}

// ---- The fight's scene logic --------------------------------------------------------------------

TEST_F(NightFightTest, NamesInViewChangeColourWithEachDealingAndOnlyTheOtherSideIsAnEnemy) {
  // The mode must be set before entering, because the logic keeps what it finds and sends it back
  // on leaving, as the end of the test checks.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_PEACE);
  Sent().Clear();
  EnterScene(kCourt, kCourtMiddle);
  ASSERT_NE(Logic(), nullptr);
  EXPECT_EQ(Logic()->KeptMode(), GameEnum::ATTACK_MODE_PEACE);
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, KfYeZhanWangChengSceneLogic::kFightMode);
  Push(PlayerAt(5, {48, 30}));
  Push(PlayerAt(6, {44, 30}));
  Step(2);
  const Role* five = GetScene().GetRoleByObjId(5);
  const Role* six = GetScene().GetRoleByObjId(6);
  ASSERT_NE(five, nullptr);
  ASSERT_NE(six, nullptr);
  // No red list has come yet, and without one nobody is red, so the name starts blue.
  EXPECT_EQ(NameColourOnBoard(*five), COLOR3B::BLUE);

  // An enemy is a role on the other side from the hero. In the first dealing only 5 is red, so 5
  // is the enemy and 6 stands with the hero. In the second the hero joins 5 and the enemy is 6. In
  // the third the hero and 6 are red, so 5 turns blue and is the enemy again.
  const struct {
    std::map<int, int> red;
    Color five_colour;
    bool five_enemy, six_enemy;
  } turns[] = {{{{5, 1}}, COLOR3B::RED, true, false},
               {{{kMainObjId, 1}, {5, 1}}, COLOR3B::RED, false, true},
               {{{kMainObjId, 1}, {6, 1}}, COLOR3B::BLUE, true, false}};
  for (const auto& t : turns) {
    // The names must change with this push alone, on boards that are already up; nobody leaves and
    // comes back into view.
    PushRed(t.red);
    EXPECT_EQ(NameColourOnBoard(*five), t.five_colour);
    EXPECT_EQ(Logic()->IsRoleEnemy(*five, Hero()).yes, t.five_enemy);
    EXPECT_EQ(Logic()->IsRoleEnemy(*six, Hero()).yes, t.six_enemy);
  }
  // One who comes later takes its colour as its board is built.
  PushRed({{7, 1}});
  Push(PlayerAt(7, {46, 33}));
  Push(PlayerAt(8, {46, 27}));
  Step(2);
  ASSERT_NE(GetScene().GetRoleByObjId(7), nullptr);
  ASSERT_NE(GetScene().GetRoleByObjId(8), nullptr);
  EXPECT_EQ(NameColourOnBoard(*GetScene().GetRoleByObjId(7)), COLOR3B::RED);
  EXPECT_EQ(NameColourOnBoard(*GetScene().GetRoleByObjId(8)), COLOR3B::BLUE);

  // Cleared so that the mode found below is the one sent on leaving.
  Sent().Clear();
  EnterScene();
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_PEACE);
}

// ---- Against the practice server ---------------------------------------------------------------

class NightFightPracticeTest : public PracticeTest {};

// Each dealing swaps every fighter's side, so a rival's name changes colour turn by turn.
TEST_F(NightFightPracticeTest, EveryDealingTurnsTheCourtsNamesTheOtherColour) {
  // The last wait is for a ranked name in the panel; by then the fight is under way and its first
  // ranking has been drawn.
  Play(
      "enter veteran\n/gm yezhan:open\nroute kuafu_ye_zhan_wang_cheng\n"
      "tap KuafuYeZhanWangChengView/btn_action\n"
      "until lbl_map_name Moonlit Court\nuntil KuafuYeZhanWangChengFollow/lbl_name Valerian_s3");
  const KuafuYeZhanWangChengData& data = KuafuYeZhanWangChengCtrl::Instance().Data();
  std::vector<const Role*> rivals;
  for (const Role& role : Scene::Instance().GetRoleList()) rivals.push_back(&role);
  ASSERT_FALSE(rivals.empty());
  // Ids are kept over the dealing, and the role is looked up again afterwards rather than read
  // through the old pointer.
  const int rival = rivals.front()->GetObjId();
  const int self = Scene::Instance().GetMainRole().GetObjId();
  // The test does not fix the sides of the first turn, so both are noted here and must have
  // changed after the dealing.
  const bool was_red = data.GetIsRedByObjId(rival);
  const bool self_was_red = data.GetIsRedByObjId(self);
  EXPECT_EQ(data.GetNightFightRoleInfo().turn, 1);
  Play("/gm yezhan:deal\nwait 1");
  EXPECT_EQ(data.GetNightFightRoleInfo().turn, 2);
  EXPECT_NE(data.GetIsRedByObjId(rival), was_red);
  EXPECT_NE(data.GetIsRedByObjId(self), self_was_red);
  const Role* shown = Scene::Instance().GetRoleByObjId(rival);
  ASSERT_NE(shown, nullptr);
  // Asks the logic for the name text itself, so the colour does not depend on a board being drawn.
  const NameBoardText board =
      Scene::Instance().GetSceneLogic().GetRoleNameBoardText(shown->GetVo());
  ASSERT_EQ(board.size(), 1U);
  EXPECT_EQ(board[0].color, was_red ? COLOR3B::BLUE : COLOR3B::RED);
}

// A turn dealt before the player scored anything still places it, at the foot of the ranking, and
// earns that place's band: a short visit shows what it earned.
TEST_F(NightFightPracticeTest, ATurnWithoutScorePlacesAtTheFootAndEarnsItsBand) {
  Play(
      "enter veteran\n/gm yezhan:open\nroute kuafu_ye_zhan_wang_cheng\n"
      "tap KuafuYeZhanWangChengView/btn_action\n"
      "until lbl_map_name Moonlit Court\nuntil KuafuYeZhanWangChengFollow/label_jifen");
  const KuafuYeZhanWangChengData& data = KuafuYeZhanWangChengCtrl::Instance().Data();
  // The player has done nothing yet: no score, and a place that is not the first. The place is
  // read before the dealing, which closes the turn with it.
  ASSERT_EQ(data.GetNightFightRoleInfo().score, 0);
  const int foot = data.GetNightFightRoleInfo().rank;
  EXPECT_GT(foot, 0);
  Play("/gm yezhan:deal\nwait 6\n/gm yezhan:end\nuntil tip_18");
  // One value comes from the dealing and one from the end of the fight. The first is the place
  // noted before, the second the place in the latest role info.
  ASSERT_EQ(data.GetRewardList().size(), 2U);
  EXPECT_EQ(data.GetRewardList()[0], foot);
  EXPECT_EQ(data.GetRewardList()[1], data.GetNightFightRoleInfo().rank);
  std::vector<int> turns;
  for (const NightFightEarnedReward& earned : data.GetAllRankReward()) turns.push_back(earned.turn);
  // Each turn comes just once, as the shipped bands do not overlap, and neither turn is dropped
  // for lack of a score.
  EXPECT_EQ(turns, (std::vector<int>{1, 2}));
  Play("tap tip_18\nuntil YeZhanWangChengRewardView/lbl_lscs");
}

}  // namespace
}  // namespace corvanth
