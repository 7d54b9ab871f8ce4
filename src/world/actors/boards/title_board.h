#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/actors/boards/scene_board.h"

namespace corvanth {

// The titles over a role or a follower, stacked upwards, under a special icon and its count-down.
class TitleBoard : public SceneBoard {
 public:
  TitleBoard();

  // Ids of 0 or less are empty places.
  void SetTitles(std::span<const int> title_ids);
  // The icon and the count-down matter to play, so they stay when the titles are hidden.
  void SetTitlesVisible(bool visible);
  // The name of a title picture; empty for none.
  void SetSpecialIcon(std::string_view name);
  // Counts down to a server time; 0 for none.
  void SetSpecialTime(int64_t end_time);
  void SetHeight(float y) { SetPosition({0, y}); }

 private:
  void Rebuild();
  void AddCountDown(float y);

  std::vector<int> title_ids_;
  std::string icon_;
  int64_t end_time_ = 0;
  bool titles_visible_ = true;
};

}  // namespace corvanth
