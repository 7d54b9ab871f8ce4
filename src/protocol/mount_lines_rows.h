#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

// The rows of the growth lines' tables, which the client and the practice server both read. The
// mount, the fight mount, the spirit steed and the spirit wing share one form; the spirit pet adds
// its levels, and the mount keeps the sheets of its older grade system.

namespace corvanth {

// One star level. 100 and 200 are the rebirth points; the line is at its top when no row has the
// next star level.
struct MountLineStarRow {
  int star_level = 0;
  int grade_num = 0;
  int star_num = 0;        // Stars lit within the grade, of ten places.
  int64_t need_bless = 0;  // To reach the next star level.
  int appe_image_id = 0;   // The grade's image.
  double howlong_per = 0;  // One-key raising: steps a second.
  std::string mount_name;  // The grade image's name.
  std::string image_name;  // The same, in the spirit pet's table.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(star_level, grade_num, star_num, need_bless, appe_image_id, howlong_per, mount_name,
         image_name, maxhp, gongji, fangyu, fa_fangyu, pojia)
};

// Scale, x and y offsets of a model in a window.
struct ModelPlacement {
  double scale = 0;
  double x = 0;
  double y = 0;
};

// "scale|x|y", each 0 where it is missing or not a number.
ModelPlacement ParseScaleXY(std::string_view text);

// A grade's image, one row per grade in grade order.
struct MountLineImageRow {
  int grade_num = 0;
  int appe_image_id = 0;
  std::string scale_x_y;
  double frame_interval = 0.15;  // Seconds a frame.
  FIELDS(grade_num, appe_image_id, scale_x_y, frame_interval)
};

// A star-raising item, in display order: the large one first.
struct MountLineItemRow {
  int item_id = 0;
  int64_t add_bless = 0;
  int64_t add_exp = 0;  // What one-key raising floats for a step.
  FIELDS(item_id, add_bless, add_exp)
};

// Row 1 for the rebirth at star 100, row 2 for the one at 200; row 1's item serves both.
struct MountLineRebirthRow {
  int zhuan_sheng_stuff_id = 0;
  int need_role_level = 0;
  FIELDS(zhuan_sheng_stuff_id, need_role_level)
};

// A skill of the line, open from a star level on.
struct MountLineSkillRow {
  int skill_id = 1;
  std::string skill_name;
  std::string skill_describe;
  int skill_icon = 0;
  int active_star_level = 1;
  int64_t param1 = 0;
  int64_t param2 = 0;
  double cd_time = 0;
  double cd_time_s = 0;
  double continue_s = 0;
  int scene_skill_show = 1;
  int btn_num = 3;
  int btn_link_1 = 5;
  int btn_link_2 = 6;
  int btn_link_3 = 7;
  FIELDS(skill_id, skill_name, skill_describe, skill_icon, active_star_level, param1, param2,
         cd_time, cd_time_s, continue_s, scene_skill_show, btn_num, btn_link_1, btn_link_2,
         btn_link_3)
};

// An attribute pill slot.
struct MountLinePillRow {
  int slot_idx = 0;  // From 0.
  int shuxingdan_id = 0;
  std::string shuxingdan_name;
  std::string description;  // Markup.
  int open_grade = 0;
  int64_t attr_per = 0;  // On the line's whole total per pill, in ten-thousandths.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  int btn_num = 0;
  int btn_link_1 = 0;
  int btn_link_2 = 0;
  int btn_link_3 = 0;
  FIELDS(slot_idx, shuxingdan_id, shuxingdan_name, description, open_grade, attr_per, maxhp, gongji,
         fangyu, fa_fangyu, pojia, btn_num, btn_link_1, btn_link_2, btn_link_3)
};

// How many pills of a slot the line takes in all while it is at a grade.
struct MountLinePillLimitRow {
  int slot_idx = 0;
  int grade = 0;
  int use_limit_num = 0;
  FIELDS(slot_idx, grade, use_limit_num)
};

// A special image, activated by an item; image ids count from 0.
struct MountLineSpecialImageRow {
  int image_id = 0;
  std::string image_name;
  int active_item_id = 0;
  int appe_image_id = 0;
  std::string scale_x_y;
  FIELDS(image_id, image_name, active_item_id, appe_image_id, scale_x_y)
};

// A skill of a special image, opened at an image grade; skill_id is its bit in the image's flag.
struct MountLineImageSkillRow {
  int image_id = 0;
  int skill_id = 0;
  int active_grade = 0;
  std::string skill_name;
  std::string skill_describe;
  int skill_icon = 0;
  int64_t param1 = 0;
  int64_t param2 = 0;
  int64_t param3 = 0;
  double cd_time = 0;
  int rate = 0;  // In ten-thousandths.
  FIELDS(image_id, skill_id, active_grade, skill_name, skill_describe, skill_icon, param1, param2,
         param3, cd_time, rate)
};

// A grade of a special image; the image is at its top when no row has the next grade.
struct MountLineImageGradeRow {
  int image_id = 1;
  int grade = 1;
  int64_t upgrade_need_exp = 0;
  double number_per = 10;  // One-key upgrade: steps a second.
  int max_level = 10;
  int64_t gongji = 0;
  int64_t pojia = 0;
  int64_t maxhp = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  FIELDS(image_id, grade, upgrade_need_exp, number_per, max_level, gongji, pojia, maxhp, fangyu,
         fa_fangyu)
};

// ---- The spirit pet's own sheets --------------------------------------------------------------

// One level, in level order from level 0.
struct LingChongLevelRow {
  int level = 0;
  int64_t need_exp = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(level, need_exp, maxhp, gongji, fangyu, fa_fangyu, pojia)
};

struct LingChongExpItemRow {
  int item_id = 0;
  int64_t add_exp = 0;
  FIELDS(item_id, add_exp)
};

// The weapon a spirit pet image holds.
struct LingChongWeaponRow {
  int appe_image_id = 0;
  int wuqi_id = 0;
  FIELDS(appe_image_id, wuqi_id)
};

// ---- The mount's older grade system -----------------------------------------------------------

// An image of the older system; its row number is its image id.
struct MountImageListRow {
  int image_id = 1;
  std::string image_name;
  int res_id = 183;
  int head_id = 122;
  int active_grade = 1;
  int show_grade = 1;  // Into the grade colours, for the name.
  int is_show = 1;
  double scale = 1.4;
  double scale2 = 0.8;
  double adjust_x = 0;
  double adjust_x2 = 0;
  double adjust_height = 0;
  double adjust_height2 = 0;
  int ex_action = 0;
  double frame_interval = 0.15;
  FIELDS(image_id, image_name, res_id, head_id, active_grade, show_grade, is_show, scale, scale2,
         adjust_x, adjust_x2, adjust_height, adjust_height2, ex_action, frame_interval)
};

// Row number = grade.
struct MountGradeRow {
  int grade = 0;
  int pack_num = 1;  // Requests that an auto-buy upgrade repeats.
  int64_t movespeed = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  FIELDS(grade, pack_num, movespeed, maxhp, gongji, fangyu, fa_fangyu, pojia)
};

// Row number = fly-up level.
struct MountFlyUpRow {
  int level = 0;
  int active_image_id = 0;  // Above 0 opens flying.
  int pack_num = 1;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(level, active_image_id, pack_num, maxhp, gongji, fangyu)
};

struct MountFlyUpImageRow {
  std::string res_id;  // May be empty.
  int head_id = 0;
  std::string image_name;
  int active_image_id = 0;
  int active_grade = 0;
  FIELDS(res_id, head_id, image_name, active_image_id, active_grade)
};

// Row number = qibing level.
struct MountQibingRow {
  int qb_grade = 0;
  int pack_num = 1;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(qb_grade, pack_num, maxhp, gongji, fangyu)
};

// Row k holds image 1000 + k.
struct MountSpecialImgRow {
  int image_id = 0;
  int item_id = 0;
  int res_id = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(image_id, item_id, res_id, maxhp, gongji, fangyu)
};

struct MountEquipRow {
  int equip_idx = 0;  // From 0.
  int equip_level = 0;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(equip_idx, equip_level, maxhp, gongji, fangyu)
};

// ---- Sheets -------------------------------------------------------------------------------------

// What every line's table holds.
struct MountLineSheets {
  std::vector<MountLineStarRow> upstar_level;
  std::vector<MountLineImageRow> image_scale_pos;
  std::vector<MountLineItemRow> upstar_item;
  std::vector<MountLineRebirthRow> zhuanshen;
  std::vector<MountLineSkillRow> skill;
  std::vector<MountLinePillRow> shuxingdan;
  std::vector<MountLinePillLimitRow> shuxingdan_use_limit;
  FIELDS(upstar_level, image_scale_pos, upstar_item, zhuanshen, skill, shuxingdan,
         shuxingdan_use_limit)
};

// The special images of a line, whatever its table calls their sheets.
struct MountLineImageSheets {
  const std::vector<MountLineSpecialImageRow>* active = nullptr;
  const std::vector<MountLineImageSkillRow>* skill = nullptr;
  const std::vector<MountLineImageGradeRow>* upgrade = nullptr;
};

// The mount, the fight mount, the spirit steed and the spirit wing.
struct MountImageSheets : MountLineSheets {
  std::vector<MountLineSpecialImageRow> mount_image_active;
  std::vector<MountLineImageSkillRow> mount_image_skill;
  std::vector<MountLineImageGradeRow> mount_image_upgrade;
  std::vector<MountImageListRow> image_list;
  FIELDS(upstar_level, image_scale_pos, upstar_item, zhuanshen, skill, shuxingdan,
         shuxingdan_use_limit, mount_image_active, mount_image_skill, mount_image_upgrade,
         image_list)

  MountLineImageSheets Images() const {
    return {&mount_image_active, &mount_image_skill, &mount_image_upgrade};
  }
};

// The mount, with the sheets of its older grade system.
struct MountSheets : MountImageSheets {
  std::vector<MountGradeRow> grade;
  std::vector<MountFlyUpRow> fly_up;
  std::vector<MountFlyUpImageRow> fly_up_image_list;
  std::vector<MountQibingRow> qibing;
  std::vector<MountSpecialImgRow> special_img;
  std::vector<MountEquipRow> mount_equip;
  FIELDS(upstar_level, image_scale_pos, upstar_item, zhuanshen, skill, shuxingdan,
         shuxingdan_use_limit, mount_image_active, mount_image_skill, mount_image_upgrade,
         image_list, grade, fly_up, fly_up_image_list, qibing, special_img, mount_equip)
};

// The spirit pet.
struct LingChongSheets : MountLineSheets {
  std::vector<LingChongLevelRow> uplevel;
  std::vector<LingChongExpItemRow> uplevel_item;
  std::vector<MountLineSpecialImageRow> special_image_active;
  std::vector<MountLineImageSkillRow> special_image_skill;
  std::vector<MountLineImageGradeRow> special_image_upgrade;
  std::vector<LingChongWeaponRow> weapon_id;
  FIELDS(upstar_level, image_scale_pos, upstar_item, zhuanshen, skill, shuxingdan,
         shuxingdan_use_limit, uplevel, uplevel_item, special_image_active, special_image_skill,
         special_image_upgrade, weapon_id)

  MountLineImageSheets Images() const {
    return {&special_image_active, &special_image_skill, &special_image_upgrade};
  }
};

}  // namespace corvanth
