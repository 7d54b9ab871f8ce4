#pragma once

#include <optional>
#include <string>

#include "player/items/item_data.h"

namespace corvanth {

struct OpenableGrids {
  int count = 0;  // -1 when all are open already.
  int64_t keys_through_next = 0;
  int64_t keys = 0;
};

// The knapsack or the storage, with its cells counted from 0, and what opening more of them costs.
class Container {
 public:
  static Container Bag() { return Container(GameEnum::STORAGER_TYPE_BAG); }
  static Container Storage() { return Container(GameEnum::STORAGER_TYPE_STORAGER); }

  int Type() const { return type_; }
  bool IsBag() const { return type_ == GameEnum::STORAGER_TYPE_BAG; }
  int OpenCount() const;
  ItemGrids Items() const;
  // As an index of the item model.
  std::optional<int> FirstEmptyGrid() const;
  // Asks the server to put the container in order, refused on a cross server. The token hears
  // the server's answer: an answer that moves nothing says that all was in order already.
  [[nodiscard]] Token Sort(bool merges_bound = false) const;

  // The question before opening every cell up to this one; empty if it is open.
  std::string GetOpenBagCellTip(int cell) const;
  OpenableGrids GetCanOpenHowManySlot(int64_t keys) const;
  // Asks that question, if the cell is locked.
  Token TryOpenCell(int cell) const;

 private:
  explicit Container(int type) : type_(type) {}

  int type_;
};

// Says so, and answers true, on a cross server.
bool RefuseOnCrossServer();

}  // namespace corvanth
