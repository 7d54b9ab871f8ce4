/*
 * Checks the shipped content tables against one another and against the tile maps they go with.
 * Tests read records through Table handles or GetSceneConfig, and those about ground also load a
 * scene's TileMap and ask it for zone codes or paths. The fixture's helpers turn placements and
 * doors into two questions: does the id have a row, and can the tile be walked to from the scene's
 * entry point. Expected ids and numbers are written out in the tests, so a change to that content
 * needs the same change here.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "base/base_services.h"
#include "base/maths.h"
#include "engine/map/tile_map.h"
#include "framework/framework_services.h"
#include "framework/tables/effect_config_table.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/tables/many_tower_table.h"
#include "framework/tables/monster_table.h"
#include "framework/tables/scene_config.h"
#include "framework/tables/scene_object_tables.h"

namespace corvanth {
namespace {

class SceneTables : public testing::Test {
 protected:
  // The map is moved out of the Result, so the caller owns it and may overwrite its zones without
  // touching another test's map.
  static TileMap LoadMap(int scene_id) {
    Result<TileMap> map =
        TileMap::Load(Content::Instance(), ResPath::GetGameMapConfigPath(scene_id));
    EXPECT_TRUE(map) << map.Message();
    return std::move(*map);
  }

  // A path length above 0 counts as a way found. The walkable check comes first, so no path is
  // searched for to a blocked tile.
  static void ExpectReachable(TileMap& map, const SceneConfig& scene, TilePos tile) {
    EXPECT_TRUE(map.IsWalkable(tile) && map.findPath(scene.entry_point, tile) > 0)
        << "scene " << scene.id << ", tile " << tile.x << "," << tile.y;
  }

  // Rows may be any container with contains(id), since monsters, NPCs, gathers and decorations
  // keep their rows in different types. A placement must pass on both its id and its tile.
  template <typename Rows>
  static void ExpectPlaced(TileMap& map, const SceneConfig& scene,
                           const std::vector<ScenePlacement>& placements, const Rows& rows) {
    for (const ScenePlacement& placement : placements) {
      EXPECT_TRUE(rows.contains(placement.id)) << "scene " << scene.id << ", id " << placement.id;
      ExpectReachable(map, scene, placement.Tile());
    }
  }

  // Members are built from top to bottom and destroyed in reverse, so the services and the store
  // exist before the Table handles ask for their tables and outlive them. Keep this order.
  BaseServices base_;
  ConfigManager store_;
  Table<SceneListTable> list_;
  Table<EntranceTable> entrances_;
};

TEST_F(SceneTables, EverySceneFitsItsMapAndAllInItCanBeReached) {
  // A lower bound rather than an exact count: new scenes may be added, yet an empty or cut-down
  // list cannot let the loop below pass without checking anything.
  ASSERT_GE(list_->rows.size(), 22U);
  for (const auto& [id, row] : list_->rows) {
    const auto scene = GetSceneConfig(id);
    ASSERT_TRUE(scene) << id;
    // scene->id stands twice on the right because both the map key and the row's own id column
    // must agree with it.
    EXPECT_EQ(std::tie(id, row.id, row.name, row.sceneType),
              std::tie(scene->id, scene->id, scene->name, scene->scene_type));
    TileMap map = LoadMap(id);
    EXPECT_EQ(map.WorldSize(), Size(scene->width, scene->height)) << id;
    // A row without res_id looks up 0 here, which passes only if a scene 0 is listed.
    EXPECT_TRUE(list_->rows.contains(row.res_id.value_or(0))) << id;
    // The temporary Table lives until the end of the full statement, so the list it lends stays
    // valid for the whole call.
    ExpectPlaced(map, *scene, scene->monsters, Table<MonsterTable>()->monster_list);
    ExpectPlaced(map, *scene, scene->npcs, Table<NpcTable>()->npc_list);
    ExpectPlaced(map, *scene, scene->gathers, Table<GatherTable>()->gather_list);
    ExpectPlaced(map, *scene, scene->decorations, Table<DecorationTable>()->rows);
    for (const SceneDoor& door : scene->doors) ExpectReachable(map, *scene, door.Tile());
  }
}

// The pet dungeon's seven levels and the copper dungeon's five are bare rooms of one size each,
// entered at the corner; the store keeps the table it read.
TEST_F(SceneTables, TheSanctumAndTheHoardShipBare) {
  struct Row {
    int id;
    const char* name;
  };
  const Row kSanctum[] = {{6129, "Fairy Sanctum (Easy)"}, {6130, "Fairy Sanctum (Normal)"},
                          {6131, "Fairy Sanctum (Hard)"}, {6132, "Fairy Sanctum (Nightmare)"},
                          {6133, "Fairy Sanctum (Hell)"}, {6134, "Fairy Sanctum (Inferno)"},
                          {6135, "Fairy Sanctum (Abyss)"}};
  const Row kHoard[] = {{801, "Dragon Hoard (Easy)"},
                        {802, "Dragon Hoard (Normal)"},
                        {803, "Dragon Hoard (Hard)"},
                        {804, "Dragon Hoard (Nightmare)"},
                        {805, "Dragon Hoard (Hell)"}};
  // ASSERT_TRUE returns from this lambda alone, so a missing scene ends the check of its own row
  // and the loops below go on to the next.
  const auto expect = [](const Row& row, SceneType type, Size size) {
    const auto scene = GetSceneConfig(row.id);
    ASSERT_TRUE(scene) << row.id;
    EXPECT_EQ(scene->name, row.name);
    EXPECT_EQ(scene->scene_type, type) << row.id;
    EXPECT_EQ(Size(scene->width, scene->height), size) << row.id;
    EXPECT_EQ(scene->entry_point, (TilePos{0, 0})) << row.id;
    EXPECT_TRUE(scene->monsters.empty() && scene->npcs.empty() && scene->gathers.empty() &&
                scene->decorations.empty() && scene->doors.empty())
        << row.id;
  };
  for (const Row& row : kSanctum) expect(row, SceneType::PET_FB, {2800, 1750});
  for (const Row& row : kHoard) expect(row, SceneType::COPPER_FB, {4000, 3000});
  EXPECT_EQ(GetSceneConfig(6129), GetSceneConfig(6129));
}

TEST_F(SceneTables, EveryDoorArrivesAtTheDoorThatLeadsBack) {
  for (const auto& [id, row] : list_->rows) {
    for (const SceneDoor& door : GetSceneConfig(id)->doors) {
      // A door that leads to no scene does something else when it is stepped into.
      if (!door.to_scene_id) continue;
      const auto target = GetSceneConfig(*door.to_scene_id);
      ASSERT_TRUE(target) << "door " << door.id;
      // Takes the scene being left and the scene being entered, and yields the door of the latter
      // that leads back. From 105 into 103, for example, that is door 7.
      const SceneDoor* arrival = entrances_->ArrivalDoor(id, *target);
      ASSERT_TRUE(arrival) << "door " << door.id;
      EXPECT_EQ(arrival->to_scene_id, id);
    }
  }
  // With no door leading back the answer is null, so callers have to check before they use it.
  EXPECT_EQ(entrances_->ArrivalDoor(300, *GetSceneConfig(106)), nullptr);
}

// A row may leave out a field and take it from the default row: the road from the Fallen Court
// into the capital names only where it starts.
TEST_F(SceneTables, ArrivalDoorsBetweenTheCities) {
  struct Case {
    int from, to;
    std::optional<int> door;
  };
  const Case kCases[] = {
      {105, 103, 7}, {300, 103, 4}, {101, 110, 16}, {110, 104, 15}, {300, 106, std::nullopt}};
  for (const Case& c : kCases) {
    const SceneDoor* arrival = entrances_->ArrivalDoor(c.from, *GetSceneConfig(c.to));
    // A null arrival becomes nullopt, so one comparison covers both a wrong door and a door where
    // none is expected.
    EXPECT_EQ(arrival ? std::optional(arrival->id) : std::nullopt, c.door) << c.from << ">" << c.to;
  }
}

TEST_F(SceneTables, TheTownIsSafeAndItsMonstersAreNot) {
  const auto town = GetSceneConfig(101);
  const TileMap map = LoadMap(101);
  EXPECT_TRUE(IsSafeCode(map.getZoneInfo(town->entry_point.x, town->entry_point.y)));
  for (const ScenePlacement& monster : town->monsters) {
    EXPECT_FALSE(IsSafeCode(map.getZoneInfo(monster.x, monster.y)));
  }
}

TEST_F(SceneTables, TheLairLiesBeyondAGapWithGroundToJumpFromOnBothSides) {
  const auto field = GetSceneConfig(102);
  TileMap map = LoadMap(102);
  // Walks the grid by one flat index. In a map 100 tiles wide, i = 205 is x = 5, y = 2.
  for (int i = 0; i < map.getLogicWidth() * map.getLogicHeight(); ++i) {
    const int x = i % map.getLogicWidth();
    const int y = i / map.getLogicWidth();
    if (!IsJumpPathCode(map.getZoneInfo(x, y))) continue;
    // The nine ways cover the 3 by 3 block around the tile: way 5 is the right-hand neighbour (+1,
    // 0) and way 4 the tile itself.
    for (int way = 0; way < 9; ++way) {
      EXPECT_NE(map.getZoneInfo(x + way % 3 - 1, y + way / 3 - 1), ZONE_TYPE_OPEN) << x << "," << y;
    }
    // Blocking tiles during the walk does not disturb later neighbour checks: this tile has just
    // been compared with ZONE_TYPE_OPEN as way 4, and a blocked one passes that comparison too.
    map.SetZoneInfo(x, y, ZONE_TYPE_BLOCK);
  }
  const SceneDoor* cave = FindBy(field->doors, &SceneDoor::to_scene_id, 107);
  // 0 means no path. The listed scenes' doors are tested as reachable on untouched maps, so here
  // it is the blocked jump tiles that cut the cave off.
  EXPECT_EQ(map.findPath(field->entry_point, cave->Tile()), 0);
}

TEST_F(SceneTables, TheCapitalHasRoomWhereEventsPutThings) {
  TileMap map = LoadMap(103);
  const TilePos spots[] = {{80, 80},   {249, 102}, {254, 194}, {207, 232}, {149, 151},
                           {137, 203}, {48, 204},  {48, 159},  {236, 104}};
  for (const TilePos spot : spots) ExpectReachable(map, *GetSceneConfig(103), spot);
}

// A ranged attack's hit shows a moment after it; a beast's bite and claw land with the blow.
TEST_F(SceneTables, MonsterSkillsShipTheirHitEffectsAndDelays) {
  const Table<MonsterSkillTable> skills;
  struct Row {
    int id, effect, hit_effect;
    double hit_delay;
  };
  // An effect of 0 stands for none. Row {12, 8, 160, 0.2} is skill 12 with effect 8, whose hit
  // effect 160 follows after a delay of 0.2.
  const Row kRows[] = {{11, 0, 0, 0},       {12, 8, 160, 0.2},   {15, 9, 1303, 0.2},
                       {10001, 0, 4504, 0}, {10002, 0, 4505, 0}, {10003, 0, 4506, 0},
                       {10004, 0, 4507, 0}, {10005, 0, 4500, 0}, {10006, 0, 4501, 0},
                       {10007, 0, 4502, 0}};
  for (const Row& row : kRows) {
    // Stops the test with the id in the message, where at() on the next line would throw instead.
    ASSERT_TRUE(skills->skill_list.contains(row.id)) << row.id;
    const MonsterSkillRow& skill = skills->skill_list.at(row.id);
    EXPECT_EQ(skill.effect, row.effect) << row.id;
    EXPECT_EQ(skill.hit_effect, row.hit_effect) << row.id;
    EXPECT_DOUBLE_EQ(skill.hit_delay, row.hit_delay) << row.id;
  }
}

// The team tower's first level: one kind a wave, numbered from 24000 by the wave, a single
// captain in waves 3 and 7 and an overlord amid the last wave's ten.
TEST_F(SceneTables, TheTeamTowerWavesSpawnTheirOwnMonsters) {
  const Table<ManyTowerTable> tower;
  const Table<MonsterTable> monsters;
  using Groups = std::array<std::pair<int, int>, 3>;
  // Keyed by level and wave, so the order of rows in the table does not matter. Should a pair
  // occur twice, the later row replaces the earlier.
  std::map<std::pair<int, int>, Groups> waves;
  for (const ManyTowerTable::Wave& row : tower->wave_list) {
    const Groups groups{std::pair{row.monster_id_0, row.monster_count_0},
                        std::pair{row.monster_id_1, row.monster_count_1},
                        std::pair{row.monster_id_2, row.monster_count_2}};
    for (const auto& [id, count] : groups) {
      // Id 0 marks an unused group and needs no monster row.
      EXPECT_TRUE(id == 0 || monsters->monster_list.contains(id)) << row.level << "/" << row.wave;
    }
    waves[{row.level, row.wave}] = groups;
  }
  // For a wave that is not in the table, operator[] adds a group set of zeros, so the comparison
  // fails with readable values rather than an exception.
  const auto at = [&waves](int level, int wave) { return waves[{level, wave}]; };
  for (int wave = 0; wave < 9; ++wave) {
    if (wave == 3 || wave == 7) continue;
    // Wave 4 expects id 24004 in groups of 3, 4 and 3, ten in all.
    const int id = 24000 + wave;
    EXPECT_EQ(at(0, wave), (Groups{{{id, 3}, {id, 4}, {id, 3}}})) << wave;
  }
  // Captains are numbered 200 above the wave's ordinary id, 24003 + 200 here, and stand alone in
  // the middle group.
  EXPECT_EQ(at(0, 3), (Groups{{{0, 0}, {24203, 1}, {0, 0}}}));
  EXPECT_EQ(at(0, 7), (Groups{{{0, 0}, {24207, 1}, {0, 0}}}));
  EXPECT_EQ(at(0, 9), (Groups{{{24009, 5}, {24209, 1}, {24009, 5}}}));
  // Level 1 continues the numbering after level 0's ten waves: 24000 + 10.
  EXPECT_EQ(at(1, 0)[0].first, 24010);
}

TEST_F(SceneTables, SkillsLeadToEffectsAndEffectsToLayouts) {
  const Table<EffectConfigTable> effects;
  const Table<MonsterSkillTable> skills;
  const Table<MonsterTable> monsters;
  for (const auto& [id, monster] : monsters->monster_list) {
    // There is no exception for 0 here, unlike the effects below: a monster without a known skill
    // fails.
    EXPECT_TRUE(skills->skill_list.contains(monster.skill_id)) << id;
  }
  for (const auto& [id, skill] : skills->skill_list) {
    for (const int effect : {skill.effect, skill.effect2}) {
      EXPECT_TRUE(effect == 0 || effects->effects.contains(effect)) << id;
    }
  }
  for (const auto& [id, effect] : effects->effects) {
    EXPECT_TRUE(effects->show_rule.contains(effect.show_rule)) << id;
  }
  const EffectShowRule& rule = effects->show_rule.at(13);
  EXPECT_EQ(rule.StepAt(1).delay, 0);
  EXPECT_EQ(rule.StepAt(2).delay, 0.1);
  EXPECT_EQ(rule.StepAt(2).offset, Vec2(20, 60));
  EXPECT_EQ(rule.StepAt(4).offset, Vec2());
}

TEST_F(SceneTables, ASceneTypeWithoutARowGetsTheCommonOne) {
  const Table<FbSceneConfigTable> table;
  EXPECT_EQ(table->RowFor(SceneType::WeaponFb).is_auto_guaji, 1);
  // The cast makes a scene type that has no row, so RowFor has to answer with the common row,
  // whose is_auto_guaji is 0 where WeaponFb has 1.
  EXPECT_EQ(table->RowFor(static_cast<SceneType>(9999)).is_auto_guaji, 0);
  EXPECT_EQ(table->RowFor(static_cast<SceneType>(9999)).pb_chenhao, 0);
}

// A field that a row leaves out comes from its list's default row; one that neither holds keeps
// the record's own default.
TEST_F(SceneTables, RowsTakeWhatTheyLackFromTheDefaultRow) {
  const Table<EffectConfigTable> effects;
  // The reference points into the table's record and stays valid because the handle above lives to
  // the end of the test.
  const EffectRow& shake = effects->effects.at(3042);
  EXPECT_EQ(shake.delay_per_unit, 0.08);
  EXPECT_EQ(shake.show_rule, 12);
  EXPECT_EQ(shake.effect_count, 1);
  EXPECT_EQ(effects->effects.at(1).effect_type, SKILL_EFFECT_TYPE::TARGET);

  const Table<FbSceneConfigTable> scenes;
  const FbSceneCfg& challenge = scenes->fb_scene_cfg_list.at(static_cast<SceneType>(8));
  EXPECT_EQ(challenge.is_pb_act_btn, 1);
  EXPECT_EQ(challenge.pb_mount, 1);
  EXPECT_EQ(challenge.pb_smallpet, 0);
  EXPECT_EQ(challenge.is_guaji_nuqi, 1);
  EXPECT_TRUE(scenes->scene_pk.empty());
  for (const int city : {101, 103, 105, 300}) EXPECT_FALSE(scenes->IsSafeScene(city)) << city;
}

}  // namespace
}  // namespace corvanth
