#pragma once

#include "features/arenas/kuafu_fishing/fishing_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

// Offers the bait of that row of the bait table, counted from 1, in the shop's purchase dialog.
// Nothing happens for a row or an item the tables lack.
void OpenBaitShop(int row);

// A bait of the bait list: its name, its count, its tick, and a buy button past the first.
class BaitSelectItemRender : public UnmarkedRender<FishingBaitInfo> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickBuyBait() const;
  void OnClickCheck();

  bool hook_flag_ = false;
};

}  // namespace corvanth
