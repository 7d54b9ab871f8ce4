#pragma once

#include <string>
#include <string_view>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"

// The shapes of path builder. Each is a constant that is called like a function, and takes names
// as texts or numbers.

namespace corvanth {

// A path with one place for an id or a name.
struct PathPattern {
  std::string_view pattern;

  std::string operator()(FormatArg value) const;
};

// A folder of UI pictures.
struct UiFolder {
  std::string_view folder;

  std::string operator()(FormatArg name) const;
  // The atlas that a window loads for these pictures: "res/xui/common.png".
  std::string Atlas() const;
};

// A folder of large pictures, which may be JPEG.
struct PaintingFolder {
  std::string_view folder;

  std::string operator()(FormatArg name, bool is_jpg = false) const;
};

// A text with places for a resource id, an action and, unless all share a sheet, a direction.
struct ActionPattern {
  std::string_view pattern;

  std::string operator()(int res_id, std::string_view action, int direction) const;
};

// The animations of a figure that acts and faces.
struct ActionSheets {
  std::string_view sheet;
  std::string_view prefix;

  AnimPath operator()(int res_id, std::string_view action, int direction) const;
};

// The animations of a kind that has one for each id.
struct SingleSheets {
  std::string_view sheet;
  std::string_view prefix;

  AnimPath operator()(int id) const;
};

}  // namespace corvanth
