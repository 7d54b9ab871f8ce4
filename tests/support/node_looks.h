#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"

namespace corvanth::looks {

// Every picture drawn under a node, its own first.
inline std::vector<std::string> PicturesUnder(const Node& node) {
  std::vector<std::string> pictures;
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (!sprite->PicturePath().empty()) pictures.push_back(sprite->PicturePath());
  }
  for (const std::unique_ptr<Node>& child : node.Children()) {
    for (std::string& picture : PicturesUnder(*child)) pictures.push_back(std::move(picture));
  }
  return pictures;
}

// The first sprite under a node, its own first, that draws that picture.
inline const Sprite* FindSprite(const Node& node, std::string_view picture) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (sprite->PicturePath() == picture) return sprite;
  }
  for (const std::unique_ptr<Node>& child : node.Children()) {
    if (const Sprite* found = FindSprite(*child, picture)) return found;
  }
  return nullptr;
}

// The colour of the first run of words under a node that reads exactly `words`.
inline std::optional<Color> ColorOfWords(const Node& node, std::string_view words) {
  if (const auto* label = dynamic_cast<const Label*>(&node); label && label->Text() == words) {
    return label->Style().color;
  }
  for (const std::unique_ptr<Node>& child : node.Children()) {
    if (std::optional<Color> color = ColorOfWords(*child, words)) return color;
  }
  return std::nullopt;
}

}  // namespace corvanth::looks
