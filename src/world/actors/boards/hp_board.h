#pragma once

#include <memory>
#include <string_view>

#include "world/actors/boards/scene_board.h"

namespace corvanth {

struct Picture;

// The hit-point bar over a character: a track, and a fill that shrinks from the right. It draws
// both pictures itself, since a crowd has hundreds of them.
class HpBoard : public SceneBoard {
 public:
  HpBoard();
  ~HpBoard() override;

  void SetProgress(std::string_view picture);
  void SetBgProgress(std::string_view picture);
  // 0 to 100.
  void SetPercent(double percent);
  double GetPercent() const { return percent_; }
  void SetHeight(float y) { SetPosition({0, y}); }

  void Draw(Canvas& canvas) const override;
  // It draws its bar itself, so a cover is asked about the bar.
  void DrawWithChildren(Canvas& canvas) const override;
  void PrefetchDrawing() const override;

 private:
  std::shared_ptr<const Picture> track_;
  std::shared_ptr<const Picture> fill_;
  double percent_ = 100;
};

}  // namespace corvanth
