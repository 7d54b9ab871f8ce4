#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"
#include "features/dungeons/runtime/star_count_down.h"

namespace corvanth {

class AnimateSprite;
class LayoutNodes;
class Node;

// The star block of an in-scene dungeon panel: up to three stars for the rating the player would
// get now, a tip of how long it lasts, and a flourish each time the rating changes. The nodes
// come from the panel's layout: layout_star, img_star_1 to 3, img_wu and rich_star_tips.
class StarRatingBlock {
 public:
  // Writes the tip, given (elapsed, total) seconds of the count-down to the next change.
  using TipWriter = std::function<void(double elapsed, double total)>;

  explicit StarRatingBlock(const LayoutNodes& nodes);

  // Three stars at rest; two raised; one big star set off; none shows the "none" mark.
  void ShowRow(int stars);
  // Every star hidden at rest, the first one small, and no "none" mark.
  void ResetRow();
  // The rating has changed: the block flies in from the middle of the screen, settles with a
  // flourish, and then counts down to next_star_time (server seconds). `show_after` shows the
  // block again once it has settled.
  void PlayChange(int64_t next_star_time, TipWriter tip, bool show_after);
  void SetVisible(bool shown);
  // Ends this block's count-down, if it still runs.
  void Stop() { count_down_.Stop(); }

 private:
  void Settle(int64_t next_star_time, const TipWriter& tip, bool show_after);

  const LayoutNodes& nodes_;
  Handle<Node> block_;
  // One flourish sprite, played again at each change.
  Handle<AnimateSprite> effect_;
  Vec2 block_rest_;
  std::array<Vec2, 3> star_rest_{};
  StarCountDown count_down_;
};

// The tip that a change of rating first shows: what the rare drop's chance now is, for so many
// stars, when the dungeon's table gives one.
std::string StarDropTip(int stars, std::optional<int> chance);

}  // namespace corvanth
