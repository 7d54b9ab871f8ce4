#pragma once

#include <functional>
#include <optional>

#include "base/signal.h"
#include "base/singleton.h"
#include "engine/nodes/animate_sprite.h"
#include "ui/windows/screen_view.h"

namespace corvanth {

// Dims the screen and waits for a swipe in one direction. The tutorials own the one copy.
class FunGestureView : public ScreenView, public Singleton<FunGestureView> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FunGestureView] Attemp to create a singleton twice !";

  FunGestureView();

  // Directions are GameMath's numbers.
  void SetGestureCallBack(std::optional<int> direction, std::function<void()> on_swipe);
  void OnLineGesture(int direction);

  // The awaited swipe went up, which is how a role mounts.
  Signal<> swiped_up;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnTouch(const Touch& touch);

  std::optional<int> direction_;
  std::function<void()> on_swipe_;
  Handle<AnimateSprite> hand_;
};

}  // namespace corvanth
