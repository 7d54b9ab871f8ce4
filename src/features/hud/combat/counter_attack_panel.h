#pragma once

#include <optional>

#include "engine/nodes/node.h"

namespace corvanth {

class Role;

// Shows the head of a player who is attacking the main role. A tap on it strikes back.
class CounterAttackPanel : public Node {
 public:
  CounterAttackPanel();

 private:
  void CreateBeAttackedIcon(const Role& attacker);
  void UpdateBeAttackedIcon();
  void RemoveBeAttackedIcon();
  void ClickBeAttackedIconHandler();

  Handle<Node> be_attacked_icon_;
  int64_t role_id_ = 0;
  double be_attacked_time_ = 0;
  // None until an icon has gone. Counting from a removal at time 0, as a zero here would, drops
  // every report of the first three seconds of play though no icon had yet been taken down.
  std::optional<double> remove_attacked_icon_time_;
};

}  // namespace corvanth
