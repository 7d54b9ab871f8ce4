/*
 * Takes its width from the number of balances and has the common bar add them in the constructor;
 * nothing here changes the list later.
 */
#pragma once

#include "ui/controls/common_bar.h"

namespace corvanth {

// The player's balances inside a layout: Place<MoneyBar>("ph_money").
class MoneyBar : public Node {
 public:
  explicit MoneyBar(const std::vector<std::string>& balances = {"gold", "bind_gold", "coin",
                                                                "bind_coin"}) {
    // The four default balances make it four pitches wide.
    const Size size{CommonBar::kItemPitch * static_cast<float>(balances.size()), kHeight};
    SetContentSize(size);
    CommonBar::AddTo(*this, balances, Vec2{size.width, CommonBar::Height});
  }

 private:
  static constexpr float kHeight = 40;
};

}  // namespace corvanth
