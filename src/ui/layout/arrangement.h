#pragma once

#include <vector>

#include "engine/nodes/node.h"

namespace corvanth {

struct LayoutNode;

// A node made from a layout, beside the description that places it.
struct BuiltNode {
  const LayoutNode* spec = nullptr;
  Handle<Node> node;
  Size natural;  // As it was made.
  std::vector<BuiltNode> children;
};

// Sizes a new tree, and places it in a parent of that size. Hidden nodes get their room too.
void ArrangeTree(const BuiltNode& root, Size parent_size);
// Does it again for what is now shown, leaving the root's anchor where it stands.
void Rearrange(const BuiltNode& root);

}  // namespace corvanth
