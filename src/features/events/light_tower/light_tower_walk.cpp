#include "features/events/light_tower/light_tower_walk.h"

namespace corvanth {
namespace {

constexpr int kSlowStart = 3;   // Moves at the start that are slow.
constexpr int kQuickStart = 6;  // Up to here from the start, quick.
constexpr int kLastSlow = 2;    // The slowest moves at the end.
constexpr int kLastSlower = 5;
constexpr double kStartWait = 0.25;
constexpr double kQuickWait = 0.1;
constexpr double kSlowestWait = 0.3;
constexpr double kSlowerWait = 0.2;
constexpr double kFastWait = 0.08;

}  // namespace

LightTowerWalk::LightTowerWalk(int start, int target, int first, int cells, int turns)
    : start_(start),
      target_(target),
      first_(first),
      cells_(cells < 1 ? 1 : cells),
      end_(turns * cells_ + target),
      p_(start) {
  // A target behind the start would never be met.
  if (end_ < start_) end_ = start_;
}

std::optional<LightTowerWalk::Move> LightTowerWalk::Next() {
  if (p_ >= end_) return std::nullopt;
  const int place = (p_ + 1) % cells_;
  Move move{.cell = first_ - 1 + (place == 0 ? cells_ : place), .wait = WaitAt(p_)};
  ++p_;
  return move;
}

double LightTowerWalk::WaitAt(int p) const {
  if (p < start_ + kSlowStart) return kStartWait;
  if (p <= start_ + kQuickStart) return kQuickWait;
  if (p > end_ - kLastSlow) return kSlowestWait;
  if (p > end_ - kLastSlower) return kSlowerWait;
  return kFastWait;
}

}  // namespace corvanth
