/*
 * Builds an animated effect or an outlined text and hands it over to a model's scene-object group.
 * Ownership moves with it, so the caller gets only a reference, to be used no longer than the
 * piece stays attached.
 */
#include "world/objects/object_pieces.h"

#include "engine/nodes/label.h"
#include "framework/resources/res_path.h"

namespace corvanth {

AnimateSprite& AttachEffect(DrawObj& model, const EffectPiece& piece) {
  auto sprite =
      std::make_unique<AnimateSprite>(ResPath::GetEffectAnimPath(piece.effect_id),
                                      AnimOptions{.frame_interval = piece.frame_interval});
  sprite->SetScale(piece.scale);
  return model.AttachNode(std::move(sprite), piece.position, GRQ_SCENE_OBJ, piece.layer);
}

Label& AttachCaption(DrawObj& model, std::string_view text, float size, Color color, float height,
                     int layer) {
  const TextStyle style{.size = size, .color = color, .outline = 1.5F};
  return model.AttachNode(std::make_unique<Label>(text, style), {0, height}, GRQ_SCENE_OBJ, layer);
}

}  // namespace corvanth
