#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base_controller.h"

namespace corvanth {

// Loads the atlases of the scene and the HUD in the background, behind the login screens.
class PerloadCtrl : public BaseController, public Singleton<PerloadCtrl> {
 public:
  // A second one logs this and is not reachable; it does not take Instance from the first. Were it
  // to, its end would leave Instance empty while the first still loads, and the loading panel's
  // next question would find nobody.
  static constexpr const char* kSecondCopyLog = "[PerloadCtrl]:Attempt to create singleton twice!";

  static constexpr double kComplete = 100;

  ~PerloadCtrl() override;

  // Asks for the atlases again, with `callback` (or nobody) as the one to hear their progress.
  void Start(std::function<void(double)> callback = {});
  // A load that fails counts as done, so that nobody waits for ever.
  void AddLoad(std::string_view path, int weight);
  // kComplete while nothing was asked for.
  double GetPercent() const;
  // Hears the percentage after each atlas, in place of whoever heard it before.
  Token SetCallbackFunc(std::function<void(double)> callback);

 private:
  void OnLoadCallback(int weight);

  int finish_weight_ = 0;
  int total_weight_ = 0;
  Signal<double> progress_;
  int listener_serial_ = 0;  // Only the latest listener hears the progress.
  Token start_listener_;
  std::vector<std::string> loaded_;
};

}  // namespace corvanth
