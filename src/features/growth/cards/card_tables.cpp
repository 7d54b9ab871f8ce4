/*
 * Bounds checks that each card row runs on its own fields, handing back the Result that Done()
 * gives.
 */
#include "features/growth/cards/card_tables.h"

#include "framework/tables/row_check.h"

namespace corvanth {

Result<> CardCfgRow::AfterRead() const {
  return RowCheck()
      .AtLeast("card_idx", card_idx, 0)
      .Range("color", color, kFirstColor, kLastColor)
      .Done();
}

// Colours start at 0 here but at 1 in CardCfgRow, so the two scales can't share bounds.
Result<> MagicCardInfoRow::AfterRead() const {
  return RowCheck()
      .AtLeast("card_id", card_id, 1)
      .Range("card_type", card_type, 0, kLastCardType)
      .Range("color", color, 0, kLastColor)
      .AtLeast("need_sprit_num", need_sprit_num, 0)
      .Done();
}

Result<> RedChouCardRow::AfterRead() const {
  return RowCheck().AtLeast("card_id", card_id, 1).AtLeast("reward_count", reward_count, 1).Done();
}

}  // namespace corvanth
