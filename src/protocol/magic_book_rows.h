#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

// The rows of dianji_xiulian_auto, shared by the client and the practice server.

namespace corvanth {

struct DianjiOtherRow {
  int64_t max_neixi = -1;  // -1 when the sheet leaves it out.
  FIELDS(max_neixi)
};

struct DianjiInfoRow {
  int index = 0;  // The book id.
  std::string dianji_name;
  int quality = 0;  // 0-4.
  std::string passive_skill_name;
  int need_role_level = 0;  // A cultivation-rank level.
  int item_id = 0;
  int fenjie_item_id = 0;
  int fenjie_item_num = 0;
  FIELDS(index, dianji_name, quality, passive_skill_name, need_role_level, item_id, fenjie_item_id,
         fenjie_item_num)
};

// One step of a book, with what it costs and the book's attributes once it is taken.
struct DianjiLevelRow {
  int index = 0;
  int level = 0;
  int grade = 0;
  int64_t cost_neixi = 0;
  int need_item_id = 0;
  int need_item_num = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t pojia = 0;
  FIELDS(index, level, grade, cost_neixi, need_item_id, need_item_num, maxhp, gongji, fangyu, pojia)
};

// Raises are in ten-thousandths; a second type of 0 is none.
struct DianjiPassiveSkillRow {
  int index = 0;
  int level = 0;
  int inc_type = 0;
  int inc_percent = 0;
  int inc_type_2 = 0;
  int inc_percent_2 = 0;
  int64_t cost_neixi = 0;
  FIELDS(index, level, inc_type, inc_percent, inc_type_2, inc_percent_2, cost_neixi)
};

// The books that a main book links. A fourth id of -1 makes a link of three.
struct DianjiLinkRow {
  int main_id = 0;
  std::string link_name;
  int effect_type = 0;  // 1-3.
  int effect_percent = 0;
  int link_1_id = -1;
  int link_2_id = -1;
  int link_3_id = -1;
  int link_4_id = -1;
  int link_1_inc_type_1 = 0;
  int link_1_inc_percent_1 = 0;
  int link_1_inc_type_2 = 0;
  int link_1_inc_percent_2 = 0;
  int link_2_inc_type_1 = 0;
  int link_2_inc_percent_1 = 0;
  int link_2_inc_type_2 = 0;
  int link_2_inc_percent_2 = 0;
  int link_3_inc_type_1 = 0;
  int link_3_inc_percent_1 = 0;
  int link_3_inc_type_2 = 0;
  int link_3_inc_percent_2 = 0;
  int link_4_inc_type_1 = 0;
  int link_4_inc_percent_1 = 0;
  int link_4_inc_type_2 = 0;
  int link_4_inc_percent_2 = 0;
  FIELDS(main_id, link_name, effect_type, effect_percent, link_1_id, link_2_id, link_3_id,
         link_4_id, link_1_inc_type_1, link_1_inc_percent_1, link_1_inc_type_2,
         link_1_inc_percent_2, link_2_inc_type_1, link_2_inc_percent_1, link_2_inc_type_2,
         link_2_inc_percent_2, link_3_inc_type_1, link_3_inc_percent_1, link_3_inc_type_2,
         link_3_inc_percent_2, link_4_inc_type_1, link_4_inc_percent_1, link_4_inc_type_2,
         link_4_inc_percent_2)

  // The linked book ids, three or four.
  std::vector<int> LinkIds() const {
    std::vector<int> ids = {link_1_id, link_2_id, link_3_id};
    if (link_4_id != -1) ids.push_back(link_4_id);
    return ids;
  }
};

struct DianjiRoleLevelRow {
  int index = 0;  // The rank id.
  int level = 0;
  std::string name;
  int picture = 0;
  int picture_level = 0;  // 0 for none.
  int64_t need_neixi = 0;
  int need_item_id = 0;
  int need_item_num = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(index, level, name, picture, picture_level, need_neixi, need_item_id, need_item_num, maxhp,
         gongji, fangyu)
};

struct DianjiSheets {
  std::vector<DianjiOtherRow> other;
  std::vector<DianjiInfoRow> dianji_info;
  std::vector<DianjiLevelRow> dianji_level;
  std::vector<DianjiPassiveSkillRow> passive_skill;
  std::vector<DianjiLinkRow> dianji_link;
  std::vector<DianjiRoleLevelRow> role_level;
  FIELDS(other, dianji_info, dianji_level, passive_skill, dianji_link, role_level)
};

}  // namespace corvanth
