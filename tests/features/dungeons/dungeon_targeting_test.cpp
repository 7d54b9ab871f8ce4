#include <vector>

#include "features/dungeons/hall/hall_seams.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/scene/dungeon_scene_logics.h"
#include "features/dungeons/scene_of_type_fixture.h"
#include "protocol/daily_fb.h"
#include "protocol/fight.h"
#include "protocol/scene_view.h"
#include "ui/render_unit.h"
#include "world/actors/monster.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

// Open ground with one blocked square, whose tile (61, 21) lies inside the fairy dungeon's circle
// and within reach of the pet dungeon's hall middle.
constexpr std::string_view kMap =
    R"(<map width="3000" height="2400" ground="grass"><zone kind="block" rect="60,20 63,23"/></map>)";
constexpr TilePos kBlocked{61, 21};

class DungeonTargetingTest : public SceneOfTypeTest {
 protected:
  void SetUp() override {
    SceneOfTypeTest::SetUp();
    // The hall answers the runtime's seams from its first frame on; this stands in for it after.
    Wait(0.1);
    tips_ = dungeon::Hall().vist_word_img.Override([this](int tip) { shown_tips_.push_back(tip); });
  }

  void EnterDungeon(SceneType type, TilePos at, std::string_view doors = "[]") {
    EnterSceneOfType(type, at, {.map = kMap, .doors = doors});
    GetScene().ClearMovePosCache();
  }

  void Spawn(int obj_id, TilePos tile, int monster_id) {
    Push(MonsterAt(obj_id, tile, monster_id));
  }
  void Remove(int obj_id) { Push(SCVisibleObjLeave{.obj_id = obj_id}); }
  void Kill(int obj_id) { Push(SCObjChangeBlood{.obj_id = obj_id, .real_blood = -100'000}); }

  static BaseSceneLogic& Logic() { return GetScene().GetSceneLogic(); }
  // The object id of the monster that the automatic battle would choose, 0 for none.
  static int Chosen() {
    const SceneObj* chosen = Logic().GetGuiJiMonsterEnemy(1);
    return chosen ? chosen->GetObjId() : 0;
  }
  static std::optional<TilePos> WalkedTo() {
    const MoveToPosCache& cache = GetScene().GetMoveToPosCache();
    return cache.HasTile() ? std::optional(cache.Tile()) : std::nullopt;
  }

  std::vector<int> shown_tips_;
  Token tips_;
};

TEST_F(DungeonTargetingTest, TheBountyRoutesTakeTheirLowestIdWhereverItStands) {
  struct Case {
    SceneType type;
    TilePos rally;
  };
  for (const Case& c :
       {Case{SceneType::DEVILCOME_FB, {59, 26}}, Case{SceneType::GAINT_FB, {45, 23}}}) {
    EnterDungeon(c.type, {30, 30});
    Spawn(11, {31, 30}, 20001);  // Beside the role, but not on the route.
    Spawn(12, {33, 30}, 12000);
    Spawn(13, {90, 70}, 11253);
    Spawn(14, {34, 30}, 11253);
    EXPECT_EQ(Chosen(), 13) << "the first met of the lowest id, " << static_cast<int>(c.type);
    // A killed monster stays the choice until the scene lets it go.
    Kill(13);
    EXPECT_EQ(Chosen(), 13);
    Remove(13);
    Remove(14);
    EXPECT_EQ(Chosen(), 12);
    EXPECT_FALSE(WalkedTo());
    Remove(12);
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(WalkedTo(), c.rally) << static_cast<int>(c.type);
  }
}

TEST_F(DungeonTargetingTest, TheBountyWordTipsShowOnceEachAndGoWithTheDungeon) {
  EnterDungeon(SceneType::DEVILCOME_FB, {30, 30});
  Spawn(11, {40, 30}, 11252);
  Spawn(12, {40, 32}, 11253);
  Chosen();
  Chosen();
  Remove(11);
  Chosen();
  // The first tip does not come back once the second has shown.
  Spawn(13, {40, 34}, 11252);
  Chosen();
  EXPECT_EQ(shown_tips_, (std::vector<int>{11252, 11253}));

  shown_tips_.clear();
  EnterDungeon(SceneType::GAINT_FB, {30, 30});
  EXPECT_EQ(shown_tips_, (std::vector<int>{0})) << "leaving hides the tip";
  Spawn(21, {40, 30}, 11256);
  Chosen();
  Chosen();
  EXPECT_EQ(shown_tips_, (std::vector<int>{0, 11255}));
}

TEST_F(DungeonTargetingTest, TheFairyDungeonSearchesOnlyInsideItsCircle) {
  EnterDungeon(SceneType::PROFAIRY_FB, {70, 30});
  // Near the role, but outside the circle about (71, 23) through (43, 32).
  Spawn(11, {71, 55}, 1002);
  EXPECT_EQ(Chosen(), 0);
  EXPECT_EQ(WalkedTo(), TilePos(60, 28));
  // Inside it, a monster on a blocked cell is taken only while there is no other.
  GetScene().ClearMovePosCache();
  Spawn(12, kBlocked, 1002);
  EXPECT_EQ(Chosen(), 12);
  EXPECT_FALSE(WalkedTo());
  Spawn(13, {50, 30}, 1002);
  EXPECT_EQ(Chosen(), 13);
}

TEST_F(DungeonTargetingTest, ThePetDungeonFightsNearestItsHallsMiddle) {
  EnterDungeon(SceneType::PET_FB, {30, 25});
  Spawn(11, {32, 25}, 1002);  // Beside the role, but 23 tiles from the middle.
  Spawn(12, {45, 25}, 1002);
  Spawn(13, {57, 25}, 1002);
  EXPECT_EQ(Chosen(), 13);
  EXPECT_FALSE(Logic().GetGuiJiMonsterPos()) << "it never walks towards what it cannot see";

  // A target on a blocked cell is not kept; when the search finds only such a one, or nothing, the
  // role waits at the rally point.
  Remove(12);
  Remove(13);
  Spawn(14, kBlocked, 1002);
  const SceneObj* blocked = Logic().GetGuiJiMonsterEnemy(1);
  ASSERT_NE(blocked, nullptr);
  EXPECT_FALSE(Logic().IsGuiJiMonsterEnemy(*blocked));
  EXPECT_EQ(WalkedTo(), TilePos(50, 35));
  Remove(14);
  GetScene().ClearMovePosCache();
  EXPECT_EQ(Chosen(), 0);
  EXPECT_EQ(WalkedTo(), TilePos(50, 35));
}

TEST_F(DungeonTargetingTest, TheFightMountLairTargetsItsHighestIdFirst) {
  EnterDungeon(SceneType::FIGHT_MOUNT_FB, {30, 30});
  ASSERT_TRUE(Logic().GetIsGuaiJiing()) << "the lair plays itself";
  Spawn(11, {32, 30}, 2101);
  Spawn(12, {33, 30}, 2102);
  Spawn(13, {80, 60}, 2103);
  Wait(0.3);
  const SceneObj* target = HudLink::GetTargetObj();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->GetObjId(), 13);
  Kill(13);
  EXPECT_EQ(Chosen(), 13) << "until the scene lets it go";
  Remove(13);
  EXPECT_EQ(Chosen(), 12);
}

TEST_F(DungeonTargetingTest, TheKunLunTipStaysWhileItsMonsterIsThere) {
  EnterDungeon(SceneType::KUNLUNTRIAL_FB, {30, 30});
  Logic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  Spawn(11, {60, 50}, 11258);
  Wait(0.3);
  ASSERT_FALSE(shown_tips_.empty());
  EXPECT_EQ(shown_tips_.back(), 11258);
  Remove(11);
  Wait(0.2);
  EXPECT_EQ(shown_tips_.back(), 0);
}

TEST_F(DungeonTargetingTest, TheTeamExperienceDungeonTurnsTheBattleBackOn) {
  EnterDungeon(SceneType::Wujinjitan, {30, 30});
  Logic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  Wait(4.5);
  EXPECT_FALSE(Logic().GetIsGuaiJiing());
  Wait(1);
  EXPECT_TRUE(Logic().GetIsGuaiJiing());
}

TEST_F(DungeonTargetingTest, AClearedSpiritFloorWalksTheRoleToItsDoor) {
  EnterDungeon(SceneType::LingyuFb, {30, 30},
               R"([{"id": 1, "name": "Onward", "type": 0, "x": 45, "y": 30}])");
  auto& floor = dynamic_cast<DungeonQualitySceneLogic&>(Logic());
  Spawn(11, {60, 50}, 1002);
  floor.SetGuaiJiDoors();
  EXPECT_FALSE(Hero().IsMove()) << "a living monster holds the walk back";
  Kill(11);
  floor.SetGuaiJiDoors();
  ASSERT_TRUE(Hero().IsMove());
  EXPECT_EQ(RenderUnit::WorldToLogic(Hero().GetMoveEndRealPos()), TilePos(45, 30));
}

TEST_F(DungeonTargetingTest, AClearedChallengeLayerWalksToItsDoorASecondLater) {
  EnterDungeon(SceneType::LingyuFb, {30, 30},
               R"([{"id": 1, "name": "Onward", "type": 0, "x": 45, "y": 30}])");
  Push(SCChallengeSceneInfo{.layer = 3, .is_finish = 1, .is_pass = 0});
  Wait(1.5);
  EXPECT_FALSE(Hero().IsMove()) << "a lost layer opens no way on";
  Push(SCChallengeSceneInfo{.layer = 3, .is_finish = 1, .is_pass = 1});
  Wait(0.5);
  EXPECT_FALSE(Hero().IsMove());
  Wait(0.7);
  ASSERT_TRUE(Hero().IsMove());
  EXPECT_EQ(RenderUnit::WorldToLogic(Hero().GetMoveEndRealPos()), TilePos(45, 30));
}

}  // namespace
}  // namespace corvanth
