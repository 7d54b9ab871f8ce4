/*
 * Declares the console's test panel, which owns the objects its buttons act on, so the button
 * closures can capture the view and reach them through it.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/console/block_overlay.h"
#include "app/console/test_objects.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class EditBox;

// The console's panel of test buttons. Touches between them reach the scene.
class ClientCmdView : public XuiBaseView {
 public:
  ClientCmdView();

 private:
  struct TestButton {
    // Becomes the node's name, and picks out the button that gets the edit box.
    std::string_view key;
    std::string_view caption;
    std::function<void()> on_tap;
  };

  void LoadCallBack(int index, int loaded_times) override;
  std::vector<TestButton> Buttons();
  Node& AddButton(const TestButton& button, Vec2 position);
  void AddActivityBox(Node& button);
  void AdvanceActivity() const;

  TestObjects objects_;
  BlockOverlay blocks_;
  // Set while the panel loads, before its button can be tapped.
  Handle<EditBox> edit_node_;
};

}  // namespace corvanth
