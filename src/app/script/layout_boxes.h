#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace corvanth {

class Node;

// What is wrong with how a window's words sit among its boxes, one line each: words cut short,
// words that a control or picture drawn after them hides, words that cross the edge of a control
// or picture without lying on it, and words that leave the frame they stand on. Words wholly on a
// control and drawn after it (a caption, a number on a bar, a count on a cell) are meant.
std::vector<std::string> LayoutBoxFindings(const Node& window_root);

// What clipping parents leave of a rectangle of the node's on the screen; empty if nothing.
Rect UnclippedOnScreen(const Node& node, Rect on_screen);

}  // namespace corvanth
