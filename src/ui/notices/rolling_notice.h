#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/token.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"
#include "ui/notices/notice_priority.h"

namespace corvanth {

class RichText;

// The strip across the top of the screen that notices scroll through, one at a time. While
// something covers the strip (a window, or the newcomer's welcome), the words hold still and wait,
// so that each notice passes whole before the player's eyes.
class RollingNotice : public Node {
 public:
  using CoverTest = std::function<bool(const Rect& strip)>;

  static constexpr Size kStripSize{680, 40};

  explicit RollingNotice(CoverTest is_covered);

  void Push(std::string markup, GUNDONGYOUXIAN priority);
  // Narrower than the usual strip where the screen has less room.
  void SetWidth(float width);

 private:
  void RollNext();
  void Step();

  CoverTest is_covered_;
  Handle<Sprite> plate_;
  Handle<Node> track_;
  Handle<RichText> words_;
  Token stepping_;
  std::multimap<GUNDONGYOUXIAN, std::string> waiting_;
};

}  // namespace corvanth
