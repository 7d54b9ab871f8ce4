#pragma once

#include "engine/nodes/node.h"

namespace corvanth {

bool IsSpecialFace(int number);

// A standard or a special face, moving, in a square of that side.
class ChatFace : public Node {
 public:
  ChatFace(int number, float side);
};

}  // namespace corvanth
