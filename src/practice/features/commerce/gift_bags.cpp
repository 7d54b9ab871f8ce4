// The paid gift bags. A bag is paid for with real money through the channel's pay endpoint, like a
// top-up; the endpoint credits an order once, and a bag once ever, so a payment that arrives twice
// grants one bag.

#include "practice/features/commerce/gift_bags.h"

#include "base/maths.h"
#include "framework/tables/recharge_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"

namespace corvanth::practice {
namespace {

constexpr int kFlagBits = 32;
// The veteran bought the second bag on an earlier visit.
constexpr uint32_t kVeteranBought = 1u << 2;

struct GiftBagState {
  static constexpr std::string_view kSaveName = "gift_bags";
  uint32_t bought = 0;
  FIELDS(bought)

  void Init(Role& role) {
    if (role.is_veteran) bought = kVeteranBought;
  }
};

class GmShop : public Feature {
 public:
  explicit GmShop(Server& server) : Feature(server) {}

  bool Sells(int seq, int money) {
    const auto* bag = FindBy(Table<RechargeRewardTable>().gm_giftbag, &GmGiftBagRow::seq, seq);
    return bag && bag->money == money && seq >= 0 && seq < kFlagBits && bag->reward_item.item_id;
  }

  bool Credit(Player& player, const PayOrder& order) {
    const auto* bag =
        FindBy(Table<RechargeRewardTable>().gm_giftbag, &GmGiftBagRow::seq, order.param);
    uint32_t& bought = player.State<GiftBagState>().bought;
    if (!bag || bag->money != order.money || order.param < 0 || order.param >= kFlagBits ||
        HasBit(bought, order.param) || bag->reward_item.item_id == 0) {
      return false;
    }
    bought |= 1u << order.param;
    Use<Bag>().GiveOrKeep(player, {bag->reward_item});
    return true;
  }
};

}  // namespace

uint32_t GiftBagsBought(Server&, Player& player) { return player.State<GiftBagState>().bought; }

bool CreditGiftBag(Server& server, Player& player, const PayOrder& order) {
  return server.Use<GmShop>().Credit(player, order);
}

bool SellsGiftBag(Server& server, int seq, int money) {
  return server.Use<GmShop>().Sells(seq, money);
}

REGISTER_FEATURE(GmShop);

}  // namespace corvanth::practice
