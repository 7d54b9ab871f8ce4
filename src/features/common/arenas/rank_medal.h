#pragma once

#include "base/geometry.h"

namespace corvanth {

class Node;
class Sprite;

// Adds to a ranking row the medal of a place from 1 to 3: its picture, scaled and drawn over the
// row, with its left edge `offset` right of the place label's left edge, level with the label's
// middle.
Sprite& AddRankMedal(Node& row, const Node& place_label, int place, float scale, Vec2 offset);

}  // namespace corvanth
