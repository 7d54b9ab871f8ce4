#pragma once

#include <cstdint>
#include <optional>

#include "base/seam.h"

namespace corvanth {

// What a rune item is, as the rune feature knows it.
struct RuneItemInfo {
  int type = 0;
  int quality = 0;
};

// A rune's two attributes at a level; a second value of 0 or less means none.
struct RuneAttrInfo {
  int attr_type_0 = 0;
  int64_t add_attributes_0 = 0;
  int attr_type_1 = 0;
  int64_t add_attributes_1 = 0;
};

// What the tower asks of the runes; neutral until they exist.
struct WelkinSeams {
  // Nothing for an item that is no rune.
  Seam<std::optional<RuneItemInfo>(int item_id)> rune_item{"rune_item"};
  Seam<std::optional<RuneAttrInfo>(int type, int level, int quality)> rune_attr{"rune_attr"};
};

// They live apart from the tower's model, so that the runes, made before it, can answer them.
WelkinSeams& RuneLookups();

// The highest tower floor passed; -1 before the tower's information came.
int TowerPassLevel();

}  // namespace corvanth
