#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/actors/boards/scene_board.h"

namespace corvanth {

struct NamePart {
  std::string text;
  Color color = kWhite;

  bool operator==(const NamePart&) const = default;
};

using NameLine = std::vector<NamePart>;

// The name over a scene object, with room for a smaller line above it.
class NameBoard : public SceneBoard {
 public:
  // The size of the name line's words; texts laid beside the scene's names use it too.
  static constexpr float FontSize = 17;

  explicit NameBoard(std::string_view name = {}, Color color = kWhite);

  // Keeps the colour.
  void SetName(std::string_view name);
  void SetName(NameLine parts);
  void SetNameColor(Color color);
  // Replaces what was added before.
  void AddNameStrToEnd(std::string_view text);
  void SetUpperLine(NameLine parts);
  void SetHeight(float y) { SetPosition({0, y}); }
  // How far its lines reach above its position.
  float Top() const;
  // A cover over one line leaves the other line in the open.
  void DrawWithChildren(Canvas& canvas) const override;

 private:
  void Rebuild();

  NameLine name_line_;
  NameLine upper_line_;
  std::string suffix_;
  Color color_;
  size_t upper_first_ = 0;  // The upper line's labels follow the name line's.
};

// The line that names a summoned boss's owner.
using CallNameBoard = NameBoard;

}  // namespace corvanth
