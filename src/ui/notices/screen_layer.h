#pragma once

#include <string_view>
#include <utility>

#include "engine/nodes/node.h"

namespace corvanth {

// A full-screen layer of the interface that takes no touches and goes with its owner. Its nodes are
// held to points of the screen, given as fractions, whatever the screen's width.
class ScreenLayer {
 public:
  ScreenLayer(std::string_view name, int z_order);
  ScreenLayer(const ScreenLayer&) = delete;
  ~ScreenLayer();

  template <typename T, typename... Args>
  T& Add(std::string_view name, Vec2 fraction, Args&&... args) {
    T& node = layer_->Add<T>(std::forward<Args>(args)...);
    node.SetName(name);
    Pin(node, fraction);
    return node;
  }
  void SetZOrder(int z_order);

 private:
  void Pin(Node& node, Vec2 fraction);

  Handle<Node> layer_;
};

}  // namespace corvanth
