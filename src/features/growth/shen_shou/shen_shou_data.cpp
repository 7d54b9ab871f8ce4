/*
 * Finds a piece's configuration by a linear search on its item id, and filters the mirrored pack
 * through that search.
 */
#include "features/growth/shen_shou/shen_shou_data.h"

#include <algorithm>

namespace corvanth {

const ShenShouEquipRow* ShenShouData::GetShenShouEqCfg(int item_id) const {
  const auto& rows = table_->equip_cfg;
  const auto found = std::ranges::find(rows, item_id, &ShenShouEquipRow::item_id);
  return found == rows.end() ? nullptr : &*found;
}

std::vector<ShenShouEquipItem> ShenShouData::FilterShenShouEq(int quality, int star) const {
  std::vector<ShenShouEquipItem> pieces;
  for (const ShenShouEquipItem& piece : backpack->grid_list) {
    const ShenShouEquipRow* config = GetShenShouEqCfg(piece.item_id);
    // Quality comes from the configuration and stars from the piece itself; a piece without a row
    // is left out.
    if (config && config->quality == quality && piece.star_level == star) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace corvanth
