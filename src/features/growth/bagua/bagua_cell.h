#pragma once

#include <array>
#include <string>

#include "base/color.h"
#include "base/handle.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;
class Label;
class Sprite;

// A trigram piece in its frame: its item, its quality and up to five stars for its effect level.
// A tap never opens the item tip; the view holding the cell decides what it does.
class BaguaCell : public BaseRender<BaguaPiece> {
 public:
  static constexpr int kMostStars = 5;
  // Levels above this draw their excess in stars of the second kind.
  static constexpr int kFirstKindLevels = 5;

  BaguaCell();

  // Stars of the first and of the second kind for an effect level.
  struct Stars {
    int count = 0;
    bool second_kind = false;
    bool operator==(const Stars&) const = default;
  };
  static Stars StarsOf(int effect_level);

  int ShownStars() const;
  // What an empty cell, or a piece without a quality, stands on.
  void SetCellBg(std::string path);
  // Words that an empty cell shows, such as the quality of the piece that belongs there.
  void SetDescText(std::string text, Color color);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<BaseCell> cell_;
  std::string background_;
  std::string desc_;
  Color desc_color_;
  Handle<Label> desc_label_;
  std::array<Handle<Sprite>, kMostStars> stars_;
};

}  // namespace corvanth
