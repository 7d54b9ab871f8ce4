#pragma once

#include <memory>
#include <optional>

#include "base/geometry.h"

namespace corvanth {

class Alert;

// Flies the main role to the end of the path that it is walking, and offers to buy the shoe.
class FlyShoe {
 public:
  FlyShoe();
  ~FlyShoe();

  void ClickFlyShoeHandler();

 private:
  struct Goal {
    int scene_id = 0;
    TilePos tile;
  };

  void AskToBuy();
  void SendFlyByShoeReq() const;

  std::unique_ptr<Alert> question_;
  std::optional<Goal> goal_;  // Kept, because the walk may end while the question is up.
  int auto_buy_ = 0;
};

}  // namespace corvanth
