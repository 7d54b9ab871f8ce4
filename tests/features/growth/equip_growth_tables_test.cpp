/*
 * Loads the configuration sheets for equipment growth, life skills and guild territory stars, and
 * checks the typed rows that come out. The early tests pin known rows, including cells filled from
 * a sheet's default row. The later ones write their own sheets, to show how fractions are
 * displayed and that a bad row is dropped while a good neighbour stays.
 */
#include <gmock/gmock.h>

#include "features/growth/equip_growth/equip_growth_tables.h"
#include "features/social/guild/storage/guild_lingyu_page.h"
#include "framework/language.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using EquipGrowthTablesTest = TableTest;

TEST_F(EquipGrowthTablesTest, SuitsPiecesAndStonesFillTheirCellsFromTheDefaultRows) {
  const auto suits = Get<GodDevilTable>();
  // A fatal check, because the lines below index up to row 9 and would read past the end of a
  // shorter list.
  ASSERT_EQ(suits->suit_equip.size(), 10U);
  EXPECT_EQ(suits->suit_equip[0].suit_type, 1);
  EXPECT_EQ(suits->suit_equip[0].base_per_pojia, 0);
  EXPECT_EQ(suits->suit_equip[9].suit_type, 2);
  EXPECT_EQ(suits->suit_equip[9].base_per_hurt_jianshao, 480);

  const auto magic = Get<MagicEquipmentTable>();
  const MagicEquipRow& empty = magic->magic_equip[1];
  EXPECT_EQ(empty.type, 1);
  EXPECT_EQ(empty.name, "Violet Flame Bow");
  EXPECT_EQ(empty.item_id, 22000);
  const MagicStoneRow& stone = magic->stone[3];
  EXPECT_EQ(stone.index, 3);
  EXPECT_EQ(stone.gongji, 647);
  EXPECT_EQ(stone.fangyu, 518);
  EXPECT_EQ(stone.maxhp, 7598);
  const MagicLevelRow& level = magic->level[0];
  EXPECT_EQ(level.level, 1);
  EXPECT_EQ(level.upgrade_need_item_num, 2);
  EXPECT_EQ(level.quality, "Immortal");
  EXPECT_EQ(magic->other.open_level, 600);
}

TEST_F(EquipGrowthTablesTest, StrategyAndLifeSkillRowsReadAsWritten) {
  const auto strategy = Get<EquipRecommendTable>();
  ASSERT_EQ(strategy->other_cfg.size(), 20U);
  const EquipRecommendRow& last = strategy->other_cfg[19];
  EXPECT_EQ(last.prof, 4);
  EXPECT_EQ(last.zhuanzhi_level, 4);
  // Comparing the six ids as one sequence catches a cell read from the wrong column. Ids 5469 and
  // 5470 repeat, so a swap between two columns with the same id would not show.
  EXPECT_THAT((std::array{last.equip_1, last.equip_2, last.equip_3, last.equip_4, last.equip_5,
                          last.equip_6}),
              ElementsAre(5468, 5469, 5469, 5470, 5470, 5470));
  EXPECT_DOUBLE_EQ(last.pojia, 9.6);

  const auto skills = Get<LifeSkillTable>();
  // Rows 3 and 13 hold the same amount, so a row is told by its place in the list and not by its
  // value.
  EXPECT_EQ(skills->shuliandu[3].shuliandu, 30000);
  EXPECT_EQ(skills->shuliandu[13].shuliandu, 30000);
  EXPECT_EQ(skills->shuliandu[19].shuliandu, 188000);
  EXPECT_EQ(skills->type[3].skill_resid, "ls_type_3");
  EXPECT_EQ(skills->type[2].tab_name, "Attack Enchantment Charm");
  EXPECT_EQ(skills->make.front().product_name, "Level 1 Defence Enchantment Charm");
}

// The territory stars ship with the guild's page, which reads them.
TEST_F(EquipGrowthTablesTest, TheShippedStarsTakeTheirDefaultsAndCoverSixColoursOfTen) {
  const Table<LingYuTable> stars;
  ASSERT_EQ(stars->upstar.size(), 60U);
  // Rows run through the ten levels of one colour before the next colour starts, so index 9 is
  // level 10 of colour 0.
  const LingYuStarRow& top_blue = stars->upstar[9];
  EXPECT_EQ(top_blue.color, 0);
  EXPECT_EQ(top_blue.level, 10);
  EXPECT_EQ(top_blue.gongji, 75.0);
  EXPECT_EQ(top_blue.maxhp, 888.0);
  EXPECT_EQ(top_blue.fangyu, 60.0);
  EXPECT_EQ(top_blue.stuff_count, 394);
  EXPECT_EQ(top_blue.stuff_id, 22000) << "the coin pouch, from the default row";
  // The place in the list fixes both keys: row 37 must be colour 3, level 8. A missing, doubled or
  // reordered row breaks the pattern from that point on.
  for (size_t i = 0; i < stars->upstar.size(); ++i) {
    EXPECT_EQ(stars->upstar[i].color, static_cast<int>(i) / LingYuStarRow::kStars);
    EXPECT_EQ(stars->upstar[i].level, static_cast<int>(i) % LingYuStarRow::kStars + 1);
    EXPECT_EQ(stars->upstar[i].stuff_id, stars->upstar[0].stuff_id) << "one material for all";
  }
}

// A star's grants may hold fractions: the row loads, and the page shows them rounded down.
TEST_F(EquipGrowthTablesTest, AStarsFractionalGrantsLoadAndShowRoundedDown) {
  // The three grants cover the three outcomes: 12.7 loses its fraction, 0.9 falls to zero, and 3
  // is already whole.
  Write(LingYuTable::kTable,
        R"({"upstar": [{"color": 0, "level": 1, "gongji": 12.7, "maxhp": 0.9, "shanbi": 3}]})");
  const auto stars = Get<LingYuTable>();
  ASSERT_EQ(stars->upstar.size(), 1U);
  // The row keeps the exact 12.7; the rounding happens only when the text is made.
  EXPECT_EQ(stars->upstar[0].gongji, 12.7);
  Language language;  // The attribute names are words of the game.
  const std::string text = GuildLingYuPage::AttrText(&stars->upstar[0], "ZWSX");
  EXPECT_THAT(text, HasSubstr("+12"));
  EXPECT_THAT(text, HasSubstr("+3"));
  // Needed beside the check for "+12", which "+12.7" would pass as well.
  EXPECT_THAT(text, Not(HasSubstr(".7")));
  EXPECT_THAT(text, Not(HasSubstr("+0"))) << "0.9 rounds down to nothing, which is not listed";
}

TEST_F(EquipGrowthTablesTest, ARowOutsideItsRangeIsLeftOut) {
  // The counters are functions so that the rows are counted when a case calls them, after its
  // sheet is in place, and not while the array is being built.
  const auto stars = [] { return Get<LingYuTable>()->upstar.size(); };
  const auto levels = [] { return Get<MagicEquipmentTable>()->level.size(); };
  const auto strategies = [] { return Get<EquipRecommendTable>()->other_cfg.size(); };
  const auto recipes = [] { return Get<LifeSkillTable>()->make.size(); };
  // A case gives the sheet, its damaged content, part of the expected message, a row counter and
  // the number of rows that must survive. Most pair a bad row with a good one at the edge of the
  // range, such as colour 6 beside colour 5, leaving 1. In the strategy case both rows go, the
  // second with a valid prof but a zhuanzhi_level of 5, leaving 0. The recipe case breaks a rule
  // about the row as a whole: one without any weight is dropped.
  const DamagedSheet cases[] = {
      {LingYuTable::kTable, R"({"upstar": [{"color": 6, "level": 1}, {"color": 5, "level": 1}]})",
       "upstar[0]: color: 6 is not within 0 to 5", stars, 1},
      {LingYuTable::kTable, R"({"upstar": [{"color": 0, "level": 11}, {"color": 0, "level": 2}]})",
       "level: 11 is not within 1 to 10", stars, 1},
      {MagicEquipmentTable::kTable,
       R"({"level": [{"type": 5, "level": 1}, {"type": 4, "level": 1}], "other": [{}]})",
       "type: 5 is not within 0 to 4", levels, 1},
      {EquipRecommendTable::kTable,
       R"({"other_cfg": [{"prof": 0, "zhuanzhi_level": 0}, {"prof": 1, "zhuanzhi_level": 5}]})",
       "prof: 0 is not within 1 to 4", strategies, 0},
      {LifeSkillTable::kTable,
       R"({"make": [{"index": 0, "green_weight": 0}, {"index": 1, "green_weight": 1}]})",
       "no quality has a weight", recipes, 1},
  };
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
