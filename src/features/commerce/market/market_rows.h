#pragma once

#include "protocol/market.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;

// A listing in the result list or among the player's own: its goods, unit and whole price, and
// for a search result whether it asks for a password.
class MarketListingRender : public BaseRender<SaleItem> {
 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* cell_ = nullptr;
};

}  // namespace corvanth
