/*
 * Makes a button's glow effect on demand and afterwards only switches its visibility through the
 * caller's handle.
 */
#include "features/common/dungeons/buy_count_glow.h"

#include "engine/nodes/animate_sprite.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr int kGlowEffect = 97;
constexpr Vec2 kGlowAt{25, 27};  // From the button's lower-left corner.

}  // namespace

void ShowBuyCountGlow(Handle<AnimateSprite>& glow, Node& button, std::string_view name,
                      bool wanted) {
  // A glow that is not wanted and was never made costs no node.
  if (wanted && !glow) {
    AnimateSprite& effect =
        button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kGlowEffect),
                                  AnimOptions{.frame_interval = FrameTime::FbAddEff});
    effect.SetPosition(kGlowAt);
    effect.SetName(name);
    glow = effect;
  }
  // This covers a glow made just above as well as an older one; an empty handle is skipped.
  if (AnimateSprite* effect = glow.Get()) effect->SetVisible(wanted);
}

}  // namespace corvanth
