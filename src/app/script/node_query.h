#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

class Node;

// A node path is names joined by "/", each somewhere below the one before: "BagView/btn_sort".
// A step may also be * for any node, or "words" in quotes for a node that shows them.

// The nodes on the screen that the path names, topmost first.
std::vector<Node*> FindShownNodes(std::string_view path);
// The topmost of them, or null.
Node* FindShownNode(std::string_view path);

// The words of a node and of the shown nodes below it, joined by spaces.
std::string ShownTextOf(const Node& node);

// Whether the node is `ancestor` or lies below it.
bool IsWithin(const Node* node, const Node& ancestor);
// Whether a touch at the point, which the screen gives to `hit`, reaches the node: it lands on the
// node or below it, or on what a node that takes no touches lies on, and no clipping parent of the
// node cuts the point away.
bool TouchReaches(const Node* hit, const Node& node, Vec2 point);

// Where a finger reaches the node; nothing while it is covered, clipped or off the screen.
std::optional<Vec2> TapPointOf(const Node& node);

// One indented line for each shown node with a name or words: name, rectangle, words.
std::string DescribeTree(const Node& root);

// The names from the root down to the node, as a path.
std::string PathOf(const Node& node);

}  // namespace corvanth
