#pragma once

#include <string_view>

#include "engine/nodes/node.h"

namespace corvanth {

class Sprite;

// The hit-point bar over a character.
class HpBoard : public Node {
 public:
  HpBoard();

  void SetProgress(std::string_view picture);
  void SetBgProgress(std::string_view picture);
  // 0 to 100.
  void SetPercent(double percent);
  double GetPercent() const { return percent_; }
  void SetHeight(float y) { SetPosition({0, y}); }

 private:
  Sprite& track_;
  Sprite& fill_;
  double percent_ = 100;
};

}  // namespace corvanth
