#pragma once

#include <map>
#include <string>

#include "engine/nodes/node.h"
#include "ui/notices/notice_priority.h"

namespace corvanth {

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
