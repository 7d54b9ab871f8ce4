#pragma once

#include <optional>

#include "world/objects/gather.h"

// The gather that walks about.
namespace corvanth::COMMON_CONSTS {

inline constexpr int PIG_GATHER_ID = 138;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// A gather that strolls about the tile on which it was announced.
class GatherMoveObj : public Gather {
 public:
  using Gather::Gather;

  void Update(double now, double elapsed) override;
  void ChangeToCommonState() override { DoStand(); }
  void RefreshAnimation() override;

 protected:
  void InitAnimation() override;
  double GetStandFrameTime() const override { return 0.2; }

 private:
  void CheckMove(double now);
  void Stroll();

  TilePos move_center_;
  double next_check_time_ = 0;
  std::optional<double> walk_time_;
};

}  // namespace corvanth
