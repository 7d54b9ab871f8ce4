#pragma once

namespace corvanth {

// The longest that a move may take to be answered, in seconds: the signal shows full up to Good
// and fair up to Nomal. The scene also waits Nomal seconds for an echo before it calls the
// network slow.
namespace Delay_Type {
inline constexpr double Good = 0.5;
inline constexpr double Nomal = 1;
}  // namespace Delay_Type

}  // namespace corvanth
