#pragma once

#include "ui/layout/xui.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// The pop-up list of the players in view, to pick a target from. It covers the screen, so that a
// tap beside the list puts it away.
class MainuiNear : public Node {
 public:
  MainuiNear();

  void NearOpen();

 private:
  struct Entry {
    int obj_id = 0;
    int64_t role_id = 0;
  };

  void Build();
  void OnResize() override;
  void UpdateNearList();
  static void DrawRow(RenderNode& row, const Entry& entry);
  static void OnSelectItemHandler(const Entry& entry);

  Handle<Node> shade_;
  Handle<LayoutPanel> view_;
  Handle<ListView<Entry>> list_view_;
  Token refresh_;
};

}  // namespace corvanth
