#pragma once

#include <map>
#include <vector>

#include "base/signal.h"
#include "framework/tables/task_table.h"
#include "practice/feature.h"
#include "protocol/task.h"

namespace corvanth::practice {

// Keeps each role's tasks, counts towards their goals and pays their rewards. It offers the main
// and side tasks itself; a feature with repeatable ones hands them out through Grant.
class Tasks : public Feature {
 public:
  explicit Tasks(Server& server);

  void Grant(Player& player, const TaskConfig& task);
  // Takes back an accepted task without paying it, as when it was finished in some other way.
  void Withdraw(Player& player, int task_id);

  Signal<Player&, TaskConfig> committed;

 private:
  void OnAccept(Player& player, const CSTaskAccept& request);
  void OnCommit(Player& player, const CSTaskCommit& request);
  void SendAll(Player& player);
  void Offer(Player& player);
  void Count(Player& player, TaskCondition condition, int which);
  void JumpToTrunk(Player& player, int task_id);
  const TaskConfig* FindTask(int task_id) const;
};

}  // namespace corvanth::practice
