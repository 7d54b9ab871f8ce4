#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The fashion suits and their exchange offers, as the suit windows show them and the practice
// server counts and pays them.

namespace corvanth {

// The exchange token that every exchange offer is paid with.
inline constexpr int kSuitExchangeItem = 33297;

// The fashion pieces of a suit, by kind: weapon, clothes, footprint and halo. Each names the
// piece's index among the fashion pieces of its kind.
struct SuitPieceIndexes {
  int shizhuang_0 = 0;
  int shizhuang_1 = 0;
  int shizhuang_2 = 0;
  int shizhuang_3 = 0;
  FIELDS(shizhuang_0, shizhuang_1, shizhuang_2, shizhuang_3)

  // Kinds 0 to 3; nothing for any other kind.
  std::optional<int> OfKind(int kind) const {
    switch (kind) {
      case 0:
        return shizhuang_0;
      case 1:
        return shizhuang_1;
      case 2:
        return shizhuang_2;
      case 3:
        return shizhuang_3;
      default:
        return std::nullopt;
    }
  }
};

// What the exchange window dresses the big figure in while a suit is chosen.
struct SuitPreviewRecord {
  int special_mount = 0;
  std::optional<SuitPieceIndexes> choose_suit;
  FIELDS(special_mount, choose_suit)
};

struct FashionSuitRow {
  int suit_id = 0;
  std::string name;
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t fa_fangyu = 0;
  int64_t pojia = 0;
  std::vector<ItemDataWrapper> reward_item;
  int shizhuang_0 = 0;
  int shizhuang_1 = 0;
  int shizhuang_2 = 0;
  int shizhuang_3 = 0;
  int shizhuang_count = 0;
  std::optional<SuitPreviewRecord> choose_suit;
  FIELDS(suit_id, name, maxhp, gongji, fangyu, fa_fangyu, pojia, reward_item, shizhuang_0,
         shizhuang_1, shizhuang_2, shizhuang_3, shizhuang_count, choose_suit)
};

// One offer of the exchange window. `reward_item` is what the server grants for it.
struct SuitExchangeRow {
  int seq = 0;
  int show_type = 0;
  int show_id = 0;
  std::string show_name;
  int64_t show_capability = 0;
  int need_num = 0;
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(seq, show_type, show_id, show_name, show_capability, need_num, reward_item)
};

struct FashionSuitTable {
  static constexpr TableName kTable{"shizhuangsuitcfg_auto"};
  std::vector<FashionSuitRow> suit_cfg;
  std::vector<SuitExchangeRow> exchange_cfg;
  FIELDS(suit_cfg, exchange_cfg)
};

}  // namespace corvanth
