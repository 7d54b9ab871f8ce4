/*
 * Looks up suits in the table and the role's progress in the last server report, and joins the two
 * to tell what is activated. Lookups scan linearly and return the first match.
 */
#include "features/growth/fashion_suit/fashion_suit_data.h"

#include "player/items/item_data.h"

namespace corvanth {

std::optional<int> FashionSuitData::GetSuitInfoCount() const {
  if (!info.Received()) return std::nullopt;
  return info->suit_count;
}

const ShiZhuangSuitActiveInfo* FashionSuitData::GetShiZhuangSuitInfoBySuitId(int suit_id) const {
  if (!info.Received()) return nullptr;
  for (const ShiZhuangSuitActiveInfo& suit : info->suit_active_info_list) {
    if (suit.suit_id == suit_id) return &suit;
  }
  return nullptr;
}

const FashionSuitRow* FashionSuitData::GetShiZhuangSuitCfgBySuitId(int suit_id) const {
  for (const FashionSuitRow& row : GetSuitCfg()) {
    if (row.suit_id == suit_id) return &row;
  }
  return nullptr;
}

int FashionSuitData::ActiveNum(int suit_id) const {
  const ShiZhuangSuitActiveInfo* progress = GetShiZhuangSuitInfoBySuitId(suit_id);
  // A suit missing from the report counts as 0 pieces.
  return progress ? progress->active_num : 0;
}

bool FashionSuitData::IsSuitActivated(const FashionSuitRow& row) const {
  // With 4 pieces required, 3 active ones are not enough.
  return row.shizhuang_count <= ActiveNum(row.suit_id);
}

int FashionSuitData::CheckGoodsRemNumIsOk(bool suits_open) const {
  if (!suits_open) return 0;
  // Until SetOnceRemind is first called the answer is 1 without a look at the bag.
  if (is_once_remind_ <= 0) return 1;
  const int64_t held = ItemData::Instance().GetItemNumInBagById(kSuitExchangeItem);
  for (const SuitExchangeRow& offer : GetExchangeCfg()) {
    // One affordable offer is enough: 30 tokens pass with offers at 50 and 20.
    if (held >= offer.need_num) return 1;
  }
  return 0;
}

}  // namespace corvanth
