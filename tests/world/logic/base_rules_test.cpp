#include "framework/constants/colors.h"
#include "framework/language.h"
#include "platform/native_bridge.h"
#include "protocol/game_enum.h"
#include "protocol/server_time.h"
#include "support/scene_fixture.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/logic/scene_logic.h"
#include "world/scene/party_seams.h"

namespace corvanth {
namespace {

constexpr int kOtherObjId = 5;
constexpr int kGuardedMonster = 3801;  // Its row says it cannot be attacked.
constexpr int kMonsterWithoutRow = 999'999;
constexpr int kNoFlightHere = 107;  // Listed as a scene that nobody flies within.

class BaseRulesTest : public SceneTest {
 protected:
  static BaseSceneLogic& Logic() { return GetScene().GetSceneLogic(); }
  static TilePos East(int tiles) { return {kMeadow.x + tiles, kMeadow.y}; }
  static SceneObj& Other() { return *GetScene().GetObjectByObjId(kOtherObjId); }
};

// Between two players outside any safe area, the attack mode decides; in guild mode neither a
// guild brother nor a teammate is fair game.
TEST_F(BaseRulesTest, APlayerIsAnEnemyByTheAttackModeTheGuildAndTheTeam) {
  EnterScene();
  struct Case {
    std::string_view what;
    int attack_mode;
    int own_guild;
    int other_guild;
    bool is_teammate;
    bool enemy;
  };
  using namespace GameEnum;
  for (const Case& each : {
           Case{"peace", ATTACK_MODE_PEACE, 0, 0, false, false},
           Case{"all, even a brother", ATTACK_MODE_ALL, 4, 4, true, true},
           Case{"guild, a stranger", ATTACK_MODE_GUILD, 4, 9, false, true},
           Case{"guild, a brother", ATTACK_MODE_GUILD, 4, 4, false, false},
           Case{"guild, a teammate of another guild", ATTACK_MODE_GUILD, 4, 9, true, false},
           Case{"guild, both guildless", ATTACK_MODE_GUILD, 0, 0, false, true},
           Case{"bangpai, a brother", ATTACK_MODE_BANGPAI, 4, 4, false, false},
       }) {
    SCOPED_TRACE(each.what);
    SCVisibleObjEnterRole other = PlayerAt(kOtherObjId, East(2));
    other.guild_id = each.other_guild;
    Push(other);
    Hero().SetRoleVoValue(&RoleVo::attack_mode, each.attack_mode);
    Hero().SetRoleVoValue(&RoleVo::guild_id, each.own_guild);
    const Token team = PartySeams::Instance().is_team_member.Override(
        [&each](int64_t role_id) { return each.is_teammate && role_id == 2000 + kOtherObjId; });
    EXPECT_EQ(bool(GetScene().IsEnemy(Other())), each.enemy);
    EXPECT_EQ(Logic().IsFriend(Other(), Hero()), !each.enemy);
  }
}

// A refusal carries the reason that the player is shown, and a newcomer on either side is safe.
TEST_F(BaseRulesTest, ARefusedTargetSaysWhy) {
  EnterScene();
  Hero().SetRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  SCVisibleObjEnterRole novice = PlayerAt(kOtherObjId, East(2));
  novice.level = COMMON_CONSTS::XIN_SHOU_LEVEL - 1;
  Push(novice);
  EXPECT_EQ(GetScene().IsEnemy(Other()).reason, Lang("Fight", "TargetXinShou"));

  Hero().SetRoleVoValue(&RoleVo::level, COMMON_CONSTS::XIN_SHOU_LEVEL - 1);
  EXPECT_EQ(GetScene().IsEnemy(Other()).reason, Lang("Fight", "XinShou"));
}

TEST_F(BaseRulesTest, AMonsterIsFairGameUnlessItsRowForbidsIt) {
  EnterScene();
  EXPECT_FALSE(BaseSceneLogic::IsAttackMonster(kGuardedMonster));
  EXPECT_TRUE(BaseSceneLogic::IsAttackMonster(kMonsterWithoutRow));
  Push(MonsterAt(kOtherObjId, East(2), kGuardedMonster));
  EXPECT_FALSE(GetScene().IsEnemy(Other()));
  // Nor is it the nearest enemy, though it stands right beside the hero.
  EXPECT_EQ(Logic().SelectObj(SelectType::Enemy, Hero()), nullptr);
}

// Of a monster and a player at one distance the monster is chosen; an NPC is never an enemy.
TEST_F(BaseRulesTest, TheNearestEnemyIsAMonsterBeforeAPlayerAtTheSameDistance) {
  EnterScene();
  Hero().SetRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_ALL);
  Push(PlayerAt(kOtherObjId, East(3)));
  Push(MonsterAt(6, {kMeadow.x - 3, kMeadow.y}));
  const SceneObj* chosen = Logic().SelectObj(SelectType::Enemy, Hero());
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetObjId(), 6);
}

TEST_F(BaseRulesTest, NameBoardsColourTheNameAndNameTheSpouse) {
  EnterScene();
  RoleVo role;
  role.role_id = 77;
  role.role_name = "Ash";
  const auto name = [&] { return Logic().GetRoleNameBoardText(role).at(0); };
  EXPECT_EQ(name().text, "Ash");
  EXPECT_EQ(name().color, COLOR3B::WHITE);
  role.name_color = 2;
  EXPECT_EQ(name().color, COLOR3B::RED);
  role = Hero().GetVo();
  role.name_color = 0;
  EXPECT_EQ(name().color, COLOR3B::YELLOW);

  role.lover_name = "Wren";
  role.sex = GameEnum::FEMALE;
  EXPECT_EQ(Logic().GetLoverNameBoardText(role).at(0).text, "Wren" + Lang("Common", "QiZi"));
  role.sex = GameEnum::MALE;
  const NameBoardEntry lover = Logic().GetLoverNameBoardText(role).at(0);
  EXPECT_EQ(lover.text, "Wren" + Lang("Common", "FuJun"));
  EXPECT_EQ(lover.color, COLOR3B::PINK);
  EXPECT_EQ(lover.sex, GameEnum::MALE);
  // In the melee the spouse is not named.
  const std::unique_ptr<BaseSceneLogic> melee = SceneLogic::Create(SceneType::ChaosWar);
  EXPECT_EQ(melee->GetLoverNameBoardText(role).at(0).text, "");
  role.lover_name.clear();
  EXPECT_TRUE(Logic().GetLoverNameBoardText(role).empty());
}

TEST_F(BaseRulesTest, TheNeutralZoneOpensOnTheThirdDay) {
  EnterScene();
  for (const int day : {1, 2, 3}) {
    SCOPED_TRACE(day);
    Push(SCTimeAck{.open_days = day});
    EXPECT_EQ(Logic().IsCanEnterScene(COMMON_CONSTS::NEUTRAL_SCENE_ID, true), day >= 3);
    EXPECT_TRUE(Logic().IsCanEnterScene(kField, true));
  }
}

// A listed scene forbids flying within itself only; a dungeon forbids it everywhere.
TEST_F(BaseRulesTest, ForbiddenFlightsDependOnWhereTheRoleStandsAndWhereItGoes) {
  EnterScene(kNoFlightHere, {30, 30});
  EXPECT_TRUE(BaseSceneLogic::GetIsInForbidFlyScene());
  EXPECT_FALSE(BaseSceneLogic::GetIsInForbidFlyScene(kField));
  EnterScene();
  EXPECT_FALSE(BaseSceneLogic::GetIsInForbidFlyScene());
  EnterScene(801, {30, 30});
  EXPECT_TRUE(BaseSceneLogic::GetIsInForbidFlyScene(kField));
  EXPECT_FALSE(BaseSceneLogic::GetIsCanFly());
}

// The first setting in a scene is always announced, so that the HUD hears of it; a repeat is not.
TEST_F(BaseRulesTest, AModeIsAnnouncedOnlyWhenItChanges) {
  EnterScene();
  int announced = 0;
  const Token heard = GlobalEventSystem::Bind(
      SceneEventType::GUAI_JI_CHANGE, [&announced](GUAI_JI_TYPE, GUAI_JI_TYPE) { ++announced; });
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  EXPECT_EQ(announced, 1);
  Logic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  EXPECT_EQ(announced, 2);
}

}  // namespace
}  // namespace corvanth
