/*
 * Answers how many of an item can be paid with, from the first source that knows it: a feature's
 * own store, the role's money, or the bag. Watch listens to the same three sources.
 */
#include "features/common/items/held_items.h"

#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/common_struct.h"

namespace corvanth {

int64_t HeldItems::Count(int item_id) {
  // A zero from the hook is an answer too and ends the search.
  if (const std::optional<int64_t> count = Instance().kept_elsewhere.First(item_id)) return *count;
  const RoleInfo& money = RoleData::Instance().GetRoleInfo();
  switch (item_id) {
    case COMMON_CONSTS::VIRTUAL_ITEM_GOLD:
      return money.gold;
    case COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL:
      return money.bind_gold;
    case COMMON_CONSTS::VIRTUAL_ITEM_COIN:
      return money.coin;
    case COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN:
      // Plain coin also pays bound prices: 300 bound and 200 plain count as 500 here, but as 200
      // above.
      return money.bind_coin + money.coin;
    default:
      return ItemData::Instance().GetItemNumInBagById(item_id);
  }
}

Token HeldItems::Watch(Listener<> listener, Origin origin) {
  auto sources = std::make_shared<Scope>();
  *sources += ItemData::Instance().NotifyAnyChange(listener, origin);
  *sources += RoleData::Instance().NotifyMoneyChange([listener] { listener(); }, origin);
  *sources += Instance().changed_elsewhere.Connect(listener, origin);
  // The token's closure shares the scope, so ending the token ends all three subscriptions
  // together.
  return Token::OnEnd([sources] { sources->Clear(); }, origin);
}

}  // namespace corvanth
