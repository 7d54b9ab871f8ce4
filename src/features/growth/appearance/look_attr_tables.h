#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/attr_columns.h"

namespace corvanth {

// A look kind whose special images are promoted, and its highest grade.
struct ImageTypeRow {
  int image_type = 0;
  std::string image_name;
  int max_grade = 0;
  FIELDS(image_type, image_name, max_grade)

  Result<> AfterRead() const;
};

// What a special image of a kind grants, and the material that promotes it.
struct ImageAttrRow : AttrColumns {
  int id = 0;
  int stuff_id = 0;
  FIELDS(id, gongji, fangyu, maxhp, mingzhong, shanbi, baoji, jianren, stuff_id)

  Result<> AfterRead() const;
};

// The image promotions. Sheets are named after the kinds that they serve; no sheet serves kind 5,
// and the sheet of shen jiang is named after none.
struct ImagePromotionTable {
  static constexpr TableName kTable{"image_promotion_auto"};
  std::vector<ImageTypeRow> image_type;
  std::vector<ImageAttrRow> mount_image_attr;    // Kind 0.
  std::vector<ImageAttrRow> title_image_attr;    // Kind 1.
  std::vector<ImageAttrRow> fabao_image_attr;    // Kind 2.
  std::vector<ImageAttrRow> pet_image_attr;      // Kind 3.
  std::vector<ImageAttrRow> wing_image_attr;     // Kind 4.
  std::vector<ImageAttrRow> huashen_image_attr;  // Kind 6.
  std::vector<ImageAttrRow> shsenjiang_image_attr;
  std::vector<ImageAttrRow> shuangren_image_attr;  // Kind 7, the two-rider mount.
  FIELDS(image_type, mount_image_attr, title_image_attr, fabao_image_attr, pet_image_attr,
         wing_image_attr, huashen_image_attr, shsenjiang_image_attr, shuangren_image_attr)
};

// A footprint look: its effect, the item that gives it, and what it adds.
struct FootprintRow {
  int index = 0;  // From 0.
  std::string name;
  int effect = 0;
  int item = 0;
  int gongji = 0;
  int fangyu = 0;
  int64_t maxhp = 0;
  FIELDS(index, name, effect, item, gongji, fangyu, maxhp)

  Result<> AfterRead() const;
};

struct FootprintTable {
  static constexpr TableName kTable{"footprint_auto"};
  std::vector<FootprintRow> footprint_list;
  FIELDS(footprint_list)
};

}  // namespace corvanth
