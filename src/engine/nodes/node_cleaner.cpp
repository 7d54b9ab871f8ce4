/*
 * Destroys the nodes given to AddNode in batches, each swapped out of the member first, so that
 * destructors can add more while one batch is cleared.
 */
#include "engine/nodes/node_cleaner.h"

#include <utility>

#include "engine/nodes/node.h"

namespace corvanth {

NodeCleaner::NodeCleaner() = default;

NodeCleaner::~NodeCleaner() { EndFrame(); }

void NodeCleaner::AddNode(std::unique_ptr<Node> node) {
  if (NodeCleaner* cleaner = TryInstance()) cleaner->removed_.push_back(std::move(node));
}

void NodeCleaner::EndFrame() {
  // A destructor may remove further nodes.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

}  // namespace corvanth
