/*
 * Sells one kind of item per request: it prices the item, checks the bag's room, takes the gold,
 * hands over the goods and, if asked, uses them at once.
 */
#include "practice/features/commerce/shop.h"

#include "framework/tables/shop_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"

namespace corvanth::practice {
Shop::Shop(Server& server) : Feature(server) { On(&Shop::OnBuy); }

ShopItemRow Shop::PriceOf(int item_id) const { return ShopPriceOf(Table<ShopTable>(), item_id); }

void Shop::OnBuy(Player& player, const CSShopBuy& request) {
  const bool is_bound = request.is_use_bind_gold == 1;
  const int64_t price =
      is_bound ? PriceOf(request.item_id).bind_gold : PriceOf(request.item_id).gold;
  // An item priced in one currency only is refused in the other: gold 10 and bind_gold 0 cannot be
  // bought with bound gold.
  if (price <= 0 || request.item_num <= 0) return player.Refuse("That is not for sale.");
  const ItemDataWrapper goods{request.item_id, request.item_num, is_bound};
  Bag& bag = Use<Bag>();
  if (!bag.HasRoomFor(player, {goods}))
    return player.Refuse("There is not enough room in your bag.");
  // Payment comes after the room check, so a full bag costs nothing.
  if (!Use<Roles>().Spend(player, is_bound ? Money::kBindGold : Money::kGold, price * goods.num))
    return;
  bag.GiveOrKeep(player, {goods});
  if (request.is_auto_use != 1) return;
  const auto* grid = FindIf(player.State<BagState>().grids, [&](const auto& held) {
    return IsBagIndex(held.first) && IsSameStack(held.second, goods);
  });
  // Uses one stack at most: of 5 bought, a found stack of 3 gives 3.
  if (grid)
    Use<ItemUse>().UseItem(player,
                           {.index = grid->first, .num = std::min(goods.num, grid->second.num)});
}

REGISTER_FEATURE(Shop);

}  // namespace corvanth::practice
