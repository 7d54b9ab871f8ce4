#pragma once

#include <limits>
#include <vector>

#include "base/handle.h"
#include "base/singleton.h"
#include "base/token.h"

namespace corvanth {

class Node;

// Keeps a tap that was aimed at a window from landing on what lay under it, when the window went
// away by itself just before the finger came down: for a moment the place it covered takes taps
// and does nothing with them. Windows that open later stand above it.
class TapShield : public Singleton<TapShield> {
 public:
  // How long the place stays shielded: about as long as a player takes to see that a window went.
  static constexpr double kSeconds = 0.6;
  // A window that goes this soon after a touch went because of it, and shields nothing.
  static constexpr double kOwnTouchSeconds = 0.3;

  TapShield();

  // Called as a window closes. `root` is what it showed, at the window layer `z_order`.
  void OnWindowGone(const Node& root, int z_order);
  // Ends every shield now: for a script that closes windows in the player's stead.
  void Lift();

 private:
  bool IsPlayersOwn() const;

  double last_touch_ = -std::numeric_limits<double>::infinity();
  struct Shield {
    Handle<Node> node;
    Token ends;
  };

  std::vector<Shield> shields_;
  Scope scope_;
};

}  // namespace corvanth
