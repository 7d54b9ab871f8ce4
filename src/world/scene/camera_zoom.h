#pragma once

namespace corvanth {

// Takes the camera's scale to a target at a steady pace.
class CameraZoom {
 public:
  // With no time given it arrives on the next frame.
  void SetSceneCameraScaleTo(double scale, double seconds);
  // Back to 1, at once.
  void RecoveryCameraScale();
  bool IsZoomingIn() const;
  // Says whether the scale has changed.
  bool Update(double elapsed);

 private:
  float camera_end_scale_ = 1;
  float start_scale_ = 1;
  double seconds_ = 0;
  double passed_ = 0;
  bool is_running_ = false;
};

}  // namespace corvanth
