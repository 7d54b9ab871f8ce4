// The VIP gold shop: goods for gold, each within a daily limit that counts by seq, shared by the
// day brackets. Every purchase is checked here, whatever the client showed: the goods sold today,
// the VIP level, the limit, the bag's room and the gold.

#include <algorithm>

#include "base/maths.h"
#include "framework/tables/gm_shop_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/gm_shop.h"

namespace corvanth::practice {
namespace {

constexpr int kMostPerPurchase = 999;

// Today's purchases, by seq; they start again with each day.
struct VipShopState {
  static constexpr std::string_view kSaveName = "vip_gold_shop";
  int day = 0;
  std::vector<int> bought;
  FIELDS(day, bought)
};

class GmShop2 : public Feature {
 public:
  explicit GmShop2(Server& server) : Feature(server) {
    On(&GmShop2::OnOpera);
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  VipShopState& StateOf(Player& player) {
    VipShopState& state = player.State<VipShopState>();
    const int day = Use<Calendar>().OpenDay();
    if (state.day != day) state = {.day = day};
    state.bought.resize(COMMON_CONSTS::VIP_SHOP_INDEX_LIMIT);
    return state;
  }

  void SendInfo(Player& player) {
    player.Send(SCGMShopInfo{.day_buy_times = StateOf(player).bought});
  }

  // The brackets run in rising order: today's is the first that has not ended.
  const GmShop2Row* SoldToday(int seq) const {
    const int day = Use<Calendar>().OpenDay();
    return FindIf(Table<GmShop2Table>().vip_shop, [&](const GmShop2Row& goods) {
      return goods.seq == seq && goods.opengame_day >= day;
    });
  }

  void OnOpera(Player& player, const CSGMShopOpera& request) {
    if (request.opera_type == GM_SHOP_OPERA_TYPE::BUY) Buy(player, request.param1, request.param2);
    SendInfo(player);
  }

  void Buy(Player& player, int seq, int count) {
    const GmShop2Row* goods = SoldToday(seq);
    int* bought = At(StateOf(player).bought, seq);
    if (!goods || !bought) return player.Refuse("Those goods are not sold today.");
    if (count <= 0 || count > kMostPerPurchase) return player.Refuse("You cannot buy that many.");
    if (Use<Roles>().Vo(player).vip_level < goods->vip_limit)
      return player.Refuse("Your VIP level is too low for those goods.");
    if (goods->limit_times > 0 && int64_t{*bought} + count > goods->limit_times)
      return player.Refuse("You have reached today's limit of those goods.");
    ItemDataWrapper items = goods->reward_item;
    items.num *= count;
    if (!Use<Bag>().HasRoomFor(player, {items}))
      return player.Refuse("There is not enough room in your bag.");
    if (!Use<Roles>().Spend(player, Money::kGold,
                            std::max<int64_t>(goods->current_price, 0) * count))
      return;
    *bought += count;
    Use<Bag>().GiveOrKeep(player, {items});
  }
};

}  // namespace

REGISTER_FEATURE(GmShop2);

}  // namespace corvanth::practice
