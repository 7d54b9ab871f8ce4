/*
 * Checks that level bands load with their omitted point fields filled from defaults, that a level
 * finds its band, and that a faulty row is dropped while a sound one beside it stays.
 */
#include <gmock/gmock.h>

#include "support/expected_log.h"
#include "support/table_fixture.h"
#include "world/logic/guaji_pos_table.h"

namespace corvanth {
namespace {

using testing::ElementsAre;
using GuajiPosTest = TableTest;

TEST_F(GuajiPosTest, BandsTakeWhatTheyLeaveOutFromTheDefaultPoints) {
  const auto table = Get<GuajiPosTable>();
  // Fatal on purpose: the indexing below, up to 14, would run past the end of a shorter list.
  ASSERT_EQ(table->pos_list.size(), 15U);
  const GuajiPosRow& last = table->pos_list[14];
  EXPECT_EQ(last.max_level, 200);
  EXPECT_THAT(last.Points(), ElementsAre(GuajiPoint{120, 28, 91}, GuajiPoint{120, 235, 196},
                                         GuajiPoint{120, 73, 212}, GuajiPoint{120, 214, 10},
                                         GuajiPoint{120, 104, 26}));
  const GuajiPosRow& seventh = table->pos_list[6];
  EXPECT_EQ(seventh.x_2, 155);
  // An empty fifth scene means the point is not in use, so Points() yields four.
  EXPECT_EQ(seventh.scene_id_5, "");
  EXPECT_EQ(seventh.Points().size(), 4U);
  EXPECT_EQ(table->pos_list[2].guaji_ponts, 5);
  EXPECT_EQ(table->pos_list[1].Points().back(), (GuajiPoint{102, 34, 87}));

  // Upper limits are inclusive: 16 still falls in the first band, 17 starts the one ending at 30,
  // and 201 lies past the last.
  const std::pair<int, int> bands[] = {{1, 16}, {16, 16}, {17, 30}, {60, 64}, {115, 200}};
  for (const auto& [level, max_level] : bands) {
    ASSERT_NE(table->BandOf(level), nullptr) << level;
    EXPECT_EQ(table->BandOf(level)->max_level, max_level) << level;
  }
  EXPECT_EQ(table->BandOf(201), nullptr);
}

TEST_F(GuajiPosTest, ABandWithTooFewOrTooManyPointsIsLeftOut) {
  // A callable, so the size is read when it is called and not when the array is built.
  const auto rows = [] { return Get<GuajiPosTable>()->pos_list.size(); };
  // The last number is how many rows survive. In the first case the row for 9 stays, while the row
  // for 20 claims six points but writes only the fifth.
  const DamagedSheet cases[] = {
      {GuajiPosTable::kTable, R"({"pos_list": [{"max_level": 9, "guaji_ponts": 4},
          {"max_level": 20, "guaji_ponts": 6, "scene_id_5": "101", "x_5": "3", "y_5": "4"}]})",
       "more points are in use than the row writes whole", rows, 1},
      {GuajiPosTable::kTable, R"({"pos_list": [{"max_level": 9, "guaji_ponts": 8}]})",
       "guaji_ponts: 8 is not within 4 to 7", rows, 0},
      {GuajiPosTable::kTable, R"({"pos_list": [{"max_level": 9, "guaji_ponts": 5,
          "scene_id_5": "101", "x_5": "east", "y_5": "4"}]})",
       "guaji_ponts: more points", rows, 0},
      {GuajiPosTable::kTable, R"({"pos_list": [{"max_level": 9, "guaji_ponts": 4},
          {"max_level": 20, "guaji_ponts": 4, "x_1": 2.5}]})",
       "x_1: expected a whole number", rows, 1},
  };
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
