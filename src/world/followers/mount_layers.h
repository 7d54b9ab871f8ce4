#pragma once

#include <string_view>

#include "world/scene/draw_obj.h"

namespace corvanth {

// A follower's mount: its body behind the rider, and its head in front.
struct MountLayers {
  static constexpr int kStoodOn = 999;  // A flying sword.
  static constexpr int kHighSeat = 998;

  static MountLayers Of(int mount_id, std::string_view action, int res_dir);
  static float OffsetOf(int mount_id);

  // An empty path clears its layer.
  void Play(DrawObj& model, LayerAnimOptions options) const;

  AnimPath body;
  AnimPath head;
  float offset_y = 0;
};

}  // namespace corvanth
