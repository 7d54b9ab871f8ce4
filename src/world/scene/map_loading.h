#pragma once

#include <functional>

#include "base/singleton.h"
#include "ui/windows/screen_view.h"

namespace corvanth {

class ProgressBar;

// Covers the screen while a scene's pictures load.
class MapLoading : public ScreenView, public Singleton<MapLoading> {
 public:
  MapLoading();

  void SetLoadCompleteCallBack(std::function<void()> callback) { callback_ = std::move(callback); }
  // Shows the screen until what is in view is ready, and then runs the callback, once.
  void StartLoad(int scene_id);
  // Closes the screen, and forgets the callback.
  void Cancel();
  bool GetIsLoading() const { return wait_.Active(); }
  // Only shows it.
  void Show(int scene_id);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int) override { Draw(); }
  void Draw();
  void Poll();
  void Finish();

  std::function<void()> callback_;
  int scene_id_ = 0;
  double start_time_ = 0;
  Handle<ProgressBar> bar_;
  Token wait_;
  Token fade_;
};

}  // namespace corvanth
