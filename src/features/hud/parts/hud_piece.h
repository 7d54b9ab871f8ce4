#pragma once

#include "engine/nodes/node.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {

// A direct child of the HUD's root. It is kept as large as the screen, and takes no taps itself.
class HudPiece : public Node, public LayoutNodes {
 public:
  // Shows and hides what it holds, by the rules of MainuiData.
  virtual void Refresh() {}
  // The world is ready, and the role's record is filled.
  virtual void OpenCallback() {}
  // A scene was entered: what a piece looks at only then, it looks at here, before Refresh.
  virtual void OnChangeScene() {}

 protected:
  HudPiece() = default;
  // From a record of mainui_ui_cfg, which then keeps to its edge of the screen.
  explicit HudPiece(std::string_view record);

  void OnResize() override { ArrangeAll(); }
  // Fades when the node can be seen; otherwise it just switches.
  static void FadeShown(Node& node, bool shown);
};

}  // namespace corvanth
