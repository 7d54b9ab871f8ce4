/*
 * Base of the HUD's parts: builds a piece's nodes from a layout record and fades nodes in and out.
 */
#include "features/hud/parts/hud_piece.h"

#include "engine/actions/actions.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/layout/xui.h"

namespace corvanth {
namespace {

constexpr int kFadingIn = 7101;
constexpr int kFadingOut = 7102;

}  // namespace

HudPiece::HudPiece(std::string_view record) {
  XUI::GeneratorUI(FindLayout("mainui_ui_cfg", record), *this, *this);
}

void HudPiece::FadeShown(Node& node, bool shown) {
  using namespace actions;
  // A node still fading out counts as hidden, so showing it again reverses the fade, while
  // repeating the same request does not restart one.
  if (shown == (node.IsVisible() && !node.HasAction(kFadingOut))) return;
  node.StopActionByTag(kFadingIn);
  node.StopActionByTag(kFadingOut);
  // Nobody can see a fade under a hidden parent, so the end state is set directly.
  if (!node.Parent()->IsShown()) {
    node.SetVisible(shown);
    node.SetOpacity(shown ? 255 : 0);
  } else if (shown) {
    node.SetVisible(true);
    node.RunAction(FadeIn(PLAY_TIME), kFadingIn);
  } else {
    node.RunAction(Sequence({FadeOut(PLAY_TIME), Hide()}), kFadingOut);
  }
}

}  // namespace corvanth
