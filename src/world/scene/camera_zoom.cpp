#include "world/scene/camera_zoom.h"

#include "base/log.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {

void CameraZoom::SetSceneCameraScaleTo(double scale, double seconds) {
  if (scale <= 0) return;
  start_scale_ = HandleGameMapHandler().GetCameraScale();
  camera_end_scale_ = static_cast<float>(scale);
  seconds_ = seconds;
  passed_ = 0;
  // Asking for the present scale calls off a zoom under way instead of leaving it to run: a zoom
  // out called back before its first step (a jump that ends at once) would leave the camera out.
  is_running_ = camera_end_scale_ != start_scale_;
  if (is_running_) DebugLog("Scene zooms to: %g %g", seconds, scale);
}

void CameraZoom::RecoveryCameraScale() {
  HandleGameMapHandler().SetCameraScale(1);
  *this = {};
}

bool CameraZoom::IsZoomingIn() const { return is_running_ && camera_end_scale_ > start_scale_; }

bool CameraZoom::Update(double elapsed) {
  if (!is_running_) return false;
  passed_ += elapsed;
  is_running_ = passed_ < seconds_;
  const auto progress = static_cast<float>(is_running_ ? passed_ / seconds_ : 1);
  HandleGameMapHandler().SetCameraScale(std::lerp(start_scale_, camera_end_scale_, progress));
  return true;
}

}  // namespace corvanth
