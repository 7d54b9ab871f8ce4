#pragma once

#include <string_view>

#include "base/color.h"
#include "framework/constants/frame_time.h"
#include "world/scene/draw_obj.h"

// What several kinds of object attach to their models.

namespace corvanth {

class Label;

struct EffectPiece {
  int effect_id = 0;
  Vec2 position = {};
  int layer = InnerLayerType::Main;
  float scale = 1;
  double frame_interval = FrameTime::Effect;
};

// It loops for as long as the object lives.
AnimateSprite& AttachEffect(DrawObj& model, const EffectPiece& piece);
// Outlined, so that it reads on any ground.
Label& AttachCaption(DrawObj& model, std::string_view text, float size, Color color, float height,
                     int layer = InnerLayerType::Name);

}  // namespace corvanth
