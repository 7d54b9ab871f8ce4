#pragma once

#include "protocol/equip.h"
#include "protocol/knapsack.h"
#include "support/client_fixture.h"

namespace corvanth {

// A client whose role is a swordsman of level 400, and whose items the test deals.
class ItemTest : public ClientTest {
 protected:
  void SetUp() override;

  // Replaces the knapsack and the storage, each with 40 open grids.
  void Deal(std::map<int, ItemDataWrapper> grids);
  // A count of 0 empties the grid.
  void Put(int index, const ItemDataWrapper& item,
           PUT_REASON_TYPE reason = PUT_REASON_TYPE::PUT_REASON_NO_NOTICE);
  void Wear(int part, ItemDataWrapper item);
};

}  // namespace corvanth
