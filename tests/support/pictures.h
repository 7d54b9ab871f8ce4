#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"

namespace corvanth {

// Every picture drawn under a node, its own first: a button's face, an image, a painting.
inline void CollectPictures(const Node& node, std::vector<std::string>& pictures) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    if (!sprite->PicturePath().empty()) pictures.push_back(sprite->PicturePath());
  }
  for (const std::unique_ptr<Node>& child : node.Children()) CollectPictures(*child, pictures);
}

inline std::vector<std::string> PicturesUnder(const Node* node) {
  std::vector<std::string> pictures;
  if (node) CollectPictures(*node, pictures);
  return pictures;
}

}  // namespace corvanth
