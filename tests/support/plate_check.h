#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/nodes/label.h"
#include "engine/nodes/node.h"

namespace corvanth {

// Expects every line of words below `block` to stand on `plate`, at least `margin` points in from
// its left and right edges and within its height: words that begin on a plate's very edge read as
// cut off.
inline void ExpectWordsOnThePlate(const Node& block, const Node& plate, float margin = 6) {
  const Rect backing = plate.BoundsOnScreen();
  const auto walk = [&](const Node& parent, const auto& self) -> void {
    for (const auto& child : parent.Children()) {
      if (const auto* label = dynamic_cast<const Label*>(child.get());
          label != nullptr && label->IsVisible() && !label->Text().empty()) {
        const Rect words = label->BoundsOnScreen();
        const std::string seen = block.Name() + ": " + label->Text();
        EXPECT_GE(words.x, backing.x + margin) << seen;
        EXPECT_LE(words.Right(), backing.Right() - margin) << seen;
        EXPECT_GE(words.y, backing.y) << seen;
        EXPECT_LE(words.Top(), backing.Top()) << seen;
      }
      self(*child, self);
    }
  };
  walk(block, walk);
}

}  // namespace corvanth
