#include "features/common/wheels/cornucopia_spin.h"

#include <utility>

namespace corvanth {

CornucopiaSpin::CornucopiaSpin(Hooks hooks)
    : wheel_({.send_draw =
                  [hold = hooks.hold_money, send = hooks.send_draw] {
                    hold(true);
                    send();
                  },
              .ended =
                  [hold = hooks.hold_money, ended = std::move(hooks.ended)](End end) {
                    hold(false);
                    ended(end);
                  }},
             kSpeedUp) {}

void CornucopiaSpin::SetIndex(int index) {
  // An answer while no spin runs is not kept: the next spin's winner is its own.
  if (wheel_.Spinning()) wheel_.SetResult(index - 1);
}

std::optional<int> CornucopiaSpin::Winner() const {
  const std::optional<int> result = wheel_.Result();
  if (!result) return std::nullopt;
  return *result + 1;
}

}  // namespace corvanth
