#pragma once

#include <memory>

#include "base/token.h"
#include "features/events/hot_spring_game/hot_spring_game_feed.h"

namespace corvanth {

class HotSpringSanXiaoView;

// Owns the mini-game window and its feed, and gives the window its route and its tour stop.
// Nothing in the game opens it: the route is the console's way in.
class HotSpringGameHost {
 public:
  static constexpr std::string_view kRoute = "HotSpringSanXiaoView";

  HotSpringGameHost();
  ~HotSpringGameHost();

  HotSpringGameFeed& Feed() { return feed_; }
  HotSpringSanXiaoView& View() { return *view_; }
  void SanXiaoViewOpen();

 private:
  // Without a hot spring to feed it, the window opens on a sample grid and a running game, so
  // that it can be seen and played.
  void FeedSampleWhenUnfed();

  HotSpringGameFeed feed_;
  std::unique_ptr<HotSpringSanXiaoView> view_;
  Scope scope_;
};

}  // namespace corvanth
