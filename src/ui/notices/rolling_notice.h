#pragma once

#include <map>
#include <string>

#include "engine/nodes/node.h"

namespace corvanth {

// Which of the waiting notices rolls first: the smaller number.
enum class GUNDONGYOUXIAN { SYSTEM_TYPE = 1, ACTIVITY_TYPE = 2, HEARSAY_TYPE = 3 };

// The strip across the top of the screen that notices scroll through, one at a time.
class RollingNotice : public Node {
 public:
  RollingNotice();

  void Push(std::string markup, GUNDONGYOUXIAN priority);

 private:
  void RollNext();

  Handle<Node> track_;
  std::multimap<GUNDONGYOUXIAN, std::string> waiting_;
};

}  // namespace corvanth
