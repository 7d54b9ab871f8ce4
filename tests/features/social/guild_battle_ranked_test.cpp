/*
 * Drives the ranked guild battle from the outside: server messages are pushed in, and the tests
 * then read the data, the views, the scene logic and the requests sent back. The fixture enters
 * the battle scene as a member of guild 7 and leaves the side unknown, since the side comes only
 * with a pushed user info. The tests lean on that order, as several check what holds before the
 * side is known and what changes after it. Data, view and end view all hang on one controller
 * singleton, so a push made for one of them is seen by the others.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "features/social/guild_battle_ranked/guild_battle_ranked_ctrl.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_end_view.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_scene_logic.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/guild_battle.h"
#include "protocol/scene.h"
#include "protocol/scene_exit.h"
#include "support/node_looks.h"
#include "support/scene_fixture.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"

namespace corvanth {
namespace {

// The shipped table: four stages, machines costing 100 (attack) and 80 (defence), side 0's row
// first with home 43101 and tower 43102, side 1's with 43111 and 43112.
class GuildBattleRankedTest : public SceneTest {
 protected:
  static constexpr int kBattleScene = 4300;
  // Objects in later tests are placed by their distance from this tile, for example a home at 145
  // and a tower at 160 on the same row 70.
  static constexpr TilePos kCentre{140, 70};
  // Must equal the attack machine's price in the table: the tests treat 99 as too little and 100
  // as just enough.
  static constexpr int kAttackCost = 100;
  static constexpr int kOwnGuild = 7;

  // The guild is written before the scene is entered, so whatever the entry sets up already finds
  // guild 7. No user info is pushed here, which is why each test starts without a side.
  void SetUp() override {
    SceneTest::SetUp();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, kOwnGuild);
    EnterScene(kBattleScene, kCentre);
  }

  static GuildBattleRankedData& Data() { return GuildBattleRankedCtrl::Instance().Data(); }
  static GuildBattleRankedView& View() { return GuildBattleRankedCtrl::Instance().View(); }

  // Fields that a caller leaves out go out at their defaults and not at the values of an earlier
  // push, so each call has to name the side and the points it depends on. The step after the push
  // gives the client a turn to act on it.
  void PushUser(GuildBattleRoleInfo info) {
    Push(SCGuildBattleSceneUserInfo{.role_info_list = info});
    Step();
  }
};

TEST_F(GuildBattleRankedTest, TheStageShownIsTheNextUntilTheLastIsReached) {
  // The row shown is the fetched stage plus one: -1 gives 0, 1 gives 2. With 3 fetched there is no
  // later row, so row 3 stays and is_last turns true. With 2 fetched row 3 is shown too, but
  // is_last is still false, so the flag tells that the last stage has been reached and not that
  // the last row is on view.
  const struct {
    int fetched;
    int shown_seq;  // -1: nothing to show.
    bool is_last;
  } cases[] = {{-1, 0, false}, {1, 2, false}, {2, 3, false}, {3, 3, true}, {4, -1, false}};
  for (const auto& c : cases) {
    const GuildBattleStageShown stage = Data().GetGuildBattleSceneReward(c.fetched);
    // No row is expected here, so the checks below, which read through the pointer, have to be
    // skipped.
    if (c.shown_seq < 0) {
      EXPECT_EQ(stage.row, nullptr) << c.fetched;
      continue;
    }
    ASSERT_NE(stage.row, nullptr) << c.fetched;
    EXPECT_EQ(stage.row->seq, c.shown_seq) << c.fetched;
    EXPECT_EQ(stage.is_last, c.is_last) << c.fetched;
  }
}

// Stages 0 and 1 both give one 43001 and two 43003; stage 1 adds one 43002.
TEST_F(GuildBattleRankedTest, ReachedRewardsAreSummedPerItem) {
  EXPECT_TRUE(Data().GetGuildBattleSceneRewardList().empty());
  // Fetched stage 1 counts stages 0 and 1 together: 43001 comes to 1 + 1 = 2, 43003 to 2 + 2 = 4,
  // and 43002 to the single one of stage 1.
  PushUser({.side = 0, .reward_fetch_stage = 1});
  std::map<int, int> totals;
  for (const ItemDataWrapper& item : Data().GetGuildBattleSceneRewardList()) {
    // An item listed twice would just overwrite its total in the map, so the check for a repeated
    // id has to come before the assignment.
    EXPECT_EQ(totals.count(item.item_id), 0U) << item.item_id;
    totals[item.item_id] = item.num;
  }
  EXPECT_EQ(totals, (std::map<int, int>{{43001, 2}, {43002, 1}, {43003, 4}}));
}

TEST_F(GuildBattleRankedTest, TheEnemyRowGoesByPositionAndWaitsForTheSide) {
  // With no side there is no enemy, and both lookups must answer with nothing instead of falling
  // back on the first row.
  EXPECT_EQ(Data().GetGuildBattleSceneEnemyMonsterCfg(), nullptr);
  EXPECT_FALSE(Data().AssemblyTile(SharedRandom::Instance()).has_value());
  PushUser({.side = 0});
  ASSERT_NE(Data().GetGuildBattleSceneEnemyMonsterCfg(), nullptr);
  // Side 0 gets the row of side 1, home 43111. The second push turns it round and yields 43101,
  // which shows that the row follows the latest side and is not kept from the first lookup.
  EXPECT_EQ(Data().GetGuildBattleSceneEnemyMonsterCfg()->home_monser_id, 43111);
  PushUser({.side = 1});
  EXPECT_EQ(Data().GetGuildBattleSceneEnemyMonsterCfg()->home_monser_id, 43101);
  EXPECT_EQ(Data().AttackTile(), (TilePos{27, 60}));
}

// Side 1 gathers at 101|88 with a scatter of 5, so every tile lies within 96..106 by 83..93, and
// the scatter really moves it.
TEST_F(GuildBattleRankedTest, TheAssemblyTileScattersWithinItsRadius) {
  PushUser({.side = 1});
  // A fixed seed gives the same 200 tiles on every run, so a failure can be repeated.
  Random random(7);
  std::vector<TilePos> seen;
  for (int i = 0; i < 200; ++i) {
    const std::optional<TilePos> tile = Data().AssemblyTile(random);
    ASSERT_TRUE(tile.has_value());
    EXPECT_GE(tile->x, 96);
    EXPECT_LE(tile->x, 106);
    EXPECT_GE(tile->y, 83);
    EXPECT_LE(tile->y, 93);
    seen.push_back(*tile);
  }
  // The count reaches 200 only if every tile equals the first, so one differing tile is enough to
  // prove the scatter.
  EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), 200);
}

TEST_F(GuildBattleRankedTest, EnteringTheBattleOpensTheSceneViewAndLeavingClosesIt) {
  EXPECT_TRUE(View().IsOpen());
  // Called without arguments it goes to a scene other than the battle, and the view has to close
  // by itself, with no call from the test.
  EnterScene();
  EXPECT_FALSE(View().IsOpen());
}

TEST_F(GuildBattleRankedTest, TheViewShowsTheOwnSidesScoreFirst) {
  // The scores arrive in side order and before the own side is known. Once side 1 is pushed, entry
  // 1 with 22 must move to the first label and entry 0 with 11 to the second.
  Push(SCGuildBattleSceneGlobalInfo{.guild_info_list = {{.total_score = 11}, {.total_score = 22}},
                                    .guild_battle_stage = 2});
  PushUser({.side = 1, .xiehun = 90, .gongxian = 5, .score = 6});
  Step(2);
  EXPECT_EQ(TextOf("lbl_info_num_1"), "22");
  EXPECT_EQ(TextOf("lbl_info_num_2"), "11");
  // Both labels set the same 90 points against their own machine's cost. The second reads 90/80,
  // so the points are shown in full and not cut down to the cost.
  EXPECT_EQ(TextOf("lbl_skill_gong_num"), "90/100");
  EXPECT_EQ(TextOf("lbl_skill_fang_num"), "90/80");
}

// The bar reaches 100 at five seconds and the machine is bought once; tapping the other machine
// while preparing starts it over.
TEST_F(GuildBattleRankedTest, APreparationBuysOnceAfterFiveSecondsAndASwitchRestartsIt) {
  // 100 points pay for either machine, as defence costs 80, so only the timing decides what is
  // bought.
  PushUser({.side = 0, .xiehun = kAttackCost});
  Sent().Clear();
  View().OnClickMachine(GUILD_BATTLE_MACHINE_TYPE::kAttack);
  // Three of the five seconds pass for the attack machine, which leaves a head start that the
  // switch must throw away.
  Wait(3);
  View().OnClickMachine(GUILD_BATTLE_MACHINE_TYPE::kDefence);
  EXPECT_EQ(View().PreparationType(), GUILD_BATTLE_MACHINE_TYPE::kDefence);
  EXPECT_LT(View().PreparationTime(), 0.1);
  // Seven seconds after the first tap but only four after the switch. Had the first three seconds
  // been kept, a request would already have gone out.
  Wait(4);
  EXPECT_EQ(Sent().Count<CSGuildBattleBuyMachineReq>(), 0);
  // Brings the defence machine to six seconds, past its five, so exactly one request is due and it
  // must name the defence machine.
  Wait(2);
  EXPECT_EQ(Sent().Count<CSGuildBattleBuyMachineReq>(), 1);
  EXPECT_EQ(Sent().Last<CSGuildBattleBuyMachineReq>()->machine_type,
            GUILD_BATTLE_MACHINE_TYPE::kDefence);
  EXPECT_EQ(View().PreparationType(), GuildBattleRankedView::kNoMachine);
  // Longer than a whole preparation, so one that started again by itself would show up as a second
  // request.
  Wait(6);
  EXPECT_EQ(Sent().Count<CSGuildBattleBuyMachineReq>(), 1);
}

TEST_F(GuildBattleRankedTest, AMachineNeedsItsWholeCost) {
  // One point short: no preparation may start, and the player is told why.
  PushUser({.side = 0, .xiehun = kAttackCost - 1});
  View().OnClickMachine(GUILD_BATTLE_MACHINE_TYPE::kAttack);
  EXPECT_EQ(View().PreparationType(), GuildBattleRankedView::kNoMachine);
  EXPECT_TRUE(Shows(Lang("GuildBattleRanked", "XieHunBuZu")));
  // Exactly the cost is enough, so the comparison must accept equality.
  PushUser({.side = 0, .xiehun = kAttackCost});
  View().OnClickMachine(GUILD_BATTLE_MACHINE_TYPE::kAttack);
  EXPECT_EQ(View().PreparationType(), GUILD_BATTLE_MACHINE_TYPE::kAttack);
}

// The end notice opens the end view once; a tap on its backing leaves the battle like its button.
TEST_F(GuildBattleRankedTest, TheEndViewOpensOnceAndAnyCloseLeaves) {
  GuildBattleRankedEndView& end = GuildBattleRankedCtrl::Instance().EndView();
  PushUser({.notify_reason = GUILD_BATTLE_NOTIFY_REASON::kEnd, .side = 0});
  Step(2);
  ASSERT_TRUE(end.IsOpen());
  // A repeated end notice finds the view already open and must neither close it nor upset it.
  PushUser({.notify_reason = GUILD_BATTLE_NOTIFY_REASON::kEnd, .side = 0});
  Step(2);
  EXPECT_TRUE(end.IsOpen());
  // Drops whatever was sent so far, so that the count below covers only the tap.
  Sent().Clear();
  // The point 5 5 lies on the backing and not on the button. Closing this way must send the leave
  // request, and send it once.
  Play("tap 5 5");
  EXPECT_FALSE(end.IsOpen());
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
}

// The winner's side sees the victory painting and banner, the other side the defeat ones.
TEST_F(GuildBattleRankedTest, TheEndViewPaintsTheOutcomeOfTheOwnSide) {
  struct Case {
    int side;
    std::string_view painting;
    std::string_view banner;
  };
  for (const Case& c : {Case{0, "fuben_finish_bg_3", "guild_battle_end_bg_1"},
                        Case{1, "fuben_finish_bg_4", "guild_battle_end_bg_2"}}) {
    SCOPED_TRACE(c.side);
    // Side 0 wins in both rounds and only the own side changes, so the outcome has to come from
    // comparing the two. The result goes out before the end notice, so the winner is known when
    // the view opens.
    Push(SCGuildBattleSceneGlobalInfo{.guild_info_list = {{.total_score = 9}, {.total_score = 3}},
                                      .winner_side = 0});
    PushUser({.notify_reason = GUILD_BATTLE_NOTIFY_REASON::kEnd, .side = c.side});
    Step(2);
    const Node* win = FindNode("GuildBattleRankedEndView/img_battle_end_win");
    const Node* banner = FindNode("GuildBattleRankedEndView/img_battle_end_bg");
    ASSERT_TRUE(win && banner);
    // Compares by a part of the picture's path, so the folder and the ending do not matter.
    EXPECT_THAT(looks::PicturesUnder(*win), testing::Contains(testing::HasSubstr(c.painting)));
    EXPECT_THAT(looks::PicturesUnder(*banner), testing::Contains(testing::HasSubstr(c.banner)));
    // Leaves by the button so that the view is closed again and the second case opens it anew with
    // its own outcome.
    Play("tap GuildBattleRankedEndView/btn_battle_end");
  }
}

TEST_F(GuildBattleRankedTest, TheEndViewLeavesWhenItsCountDownRunsOut) {
  PushUser({.notify_reason = GUILD_BATTLE_NOTIFY_REASON::kEnd, .side = 0});
  Step(2);
  Sent().Clear();
  // One second beyond the countdown, so the check does not fall on the very moment of closing.
  Wait(GuildBattleRankedEndView::kCloseSeconds + 1);
  EXPECT_FALSE(GuildBattleRankedCtrl::Instance().EndView().IsOpen());
  EXPECT_EQ(Sent().Count<CSLeaveFB>(), 1);
}

// Guilds are the sides whatever the attack mode; the own home and tower are never targets.
TEST_F(GuildBattleRankedTest, GuildsAreTheSidesAndTheOwnBuildingsAreSafe) {
  // Object 20 belongs to guild 7 and object 21 to guild 8; apart from id and tile, the guild is
  // the only thing that sets them apart.
  SCVisibleObjEnterRole friendly = PlayerAt(20, {142, 70});
  friendly.guild_id = kOwnGuild;
  SCVisibleObjEnterRole rival = PlayerAt(21, {143, 70});
  rival.guild_id = kOwnGuild + 1;
  Push(friendly);
  Push(rival);
  // 43102 is side 0's tower and 43112 side 1's, so the push of side 0 further down makes object 30
  // the own one and leaves 31 a target.
  Push(MonsterAt(30, {141, 72}, 43102));
  Push(MonsterAt(31, {141, 73}, 43112));
  Step();
  // Each mode is paired with the player for whom it would suggest the opposite answer: a guild
  // mate under the mode for all, a rival under peace. Only a rule that puts the guild first passes
  // both checks.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  EXPECT_FALSE(GetScene().IsEnemy(*GetScene().GetObjectByObjId(20)));
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_PEACE);
  EXPECT_TRUE(GetScene().IsEnemy(*GetScene().GetObjectByObjId(21)));
  // Before the side is known every monster may be struck.
  EXPECT_TRUE(GetScene().IsEnemy(*GetScene().GetObjectByObjId(30)));
  PushUser({.side = 0});
  // The verdict is kept in a variable because it is read twice, as yes or no and for the reason
  // given to the player.
  const Verdict own_tower = GetScene().IsEnemy(*GetScene().GetObjectByObjId(30));
  EXPECT_FALSE(own_tower);
  EXPECT_EQ(own_tower.reason, Lang("Fight", "TargetNotAtk"));
  EXPECT_TRUE(GetScene().IsEnemy(*GetScene().GetObjectByObjId(31)));
}

// Automatic battle heads for the enemy's tower while any record of it is left, and only then for
// their home; a rival player within reach goes before both.
TEST_F(GuildBattleRankedTest, AutomaticBattleTakesTheTowerBeforeTheHomeAndAPlayerBeforeBoth) {
  // Side 1's buildings, which are the enemy's once side 0 is pushed.
  constexpr int kEnemyHome = 43111;
  constexpr int kEnemyTower = 43112;
  PushUser({.side = 0});
  // Each record lies on row 70, the hero's own, so distances are plain differences in x: from 140
  // the home is 5 tiles away and the tower 20.
  const auto record = [](int obj_id, int monster_id, double x) {
    return MapMoveVo{.obj_id = obj_id,
                     .obj_type = SceneObjType::Monster,
                     .type_special_id = monster_id,
                     .pos_x = x,
                     .pos_y = 70};
  };
  // The records stand for the map's list of objects, while the monsters pushed next are the
  // objects in view. The test supplies both, as the logic is asked for a position to walk to as
  // well as for an object to strike.
  Push(SCAllObjMoveInfo{
      .obj_move_info_list = {record(40, kEnemyHome, 145), record(41, kEnemyTower, 160)}});
  Push(MonsterAt(40, {145, 70}, kEnemyHome));
  Push(MonsterAt(41, {160, 70}, kEnemyTower));
  Step();
  // The cast is unchecked and holds only while the battle scene is the current one. The reference
  // must not be used after another scene is entered.
  auto& logic = static_cast<GuildBattleRankedSceneLogic&>(GetScene().GetSceneLogic());
  EXPECT_FALSE(logic.CanAttackHome());
  EXPECT_EQ(logic.GetGuiJiMonsterPos(), (TilePos{160, 70})) << "the nearer home must wait";
  SceneObj* target = logic.GetGuiJiMonsterEnemy(0);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetObjId(), 41);

  // At 150 the rival is 10 tiles away, farther than the home and nearer than the tower. Choosing
  // him therefore shows that players come first by kind and not by being closest.
  SCVisibleObjEnterRole rival = PlayerAt(21, {150, 70});
  rival.guild_id = kOwnGuild + 1;
  Push(rival);
  Step();
  target = logic.GetGuiJiMonsterEnemy(0);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetObjId(), 21);
  Push(SCVisibleObjLeave{.obj_id = 21});

  // The new list no longer holds the tower, and its object leaves the view as well. With no record
  // of it left, the home becomes both the place to go and the target.
  Push(SCAllObjMoveInfo{.obj_move_info_list = {record(40, kEnemyHome, 145)}});
  Push(SCVisibleObjLeave{.obj_id = 41});
  Step();
  EXPECT_TRUE(logic.CanAttackHome());
  EXPECT_EQ(logic.GetGuiJiMonsterPos(), (TilePos{145, 70}));
  target = logic.GetGuiJiMonsterEnemy(0);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetObjId(), 40);
}

// A guild's board reads its name in corner brackets, then the post; white for the own guild.
TEST_F(GuildBattleRankedTest, GuildBoardsShowTheNameInBracketsAndThePostByGuild) {
  const BaseSceneLogic& logic = GetScene().GetSceneLogic();
  RoleVo role;
  // Without a guild name there is no board at all, not a pair of empty brackets.
  EXPECT_TRUE(logic.GetGuildNameBoardText(role).empty());
  role.guild_name = "Thorn";
  // The same name is drawn for guild 7 and guild 8, so the colour can come only from comparing the
  // id with the own guild.
  for (const auto& [guild, colour] :
       {std::pair{kOwnGuild, COLOR3B::WHITE}, std::pair{kOwnGuild + 1, COLOR3B::RED}}) {
    role.guild_id = guild;
    const NameBoardText board = logic.GetGuildNameBoardText(role);
    // Stops the test before the two pieces are indexed. The first holds the bracketed name and the
    // dividing point, the second the post, and both share one colour.
    ASSERT_EQ(board.size(), 2U);
    EXPECT_EQ(board[0].text, "【Thorn】" + std::string(COMMON_CONSTS::POINT));
    EXPECT_EQ(board[0].color, colour);
    EXPECT_EQ(board[1].color, colour);
  }
}

// Only in the battle scene does the machine look turn casts into the machine's skill and stop
// charges.
TEST_F(GuildBattleRankedTest, AWarMachineCastsItsOwnSkillAndNeverCharges) {
  // Reads both hooks afresh at every call: the skill that replaces a cast, empty when there is
  // none, and whether anything forbids a charge. The three comparisons are thus the same reading
  // at three moments.
  const auto in_form = [] {
    return std::pair{FightCtrl::Instance().special_form_skill.First(),
                     LogicSeams::Instance().charge_vetoes.Any()};
  };
  // Being in the battle scene is not enough; without the machine look both hooks stay idle.
  EXPECT_EQ(in_form(), (std::pair{std::optional<int>{}, false}));
  Hero().SetRoleVoValue(&RoleVo::special_appearance,
                        SPECIAL_APPEARANCE_TYPE::SPECIAL_APPERANCE_TYPE_XMZ);
  EXPECT_EQ(in_form(), (std::pair{std::optional<int>{5302}, true}));
  // Leaving the scene must withdraw the replaced skill and the veto together, or they would reach
  // into fights elsewhere.
  EnterScene();
  EXPECT_EQ(in_form(), (std::pair{std::optional<int>{}, false}));
}

}  // namespace
}  // namespace corvanth
