#pragma once

#include <functional>

#include "base/token.h"
#include "ui/layout/layout_nodes.h"

// Builds nodes from layout records. Single widgets need no factory: `parent.Add<PushButton>(...)`.
namespace corvanth::XUI {

// Builds a record under `parent`, placed by the parent's content size, and enters its named nodes
// in `names`. A null record gives an empty node.
Node& GeneratorUI(const LayoutRef& record, Node& parent, LayoutNodes& names);

// The same, spread over the following frames. Nothing shows until the whole tree is there; then
// `done` gets its root. Ending the token, cancelAsyncByKey, or the end of `parent` or of `names`
// cancels it.
Token AsyncGeneratorUI(const LayoutRef& record, Node& parent, LayoutNodes& names,
                       std::function<void(Node& root)> done);
void cancelAsyncByKey(LayoutNodes& names);

}  // namespace corvanth::XUI

namespace corvanth {

// A node that holds one record and is as large as it: for a HUD panel or a composite control.
class LayoutPanel : public Node, public LayoutNodes {
 public:
  LayoutPanel() = default;
  explicit LayoutPanel(const LayoutRef& record) { Build(record); }
  LayoutPanel(std::string_view table, std::string_view record) { Build(FindLayout(table, record)); }

  // The record's lengths that are relative count from the content size that the panel has by then.
  Node& Build(const LayoutRef& record);
};

}  // namespace corvanth
