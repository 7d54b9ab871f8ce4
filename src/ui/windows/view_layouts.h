#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/nodes/node.h"
#include "ui/layout/layout_ref.h"
#include "ui/windows/view_settings.h"

namespace corvanth {

class LayoutNodes;

// The layout entries of a window or a page, and the nodes that have been built from them.
class ViewLayouts {
 public:
  explicit ViewLayouts(LayoutNodes& names) : names_(names) {}

  // Looks up every record. A failure is logged and leaves nothing resolved.
  bool Resolve(std::span<const LayoutEntry> config_tab);
  // The box from the origin that holds every record.
  Size Extent() const;

  // These build those entries of a tab that have no nodes yet.
  void Generate(Node& root, int tab);
  // `done` runs at once when there is nothing to build.
  void AsyncGenerate(Node& root, int tab, const std::function<void()>& done);
  // Shows the entries of a tab and hides the others, those built later included.
  void ShowTab(int tab);
  // Forgets the records and the nodes, and cancels what is being built.
  void Clear();
  // The entries then built are panels over the scene, which its boards pass under.
  void SetCoversScene(bool covers) { covers_scene_ = covers; }

 private:
  struct Entry {
    LayoutEntry source;
    LayoutRef config;
    Handle<Node> node;
  };

  void Keep(Entry& entry, Node& node);

  LayoutNodes& names_;
  std::vector<Entry> entries_;
  std::optional<int> shown_tab_;
  int async_task_count_ = 0;
  bool covers_scene_ = false;
  Scope jobs_;
};

}  // namespace corvanth
