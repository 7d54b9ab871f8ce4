/*
 * Keeps the experience stored in the jade and answers questions about it from the configuration
 * table. Lookups need an exact level; a missing row becomes null or 0, which callers have to
 * expect.
 */
#include "features/growth/exp_jade/jing_yan_yu_data.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr double kFull = 100;

}  // namespace

void JingYanYuData::SetJingYanYuAccumulationExp(const SCExpJadeInfo& message) {
  // A message without the field counts as an empty jade.
  exp_jade_store_exp_ = message.exp_jade_store_exp.value_or(0);
}

const ExpJadeLevelRow* JingYanYuData::LevelRow(int level) const {
  for (const ExpJadeLevelRow& row : table_->exp_jade_list) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

int64_t JingYanYuData::GetCurLevelExp(int level) const {
  const ExpJadeLevelRow* row = LevelRow(level);
  return row ? row->max_jade_exp : 0;
}

int JingYanYuData::GetCurLevelReward(int level) const {
  const ExpJadeLevelRow* row = LevelRow(level);
  return row ? row->reward_gold_bind : 0;
}

const ExpJadeVipRow* JingYanYuData::GetVipCurLevelExp(int vip_level) const {
  for (const ExpJadeVipRow& row : table_->vip_exp_per) {
    if (row.vip_level == vip_level) return &row;
  }
  return nullptr;
}

const ExpJadeOtherRow* JingYanYuData::GetJingYanYuOther(int number) const {
  const auto& rows = table_->other;
  // Numbers start at 1, so 1 gives the first row, while 0 and anything past the end give null.
  // Testing for less than 1 first keeps a negative number out of the unsigned cast.
  if (number < 1 || static_cast<size_t>(number) > rows.size()) return nullptr;
  return &rows[static_cast<size_t>(number - 1)];
}

double JingYanYuData::FillPercent(int level) const {
  const int64_t cap = GetCurLevelExp(level);
  // Avoids dividing by zero at a level without a row.
  if (cap <= 0) return 0;
  const auto stored = static_cast<double>(GetJingYanYuAccumulationExp().value_or(0));
  // 250 of 1000 gives 25, and 1500 of 1000 is held at 100.
  return std::clamp(stored / static_cast<double>(cap) * kFull, 0.0, kFull);
}

}  // namespace corvanth
