#pragma once

#include "features/common/items/base_cell.h"
#include "protocol/role_bag.h"
#include "ui/lists/accordion.h"

namespace corvanth {

// A group, or with `recipe` one of its recipes.
struct ComposeEntry {
  std::string name = {};
  bool is_empty = false;
  bool is_ready = false;  // The materials for it, or for one of the group's, are held.
  const ComposeRow* recipe = nullptr;
};

class ComposeItemRender : public AccordionItemRender<ComposeEntry> {
 private:
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

}  // namespace corvanth
