/*
 * Writes the role's identity straight into the client's data, but deals items as server messages,
 * so they take the client's usual path for incoming changes.
 */
#include "support/item_fixture.h"

#include "player/role/role_data.h"

namespace corvanth {

void ItemTest::SetUp() {
  // The client has to exist first, because Deal pushes a message and then runs client frames.
  ClientTest::SetUp();
  RoleData::Instance().role_vo.role_id = 7;
  RoleData::Instance().role_vo.prof = 41;
  RoleData::Instance().role_vo.level = 400;
  Deal({});
}

void ItemTest::Deal(std::map<int, ItemDataWrapper> grids) {
  // The map's key replaces the item's own index: an item under key 3 is sent with index 3.
  for (auto& [index, item] : grids) item.index = index;
  Push(SCKnapsackInfoAck{40, 40, grids});
}

void ItemTest::Put(int index, const ItemDataWrapper& item, PUT_REASON_TYPE reason) {
  Push(SCKnapsackItemChangeParam{{.index = index,
                                  .item_id = item.item_id,
                                  .num = item.num,
                                  .is_bind = item.is_bind,
                                  .has_param = 1,
                                  .param = item.param,
                                  .reason_type = reason}});
}

void ItemTest::Wear(int part, ItemDataWrapper item) {
  item.index = part;
  Push(SCEquipChange{item});
}

}  // namespace corvanth
