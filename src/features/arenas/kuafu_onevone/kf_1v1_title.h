#pragma once

namespace corvanth {

class Node;

// The arena's title icon on a window's title plate, left of its title picture. Nothing when the
// window has no title plate.
void PlaceKf1V1TitleIcon(Node& root);

}  // namespace corvanth
