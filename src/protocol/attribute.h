#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/fields.h"

namespace corvanth {

// The full attribute set. CommonDataManager does its arithmetic and display.
struct Attribute {
  int64_t max_hp = 0;
  int64_t gong_ji = 0;          // Attack.
  int64_t fang_yu = 0;          // Defence.
  int64_t po_jia = 0;           // Armour piercing.
  int64_t ming_zhong = 0;       // Hit.
  int64_t shan_bi = 0;          // Dodge.
  int64_t bao_ji = 0;           // Critical strike.
  int64_t jian_ren = 0;         // Toughness against critical strikes.
  int64_t fa_gong_ji = 0;       // Magic attack.
  int64_t fa_fang_yu = 0;       // Magic defence.
  int64_t fujia_shanghai = 0;   // Added damage.
  int64_t dikang_shanghai = 0;  // Damage resistance.
  int64_t wuxing_gongji = 0;    // Elemental attack.
  int64_t wuxing_fangyu = 0;    // Elemental defence.
  int64_t move_speed = 0;

  // Rates, in ten-thousandths.
  int64_t per_add_exp = 0;
  int64_t per_baoji = 0;
  int64_t per_baoji_jiacheng = 0;
  int64_t per_baoshang_jiacheng = 0;
  int64_t per_fujia_shanghai = 0;
  int64_t per_gongji = 0;
  int64_t per_kangbao = 0;
  int64_t per_maxhp = 0;
  int64_t per_maxhp_jiacheng = 0;
  int64_t per_mianshang = 0;
  int64_t per_pofang = 0;
  int64_t per_pojia_jiacheng = 0;
  int64_t per_pve_add_hurt = 0;
  int64_t per_pve_reduce_hurt = 0;
  int64_t per_pvp_add_hurt = 0;
  int64_t per_pvp_reduce_hurt = 0;
  int64_t per_shanghai_add = 0;
  int64_t per_shanghai_reduce = 0;
  int64_t per_skill_hurt_add = 0;
  int64_t per_skill_hurt_reduce = 0;

  FIELDS(max_hp, gong_ji, fang_yu, po_jia, ming_zhong, shan_bi, bao_ji, jian_ren, fa_gong_ji,
         fa_fang_yu, fujia_shanghai, dikang_shanghai, wuxing_gongji, wuxing_fangyu, move_speed,
         per_add_exp, per_baoji, per_baoji_jiacheng, per_baoshang_jiacheng, per_fujia_shanghai,
         per_gongji, per_kangbao, per_maxhp, per_maxhp_jiacheng, per_mianshang, per_pofang,
         per_pojia_jiacheng, per_pve_add_hurt, per_pve_reduce_hurt, per_pvp_add_hurt,
         per_pvp_reduce_hurt, per_shanghai_add, per_shanghai_reduce, per_skill_hurt_add,
         per_skill_hurt_reduce)

  bool operator==(const Attribute&) const = default;
};

// One field of Attribute, for code that loops over them or finds one by name.
struct AttributeField {
  std::string_view name;
  int64_t Attribute::*member = nullptr;

  bool IsRate() const { return name.starts_with("per_"); }
};

// All of them, in the order in which windows list them.
std::span<const AttributeField> AttributeFields();

// Combat power.
int64_t CapabilityOf(const Attribute& attribute);
Attribute& operator+=(Attribute& total, const Attribute& added);

// A role's attributes before bonuses.
struct BaseAttribute {
  int64_t base_baoji = 0;
  int64_t base_dikang_shanghai = 0;
  int64_t base_fa_fangyu = 0;
  int64_t base_fa_gongji = 0;
  int64_t base_fangyu = 0;
  int64_t base_fujia_shanghai = 0;
  int64_t base_gongji = 0;
  int64_t base_max_hp = 0;
  int64_t base_mingzhong = 0;
  int64_t base_per_baoji = 0;
  int64_t base_per_kangbao = 0;
  int64_t base_per_mianshang = 0;
  int64_t base_per_pofang = 0;
  int64_t base_pojia = 0;
  int64_t base_shanbi = 0;
  int64_t base_wuxing_fangyu = 0;
  int64_t base_wuxing_gongji = 0;
  FIELDS(base_baoji, base_dikang_shanghai, base_fa_fangyu, base_fa_gongji, base_fangyu,
         base_fujia_shanghai, base_gongji, base_max_hp, base_mingzhong, base_per_baoji,
         base_per_kangbao, base_per_mianshang, base_per_pofang, base_pojia, base_shanbi,
         base_wuxing_fangyu, base_wuxing_gongji)
};

}  // namespace corvanth
