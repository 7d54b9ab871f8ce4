#pragma once

#include <string>

#include "protocol/market.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;

// A listing in the result list or among the player's own: its goods, unit and whole price, and
// for a search result its score and whether it asks for a password.
class MarketListingRender : public BaseRender<SaleItem> {
 public:
  // An equipment listing's score line, its number in the market's brown.
  static std::string ScoreText(const ItemDataWrapper& item);

 protected:
  // A search result shows its score and its lock; the seller's own rows show neither.
  virtual bool IsSearchResult() const { return true; }

 private:
  void CreateChild() override;
  void OnFlush() override;

  BaseCell* cell_ = nullptr;
};

// One of the player's own listings: the seller knows what it is and whether it is locked.
class MarketOwnListingRender final : public MarketListingRender {
 private:
  bool IsSearchResult() const override { return false; }
};

}  // namespace corvanth
