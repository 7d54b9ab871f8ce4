#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/color.h"
#include "engine/nodes/label.h"
#include "engine/nodes/node.h"

namespace corvanth {

// The colour of the first words below a node that hold `words`: a rich text's run of one colour
// is drawn as labels of its own.
inline std::optional<Color> ColorOfWordsIn(const Node& node, std::string_view words) {
  if (const auto* label = dynamic_cast<const Label*>(&node);
      label && label->Text().find(words) != std::string::npos) {
    return label->Style().color;
  }
  for (const std::unique_ptr<Node>& child : node.Children()) {
    if (std::optional<Color> color = ColorOfWordsIn(*child, words)) return color;
  }
  return std::nullopt;
}

}  // namespace corvanth
