#pragma once

#include <cstdint>
#include <string_view>

#include "ui/controls/number_bar.h"

namespace corvanth {

// An amount in digit pictures with up to two decimals after its unit's division: 123,456,789 in
// hundred millions reads 1.23.
class PoolNumberBar : public NumberBar {
 public:
  static constexpr int kDecimals = 2;

  explicit PoolNumberBar(std::string_view root_path)
      : NumberBar(root_path, NumberBarGravity::Center) {}

  // `unit_size` divides the amount; 1 shows it whole.
  void SetAmount(int64_t amount, int64_t unit_size);

 protected:
  Glyphs NumberToList(int64_t hundredths) const override;
};

}  // namespace corvanth
