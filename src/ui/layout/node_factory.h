#pragma once

#include <memory>

namespace corvanth {

class Node;
struct LayoutNode;

// The widget that a layout's node describes, at its natural size and without its children.
std::unique_ptr<Node> MakeLayoutNode(const LayoutNode& spec);

}  // namespace corvanth
