#pragma once

#include "base/seam.h"
#include "player/items/item_data.h"

namespace corvanth {

// Gets rid of poor equipment as it is picked up, if the player's settings ask for that.
class AutoPickUp {
 public:
  AutoPickUp();

  // Answered by the furnace, which smelts the piece unless it is better than what is worn.
  Seam<void(const ItemDataWrapper&)> smelt_if_spare{"smelt_if_spare"};

 private:
  void OnChange(const ItemChange& change) const;

  Token listener_;
};

}  // namespace corvanth
