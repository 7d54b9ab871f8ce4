/*
 * Places a medal picture beside a rank label, working from the label's edges so that its anchor
 * does not matter.
 */
#include "features/common/arenas/rank_medal.h"

#include <string>

#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr int kMedalZOrder = 200;

}  // namespace

Sprite& AddRankMedal(Node& row, const Node& place_label, int place, float scale, Vec2 offset) {
  Sprite& medal = row.Add<Sprite>(ResPath::GetMainui("img_rank" + std::to_string(place)));
  medal.SetName("img_medal");
  medal.SetScale(scale);
  medal.SetZOrder(kMedalZOrder);
  const Node& label = place_label;
  // A label at x 100, 40 wide and anchored at 0.5, has its left edge at 80.
  const float left = label.Position().x - label.ContentSize().width * label.Anchor().x;
  // Anchored at its bottom, the label's middle lies half its height up; anchored at 0.5, it is the
  // position itself.
  const float middle = label.Position().y + label.ContentSize().height * (0.5F - label.Anchor().y);
  medal.SetPosition({left + offset.x, middle + offset.y});
  return medal;
}

}  // namespace corvanth
