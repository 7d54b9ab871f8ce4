/*
 * Checks the image promotion and footprint tables in two ways: the first test reads rows and
 * compares them with known values, the second feeds in small damaged sheets and counts the rows
 * that survive. Both reach the tables through Get, so a changed sheet value can fail the first
 * test without any change in code.
 */
#include <gmock/gmock.h>

#include "features/growth/appearance/look_attr_tables.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using LookAttrTablesTest = TableTest;

TEST_F(LookAttrTablesTest, ImagesReadTheirKindsDefaultAttributesAndWrittenZeros) {
  const auto images = Get<ImagePromotionTable>();
  // The size is asserted, not just expected, because the lines below index rows 0 and 1 and would
  // read past the end of a shorter list.
  ASSERT_EQ(images->image_type.size(), 8U);
  // Kinds count from 0, so here the index equals the type, while image ids start at 1.
  EXPECT_EQ(images->image_type[0].image_type, 0);
  EXPECT_EQ(images->image_type[0].image_name, "Mount") << "from the default row";
  EXPECT_EQ(images->image_type[1].image_type, 1);
  EXPECT_EQ(images->image_type[1].image_name, "Title");
  EXPECT_EQ(images->image_type[1].max_grade, 20);

  EXPECT_EQ(images->mount_image_attr.size(), 28U);
  // Index 7 holds image 8.
  EXPECT_EQ(images->mount_image_attr[7].fangyu, 360);
  EXPECT_EQ(images->mount_image_attr[7].gongji, 340);
  // One sum covers the three attributes; it proves three zeros only as long as none of them is
  // negative.
  const ImageAttrRow& blank_title = images->title_image_attr[12];
  EXPECT_EQ(blank_title.gongji + blank_title.fangyu + blank_title.maxhp, 0);
  const ImageAttrRow& fabao = images->fabao_image_attr[0];
  EXPECT_EQ(fabao.id, 1);
  EXPECT_EQ(fabao.gongji, 426);
  EXPECT_EQ(fabao.fangyu, 340);
  EXPECT_EQ(fabao.maxhp, 5000);
  for (const ImageAttrRow& row : images->huashen_image_attr) EXPECT_EQ(row.maxhp, 25952);
  for (const ImageAttrRow& row : images->shsenjiang_image_attr) EXPECT_EQ(row.gongji, 398);
  EXPECT_EQ(images->shuangren_image_attr.at(0).maxhp, 12976);
  // Every image of every kind is promoted by the same material and adds none of the rarer
  // attributes; the sheets number their images from 1 in row order.
  for (const std::vector<ImageAttrRow>* sheet :
       {&images->mount_image_attr, &images->title_image_attr, &images->fabao_image_attr,
        &images->pet_image_attr, &images->wing_image_attr, &images->huashen_image_attr,
        &images->shsenjiang_image_attr, &images->shuangren_image_attr}) {
    // Walks by index because the expected id comes from the position: row 0 must hold id 1, row 27
    // id 28.
    for (size_t row = 0; row < sheet->size(); ++row) {
      const ImageAttrRow& image = (*sheet)[row];
      EXPECT_EQ(image.id, static_cast<int>(row) + 1);
      EXPECT_EQ(image.stuff_id, 22000) << "image " << image.id;
      EXPECT_EQ(image.mingzhong + image.shanbi + image.baoji + image.jianren, 0);
    }
  }

  const auto footprints = Get<FootprintTable>();
  ASSERT_EQ(footprints->footprint_list.size(), 2U);
  EXPECT_EQ(footprints->footprint_list[1].name, "Water Stride");
  EXPECT_EQ(footprints->footprint_list[1].effect, 5001);
}

TEST_F(LookAttrTablesTest, ANegativeOrNamelessRowIsLeftOut) {
  // The table is fetched inside each lambda, so rows are counted when it is called, not while the
  // cases are being built.
  const auto kinds = [] { return Get<ImagePromotionTable>()->image_type.size(); };
  const auto mounts = [] { return Get<ImagePromotionTable>()->mount_image_attr.size(); };
  const auto footprints = [] { return Get<FootprintTable>()->footprint_list.size(); };
  // In each case one row must remain. Of the three mount rows, gongji -5 and id 0 drop out, while
  // id 2 stays although it names no attributes.
  const DamagedSheet cases[] = {
      {ImagePromotionTable::kTable,
       R"({"image_type": [{"image_type": 0, "max_grade": 0}, {"image_type": 1, "max_grade": 20}]})",
       "max_grade: 0 is below 1", kinds, 1},
      {ImagePromotionTable::kTable,
       R"({"mount_image_attr": [{"id": 1, "gongji": -5}, {"id": 2}, {"id": 0}]})",
       "gongji: -5 is below 0", mounts, 1},
      {FootprintTable::kTable,
       R"({"footprint_list": [{"index": 0, "item": 22060}, {"index": 1, "item": 0}]})",
       "item: 0 is below 1", footprints, 1},
  };
  ExpectLeftOut(cases);
}

}  // namespace
}  // namespace corvanth
