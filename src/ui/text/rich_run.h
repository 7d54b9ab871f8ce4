#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/label.h"

namespace corvanth {

// One stretch of rich text: words in one style, or a picture, or any node.
struct RichRun {
  std::string text;
  TextStyle style;
  std::string picture;
  float picture_height = 0;  // 0 keeps the picture's own size.
  std::function<std::unique_ptr<Node>()> make_node;
  std::function<void()> on_click;
  std::string link;  // Handed to the node's link callback when there is no `on_click`.
};

using RichRuns = std::vector<RichRun>;

struct RichOptions {
  // Set for what a player wrote: only brace tags count, and none that changes the size or names
  // a picture.
  bool from_player = false;
  // The sender's rights to big faces, for the chat feature's face tag.
  int bigchatface_status = 0;
  int dabiaoqing_flag = 0;

  bool operator==(const RichOptions&) const = default;
};

}  // namespace corvanth
