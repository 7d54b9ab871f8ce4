#pragma once

#include <cstdint>

#include "protocol/attribute.h"

namespace corvanth {

// The seven attribute columns that many tables' rows carry, spelt as the tables spell them. A row
// that has them derives from this and names them in its own FIELDS among its other columns; a
// row whose table has only some of them names those, and the others stay 0.
struct AttrColumns {
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t mingzhong = 0;
  int64_t shanbi = 0;
  int64_t baoji = 0;
  int64_t jianren = 0;

  Attribute ToAttribute() const {
    return {.max_hp = maxhp,
            .gong_ji = gongji,
            .fang_yu = fangyu,
            .ming_zhong = mingzhong,
            .shan_bi = shanbi,
            .bao_ji = baoji,
            .jian_ren = jianren};
  }
};

}  // namespace corvanth
