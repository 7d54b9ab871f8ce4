/*
 * Splits the packed turn values the server sends and matches each rank against the reward table's
 * bands, building the list anew on every call.
 */
#include "features/arenas/mess_battle/luan_dou_battle_data.h"

namespace corvanth {

std::optional<LuanDouTurnValue> LuanDouBattleData::DecodeTurnValue(int value) {
  if (value < 0) return std::nullopt;
  // Remainder and quotient by 100 undo the packing: 12004 gives rank 4 and honour 120. A rank
  // above 99 would spill into the honour.
  return LuanDouTurnValue{.rank = value % kRankBase, .honour = value / kRankBase};
}

std::vector<LuanDouEarnedReward> LuanDouBattleData::GetAllRankReward() const {
  std::vector<LuanDouEarnedReward> earned;
  for (size_t k = 0; k < item_id_list_.size(); ++k) {
    const std::optional<LuanDouTurnValue> value = DecodeTurnValue(item_id_list_[k]);
    // A skipped turn still uses up its number: for {-1, 6004} the list holds turn 2 and no turn 1.
    if (!value) continue;
    for (const MessBattleRewardRow& row : table_->reward) {
      if (value->rank < row.min_rank || value->rank > row.max_rank) continue;
      LuanDouEarnedReward reward{.turn = static_cast<int>(k) + 1,
                                 .min_rank = row.min_rank,
                                 .max_rank = row.max_rank,
                                 .reward_item = MessBattleRules::InKeyOrder(row.reward_item)};
      reward.reward_item.push_back(
          {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, .num = value->honour, .is_bind = 1});
      earned.push_back(std::move(reward));
    }
  }
  return earned;
}

const MessBattleOtherRow* LuanDouBattleData::GetOtherCfg() const {
  const MessBattleOtherRow& other = table_->other;
  return other.scene_id > 0 ? &other : nullptr;
}

}  // namespace corvanth
