/*
 * Gives the spirit infusion tables their typed rows. A spirit's type and level lead to its item,
 * its recycling coin and its combining recipe. A suit's type and seq join its attributes to its
 * skills, and the opening limits go by part instead.
 */
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

// The rows of equip_zhuling_cfg_auto, shared by the client and the practice server.

namespace corvanth {

// The suit level needed is in the suit_attr row of the same type and seq: if that row for seq 3
// has role_zhuling_lv 20, a skill with seq 3 opens at 20.
struct ZhulingSuitSkillRow {
  int type = 0;
  std::string name;
  std::string skill_jihuo;
  std::string description;
  int seq = 0;  // The suit step at which the skill opens.
  FIELDS(type, name, skill_jihuo, description, seq)
};

struct ZhulingPartOpenLimitRow {
  int part = 0;
  int order = 0;
  int color = 0;
  int star = 0;
  FIELDS(part, order, color, star)
};

struct ZhulingRecycleRow {
  int type = 0;
  int level = 0;
  int coin = 0;
  FIELDS(type, level, coin)
};

// The compose request names the level made and four bag indexes, so it has no room for a need_num
// above 4.
struct ZhulingComposeRow {
  int type = 0;
  int need_level = 0;
  int need_num = 0;
  int compose_level = 0;
  int compose_id = 0;
  FIELDS(type, need_level, need_num, compose_level, compose_id)
};

struct ZhulingSuitAttrRow {
  int type = 0;
  int seq = 0;
  int role_zhuling_lv = 0;  // The suit level at which the step is reached.
  int lei = 0;
  int feng = 0;
  int huo = 0;
  int yu = 0;
  int lei_kang = 0;
  int feng_kang = 0;
  int huo_kang = 0;
  int yu_kang = 0;
  int per_maxhp = 0;
  int per_kangbao = 0;
  FIELDS(type, seq, role_zhuling_lv, lei, feng, huo, yu, lei_kang, feng_kang, huo_kang, yu_kang,
         per_maxhp, per_kangbao)
};

struct ZhulingStuffRow {
  int type = 0;
  int level = 0;
  int stuff_id = 0;
  FIELDS(type, level, stuff_id)
};

struct ZhulingSheets {
  std::vector<ZhulingSuitSkillRow> suit_skill;
  std::vector<ZhulingPartOpenLimitRow> part_open_limit;
  std::vector<ZhulingRecycleRow> recycle;
  std::vector<ZhulingComposeRow> zhuling_stuff_compose;
  std::vector<ZhulingSuitAttrRow> suit_attr;
  std::vector<ZhulingStuffRow> zhuling_stuff;
  FIELDS(suit_skill, part_open_limit, recycle, zhuling_stuff_compose, suit_attr, zhuling_stuff)
};

}  // namespace corvanth
