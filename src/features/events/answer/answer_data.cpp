/*
 * Answers lookups in the quiz tables and in the records the server sent. The table lookups scan
 * row by row and take the first match, so the order of the rows counts where they overlap.
 */
#include "features/events/answer/answer_data.h"

namespace corvanth {

void AnswerData::SetRoomStatusList(int activity_type, int room_user_max,
                                   std::vector<int> statuses) {
  room_info_list_[activity_type] = {.activity_type = activity_type,
                                    .room_user_max = room_user_max,
                                    .room_status_list = std::move(statuses)};
}

std::vector<ItemDataWrapper> AnswerData::GetRankRewardCfg(int rank) const {
  for (const QuestionRankRewardRow& row : table_->rank_reward) {
    // Both ends belong to the band: with bands 1 to 1 and 2 to 5, rank 5 gets the second and rank
    // 6 nothing.
    if (row.low_rank <= rank && rank <= row.high_rank) return row.reward_item;
  }
  return {};
}

int64_t AnswerData::GetAnswerRankExp(int level) const {
  for (const QuestionRewardRow& row : table_->reward) {
    // Only the exact level matches; a missing one does not fall back to a lower row.
    if (row.rolelevel == level) return row.exp;
  }
  return 0;
}

const std::vector<QuestionRankRewardRow>& AnswerData::GetAnswerAwardCfg() const {
  // Read from the cross server's table, while GetRankRewardCfg reads the client's own.
  return cross_table_->rank_reward;
}

std::optional<TilePos> AnswerData::GetAreaTile(int area) const {
  const QuestionOtherRow& other = table_->other;
  if (area == 0) return TilePos{other.answer_1_area_pos_x, other.answer_1_area_pos_y};
  if (area == 1) return TilePos{other.answer_2_area_pos_x, other.answer_2_area_pos_y};
  return std::nullopt;
}

const QuestionRankUser* AnswerData::GetTopScorer() const {
  const QuestionRankUser* top = nullptr;
  for (const QuestionRankUser& row : all_rankuser_list_) {
    // The strict comparison keeps the first of equals: scores 80, 95, 95 give the second row. The
    // pointer leads into the stored ranking and is void once a new one replaces it.
    if (top == nullptr || row.score > top->score) top = &row;
  }
  return top;
}

}  // namespace corvanth
