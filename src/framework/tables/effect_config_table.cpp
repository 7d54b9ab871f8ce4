/*
 * Gathers one piece's layout from parallel columns, whose lengths may differ.
 */
#include "framework/tables/effect_config_table.h"

#include "base/maths.h"

namespace corvanth {

EffectShowRule::Step EffectShowRule::StepAt(int number) const {
  const auto column = [number]<typename T>(const std::vector<T>& values) {
    // Step 1 reads index 0; widened first, the subtraction cannot overflow.
    const T* value = At(values, int64_t{number} - 1);
    return value ? *value : T{};
  };
  return {column(delays), {column(xs), column(ys)}, column(rotations)};
}

}  // namespace corvanth
