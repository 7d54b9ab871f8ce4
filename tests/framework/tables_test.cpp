/*
 * Tests how content files become typed tables: default rows, damaged rows, broken files, caching
 * and unloading, then wording, shipped tables and the settings file. Most tests write small JSON
 * files into a temporary folder that is searched along with the shipped content, and read them
 * back through ConfigManager or Language. The Lamp and Figure records exist for these tests and
 * give each sheet shape and column type a simple example. Expected log lines are declared before
 * the read that causes them, and the clock is moved by hand where a table must grow idle.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "base/base_services.h"
#include "base/files.h"
#include "framework/audio/audio_tables.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/mount_lines_tables.h"
#include "framework/tables/pending/cross_battle_tables.h"
#include "platform/settings.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct LampRow {
  int cost = 0;
  bool lit = false;
  std::vector<int> gifts;
  FIELDS(cost, lit, gifts)
};

// Has one sheet of each shape: other is a single record, level a list and slot a map by id.
struct LampTable {
  static constexpr TableName kTable{"lamp_auto"};
  LampRow other;
  std::vector<LampRow> level;
  std::map<int, LampRow> slot;
  FIELDS(other, level, slot)
};

// Names no table of its own, so the caller passes the file name. The ids at the top level of the
// file become the keys of rows.
struct LampsById {
  std::map<int, LampRow> rows;
  FIELDS(rows)
};

struct CardSkillRow {
  int skill_level = 0;
  int exp = 0;
  FIELDS(skill_level, exp)
};

// Marked partial, as it declares a single sheet of a shipped table. LampTable has no such mark,
// and there an undeclared sheet is an unknown key that breaks the table.
struct CardSkills {
  static constexpr TableName kTable{.name = "monstercard_auto", .partial = true};
  std::vector<CardSkillRow> skill_level;
  FIELDS(skill_level)
};

// A figure's looks, whose reader falls back to model 1 and to its own scale.
struct FigureRow {
  int resid = 1;
  std::optional<int> scale;
  double speed = 0;
  FIELDS(resid, scale, speed)
};

struct FigureTable {
  static constexpr TableName kTable{"figure_auto"};
  std::vector<FigureRow> figure;
  FIELDS(figure)
};

class ContentTest : public testing::Test {
 protected:
  // Takes a path relative to the content root and adds ".json" itself. A failed write ends this
  // helper but not the test that called it.
  void Write(const std::string& path, std::string_view text) {
    ASSERT_TRUE(WriteFileAtomically(folder_.Path() / (path + ".json"), text));
  }
  void WriteLamps(std::string_view text) { Write(LampTable::kTable.Location(), text); }
  static auto Lamps() { return ConfigManager::GetAutoConfig<LampTable>(); }

  TemporaryFolder folder_;
  // The temporary folder comes first, so a file written by a test stands in for a shipped one of
  // the same path while other files still come from the shipped folder. folder_ must be declared
  // above, because its path is read here.
  BaseServices base_{{.content_roots = {folder_.Path(), ContentRoot::ShippedFolder()}}};
  ConfigManager tables_;
  Language language_;
};

// A column that a row leaves out is its default row's; false, 0 and [] are the row's own values.
TEST_F(ContentTest, RowsTakeWhatTheyLackFromTheirSheetsDefaultRow) {
  // The default row of sheet X is X_default_table, and it may stand before or after its sheet. Of
  // the two rows in "other" the first alone counts: lit comes from it, with 1 read as true, and
  // cost 8 from the default row rather than 1 from the second.
  WriteLamps(R"({
    "other": [{"lit": 1}, {"cost": 1}], "other_default_table": {"cost": 8},
    "level_default_table": {"cost": 5, "lit": true, "gifts": [1, 2]},
    "level": [{}, {"cost": 0, "lit": false, "gifts": []}, {"lit": false}],
    "slot": {"40": {"lit": false}}, "slot_default_table": {"cost": 9}})");
  // Comparing the whole table as JSON also catches columns that should have stayed at the record's
  // own default, such as gifts in "other" and "slot".
  EXPECT_EQ(ToJson(*Lamps()), *Json::Parse(R"({
    "other": {"cost": 8, "lit": true, "gifts": []},
    "level": [{"cost": 5, "lit": true, "gifts": [1, 2]}, {"cost": 0, "lit": false, "gifts": []},
              {"cost": 5, "lit": false, "gifts": [1, 2]}],
    "slot": {"40": {"cost": 9, "lit": false, "gifts": []}}})"));

  const Table<CardSkills> cards;
  ASSERT_EQ(cards->skill_level.size(), 50U);
  EXPECT_EQ(cards->skill_level[0].skill_level, 1);
  EXPECT_EQ(cards->skill_level[33].exp, 1380);
  // Levels start at 1, so index 33 holds level 34.
  EXPECT_EQ(cards->skill_level[33].skill_level, 34);
  // A scene of the shipped music table that names only itself plays the default music.
  EXPECT_EQ(ConfigManager::GetAutoConfig<AudioTable>()->scene.at(6129).audio_id, 1009);
}

TEST_F(ContentTest, OneDefaultRowCanServeTheWholeTable) {
  Write("scripts/config/auto_new/item/lamps_auto",
        R"({"7": {}, "default_table": {"cost": 5}, "8": {"cost": 0}})");
  const auto lamps = ConfigManager::GetAutoItemConfig<LampsById>("lamps_auto");
  // default_table stands between the rows but is not one of them, so two remain. Row 7 takes 5
  // from it, while row 8 keeps its own 0.
  ASSERT_EQ(lamps->rows.size(), 2U);
  EXPECT_EQ(lamps->rows.at(7).cost, 5);
  EXPECT_EQ(lamps->rows.at(8).cost, 0);
}

// A damaged row is left out and named; the rows around it, and the other sheets, are read.
TEST_F(ContentTest, ARowThatCannotBeReadIsLeftOutAndNamed) {
  WriteLamps(R"({
    "level": [{"cost": 1}, {"cost": true}, {"cost": 3, "gifts": [1, true]}, {"cost": 4}],
    "slot": {"4": {"price": 1}, "5": {"cost": 5}, "6": {"cost": 6.5}},
    "other": [{"cost": 7}]})");
  // Places are counted as in the file. A fault deep inside a row, like the second gift here, drops
  // the whole row and not just the list.
  const ExpectedLog first("level[1].cost: expected a whole number");
  const ExpectedLog list("level[2].gifts[1]: expected a whole number");
  const ExpectedLog key("slot.4.price: unknown key");
  const ExpectedLog number("slot.6.cost: expected a whole number");
  const auto lamps = Lamps();
  ASSERT_EQ(lamps->level.size(), 2U);
  EXPECT_EQ(lamps->level[0].cost, 1);
  // The rows that remain close up, so index 1 is the file's fourth row.
  EXPECT_EQ(lamps->level[1].cost, 4);
  EXPECT_TRUE(lamps->level[1].gifts.empty());
  ASSERT_EQ(lamps->slot.size(), 1U);
  EXPECT_EQ(lamps->slot.at(5).cost, 5);
  EXPECT_EQ(lamps->other.cost, 7);
  EXPECT_EQ(first.Count() + list.Count() + key.Count() + number.Count(), 4);
}

// Designers write some numbers as texts: the row stays, and a text that holds no number leaves the
// column as a blank cell would, for the reader's own fallback.
TEST_F(ContentTest, ANumberWrittenAsATextIsReadAndAnyOtherTextKeepsItsRow) {
  Write(FigureTable::kTable.Location(), R"({"figure": [
    {"resid": "1203", "scale": " 80 ", "speed": "2.5"},
    {"resid": "tree", "scale": "big", "speed": ""},
    {"resid": "12.5"},
    {"resid": 7, "scale": ""}]})");
  const ExpectedLog resid(
      R"(figure[1].resid: "tree" is not a number, so the column keeps its default)");
  // An optional column becomes absent where a plain one keeps its default. Spaces around a number
  // do no harm, as " 80 " shows.
  const ExpectedLog scale(R"(figure[1].scale: "big" is not a number, so the column is absent)");
  // "12.5" is a number, but not one that an int column can hold, so this row is dropped instead of
  // keeping its default. The file's fourth row therefore ends up as figures[2].
  const ExpectedLog fraction("figure[2].resid: expected a whole number");
  const auto table = ConfigManager::GetAutoConfig<FigureTable>();
  const std::vector<FigureRow>& figures = table->figure;
  ASSERT_EQ(figures.size(), 3U);
  EXPECT_EQ(figures[0].resid, 1203);
  EXPECT_EQ(figures[0].scale, 80);
  EXPECT_EQ(figures[0].speed, 2.5);
  EXPECT_EQ(figures[1].resid, 1);
  EXPECT_EQ(figures[1].scale, std::nullopt);
  EXPECT_EQ(figures[1].speed, 0);
  EXPECT_EQ(figures[2].resid, 7);
  EXPECT_EQ(figures[2].scale, std::nullopt);
  EXPECT_EQ(resid.Count() + scale.Count() + fraction.Count(), 3);
}

// What is no row of a sheet breaks the whole table: a broken file, a sheet of the wrong shape, an
// unknown sheet or a one-row sheet that cannot be read.
TEST_F(ContentTest, ABrokenTableNamesThePlaceOnceReadsAsEmptyAndIsTriedAgain) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"level": [)", "lamp_auto.json: "},
      {R"({"level": {"cost": 1}})", "level: expected a list"},
      {R"({"level": [{}], "lamps": []})", "lamps: unknown key"},
      {R"({"level": [{}], "other": [{"cost": [1]}]})", "other.cost: expected a whole number"},
  };
  // Three of the texts hold a level sheet, and two of those have a good row in it. An empty level
  // therefore shows that the whole table was given up. Reading twice must still log the fault
  // once.
  for (const auto& [text, fault] : cases) {
    WriteLamps(text);
    const ExpectedLog log(fault);
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_TRUE(Lamps()->level.empty());
    EXPECT_EQ(log.Count(), 1);
  }
  // At once, with no unload pass between.
  WriteLamps(R"({"level": [{}]})");
  // The repaired file is picked up on the next call, so a broken result is not kept like a good
  // one.
  EXPECT_EQ(Lamps()->level.size(), 1U);
}

TEST_F(ContentTest, AnIdleTableIsUnloadedButItsHoldersKeepIt) {
  WriteLamps(R"({"other": [{"cost": 1}]})");
  const Table<LampTable> holder;
  // Points into the record that holder keeps. It must stay readable after the store has let go of
  // that table.
  const LampRow& row = holder->other;
  WriteLamps(R"({"other": [{"cost": 2}]})");
  for (int round = 0; round < 2; ++round) {
    // Exactly kIdleSeconds is not yet too long, and each Lamps() call starts the wait anew. That
    // is why the old value survives two such rounds although the file has changed.
    base_.Advance(ConfigManager::kIdleSeconds);
    EXPECT_EQ(Lamps()->other.cost, 1);
  }
  base_.Advance(ConfigManager::kIdleSeconds + 1);
  // One second over the limit the table is unloaded, and this call reads the file again. holder
  // still has the record with cost 1.
  EXPECT_EQ(Lamps()->other.cost, 2);

  WriteLamps(R"({"other": [{"cost": 3}]})");
  {
    // The time in the message is that of the last Lamps() call, after three waits of kIdleSeconds
    // and one second more.
    const ExpectedLog reload(
        "[ConfigManager] ReloadAutoLogicConfig reload cfg scripts/config/auto_new/lamp_auto "
        "(last used at 3601.0)");
    tables_.ReloadAutoLogicConfig("lamp_auto");
  }
  EXPECT_EQ(row.cost, 1);
}

TEST_F(ContentTest, OnlyListedAndReadableScenesHaveATable) {
  Write("scripts/config/auto/config_scenelist",
        R"({"1": {"name": "A"}, "3": {"name": "C"}, "4": {"name": "D"}})");
  Write("scripts/config/scenes/scene_1", R"({"cost": 4})");
  // This file exists, but scene 2 is not in the list above, so asking for it gives null.
  Write("scripts/config/scenes/scene_2", "{}");
  EXPECT_EQ(ConfigManager::GetSceneConfig<LampRow>(1)->cost, 4);
  // A scene table is written whole: a field named like a default row is no default row there.
  Write("scripts/config/scenes/scene_4",
        R"({"level": [{"lit": true}], "level_default_table": {"cost": 5}})");
  const auto plain = ConfigManager::GetSceneConfig<LampTable>(4);
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(plain->level.size(), 1U);
  // With the default row applied, this would be 5.
  EXPECT_EQ(plain->level[0].cost, 0);
  EXPECT_EQ(ConfigManager::GetSceneConfig<LampRow>(2), nullptr);
  // Scene 3 is the opposite case: listed, but without a file at first.
  const ExpectedLog missing("scene_3.json: no such file");
  EXPECT_EQ(ConfigManager::GetSceneConfig<LampRow>(3), nullptr);

  // A missing file is looked for again; one that holds no such table is never read again.
  Write("scripts/config/scenes/scene_3", R"({"cost": [1]})");
  const ExpectedLog broken("scene_3.json: cost: expected a whole number");
  EXPECT_EQ(ConfigManager::GetSceneConfig<LampRow>(3), nullptr);
  Write("scripts/config/scenes/scene_3", R"({"cost": 5})");
  // Even with the file repaired and the idle time over, the scene stays null and the fault is not
  // logged again. Tables read by GetAutoConfig behave differently and recover at once.
  for (int round = 0; round < 2; ++round) {
    base_.Advance(ConfigManager::kIdleSeconds + 1);
    EXPECT_EQ(ConfigManager::GetSceneConfig<LampRow>(3), nullptr);
  }
  EXPECT_EQ(broken.Count(), 1);
}

TEST_F(ContentTest, ARolesSkillRowDecidesBeforeAMonsters) {
  // Skill 1 is in both tables: its monster row would inherit is_aoe 1, but the role's 0 decides.
  // Skill 2 has a monster row alone and takes the 1, and skill 3 has neither and counts as false.
  Write("scripts/config/auto_new/roleskill_auto", R"({"client": {"1": {"is_aoe": 0, "x": 1}}})");
  Write("scripts/config/auto_new/monsterskill_auto",
        R"({"skill_list": {"1": {}, "2": {}}, "skill_list_default_table": {"is_aoe": 1}})");
  EXPECT_FALSE(ConfigManager::IsAoeSkill(1));
  EXPECT_TRUE(ConfigManager::IsAoeSkill(2));
  EXPECT_FALSE(ConfigManager::IsAoeSkill(3));
}

TEST_F(ContentTest, WordingIsFoundByKeyIndexAndPath) {
  Write("language/Lamp", R"({"Level": "Level %d", "Ranks": ["Dim", "%s bright"],
                             "Units": {"0": "none", "h": "hours"}})");
  EXPECT_EQ(Lang("Lamp", "Level", 3), "Level 3");
  // Without arguments the text comes back unformatted, with its "%d" still in it.
  EXPECT_EQ(Lang("Lamp", "Level"), "Level %d");
  EXPECT_EQ(Lang("Lamp", "Units.h"), "hours");
  EXPECT_EQ(LangAt("Lamp", "Units", 0), "none");
  // Lists count from 1, so 2 is the second rank and index 0 gives an empty text. In a map, as with
  // Units above, the index is looked up as a key, so 0 is found.
  EXPECT_EQ(LangAt("Lamp", "Ranks", 2, "Very"), "Very bright");
  EXPECT_THAT(LangList("Lamp", "Units"), ElementsAre("none", "hours"));
  EXPECT_EQ(LangAt("Lamp", "Ranks", 0), "");

  const ExpectedLog missing("no text Lamp.Wick");
  // A missing text yields its key, so something can still be shown. The second lookup of the same
  // key adds no log line.
  EXPECT_EQ(Lang("Lamp", "Wick"), "Wick");
  EXPECT_EQ(LangAt("Lamp", "Wick", 1), "Wick");
  EXPECT_EQ(missing.Count(), 1);

  Write("language/Lamp", R"({"Wick": "A wick"})");
  // Makes the new file take effect and also forgets that Wick was missing.
  language_.Reload();
  EXPECT_EQ(Lang("Lamp", "Wick"), "A wick");
}

// Each mode of the maze palace has seven layers, the last two with a boss and one door.
TEST_F(ContentTest, TheShippedMazePalaceHasSevenLayersInEachMode) {
  constexpr int kLayers = 7;
  const auto maze = ConfigManager::GetAutoConfig<MiGongXianFuTable>();
  ASSERT_EQ(maze->layer_list.size(), 3U * kLayers);
  ASSERT_EQ(maze->mode_list.size(), 3U);
  struct BossLayer {
    int mode, layer, scene_id, boss_id;
  };
  // In the last two layers the scene ids run backwards: in mode 0, layer 5 is scene 807 and layer
  // 6 is 806. The formula used for the ordinary layers below does not hold for them, so they are
  // listed by hand.
  constexpr BossLayer kBossLayers[] = {{0, 5, 807, 31114}, {0, 6, 806, 31115}, {1, 5, 814, 31116},
                                       {1, 6, 813, 31117}, {2, 5, 821, 31118}, {2, 6, 820, 31119}};
  for (const BossLayer& want : kBossLayers) {
    // The list is flat, mode after mode: mode 1, layer 5 is row 1 * 7 + 5 = 12.
    const MiGongLayerRow& row = maze->layer_list[want.mode * kLayers + want.layer];
    EXPECT_EQ(std::tuple(row.mode, row.layer, row.scene_id, row.boss_id),
              std::tuple(want.mode, want.layer, want.scene_id, want.boss_id));
    EXPECT_TRUE(row.HasDoor(0));
    EXPECT_FALSE(row.HasDoor(1)) << want.mode << " " << want.layer;
  }
  for (int mode = 0; mode < 3; ++mode) {
    for (int layer = 0; layer < 5; ++layer) {
      const MiGongLayerRow& row = maze->layer_list[mode * kLayers + layer];
      // Mode 1, layer 2 expects scene 801 + 7 + 2 = 810. Layer type and boss id are 0 in these
      // layers.
      EXPECT_EQ(std::tuple(row.mode, row.layer, row.layer_type, row.scene_id, row.boss_id),
                std::tuple(mode, layer, 0, 801 + mode * kLayers + layer, 0));
      EXPECT_TRUE(row.HasDoor(4));
    }
    EXPECT_EQ(maze->mode_list[mode].mode, mode);
    EXPECT_EQ(maze->mode_list[mode].time, 1800);
  }
}

// The four mount lines share one image sheet, whose first image and default row they all ship.
TEST_F(ContentTest, EveryMountLineShipsItsImageListAndSkillDefaults) {
  const auto expect_shipped = [](const MountImageSheets& sheets, std::string_view name) {
    // front() on an empty vector is undefined, so the sheet must be known to have a row first. The
    // skill sheet below gets the same guard.
    ASSERT_FALSE(sheets.image_list.empty()) << name;
    const MountImageListRow& first = sheets.image_list.front();
    // What the first image leaves out comes from the default row.
    EXPECT_EQ(std::tuple(first.image_id, first.head_id, first.is_show, first.ex_action),
              std::tuple(1, 122, 1, 0))
        << name;
    EXPECT_DOUBLE_EQ(first.frame_interval, 0.15);
    ASSERT_FALSE(sheets.skill.empty()) << name;
    EXPECT_EQ(sheets.skill.front().param2, 0) << name;
  };
  expect_shipped(*ConfigManager::GetAutoConfig<MountTable>(), "mount");
  // These three share one record type and are told apart by table name alone, while the mount line
  // above has a table type of its own that also passes as MountImageSheets.
  for (const TableName& name : {MountLineTableName::kFightMount, MountLineTableName::kLingQi,
                                MountLineTableName::kLingYi}) {
    expect_shipped(*ConfigManager::GetConfig<MountImageSheets>(name), name.name);
  }
}

TEST_F(ContentTest, ABadSettingsFileNamesTheKey) {
  Write("settings", R"({"param_list": {"switch_list": {"open_chongzhi": "yes"}}})");
  // Loads straight from the given path, not through the content store. The fault comes back in the
  // Result, and its message gives the full path of keys down to the one whose text is no switch
  // value.
  const Result<ClientSettings> settings = ClientSettings::Load(folder_.Path() / "settings.json");
  ASSERT_FALSE(settings);
  EXPECT_THAT(settings.Message(), HasSubstr("settings.json: param_list.switch_list.open_chongzhi"));
}

}  // namespace
}  // namespace corvanth
