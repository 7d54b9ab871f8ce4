#pragma once

#include <memory>
#include <vector>

#include "base/singleton.h"

namespace corvanth {

class Node;

// Keeps removed nodes until the end of the frame, when none of their callbacks can be running.
class NodeCleaner : public Singleton<NodeCleaner> {
 public:
  NodeCleaner();
  ~NodeCleaner();

  // Without a cleaner, as during shutdown, the node is deleted at once.
  static void AddNode(std::unique_ptr<Node> node);
  void EndFrame();

 private:
  std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace corvanth
