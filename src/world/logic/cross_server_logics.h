#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/geometry.h"
#include "base/handle.h"
#include "base/token.h"
#include "world/logic/instance_logics.h"

// What the logics of the cross-server modes share beyond their base: the attack mode a role had
// before the mode imposed its own, the count-down badge that some modes raise in the middle of the
// screen, and a shorter search for monsters out of view.

namespace corvanth {

class Node;
class NumberBar;

// The role's own attack mode, kept from entering a scene to leaving it.
class KeptAttackMode {
 public:
  // Keeps the mode the role has now.
  void Keep();
  // Asks for the kept mode again, once; nothing when none was kept.
  void Restore(bool force);
  std::optional<int> Mode() const { return mode_; }

 private:
  std::optional<int> mode_;
};

// A picture with seconds in large digits over the scene, under a count-down key that others may
// ask about. It is built on first use, only shown or hidden after, and goes with its owner.
class SceneCountDownBadge {
 public:
  struct Look {
    std::string key;              // Of the count-down.
    std::string picture;          // The badge's picture, its lower left at the layout's origin.
    std::string digit_root;       // The NumberBar root of the digits.
    Vec2 digits_at;               // The digits' upper left corner in the layout.
    std::function<Vec2()> place;  // Where the layout stands on the screen.
  };

  explicit SceneCountDownBadge(Look look);
  ~SceneCountDownBadge();
  SceneCountDownBadge(const SceneCountDownBadge&) = delete;
  SceneCountDownBadge& operator=(const SceneCountDownBadge&) = delete;

  // Counts `remaining` seconds down unless a count-down runs already, which it leaves alone.
  void Open(double remaining);
  // Ends the count-down and hides the badge.
  void Close();

  bool IsBuilt() const { return static_cast<bool>(layout_); }
  bool IsShown() const;
  bool IsCounting() const;

 private:
  void Build();
  void SetShown(bool shown);

  Look look_;
  Handle<Node> layout_;
  Handle<NumberBar> digits_;
  Token countdown_;
};

// Cross-server rules that several modes share.
namespace CrossServerRules {
// The nearest attackable monster that the server told of unasked, within that many tiles; the
// frame searches without a limit.
std::optional<TilePos> NearestMonsterRecord(double max_tiles);
}  // namespace CrossServerRules

}  // namespace corvanth
