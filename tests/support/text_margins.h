#pragma once

#include <algorithm>
#include <utility>

#include "engine/nodes/label.h"
#include "engine/nodes/node.h"

namespace corvanth {

// The room that the words below a node leave on its left and on its right, in points: a centred
// text leaves the same on both sides.
inline std::pair<float, float> TextMargins(const Node& box) {
  const float origin = box.ConvertToScreen({0, 0}).x;
  float left = box.ContentSize().width;
  float right = 0;
  const auto walk = [&](const Node& node, const auto& self) -> void {
    for (const auto& child : node.Children()) {
      if (dynamic_cast<const Label*>(child.get())) {
        const float start = child->ConvertToScreen({0, 0}).x - origin;
        left = std::min(left, start);
        right = std::max(right, start + child->ContentSize().width);
      }
      self(*child, self);
    }
  };
  walk(box, walk);
  return {left, box.ContentSize().width - right};
}

}  // namespace corvanth
