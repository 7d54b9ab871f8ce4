/*
 * Reads the card tables through the shared table fixture in two ways. The first test compares
 * picked rows with known values, some from a row's own cells and some from a default row. The
 * second hands damaged JSON sheets to ExpectLeftOut, each with the message it should cause and the
 * number of rows that should remain.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "features/growth/cards/card_tables.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using CardTablesTest = TableTest;

TEST_F(CardTablesTest, CardsReadTheirOwnCellsAndTheDefaultRowsForTheRest) {
  const auto cards = Get<CardCfgTable>();
  ASSERT_EQ(cards->card_cfg.size(), 35U) << "cards 0 to 6, five colours each";
  // Rows run by card and then by colour, five to a card, so a row stands at card_idx * 5 + color -
  // 1: card 1 with colour 1 is at 5, its third colour at 7, and card 6 with colour 5 at 34.
  const CardCfgRow& sixth = cards->card_cfg[5];
  EXPECT_EQ(sixth.card_idx, 1);
  EXPECT_EQ(sixth.color, 1);
  EXPECT_EQ(sixth.gongji, 9);
  EXPECT_EQ(sixth.fangyu, 7);
  EXPECT_EQ(sixth.maxhp, 116);
  EXPECT_EQ(cards->card_cfg[7].maxhp, 464) << "card 1's third colour: the default row";
  const CardCfgRow& last = cards->card_cfg[34];
  EXPECT_EQ(std::tuple(last.card_idx, last.color, last.gongji, last.fangyu, last.maxhp),
            std::tuple(6, 5, 44, 37, 549));

  const auto magic = Get<MagicCardTable>();
  EXPECT_EQ(magic->other.open_level, 600);
  EXPECT_EQ(magic->other.red_chou_card_consume_item_id, 22000);
  ASSERT_EQ(magic->card_info.size(), 24U);
  EXPECT_EQ(magic->card_info[13].card_name, "Purple Demon Soul");
  EXPECT_EQ(magic->card_info[13].color, 1);
  EXPECT_EQ(magic->card_info[13].type, 1);
  EXPECT_EQ(magic->card_info[3].card_name, "Seven-Wit Hare");
  EXPECT_EQ(magic->card_info[3].item_id, 26173) << "the default row";
  EXPECT_EQ(magic->red_chou_card.front().card_id, 15);
}

TEST_F(CardTablesTest, ACardOutsideItsKindsAndColoursIsLeftOut) {
  // The counts are lambdas so that Get runs when a case is checked; a plain number would be taken
  // before ExpectLeftOut has the sheets.
  const auto cfg_rows = [] { return Get<CardCfgTable>()->card_cfg.size(); };
  const auto info_rows = [] { return Get<MagicCardTable>()->card_info.size(); };
  const auto reward_rows = [] { return Get<MagicCardTable>()->red_chou_card.size(); };
  // A bad row costs only itself: each sheet holds one bad row and one good one, so one remains.
  // Colour has two ranges, 1 to 5 in card_cfg but 0 to 3 in card_info.
  const DamagedSheet cases[] = {
      {CardCfgTable::kTable, R"({"card_cfg": [{"card_idx": 0, "color": 1}, {"color": 6}]})",
       "card_cfg[1]: color: 6 is not within 1 to 5", cfg_rows, 1},
      {CardCfgTable::kTable, R"({"card_cfg": [{"card_idx": -1, "color": 1}, {"color": 2}]})",
       "card_idx: -1 is below 0", cfg_rows, 1},
      {MagicCardTable::kTable,
       R"({"card_info": [{"card_id": 1, "card_type": 6}, {"card_id": 2}], "other": [{}]})",
       "card_type: 6 is not within 0 to 5", info_rows, 1},
      {MagicCardTable::kTable,
       R"({"card_info": [{"card_id": 1, "color": 4}, {"card_id": 2, "color": 3}]})",
       "color: 4 is not within 0 to 3", info_rows, 1},
      {MagicCardTable::kTable,
       R"({"red_chou_card": [{"card_id": 15, "reward_count": 0}, {"card_id": 15,
           "reward_count": 1}]})",
       "reward_count: 0 is below 1", reward_rows, 1},
  };
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
