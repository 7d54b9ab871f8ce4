/*
 * Plain values that describe input to its handlers: one finger's position at a phase of its touch,
 * and the keys that are told apart.
 */
#pragma once

#include "base/geometry.h"

namespace corvanth {

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

// The finger, in screen points.
struct Touch {
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 location;
  Vec2 previous;
  Vec2 start;

  Vec2 Delta() const { return location - previous; }
};

enum class Key {
  kNone,
  kBack,
  kEnter,
  kTab,
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kSelectAll,
  kCopy,
  kCut,
  kPaste,
};

}  // namespace corvanth
