#pragma once

#include <cstdint>
#include <span>

#include "protocol/attribute.h"

namespace corvanth::practice {

// The attributes of a table row that names them the tables' way (`maxhp`, `gongji` ...), each
// column that the row has, `times` over.
template <typename Row>
Attribute RowAttributes(const Row& row, int64_t times = 1) {
  Attribute total;
  if constexpr (requires { row.maxhp; }) total.max_hp = row.maxhp * times;
  if constexpr (requires { row.max_hp; }) total.max_hp = row.max_hp * times;
  if constexpr (requires { row.gongji; }) total.gong_ji = row.gongji * times;
  if constexpr (requires { row.gong_ji; }) total.gong_ji = row.gong_ji * times;
  if constexpr (requires { row.fa_gongji; }) total.fa_gong_ji = row.fa_gongji * times;
  if constexpr (requires { row.fangyu; }) total.fang_yu = row.fangyu * times;
  if constexpr (requires { row.fang_yu; }) total.fang_yu = row.fang_yu * times;
  if constexpr (requires { row.fa_fangyu; }) total.fa_fang_yu = row.fa_fangyu * times;
  if constexpr (requires { row.fa_fang_yu; }) total.fa_fang_yu = row.fa_fang_yu * times;
  if constexpr (requires { row.pojia; }) total.po_jia = row.pojia * times;
  if constexpr (requires { row.po_jia; }) total.po_jia = row.po_jia * times;
  if constexpr (requires { row.mingzhong; }) total.ming_zhong = row.mingzhong * times;
  if constexpr (requires { row.shanbi; }) total.shan_bi = row.shanbi * times;
  if constexpr (requires { row.baoji; }) total.bao_ji = row.baoji * times;
  if constexpr (requires { row.jianren; }) total.jian_ren = row.jianren * times;
  if constexpr (requires { row.fujia_shanghai; }) total.fujia_shanghai = row.fujia_shanghai * times;
  if constexpr (requires { row.fujiashanghai; }) total.fujia_shanghai = row.fujiashanghai * times;
  if constexpr (requires { row.dikang_shanghai; })
    total.dikang_shanghai = row.dikang_shanghai * times;
  if constexpr (requires { row.dikangshanghai; })
    total.dikang_shanghai = row.dikangshanghai * times;
  if constexpr (requires { row.per_baoji; }) total.per_baoji = row.per_baoji * times;
  if constexpr (requires { row.per_kangbao; }) total.per_kangbao = row.per_kangbao * times;
  return total;
}

// The attribute that a table means by a number, as the rune tables name theirs.
struct TypedAttribute {
  int type = 0;
  int64_t Attribute::*member = nullptr;
};

// Adds `value` to the attribute of `type`; a type that `types` lacks adds nothing.
inline void AddTyped(Attribute& total, std::span<const TypedAttribute> types, int type,
                     int64_t value) {
  for (const TypedAttribute& typed : types) {
    if (typed.type == type) total.*typed.member += value;
  }
}

}  // namespace corvanth::practice
