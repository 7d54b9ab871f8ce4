#include "features/bosses/boss_ctrl.h"
#include "features/bosses/boss_scene_logics.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/time_ctrl.h"
#include "protocol/boss_cross.h"
#include "protocol/game_enum.h"
#include "protocol/mainui.h"
#include "protocol/skill.h"
#include "protocol/society.h"
#include "support/scene_fixture.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

// Of the content: the lower ring of the rift is a cross-server boss ground whose first boss is
// the warden; three cross-server bosses may be killed a day.
constexpr int kLowerRing = 1450;
constexpr TilePos kEntry{20, 46};
constexpr int kWarden = 3411;
constexpr int kBoar = 1002;
constexpr int kDailyBosses = 3;

constexpr int kWardenObj = 30;
constexpr int kBoarObj = 31;
// One crystal of each kind, the rarer ones farther off.
constexpr int kOrdinaryObj = 40;
constexpr int kTreasureObj = 41;
constexpr int kRareObj = 42;
// Far enough apart that the role has to walk to each.
constexpr int kCrystalSpacing = 5;

class KfBossGroundTest : public SceneTest {
 protected:
  // With the one plain skill that automatic battle casts.
  void EnterGround() {
    EnterScene(kLowerRing, kEntry);
    Push(SCSkillListInfoAck{.default_skill_index = 0,
                            .skill_list = {{0, {.index = 0, .skill_id = 1, .level = 1}}}});
  }

  void PushPlayerInfo(int kills, int treasure_left, int ordinary_left) {
    Push(SCCrossBossPlayerInfo{.left_ordinary_crystal_gather_times = ordinary_left,
                               .left_can_kill_boss_num = kills,
                               .left_treasure_crystal_gather_times = treasure_left});
  }

  // The crystals that the content names: the ordinary one, then the treasure crystal of each
  // layer, so that the logic and the tables are held to the same gathers.
  void PushCrystals() {
    const BossData& model = BossCtrl::Instance().Data();
    const std::pair<int, int> crystals[] = {
        {kOrdinaryObj, model.GetCrossOtherCfg().ordinary_crystal_gather_id},
        {kTreasureObj, model.GetCrossLayerBossBylayer(1)->front().boss_id()},
        {kRareObj, model.GetCrossLayerBossBylayer(2)->front().boss_id()}};
    int x = kEntry.x + kCrystalSpacing;
    for (const auto& [obj_id, gather_id] : crystals) {
      Push(SCVisibleObjEnterGather{
          .obj_id = obj_id, .pos_x = x, .pos_y = kEntry.y, .gather_id = gather_id});
      x += kCrystalSpacing;
    }
  }

  static int TargetId() {
    const SceneObj* target = MainuiData::GetTargetObj();
    return target ? target->GetObjId() : 0;
  }

  // One tick of automatic battle in monster mode.
  static void Tick() { GetScene().GetSceneLogic().GuaiJiMonsterUpdate(0, 0.1); }
  // Automatic battle on, for a few frames.
  void Battle() {
    GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
    Wait(0.3);
  }
};

TEST_F(KfBossGroundTest, TheGroundIsPlayedByItsOwnLogicAndLeftAsADungeon) {
  EnterScene();
  Push(SCTeamInfo{.team_index = 5,
                  .team_member_list = {{.role_id = kMainRoleId, .name = "Aldric"},
                                       {.role_id = 2044, .name = "Marrow"}}});
  Play("route boss_field_map");
  Step(3);
  ASSERT_TRUE(IsShown("BossFieldMapView"));
  EnterGround();
  ASSERT_NE(dynamic_cast<KfBossSceneLogic*>(&GetScene().GetSceneLogic()), nullptr);
  EXPECT_FALSE(IsShown("BossFieldMapView"));

  Sent().Clear();
  EnterScene();
  EXPECT_EQ(Sent().Count<CSExitTeam>(), 1);
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_PEACE);

  // Without a team there is none to leave.
  Push(SCTeamInfo{});
  EnterGround();
  Sent().Clear();
  EnterScene();
  EXPECT_EQ(Sent().Count<CSExitTeam>(), 0);
}

TEST_F(KfBossGroundTest, BattleWalksToTheRarestCrystalThatMayStillBeGathered) {
  struct Case {
    const char* what;
    bool player_info;
    int treasure_left;
    int ordinary_left;
    int target;  // 0: none.
  };
  const Case cases[] = {
      {"both kinds left", true, 1, 5, kRareObj},
      {"only ordinary gathers left", true, 0, 5, kOrdinaryObj},
      {"none left", true, 0, 0, 0},
      {"nothing heard from the server", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EnterGround();
    // The day's bosses are done, so nothing but crystals is looked for.
    if (c.player_info) PushPlayerInfo(kDailyBosses, c.treasure_left, c.ordinary_left);
    PushCrystals();
    Battle();
    EXPECT_EQ(TargetId(), c.target) << c.what;
    if (c.target) {
      EXPECT_EQ(GetScene().GetMoveToPosCache().target_obj_id, c.target) << c.what;
      EXPECT_TRUE(Hero().IsMove()) << c.what;
    }
    EnterScene();
  }
}

TEST_F(KfBossGroundTest, OnceTheDaysBossesAreKilledABossIsLetGoButCrystalsAndMonstersAreNot) {
  struct Case {
    int kills;
    int target;
    bool kept;
  };
  const Case cases[] = {
      {kDailyBosses - 1, kWardenObj, true},
      {kDailyBosses, kWardenObj, false},
      {kDailyBosses + 1, kWardenObj, false},
      {kDailyBosses, kBoarObj, true},
  };
  for (const Case& c : cases) {
    EnterGround();
    PushPlayerInfo(c.kills, 0, 0);
    Push(MonsterAt(kWardenObj, {kEntry.x + 4, kEntry.y}, kWarden));
    Push(MonsterAt(kBoarObj, {kEntry.x + 2, kEntry.y}, kBoar));
    hud::SetTargetObj(GetScene().GetObjectByObjId(c.target));
    Tick();
    EXPECT_EQ(TargetId() == c.target, c.kept) << c.kills << " " << c.target;
    EXPECT_EQ(Shows("Come back tomorrow"), !c.kept) << c.kills << " " << c.target;
    Wait(5);
    EnterScene();
  }
}

TEST_F(KfBossGroundTest, WhileBossesAreLeftAMonsterInReachIsFoughtBeforeACrystal) {
  EnterGround();
  PushPlayerInfo(0, 1, 5);
  PushCrystals();
  Push(MonsterAt(kBoarObj, {kEntry.x + 3, kEntry.y + 1}, kBoar));
  Battle();
  EXPECT_EQ(TargetId(), kBoarObj);
}

// No scene type selects the cavern logic, so it is played here on the field by hand: unlike the
// dungeon it derives from, it shows no end count-down, and it closes the windows even when the
// scene's type does not change.
TEST_F(KfBossGroundTest, TheCavernLogicClosesTheWindowsAndCountsNothingDown) {
  EnterScene();
  std::vector<double> end_times;
  const Token leave_time = LogicSeams::Instance().dungeon_leave_time.Override(
      [] { return std::optional<double>(TimeCtrl::GetServerTime() + 600); });
  const Token end_time = HudLink::Instance().set_dungeon_end_time.Override(
      [&](double at) { end_times.push_back(at); });
  Play("route boss_field_map");
  Step(3);
  ASSERT_TRUE(IsShown("BossFieldMapView"));

  CaveBossSceneLogic cave;
  cave.SetSceneType(SceneType::DABAO_BOSS);
  cave.Enter(SceneType::DABAO_BOSS, SceneType::DABAO_BOSS);
  Step(2);
  EXPECT_FALSE(IsShown("BossFieldMapView"));
  EXPECT_TRUE(end_times.empty());
  EXPECT_EQ(cave.GetMoveObjAllInfoFrequency(), 3);
  cave.Out(SceneType::DABAO_BOSS, SceneType::Common);
}

}  // namespace
}  // namespace corvanth
