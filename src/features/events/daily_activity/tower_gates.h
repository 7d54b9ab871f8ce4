#pragma once

#include <map>
#include <utility>

#include "base/handle.h"
#include "features/events/daily_activity/daily_activity_tables.h"

namespace corvanth {

class Node;
struct SuoYaoTaTask;

// The tower of demons walls off the bands of the stages still ahead and burns gates across them;
// a band opens, and its gates go out, once the stage before it is done.
class TowerGates {
 public:
  // Walls the map's tiles of every band from the task's stage on and opens those before it.
  void CheckBlockZone(const SuoYaoTaTask* task);
  // Lights the gates of the bands from the task's stage on, and puts out those before it.
  void CheckSytEff(const SuoYaoTaTask* task);
  // Puts out every gate, as the role leaves the tower.
  void Clear();

 private:
  Table<SuoYaoTaLayoutTable> table_;
  // By band (from 1) and point (1 to 6).
  std::map<std::pair<int, int>, Handle<Node>> gates_;
};

}  // namespace corvanth
