#pragma once

#include "features/common/tips/item_tip_parts.h"
#include "ui/layout/xui.h"

namespace corvanth {

// Everything that is said about one item, on a card as tall as that takes.
class ItemCard : public LayoutPanel {
 public:
  explicit ItemCard(const TipItem& tip);

 private:
  void ShowHead(const TipItem& tip);
  void ShowScore(const TipItem& tip);
};

}  // namespace corvanth
