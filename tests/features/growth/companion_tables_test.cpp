/*
 * Checks the tables for ghosts, pets, soul cards and souls: first that picked rows carry the
 * expected values, then that rows breaking a rule are dropped. The first two tests read tables
 * through Get and pin single cells, including zeros that a default must not replace. The last one
 * passes damaged JSON to ExpectLeftOut with the expected message and the count of rows that stay.
 */
#include <gmock/gmock.h>

#include "features/growth/companions/companion_tables.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using testing::Each;
using testing::ElementsAre;
using CompanionTablesTest = TableTest;

TEST_F(CompanionTablesTest, GhostsAndPetsReadTheirSheetsBesideTheFurtherOnes) {
  const auto ghosts = Get<CharmGhostTable>();
  EXPECT_EQ(ghosts->other.ten_chou_need_gold, 36000);
  EXPECT_EQ(ghosts->other.food_percent_restraint, 0);
  // The size is asserted, not just expected, because the lines below index up to row 35; a shorter
  // table ends the test here instead of being read past its end.
  ASSERT_EQ(ghosts->item_cfg.size(), 36U);
  EXPECT_EQ(ghosts->item_cfg[0].virtual_id, 1);
  EXPECT_EQ(ghosts->item_cfg[0].param1, 1);
  // This pins the ratio of the two cells, not their numbers, so both may change together as long
  // as param2 stays twice param3.
  EXPECT_EQ(ghosts->item_cfg[9].param2, 2 * ghosts->item_cfg[9].param3);
  EXPECT_EQ(ghosts->item_cfg[35].real_id, 23079);

  const auto pets = Get<LittlePetTable>();
  EXPECT_EQ(pets->other.free_chou_interval_h, 24);
  ASSERT_EQ(pets->qianghua_cfg.size(), 9U);
  const LittlePetStarRow& attack = pets->qianghua_cfg[1];
  EXPECT_EQ(attack.point_type, 1);
  EXPECT_EQ(attack.min[1], 36);
  EXPECT_EQ(attack.max[1], 364);
  EXPECT_EQ(attack.max[0], 1871);
  const LittlePetStarRow& special = pets->qianghua_cfg[7];
  EXPECT_EQ(special.name, "Special Star");
  // Each(0) looks at every element of the array, so a single limit filled in for this star fails
  // the test.
  EXPECT_THAT(special.min, Each(0));
  EXPECT_THAT(special.max, Each(0));
  EXPECT_EQ(pets->qianghua_cfg[8].quality_type, 1);
  EXPECT_EQ(pets->qianghua_cfg[8].max[0], 14483);
}

TEST_F(CompanionTablesTest, SoulCardsAndSoulsTellAWrittenZeroFromADefault) {
  const auto cards = Get<LingPoTable>();
  const LingPoLevelRow& first = cards->uplevel.front();
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.max_exp, 1);
  EXPECT_EQ(first.add_exp, 1);
  EXPECT_EQ(first.stuff_id, 22000);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_THAT((std::array{first.attr_type1, first.attr_type2, first.attr_type3}),
              ElementsAre("maxhp", "gongji", "fangyu"));
  // The middle value is 0 while its attribute type is still named, so a row may list an attribute
  // that adds nothing.
  EXPECT_THAT((std::array{first.attr_value1, first.attr_value2, first.attr_value3}),
              ElementsAre(158, 0, 5));
  EXPECT_EQ(cards->uplevel[22].attr_value1, 3643);
  ASSERT_EQ(cards->show_card.size(), 16U);
  const LingPoShowRow& second = cards->show_card[1];
  EXPECT_EQ(second.type, 1);
  EXPECT_EQ(second.show_pet, 5);
  EXPECT_EQ(second.scale, 1);
  const LingPoShowRow& monster = cards->show_card[14];
  EXPECT_EQ(monster.type, 14);
  EXPECT_EQ(monster.show_monster, 209);
  EXPECT_EQ(monster.show_pet, 0);
  // The comparison allows only a few units in the last place of a double, so scale has to be kept
  // as a double: 0.7 stored as a float would be too far off.
  EXPECT_DOUBLE_EQ(monster.scale, 0.7);

  const auto souls = Get<LieMingTable>();
  EXPECT_EQ(souls->other.hunshou_max_level, 20);
  // Level 0 has a row of its own at the front, which puts level 1 at index 1.
  const HunShouLevelRow& level_zero = souls->hunshou_exp[0];
  EXPECT_EQ(level_zero.hunshou_level, 0);
  EXPECT_EQ(level_zero.fujia_shanghai, 0) << "written 0, not the default 190";
  EXPECT_EQ(level_zero.dikang_shanghai, 0);
  EXPECT_EQ(souls->hunshou_exp[1].hunshou_color, 1);
  EXPECT_EQ(souls->hunshou_exp[1].hunshou_level, 1);
  EXPECT_EQ(souls->hunshou_exp[11].maxhp, 3424);
  EXPECT_EQ(souls->exp_hunshou.front().exp_hunshou_name, "Lesser Experience Soul");
}

TEST_F(CompanionTablesTest, ARowOutsideItsBoundsOrNamingNoAttributeIsLeftOut) {
  const auto ghost_items = [] { return Get<CharmGhostTable>()->item_cfg.size(); };
  const auto stars = [] { return Get<LittlePetTable>()->qianghua_cfg.size(); };
  const auto levels = [] { return Get<LingPoTable>()->uplevel.size(); };
  const auto shows = [] { return Get<LingPoTable>()->show_card.size(); };
  const auto souls = [] { return Get<LieMingTable>()->hunshou_exp.size(); };
  // The last number counts the rows that stay. In the first pet sheet, point_type 8 is out of
  // range and the next row has min_3 at 9 above max_3 at 1, so only the third of three remains.
  // The message checked there belongs to the first bad row, and the sheet after it repeats the
  // second fault alone to check its own message, leaving 0 rows. Of the three show_card rows only
  // the one naming both a pet and a monster goes, which leaves 2. In the soul sheet the row at
  // level -1 goes, while the one whose exp is text still counts.
  const DamagedSheet cases[] = {
      {CharmGhostTable::kTable,
       R"({"item_cfg": [{"virtual_id": 1, "real_id": 9}, {"virtual_id": 0, "real_id": 9}]})",
       "virtual_id: 0 is below 1", ghost_items, 1},
      {LittlePetTable::kTable,
       R"({"qianghua_cfg": [{"point_type": 8}, {"point_type": 2, "min_3": 9, "max_3": 1},
           {"point_type": 1}]})",
       "point_type: 8 is not within 0 to 7", stars, 1},
      {LittlePetTable::kTable, R"({"qianghua_cfg": [{"point_type": 2, "min_3": 9, "max_3": 1}]})",
       "min_3: above max_3", stars, 0},
      {LingPoTable::kTable,
       R"({"uplevel": [{"index": 0, "level": 1, "max_exp": 1, "attr_type1": "maxhp",
           "attr_type2": "gongji", "attr_type3": "fangyu"}, {"index": 0, "level": 2, "max_exp": 2,
           "attr_type1": "os.execute", "attr_type2": "gongji", "attr_type3": "fangyu"}]})",
       "attr_type1: \"os.execute\" is no attribute", levels, 1},
      {LingPoTable::kTable,
       R"({"show_card": [{"show_pet": 3}, {"show_pet": 2, "show_monster": 9}, {"show_monster": 4}]})",
       "show_pet: a card shows one pet or one monster", shows, 2},
      {LieMingTable::kTable,
       R"({"hunshou_exp": [{"hunshou_level": -1}, {"hunshou_level": 1, "exp": "lots"}]})",
       "hunshou_level: -1 is below 0", souls, 1},
  };
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
