#pragma once

#include <memory>
#include <optional>

#include "base/geometry.h"
#include "base/signal.h"

namespace corvanth {

class Alert;

// Flies the main role to the end of the path that it is walking, or of the journey that the path
// is a leg of, and offers to buy the shoe.
class FlyShoe {
 public:
  FlyShoe();
  ~FlyShoe();

  void ClickFlyShoeHandler();
  // Just before the role flies off, or asks to: the walk and what was chosen for it are over.
  Signal<>& Leaving() { return leaving_; }
  // The map window has been released: the next question is built afresh, at the price of then.
  void ReleaseQuestion();

 private:
  struct Goal {
    int scene_id = 0;
    TilePos tile;
    int from_scene_id = 0;  // A goal is good only in the scene in which it was taken.
  };

  void AskToBuy();
  void SendFlyByShoeReq() const;

  std::unique_ptr<Alert> question_;
  std::optional<Goal> goal_;  // Kept, because the walk may end while the question is up.
  int auto_buy_ = 0;
  mutable Signal<> leaving_;
};

}  // namespace corvanth
