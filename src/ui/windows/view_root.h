#pragma once

#include <functional>
#include <string_view>

#include "engine/nodes/node.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

class WindowFrame;

// A window's outermost nodes: the root that holds its layouts, the frame around that, and the
// full-screen layer behind a window that is modal or closes on any click.
class ViewRoot {
 public:
  ViewRoot() = default;
  ViewRoot(const ViewRoot&) = delete;
  ~ViewRoot() { Destroy(); }

  // Adds them to the interface, hidden.
  void Build(const ViewSettings& settings, std::string_view name, Size size,
             std::function<void()> on_click_outside);
  void Destroy();
  // Puts the window in its place on the screen, shrinking a framed one that would not fit.
  void Arrange(const ViewSettings& settings);

  Node* Root() const { return root_.Get(); }
  Node* RealRoot() const { return real_root_.Get(); }
  WindowFrame* Frame() const { return frame_.Get(); }

 private:
  Handle<Node> root_;
  Handle<Node> real_root_;
  Handle<Node> shade_;
  Handle<WindowFrame> frame_;
};

}  // namespace corvanth
