#pragma once

#include "engine/nodes/node.h"
#include "ui/controls/number_bar.h"

namespace corvanth {

// The digit bar that fills a placeholder: the node itself or the first bar below it; null for none.
inline const NumberBar* DigitBarIn(const Node* node) {
  if (!node) return nullptr;
  if (const auto* bar = dynamic_cast<const NumberBar*>(node)) return bar;
  for (const auto& child : node->Children()) {
    if (const NumberBar* bar = DigitBarIn(child.get())) return bar;
  }
  return nullptr;
}

}  // namespace corvanth
