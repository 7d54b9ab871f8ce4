/*
 * Checks two team runs, a maze of doors and an altar with bosses, by pushing their records and
 * reading the scene objects, the follow text and the finish rewards. What a door or a marked role
 * shows is read from the effect number in the name of a sprite on its model. Each test enters its
 * scene first and then pushes the run's record, and later records must update what is already
 * there. Rewards come from the record last pushed, so its mode and its pass flag decide them.
 */
#include "engine/nodes/animate_sprite.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "protocol/fuben.h"
#include "support/scene_fixture.h"
#include "world/actors/monster.h"
#include "world/objects/door.h"
#include "world/scene/draw_obj.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene_doors.h"

namespace corvanth {
namespace {

constexpr int kMazeDoorLayer = 6201;
constexpr int kMazeHiddenHall = 6202;
constexpr int kAltar = 6204;
constexpr int kAltarBoss = 31201;       // Of mode 0.
constexpr int kOtherModesBoss = 31202;  // Of mode 1.

// The effect that the object's layer plays, by its number; 0 for none.
int EffectOn(const SceneObj& object, int group, int layer) {
  // The cast gives null both for an empty layer and for a node of another kind, so either one
  // reads as no effect.
  const auto* sprite =
      dynamic_cast<const AnimateSprite*>(object.GetModel().GetLayerNode(group, layer));
  if (sprite == nullptr) return 0;
  const std::string& name = sprite->Path().name;
  // The prefix is seven characters long, so "effect_3151" leaves "3151" and gives 3151. The rest
  // of such a name must begin with a number, or std::stoi throws; a name without the prefix gives
  // 0.
  return name.starts_with("effect_") ? std::stoi(name.substr(7)) : 0;
}

// A door plays its effect one group below the one that holds the attribute marks, and on the main
// layer, so the two readers can't stand in for each other.
int DoorEffect(const SceneObj& door) {
  return EffectOn(door, GRQ_SCENE_OBJ - 1, InnerLayerType::Main);
}

int AttrEffect(const SceneObj& object) {
  return EffectOn(object, GRQ_SCENE_OBJ, InnerLayerType::AttrEffect);
}

class TeamFbRunsTest : public SceneTest {
 protected:
  static std::vector<Door*> Doors() {
    std::vector<Door*> doors;
    for (Door& door : GetScene().GetDoorList()) doors.push_back(&door);
    // Sorted by door id, so that an index into the result matches the position of a status in the
    // record. The pointers lead into the scene's own list and hold only while the scene keeps
    // those doors.
    std::ranges::sort(doors, {}, &Door::GetDoorId);
    return doors;
  }

  // The status list has one entry per layer up to the given one, and only the last is filled:
  // layer 5 makes six entries, of which the first five are empty. The layer counts from 0 and must
  // not be negative.
  static SCMgxfTeamFbSceneLogicInfo Maze(int layer, std::vector<int> statuses) {
    SCMgxfTeamFbSceneLogicInfo run{.mode = 1, .layer = layer};
    run.door_status_list.resize(static_cast<size_t>(layer) + 1);
    for (const int status : statuses) run.door_status_list.back().push_back({status});
    return run;
  }
};

TEST_F(TeamFbRunsTest, TheMazeMakesItsLayersDoorsOnceAndShowsWhereEachLeads) {
  EnterScene(kMazeDoorLayer, {76, 50});
  Push(Maze(0, {MGXF_DOOR_STATUS_NONE, MGXF_DOOR_STATUS_TO_PRVE, MGXF_DOOR_STATUS_TO_HIDE,
                MGXF_DOOR_STATUS_TO_NEXT, MGXF_DOOR_STATUS_TO_HERE}));
  std::vector<Door*> doors = Doors();
  ASSERT_EQ(doors.size(), 5U);
  EXPECT_EQ(doors[0]->GetLogicPos(), (TilePos{34, 62}));
  EXPECT_EQ(doors[4]->GetLogicPos(), (TilePos{76, 83}));
  EXPECT_EQ(doors[0]->GetDoorType(), DoorType::kTeamDungeonRoom);
  // In the order of the statuses pushed. A way back and a way to the same layer share 3153, so
  // four numbers cover five statuses.
  const int first_effects[] = {3151, 3153, 3152, 3150, 3153};
  for (size_t i = 0; i < doors.size(); ++i) EXPECT_EQ(DoorEffect(*doors[i]), first_effects[i]) << i;
  EXPECT_THAT(TextOf("FuBenTaskFollow"), testing::HasSubstr("Hidden warden: 0/1"));
  SaveShot("team_maze_doors");

  // A later record changes what a door shows, never where it stands.
  Push(Maze(0, {MGXF_DOOR_STATUS_TO_NEXT, MGXF_DOOR_STATUS_TO_PRVE, MGXF_DOOR_STATUS_TO_HIDE,
                MGXF_DOOR_STATUS_TO_NEXT, MGXF_DOOR_STATUS_TO_HERE}));
  ASSERT_EQ(Doors().size(), 5U);
  // The same address as before shows that the door was kept and updated, not removed and made
  // again.
  EXPECT_EQ(Doors()[0], doors[0]);
  EXPECT_EQ(DoorEffect(*doors[0]), 3150);

  // Walking into a door asks where it leads from the layer that the team stands on.
  const auto* touch = PlaceSeams::Instance().door_actions.Find(DoorType::kTeamDungeonRoom);
  ASSERT_NE(touch, nullptr);
  (*touch)(3);
  ASSERT_TRUE(Sent().Last<CSMgxfTeamFbTouchDoor>());
  // The layer comes from the record pushed last, while the door index is the argument handed to
  // the touch action.
  EXPECT_EQ(Sent().Last<CSMgxfTeamFbTouchDoor>()->layer, 0);
  EXPECT_EQ(Sent().Last<CSMgxfTeamFbTouchDoor>()->door_index, 3);

  // The hidden hall has one door: the other statuses name doors that the layer lacks.
  EnterScene(kMazeHiddenHall, {51, 100});
  Push(Maze(5, {MGXF_DOOR_STATUS_TO_NEXT, MGXF_DOOR_STATUS_NONE, MGXF_DOOR_STATUS_NONE}));
  // Fetched again because the earlier pointers belong to the doors of the scene just left.
  doors = Doors();
  ASSERT_EQ(doors.size(), 1U);
  EXPECT_EQ(doors[0]->GetLogicPos(), (TilePos{23, 44}));
  EXPECT_EQ(DoorEffect(*doors[0]), 3150);
}

TEST_F(TeamFbRunsTest, TheAltarMarksItsBossAndMembersWithTheirAttributes) {
  EnterScene(kAltar, {18, 29});
  Push(MonsterAt(50, {24, 29}, kAltarBoss));
  Monster* boss = GetScene().GetMonstObjByMonstID(kAltarBoss);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(AttrEffect(*boss), 0) << "nothing to mark it with before the run's record";

  Push(SCYsjtTeamFbSceneLogicInfo{.scene_type = static_cast<int>(SceneType::TeamFB),
                                  .mode = 0,
                                  .boss_attr_type = 2,
                                  .role_attrs = {{.role_id = kMainRoleId, .attr_type = 1}}});
  // The boss stood in the scene before the record came, so the record itself has to mark it.
  // Bosses and roles have separate effects: type 2 gives 3160 on the boss and type 1 gives 3163 on
  // the hero.
  EXPECT_EQ(AttrEffect(*boss), 3160);
  EXPECT_EQ(AttrEffect(Hero()), 3163);
  EXPECT_THAT(TextOf("FuBenTaskFollow"), testing::HasSubstr("Bosses slain: 0"));

  // Another mode's boss is no boss here; a boss of the mode is marked as soon as it comes.
  Push(MonsterAt(51, {26, 30}, kOtherModesBoss));
  EXPECT_EQ(AttrEffect(*GetScene().GetMonstObjByMonstID(kOtherModesBoss)), 0);
  Push(MonsterAt(52, {28, 31}, kAltarBoss));
  // Two bosses now share one monster id, so the newcomer has to be looked up by its object id.
  EXPECT_EQ(AttrEffect(*GetScene().GetObjectByObjId(52)), 3160);
  SaveShot("team_altar_marks");

  Push(SCYsjtTeamFbSceneLogicInfo{.scene_type = static_cast<int>(SceneType::TeamFB),
                                  .is_finish = 1,
                                  .is_pass = 1,
                                  .kill_boss_num = 1,
                                  .mode = 0,
                                  .boss_attr_type = 2});
  EXPECT_THAT(TextOf("FuBenTaskFollow"), testing::HasSubstr("Bosses slain: 1"));
  const FuBenData& records = dungeon::Records();
  const RewardList rewards = records.GetYsjtTeamFbFinishReward();
  ASSERT_EQ(rewards.size(), 2U);
  EXPECT_EQ(rewards[0].item_id, 22020);
  // A passed run heads its rewards as every record does from the start.
  Step(2);
  EXPECT_THAT(TextOf("FuBenStarView/rich_tips_1"), testing::HasSubstr("Time taken:"));
  EXPECT_THAT(TextOf("FuBenStarView/rich_tips_2"), testing::HasSubstr("Rewards:"));
  EXPECT_TRUE(IsShown("FuBenStarView/img_line_2"));
  SaveShot("team_altar_result");
}

// Mode 0 takes its third reward from the table's default row.
TEST_F(TeamFbRunsTest, AMazeRunPaysItsModesRewardsOnlyWhenPassed) {
  EnterScene(kMazeDoorLayer, {76, 50});
  // No statuses are needed, since only the rewards are read. The helper sets mode 1, so the mode
  // is changed before the push.
  SCMgxfTeamFbSceneLogicInfo run = Maze(6, {});
  run.mode = 0;
  run.is_finish = 1;
  Push(run);
  // Finished but not passed pays nothing; the same record with the pass flag set pays three
  // rewards.
  EXPECT_TRUE(dungeon::Records().GetMgxfTeamFbFinishReward().empty());
  run.is_pass = 1;
  Push(run);
  const RewardList rewards = dungeon::Records().GetMgxfTeamFbFinishReward();
  ASSERT_EQ(rewards.size(), 3U);
  EXPECT_EQ(rewards[0].item_id, 22810);
  EXPECT_EQ(rewards[0].num, 3);
  EXPECT_EQ(rewards[2].item_id, 22035);
  EXPECT_EQ(rewards[2].num, 2);
}

}  // namespace
}  // namespace corvanth
