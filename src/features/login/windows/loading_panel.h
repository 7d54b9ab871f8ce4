#pragma once

#include <functional>

#include "base/token.h"

namespace corvanth {

class LayoutNodes;

// Covers the screen from the login server's consent until the first scene is ready to show.
class LoadingPanel {
 public:
  LoadingPanel(const LayoutNodes& nodes, std::function<void()> close_window);

  // Starts the three waits afresh.
  void OpenLoading();
  // The start-up atlases are there.
  bool GetIsLoadingFinish() const { return ready_.atlases; }

 private:
  struct Readiness {
    bool atlases = false;
    bool scene_resources = false;
    bool scene_entered = false;
  };

  void WaitForScene();
  void OnLocalPerloadCallback();
  void OnScenePreLoadComplete();
  void OnEnterSceneSucc();
  void CloseOnAllReady();

  const LayoutNodes& nodes_;
  std::function<void()> close_window_;
  Readiness ready_;
  bool is_done_on_all_ready_ = false;
  bool has_queried_gifts_ = false;
  Scope waits_;
};

}  // namespace corvanth
