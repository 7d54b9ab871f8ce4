/*
 * Drives the mess battle by pushing its server messages and tapping its buttons, then reads the
 * result from the model or from the screen. A typical test enters the battlefield, sends a
 * message, lets a frame or more pass and looks nodes up by name or by the words they show. The
 * helpers go through the one controller instance to the data and the follow panel, so a push and
 * the check after it meet the same state. Places count from zero in the messages and from one on
 * screen. The last test plays a battle by script against the practice server.
 */
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/sprite.h"
#include "features/arenas/mess_battle/luan_dou_battle_ctrl.h"
#include "features/arenas/mess_battle/luan_dou_battle_follow.h"
#include "features/arenas/mess_battle/luan_dou_battle_scene_logic.h"
#include "features/arenas/mess_battle/luan_dou_battle_view.h"
#include "features/common/items/base_cell.h"
#include "features/common/rewards/reward_list_view.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "protocol/common_struct.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/mess_battle.h"
#include "protocol/society.h"
#include "support/scene_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/role.h"

namespace corvanth {
namespace {

constexpr int kBattleField = 6141;
constexpr TilePos kFieldMiddle{106, 118};

// Bands that overlap on purpose: a place in both pays both.
constexpr std::string_view kOverlappingBands = R"({
  "other": [],
  "reward": [
    {"min_rank": 0, "max_rank": 4, "reward_item": {"0": {"item_id": 22620, "num": 3, "is_bind": 1}}},
    {"min_rank": 3, "max_rank": 9, "reward_item": {"0": {"item_id": 22734, "num": 1, "is_bind": 1}}}
  ]})";

// The accessors ask the controller each time and keep nothing, so they stay right when the panel
// is closed and built again.
class MessBattleTest : public SceneTest {
 protected:
  static LuanDouBattleCtrl& Ctrl() { return LuanDouBattleCtrl::Instance(); }
  static const LuanDouBattleData& Data() { return Ctrl().Data(); }
  static LuanDouBattleFollow& Follow() { return Ctrl().Follow(); }

  // Null outside the battlefield, since the cast fails for another scene's logic. A test has to
  // enter the field before it uses the result.
  static LuanDouBattleSceneLogic* Logic() {
    return dynamic_cast<LuanDouBattleSceneLogic*>(&GetScene().GetSceneLogic());
  }

  // Whole seconds, rounded down, as the message times are integers. A time set to Now() + 60 can
  // therefore lie up to one second less than 60 seconds ahead.
  static int64_t Now() { return static_cast<int64_t>(std::floor(TimeCtrl::GetServerTime())); }

  void PushRoleInfo(SCMessBattleRoleInfo info) {
    Push(info);
    Step();
  }

  // The turn, the boss's life and the seconds to the next redistribution.
  void PushTurn(int turn, int boss_hp_per, int seconds_to_deal, int64_t kick_out_time = 0) {
    // Score and rank are fixed here; tests that read them send their own message. Negative seconds
    // give a redistribution time already past, and a kick_out_time of 0 means that no leave time
    // is set.
    PushRoleInfo({.turn = turn,
                  .score = 120,
                  .rank = 2,
                  .boss_hp_per = boss_hp_per,
                  .next_redistribute_time = Now() + seconds_to_deal,
                  .kick_out_time = kick_out_time});
  }

  // An absent picture and a hidden one both come back as an empty string, which the step table
  // uses for no prompt.
  static std::string BossPrompt() {
    const auto* prompt = dynamic_cast<const Sprite*>(FindNode("img_boss_prompt"));
    return prompt != nullptr && prompt->IsVisible() ? prompt->PicturePath() : "";
  }

  static bool InfoTabShown() {
    // The null check comes first because there is no page while the panel is not built. Both pages
    // are asked, so the two showing at once does not pass.
    return Follow().InfoPage() != nullptr && Follow().InfoPage()->IsVisible() &&
           !Follow().RankPage()->IsVisible();
  }

  static bool LeaveCountDownShown() { return Shows(Lang("Notice", "LeaveCountDown")); }

  static MainUiIcon* Tip() { return hud::GetTipIcon(MAINUI_TIP_TYPE::LUANDOUBATTLE_TIP); }
  static bool TipShown() { return Tip() != nullptr && Tip()->IsVisible(); }
};

// ---- The model ----------------------------------------------------------------------------------

// The shipped bands are places 0 to 19 and 20 to 49.
TEST_F(MessBattleTest, EachTurnValueSplitsIntoPlaceAndHonourAndPaysItsBandWithTheHonourLast) {
  // Minus one marks a turn in which the player had no place, so there is nothing to split.
  EXPECT_FALSE(LuanDouBattleData::DecodeTurnValue(-1).has_value());
  // The last two digits are the place, counted from zero, and what stands above them is the
  // honour: 1203 is 12 * 100 + 3.
  const auto split = LuanDouBattleData::DecodeTurnValue(1203);
  ASSERT_TRUE(split.has_value());
  EXPECT_EQ(split->rank, 3);
  EXPECT_EQ(split->honour, 12);

  // Turn 1 is place 3 with 12 honour, turn 2 has no place, turn 3 is place 0 with no honour, turn
  // 4 is place 25 with 5 honour, and turn 5 is place 60, beyond the last band. Turns 1, 3 and 4
  // are left, still under their own numbers.
  Push(SCMessBattleReward{.item_id_list = {1203, -1, 0, 525, 60}});
  Step();
  const std::vector<LuanDouEarnedReward> earned = Data().GetAllRankReward();
  const struct {
    int turn, min_rank, items;
    int64_t honour;
  } expected[] = {{1, 0, 5, 12}, {3, 0, 5, 0}, {4, 20, 5, 5}};
  ASSERT_EQ(earned.size(), std::size(expected));
  for (size_t k = 0; k < earned.size(); ++k) {
    EXPECT_EQ(earned[k].turn, expected[k].turn) << k;
    EXPECT_EQ(earned[k].min_rank, expected[k].min_rank) << k;
    ASSERT_EQ(earned[k].reward_item.size(), static_cast<size_t>(expected[k].items)) << k;
    // The honour comes as an item of its own after the band's four, and it is there even when its
    // amount is 0, as in turn 3.
    const ItemDataWrapper& honour = earned[k].reward_item.back();
    EXPECT_EQ(honour.item_id, COMMON_CONSTS::VIRTUAL_ITEM_HORNOR) << k;
    EXPECT_EQ(honour.num, expected[k].honour) << k;
    EXPECT_EQ(honour.is_bind, 1) << k;
  }
  // The table's rows stay as they are: a second reading is the same.
  EXPECT_EQ(Data().GetAllRankReward().front().reward_item.size(), 5U);
}

TEST_F(MessBattleTest, APlaceInTwoBandsPaysBothAndATableWithoutBandsPaysNothing) {
  WriteContent("scripts/config/auto_new/messbattlefb_auto.json", kOverlappingBands);
  Push(SCMessBattleReward{.item_id_list = {4, 1, 9}});
  Step();
  const std::vector<LuanDouEarnedReward> earned = Data().GetAllRankReward();
  // Both ends of a band count. Place 4 lies in 0 to 4 and in 3 to 9, so turn 1 pays twice; place 1
  // lies in the first band only and place 9 in the second only.
  const std::pair<int, int> expected[] = {{1, 0}, {1, 3}, {2, 0}, {3, 3}};
  ASSERT_EQ(earned.size(), std::size(expected));
  for (size_t k = 0; k < earned.size(); ++k) {
    EXPECT_EQ(earned[k].turn, expected[k].first) << k;
    EXPECT_EQ(earned[k].min_rank, expected[k].second) << k;
  }
  // Without the first row of `other` the entry has no rewards and the walk goes nowhere.
  EXPECT_EQ(Data().GetOtherCfg(), nullptr);
  EnterScene(kBattleField, kFieldMiddle);
  PushTurn(2, 60, 60);
  Tap("LuanDouBattleFollow/btn_kill_boss");
  // Unknown is the sign that no walk was set: the tap had no boss tile to head for.
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_obj_type, SceneObjType::Unknown);
}

TEST_F(MessBattleTest, ATableWithoutBandsShowsAnEmptyRewardWindow) {
  WriteContent("scripts/config/auto_new/messbattlefb_auto.json", R"({"other": []})");
  Push(SCMessBattleReward{.item_id_list = {0, 1203}});
  Step();
  // Places 0 and 3 are both valid, so only the missing bands can make the result empty.
  EXPECT_TRUE(Data().GetAllRankReward().empty());
  Ctrl().OpenRewardView();
  Step(2);
  ASSERT_NE(Ctrl().RewardView().List(), nullptr);
  EXPECT_EQ(Ctrl().RewardView().List()->GetItemAt(1), nullptr);
}

// ---- The controller -----------------------------------------------------------------------------

TEST_F(MessBattleTest, TheBossPromptsComeOnceEachTimeTheBossFallsAndOnceWhenItStandsAgain) {
  EnterScene(kBattleField, kFieldMiddle);
  ASSERT_TRUE(Follow().IsBuilt());
  // The boss falls and the prompt comes; the same message again brings none. Life above zero with
  // the dealing time already past is not yet a new boss, so neither prompt nor tab changes. Once
  // the time lies ahead the boss counts as standing, and the panel goes back to the info tab. A
  // repeat is silent, and the next fall prompts again.
  const struct {
    int boss_hp_per;
    int seconds_to_deal;
    std::string prompt;  // Empty for none.
    bool info_tab;
  } steps[] = {{0, 100, "res/xui/mainui/img_boss_prompt_2.png", false},
               {0, 100, "", false},
               {50, -5, "", false},
               {50, 100, "res/xui/mainui/img_boss_prompt_1.png", true},
               {50, 100, "", true},
               {0, 100, "res/xui/mainui/img_boss_prompt_2.png", false}};
  for (size_t k = 0; k < std::size(steps); ++k) {
    // Clears the picture the step before left up, so a prompt seen below can only come from this
    // push.
    LuanDouBattleCtrl::Instance().HideBossPrompt();
    PushTurn(2, steps[k].boss_hp_per, steps[k].seconds_to_deal);
    EXPECT_EQ(BossPrompt(), steps[k].prompt) << k;
    EXPECT_EQ(InfoTabShown(), steps[k].info_tab) << k;
  }
  // The player may switch at any time.
  Tap("btn_luandou_info");
  EXPECT_TRUE(InfoTabShown());
}

// Each battle opens its own leave count-down once, however often the server repeats the time.
TEST_F(MessBattleTest, TheLeaveCountDownOpensOncePerBattleAndAgainInTheNextBattle) {
  EnterScene(kBattleField, kFieldMiddle);
  PushTurn(3, 40, 30);
  EXPECT_FALSE(LeaveCountDownShown());
  PushTurn(7, 40, 0, Now() + 20);
  EXPECT_TRUE(LeaveCountDownShown());
  // Closed by hand, so that a second opening would be seen. The next push brings a different time
  // in the same battle and must not open it again.
  UiInstanceMgr::Instance().CloseSceneCountDown();
  PushTurn(7, 40, 0, Now() + 15);
  EXPECT_FALSE(LeaveCountDownShown());

  // Leaving the field clears the controller's mark that the count-down was opened; without that
  // the next battle would show none.
  EnterScene();
  EXPECT_FALSE(Ctrl().LeaveCountDownOpened());
  EnterScene(kBattleField, kFieldMiddle);
  PushTurn(7, 40, 0, Now() + 20);
  EXPECT_TRUE(LeaveCountDownShown());
}

TEST_F(MessBattleTest, ScoresReachThePlayerByItsOwnRecordAndOtherRolesInTheSceneOnly) {
  EnterScene(kBattleField, kFieldMiddle);
  Push(PlayerAt(5, {108, 118}));
  Step(2);
  ASSERT_NE(GetScene().GetRoleByObjId(5), nullptr);
  // The player's own entry is matched by the id in its record, so the record must carry the id the
  // message uses.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::obj_id, kMainObjId);
  // One entry each for the player, for a role in view and for an id the scene does not hold. The
  // last must be passed over without a role being made for it.
  Push(SCMessBattleAllRoleScoreInfo{.role_info_list = {{.obj_id = kMainObjId, .score = 240},
                                                       {.obj_id = 5, .score = 90},
                                                       {.obj_id = 77, .score = 300}}});
  Step();
  EXPECT_EQ(RoleData::Vo().luandou_jifen, 240);
  EXPECT_EQ(GetScene().GetRoleByObjId(5)->GetVo().luandou_jifen, 90);
  EXPECT_EQ(GetScene().GetRoleByObjId(77), nullptr);
  // Asked about any object, the answer hangs on whether the player is in the list.
  EXPECT_FALSE(Ctrl().GetIsRedByObjId(5));
  // This list leaves the player out, so the answer turns true even for the player's own id. The
  // list before held the player, and role 5 got false.
  Push(SCMessBattleAllRoleScoreInfo{.role_info_list = {{.obj_id = 5, .score = 95}}});
  Step();
  EXPECT_TRUE(Ctrl().GetIsRedByObjId(kMainObjId));
}

// ---- The follow panel ---------------------------------------------------------------------------

TEST_F(MessBattleTest, TheBattleTabShowsTurnBossScoreAndPlaceFromOne) {
  EnterScene(kBattleField, kFieldMiddle);
  // The turn decides the wave words and the time caption; the boss's life decides the other three.
  // At 0 the percentage gives way to a status word in red and the walk button goes, since there is
  // no boss to walk to.
  const struct {
    int turn, boss_hp_per;
    std::string wave, boss;
    Color boss_colour;
    bool to_boss;
    const char* time_key;
  } cases[] = {
      {6, 35, "6", "35%", COLOR3B::DARK_GREEN, true, "Time_str_1"},
      {6, 0, "6", Lang("InfiniteHell", "BossStatus1"), COLOR3B::DARK_RED, false, "Time_str_1"},
      {7, 80, Lang("Guild", "MiJingDone"), "80%", COLOR3B::DARK_GREEN, true, "Time_str_2"}};
  for (const auto& c : cases) {
    PushTurn(c.turn, c.boss_hp_per, 60);
    // The boss's fall turns the panel to the scores.
    Follow().OnClickInfo();
    EXPECT_EQ(TextOf("LuanDouBattleFollow/label_cur_wave"), c.wave) << c.turn;
    EXPECT_EQ(TextOf("LuanDouBattleFollow/label_boss_blood"), c.boss) << c.boss_hp_per;
    EXPECT_EQ(Follow().InfoPage()->Text("label_boss_blood").Style().color, c.boss_colour);
    EXPECT_EQ(IsShown("LuanDouBattleFollow/btn_kill_boss"), c.to_boss) << c.boss_hp_per;
    EXPECT_EQ(TextOf("LuanDouBattleFollow/label_time"), Lang("LuanDouBattle", c.time_key));
  }
  // Rank 0 in the message must read as place 1, and both pages must show the same line.
  PushRoleInfo({.turn = 2, .score = 75, .rank = 0, .boss_hp_per = 10});
  const std::string place_one = RichText(Lang("LuanDouBattle", "JiFenStr", 75, 1)).ShownText();
  EXPECT_EQ(Follow().InfoPage()->Rich("rich_role_cur_jifen").ShownText(), place_one);
  EXPECT_EQ(Follow().RankPage()->Rich("rich_role_jifen").ShownText(), place_one);
  // Its tabs wear the HUD's word pictures, and no words of their own.
  for (const auto& [tab, word] : {std::pair{"btn_luandou_info", "res/xui/mainui/word_info1.png"},
                                  std::pair{"btn_luandou_rank", "res/xui/mainui/word_rank1.png"}}) {
    const auto* caption = dynamic_cast<const Sprite*>(FindNode(std::string(tab) + "/img_word"));
    ASSERT_NE(caption, nullptr) << tab;
    EXPECT_EQ(caption->PicturePath(), word);
    EXPECT_EQ(TextOf(tab), "");
  }
}

TEST_F(MessBattleTest, TheRedistributionCountsDownInMinutesAndSecondsAndEndsOnZero) {
  EnterScene(kBattleField, kFieldMiddle);
  // 125 seconds are 2 minutes and 5 seconds. One second later the label has moved on without a new
  // message.
  PushTurn(3, 50, 125);
  EXPECT_EQ(TextOf("LuanDouBattleFollow/label_next_time"), "02:05");
  Wait(1);
  EXPECT_EQ(TextOf("LuanDouBattleFollow/label_next_time"), "02:04");
  // Only minutes and seconds: an hour and a minute away reads one minute.
  PushTurn(3, 50, 3661);
  EXPECT_EQ(TextOf("LuanDouBattleFollow/label_next_time"), "01:01");
  PushTurn(3, 50, 2);
  Wait(2.5);
  EXPECT_EQ(TextOf("LuanDouBattleFollow/label_next_time"), "0");
  // In the last turn it reads 0 however long is left.
  PushTurn(7, 50, 90);
  EXPECT_EQ(TextOf("LuanDouBattleFollow/label_next_time"), "0");
}

TEST_F(MessBattleTest, RankRowsCountFromOneWithMedalsOnTheFirstThreeAndTheServersOrder) {
  EnterScene(kBattleField, kFieldMiddle);
  // The shares are not in order: if the rows were sorted, row 1 would be Ysolde with 40% instead
  // of Brannoc with 10%.
  Push(SCMessBattleHurtRankInfo{
      .rank_info_list = {
          {"Brannoc", 10}, {"Ysolde", 40}, {"Harrow", 20}, {"Kestrel", 25}, {"Orwin", 5}}});
  Step(2);
  const ListView<LuanDouHurtRankItemRender>* hurt = Follow().HurtList();
  ASSERT_NE(hurt, nullptr);
  const char* names[] = {"Brannoc", "Ysolde", "Harrow", "Kestrel", "Orwin"};
  const char* shares[] = {"10%", "40%", "20%", "25%", "5%"};
  // Four rows fit the panel; the fifth is one scroll away.
  for (int k = 1; k <= 4; ++k) {
    const LuanDouHurtRankItemRender* row = hurt->GetItemAt(k);
    ASSERT_NE(row, nullptr) << k;
    EXPECT_EQ(row->Text("lbl_rank").Text(), std::to_string(k));
    EXPECT_EQ(row->Text("lbl_name").Text(), names[k - 1]);
    EXPECT_EQ(row->Text("lbl_hurt").Text(), shares[k - 1]);
    // A row past the third has no medal at all, so the picture is read only where there is one.
    EXPECT_EQ(row->Medal() != nullptr, k <= 3) << k;
    if (row->Medal() != nullptr) {
      EXPECT_EQ(row->Medal()->PicturePath(),
                "res/xui/mainui/img_rank" + std::to_string(k) + ".png");
    }
  }
  // Ysolde's 90 stays ahead of Brannoc's 300, because the score list keeps the sent order as well.
  Push(SCMessBattleRankInfo{.rank_info_list = {{"Ysolde", 90}, {"Brannoc", 300}}});
  Step(2);
  Tap("btn_luandou_rank");
  const ListView<LuanDouJiFenRankItemRender>* scores = Follow().JiFenList();
  ASSERT_NE(scores, nullptr);
  ASSERT_NE(scores->GetItemAt(2), nullptr);
  EXPECT_EQ(scores->GetItemAt(1)->Text("lbl_name").Text(), "Ysolde");
  EXPECT_EQ(scores->GetItemAt(2)->Text("lbl_jifen").Text(), "300");
  EXPECT_EQ(scores->GetItemAt(3), nullptr);
  EXPECT_EQ(hurt->GetDataList().size(), 5U);
}

TEST_F(MessBattleTest, CollapsingAndLeavingAtOnceLeavesNothingOnTheHud) {
  EnterScene(kBattleField, kFieldMiddle);
  // Good only while the panel is built. After the scene change below the checks go by node name
  // instead.
  MainuiMultiLayout* panel = Follow().Panel();
  ASSERT_NE(panel, nullptr);
  Tap("btn_luandou_hide");
  Wait(0.5);
  EXPECT_FALSE(Follow().GetVisible());
  EXPECT_EQ(panel->TextureLayout().Position().x, -LuanDouBattleFollow::Width);
  ASSERT_TRUE(IsShown("btn_luandou_show"));
  Tap("btn_luandou_show");
  Wait(0.5);
  EXPECT_TRUE(Follow().GetVisible());
  EXPECT_FALSE(IsShown("btn_luandou_show"));
  Tap("btn_luandou_hide");
  // Leaves soon after the tap, while the slide may still be running. The half second that follows
  // gives a late finish the time to bring up the show button, which must not happen.
  Wait(0.1);
  EnterScene();
  Wait(0.5);
  EXPECT_FALSE(Follow().IsBuilt());
  EXPECT_EQ(FindNode("btn_luandou_show"), nullptr);
  EXPECT_FALSE(IsShown("LuanDouBattleFollow"));
  // Redraws and tab switches while it is not built do nothing.
  Follow().OnClickRank();
  PushTurn(2, 10, 30);
  EXPECT_FALSE(Follow().IsBuilt());
}

TEST_F(MessBattleTest, TheWalkButtonHeadsForTheTablesBossTile) {
  EnterScene(kBattleField, kFieldMiddle);
  PushTurn(2, 60, 60);
  Tap("LuanDouBattleFollow/btn_kill_boss");
  Step(2);
  // The expected tile is read from the table's row, so the test still holds when the table moves
  // the boss.
  const MessBattleOtherRow* other = Data().GetOtherCfg();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_obj_type, SceneObjType::Monster);
  EXPECT_EQ(GetScene().GetMoveToPosCache().Tile(),
            (TilePos{other->boss_position_x, other->boss_position_y}));
}

// ---- The reward window, the entry and the scene's logic -----------------------------------------

TEST_F(MessBattleTest, TheTipOpensTheTurnsEarnedAndGoesWithTheTapOrThePanel) {
  EnterScene(kBattleField, kFieldMiddle);
  Push(SCMessBattleReward{.item_id_list = {1203}});
  Step(2);
  ASSERT_TRUE(TipShown());
  // A report carries the values of all turns so far and replaces the one before it, so turn 1 is
  // listed once below.
  Push(SCMessBattleReward{.item_id_list = {1203, -1, 2504}});
  Step(2);
  Tip()->Click();
  Wait(0.3);
  ASSERT_TRUE(IsShown("LuanDouRewardView"));
  EXPECT_FALSE(TipShown());
  const ListView<RewardListRender>* list = Ctrl().RewardView().List();
  ASSERT_NE(list, nullptr);
  // 1203 gives 12 honour for turn 1 and 2504 gives 25 for turn 3. Turn 2 has no place and takes no
  // row, so the second row shows turn 3.
  const std::pair<int, int64_t> rows[] = {{1, 12}, {3, 25}};
  for (int k = 1; k <= 2; ++k) {
    const RewardListRender* row = list->GetItemAt(k);
    ASSERT_NE(row, nullptr) << k;
    const auto [turn, honour] = rows[k - 1];
    EXPECT_EQ(row->Text("lbl_lscs").Text(),
              Lang("YeZhanWangCheng", "Turn", LangAt("Common", "Numerals", turn)));
    ASSERT_EQ(row->Cells().Count(), 5);
    EXPECT_EQ(row->Cells().Cell(4)->GetData().item_id, COMMON_CONSTS::VIRTUAL_ITEM_HORNOR);
    EXPECT_EQ(row->Cells().Cell(4)->GetData().num, honour);
  }
  EXPECT_EQ(list->GetItemAt(3), nullptr);
  // Value 4 is place 4 with no honour, and it still brings the tip back. This time nobody taps it;
  // leaving the field takes it away with the panel.
  Push(SCMessBattleReward{.item_id_list = {4}});
  Step(2);
  ASSERT_TRUE(TipShown());
  EnterScene();
  EXPECT_FALSE(TipShown());
}

TEST_F(MessBattleTest, EnteringLeavesOrBreaksUpTheTeamAndAsksAtOnce) {
  EnterScene();
  const int64_t me = RoleData::Vo().role_id;
  // What goes out besides the request depends on the player's own entry in the team, found by role
  // id: as leader it breaks the team up, as member it leaves, and without a team it sends neither.
  const struct {
    std::optional<SCTeamInfo> team;
    int dismissed, left;
  } cases[] = {
      {SCTeamInfo{.team_index = 3,
                  .team_member_list = {{.role_id = me, .is_leader = true}, {.role_id = me + 1}}},
       1, 0},
      {SCTeamInfo{.team_index = 3,
                  .team_member_list = {{.role_id = me + 1, .is_leader = true}, {.role_id = me}}},
       0, 1},
      {SCTeamInfo{}, 0, 0}};
  Ctrl().OpenView();
  Step(2);
  ASSERT_TRUE(IsShown("LuanDouBattleView"));
  for (const auto& c : cases) {
    Push(*c.team);
    Step();
    // Emptied after the team push and before the tap, so the counts below belong to this tap
    // alone.
    Sent().Clear();
    Tap("LuanDouBattleView/btn_action");
    EXPECT_EQ(Sent().Count<CSDismissTeam>(), c.dismissed);
    EXPECT_EQ(Sent().Count<CSExitTeam>(), c.left);
    EXPECT_EQ(Sent().Count<CSMessBattleEnterReq>(), 1);
  }
}

TEST_F(MessBattleTest, TheEntryShowsTheTablesFiveRewardsTheScheduleAndTheHonour) {
  EnterScene();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::honour, 4321);
  Ctrl().OpenView();
  Step(2);
  const MessBattleOtherRow* other = Data().GetOtherCfg();
  ASSERT_NE(other, nullptr);
  const std::vector<ItemDataWrapper> shown = MessBattleRules::InKeyOrder(other->reward_item);
  // The loop reads shown by cell number, so kRewardCells must not be greater than this count.
  ASSERT_EQ(shown.size(), 5U);
  for (int k = 0; k < LuanDouBattleView::kRewardCells; ++k) {
    const BaseCell* cell = Ctrl().View().Cell(k);
    ASSERT_NE(cell, nullptr) << k;
    EXPECT_EQ(cell->GetData().item_id, shown[static_cast<size_t>(k)].item_id);
    EXPECT_FLOAT_EQ(cell->Position().x - Ctrl().View().Cell(0)->Position().x,
                    LuanDouBattleView::kCellStep * static_cast<float>(k));
  }
  EXPECT_EQ(TextOf("LuanDouBattleView/label_honor"), "4321");
  EXPECT_TRUE(Shows(other->content));
  Tap("LuanDouBattleView/btn_question");
  Step(2);
  EXPECT_TRUE(Shows(Lang("LuanDouBattle", "LuanDouTips")));
}

// The schedule belongs to the row, not to its rewards: a row that shows none still says when the
// battle runs.
TEST_F(MessBattleTest, ARowWithoutShowRewardsStillShowsItsSchedule) {
  WriteContent("scripts/config/auto_new/messbattlefb_auto.json",
               R"({"other": [{"scene_id": 6141, "content": "Daily 20:00-20:30"}]})");
  EnterScene();
  Ctrl().OpenView();
  Step(2);
  ASSERT_NE(Data().GetOtherCfg(), nullptr);
  EXPECT_EQ(TextOf("LuanDouBattleView/rich_show_time"), "Daily 20:00-20:30");
  // The cells are made all the same and hold item 0, which stands for nothing in them.
  for (int k = 0; k < LuanDouBattleView::kRewardCells; ++k) {
    ASSERT_NE(Ctrl().View().Cell(k), nullptr) << k;
    EXPECT_EQ(Ctrl().View().Cell(k)->GetData().item_id, 0) << k;
  }
}

TEST_F(MessBattleTest, TheFieldStrikesEveryoneAndGivesTheAttackModeBackOnLeaving) {
  // Set before entering, because the logic keeps the mode it finds on the way in and sends that
  // one back on the way out.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_PEACE);
  Sent().Clear();
  EnterScene(kBattleField, kFieldMiddle);
  ASSERT_NE(Logic(), nullptr);
  EXPECT_EQ(Logic()->KeptMode(), GameEnum::ATTACK_MODE_PEACE);
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_ALL);
  Push(PlayerAt(5, {108, 118}));
  Step(2);
  ASSERT_NE(GetScene().GetRoleByObjId(5), nullptr);
  EXPECT_TRUE(Logic()->IsRoleEnemy(*GetScene().GetRoleByObjId(5), Hero()).yes);
  // Cleared so that the last mode message found below comes from leaving and not from entering.
  Sent().Clear();
  EnterScene();
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_PEACE);
}

// The badge shows in the last 11 seconds before a redistribution, never in the last turn.
TEST_F(MessBattleTest, TheNextWaveBadgeShowsInItsLastSecondsExceptInTheLastTurn) {
  EnterScene(kBattleField, kFieldMiddle);
  // Turn 7 has only 5 seconds left and still shows none, which also means that a badge up from the
  // case before is taken down.
  const struct {
    int turn, seconds;
    bool shown;
  } cases[] = {{3, 12, false}, {3, 10, true}, {3, 8, true}, {7, 5, false}, {2, 30, false}};
  for (const auto& c : cases) {
    PushTurn(c.turn, 50, c.seconds);
    EXPECT_EQ(Logic()->Badge().IsShown(), c.shown) << c.turn << " " << c.seconds;
  }
  // At 3 seconds the badge is due; it has to go by itself once the time has run out, with no
  // further message.
  PushTurn(4, 50, 3);
  Wait(3.5);
  EXPECT_FALSE(Logic()->Badge().IsShown());
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

class MessBattlePracticeTest : public PracticeTest {};

// The server's redeal takes from the leaders and gives to those behind; each turn's value is its
// place with the honour above it, and the last turn sets the time the player is sent home.
TEST_F(MessBattlePracticeTest, EachTurnReportsItsPlaceAndHonourAndTheLastSetsTheKickOut) {
  // Waits for the map name and then for a name in the panel, so the first rank list has arrived
  // before its size is read below.
  Play(
      "enter veteran\n/gm activityopen:3088\nuntil LuanDouBattleView\n"
      "tap LuanDouBattleView/btn_action\n"
      "until lbl_map_name Shattered Field\nuntil LuanDouBattleFollow/lbl_name Brannoc");
  const LuanDouBattleData& data = LuanDouBattleCtrl::Instance().Data();
  EXPECT_EQ(data.GetRoleInfo().turn, 1);
  EXPECT_EQ(data.GetRoleInfo().kick_out_time, 0);
  const int scores_before = static_cast<int>(data.GetJiFenRankInfo().size());
  EXPECT_EQ(scores_before, 8);
  Play("wait 7\n/gm luandou:deal\nwait 1");
  const SCMessBattleRoleInfo& info = data.GetRoleInfo();
  EXPECT_EQ(info.turn, 2);
  // Each redeal closes one turn and adds its value, so in turn 2 there is just the value of turn
  // 1.
  ASSERT_EQ(data.GetBattleReward().size(), 1U);
  const auto first = LuanDouBattleData::DecodeTurnValue(data.GetBattleReward()[0]);
  ASSERT_TRUE(first.has_value());
  EXPECT_GT(first->honour, 0);
  EXPECT_LT(first->rank, 8);
  // The player's own score is on its record, where its board reads it.
  EXPECT_EQ(RoleData::Vo().luandou_jifen, info.score);
  Play("/gm luandou:end\nwait 1");
  EXPECT_EQ(data.GetRoleInfo().turn, GameEnum::LUANDAOU_WAVES);
  EXPECT_GT(data.GetRoleInfo().kick_out_time, 0);
  // The values are those of the turns before the last, so there is one less than the number of
  // turns.
  EXPECT_EQ(data.GetBattleReward().size(), static_cast<size_t>(GameEnum::LUANDAOU_WAVES - 1));
  EXPECT_TRUE(Shows(Lang("Notice", "LeaveCountDown")));
  Play("gone LuanDouBattleFollow");
}

}  // namespace
}  // namespace corvanth
