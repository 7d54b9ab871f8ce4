#include <algorithm>
#include <map>

#include "base/maths.h"
#include "framework/tables/mysterious_shop_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/secret_shop.h"

namespace corvanth::practice {
namespace {

constexpr int kTownScene = 101;
constexpr TilePos kStall{58, 44};
constexpr int kWaresOnSale = 6;
constexpr double kSecondsPerHour = 3600;
// However the saved round stands, a server that has just started sends him to town this soon,
// so that the roles entering it meet him; he keeps the table's rhythm from there.
constexpr int64_t kComingAfterStart = 5;
constexpr int kPriceBindGold = 1;
constexpr int kPriceCoin = 2;

// Where the merchant stands this round and what it sells. A round starts at each appearance.
struct MerchantVisit {
  static constexpr std::string_view kSaveName = "mysterious_merchant";
  int round = 0;
  int64_t leave_time = 0;
  int64_t next_time = 0;
  std::vector<int> wares;  // Rows by seq.
  FIELDS(round, leave_time, next_time, wares)
};

// What a role bought of this round's wares.
struct MerchantPurchases {
  static constexpr std::string_view kSaveName = "mysterious_merchant";
  int round = 0;
  std::map<int, int> bought;
  FIELDS(round, bought)
};

// The mysterious merchant: it comes to town soon after the server starts, then on the table's
// timer, or at `/gm merchant`; sells each role a few wares within their limits, and moves on.
class SecretShop : public Feature {
 public:
  explicit SecretShop(Server& server) : Feature(server) {
    On(&SecretShop::OnOperate);
    OnGm("merchant", [this](Player&, const GmArguments&) { Appear(); });
  }

  void OnEnter(Player& player) override { player.Send(Refresh()); }

  void OnTick(double) override {
    MerchantVisit& visit = server_.Shared<MerchantVisit>();
    const int64_t now = FloorToInt64(server_.Now());
    if (!has_started_) {
      has_started_ = true;
      const bool is_away = visit.leave_time == 0 || now >= visit.leave_time;
      if (is_away && (visit.next_time == 0 || visit.next_time > now + kComingAfterStart))
        visit.next_time = now + kComingAfterStart;
    }
    if (visit.leave_time != 0 && now >= visit.leave_time) {
      visit.leave_time = 0;
      server_.Broadcast(Refresh());
    }
    if (now >= visit.next_time) Appear();
  }

 private:
  const MysteriousShopOtherRow& Other() const {
    // The merchant stays an hour and comes back every two when the sheet has no row.
    static const MysteriousShopOtherRow kDefault{.existtime = 1, .refreshtime = 7200};
    const auto& rows = Table<MysteriousShopTable>().other;
    return rows.empty() ? kDefault : rows.front();
  }

  SCMysteriosNpcRefresh Refresh() {
    const MerchantVisit& visit = server_.Shared<MerchantVisit>();
    if (visit.leave_time == 0) return {.nextrefreshtime = visit.next_time};
    return {.disappeartime = visit.leave_time,
            .nextrefreshtime = visit.next_time,
            .npc_sceneid = kTownScene,
            .npc_x = kStall.x,
            .npc_y = kStall.y};
  }

  void Appear() {
    MerchantVisit& visit = server_.Shared<MerchantVisit>();
    const int64_t now = FloorToInt64(server_.Now());
    ++visit.round;
    visit.leave_time = now + static_cast<int64_t>(Other().existtime * kSecondsPerHour);
    visit.next_time = now + Other().refreshtime;
    visit.wares = PickWares();
    server_.Broadcast(Refresh());
  }

  // A ware of each currency that the sheet prices in, then others at random, so that every round
  // shows gold, bound-gold and coin prices side by side.
  std::vector<int> PickWares() {
    std::map<int, std::vector<int>> by_currency;
    for (const MysteriousShopItemRow& row : Table<MysteriousShopTable>().shopitem)
      by_currency[row.price_type].push_back(row.seq);
    std::vector<int> wares;
    std::vector<int> rest;
    for (auto& [currency, seqs] : by_currency) {
      const int pick = server_.Rng().Int(0, static_cast<int>(seqs.size()) - 1);
      if (std::ssize(wares) < kWaresOnSale) wares.push_back(seqs[pick]);
      seqs.erase(seqs.begin() + pick);
      rest.insert(rest.end(), seqs.begin(), seqs.end());
    }
    while (!rest.empty() && std::ssize(wares) < kWaresOnSale) {
      const int pick = server_.Rng().Int(0, static_cast<int>(rest.size()) - 1);
      wares.push_back(rest[pick]);
      rest.erase(rest.begin() + pick);
    }
    std::ranges::sort(wares);
    return wares;
  }

  MerchantPurchases& Purchases(Player& player) {
    MerchantPurchases& bought = player.State<MerchantPurchases>();
    const int round = server_.Shared<MerchantVisit>().round;
    if (bought.round != round) bought = {.round = round};
    return bought;
  }

  void SendInfo(Player& player) {
    SCMysteriosshopInfo info;
    const MerchantVisit& visit = server_.Shared<MerchantVisit>();
    if (visit.leave_time != 0) {
      for (const int seq : visit.wares)
        info.saleitem_list.push_back({seq, Purchases(player).bought[seq]});
    }
    player.Send(info);
  }

  void OnOperate(Player& player, const CSMysteriosshopOperate& request) {
    if (request.operate_type == MYSTERIOUSSHOP_OPERATE_TYPE::MYSTERIOUSSHOP_OPERATE_TYPE_BUY)
      Buy(player, request.item_seq, request.item_num);
    SendInfo(player);
  }

  void Buy(Player& player, int seq, int count) {
    const MerchantVisit& visit = server_.Shared<MerchantVisit>();
    const MysteriousShopItemRow* row =
        FindBy(Table<MysteriousShopTable>().shopitem, &MysteriousShopItemRow::seq, seq);
    if (visit.leave_time == 0 || !row || std::ranges::find(visit.wares, seq) == visit.wares.end())
      return player.Refuse("The merchant does not sell that now.");
    int& bought = Purchases(player).bought[seq];
    if (count <= 0 || count > row->count_limit - bought)
      return player.Refuse("You cannot buy that many.");
    const ItemDataWrapper goods{row->itemid, count, row->isbind};
    if (!Use<Bag>().HasRoomFor(player, {goods}))
      return player.Refuse("There is not enough room in your bag.");
    const int currency = row->price_type == kPriceCoin       ? Money::kCoin
                         : row->price_type == kPriceBindGold ? Money::kBindGold
                                                             : Money::kGold;
    if (!Use<Roles>().Spend(player, currency, row->price * count)) return;
    bought += count;
    Use<Bag>().GiveOrKeep(player, {goods});
  }

  bool has_started_ = false;
};

}  // namespace

REGISTER_FEATURE(SecretShop);

}  // namespace corvanth::practice
