#include <algorithm>
#include <map>

#include "base/format.h"
#include "framework/tables/other_config_table.h"
#include "platform/digests.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/inventory/bag.h"
#include "protocol/market.h"

namespace corvanth::practice {
namespace {

constexpr int kPageSize = 8;
constexpr int kLeastPrice = 2;
constexpr int64_t kMostPrice = 99999;
constexpr int kPasswordVipLevel = 4;
constexpr int kFeeBelowVip = 20;  // Per cent of the price, kept from the seller at VIP 0.
constexpr int kFeeWithVip = 10;
constexpr int kPercent = 100;
// Wrong passwords after which a listing takes no more tries from that buyer.
constexpr int kPasswordTries = 5;
constexpr int kSaltBytes = 16;
constexpr int kCoinListing = 1;
constexpr int kItemListing = 2;
constexpr int kPriceInGold = 2;
// "marketstalls COUNT" puts up to this many listings of passing traders on the market.
constexpr int kMostStalls = 20'000;
constexpr int64_t kFirstPasserUid = 900'100'000;

// A listing as the server keeps it. The password is only ever kept salted and hashed.
struct Listing {
  SaleItem sale;
  int fee_percent = kFeeBelowVip;  // The seller's, when it was listed.
  std::string salt;
  std::string password_hash;  // Empty: no password.
  std::map<int64_t, int> wrong_tries_by_buyer;
  FIELDS(sale, fee_percent, salt, password_hash, wrong_tries_by_buyer)
};

// The gold a role must have topped up before the market deals with it, as the client asks.
using MarketGateTable = OtherConfigTable;

struct Trader {
  int64_t uid;
  const char* name;
};

// Traders who keep a stall for a player who is alone on the server.
constexpr Trader kTraders[] = {{900'000'001, "Olwen the Pedlar"},
                               {900'000'002, "Brannoc Saltbeard"},
                               {900'000'003, "Mistress Ivy"}};

struct SeedListing {
  int trader;
  int item_id;
  int num;
  int64_t price;
  const char* password;  // Empty for none.
  int64_t coin = 0;      // Above 0: the stall sells this much coin, not an item.
};

// Something in every category of the market's search: armour, weapons, pendants, rings and
// treasures; potions, gift packs and forging supplies; spirit, advancement, mount and wing
// materials, gems and sundries; and one stall that sells coin for gold.
constexpr SeedListing kSeeds[] = {
    {0, 22001, 20, 30, ""}, {0, 22002, 10, 35, ""},    {0, 26100, 5, 60, ""},
    {1, 26101, 3, 90, ""},  {1, 26360, 1, 120, ""},    {1, 24001, 1, 260, "246810"},
    {2, 26370, 2, 300, ""}, {2, 22901, 12, 40, ""},    {2, 22902, 6, 70, ""},
    {0, 26102, 1, 400, ""}, {1, 22903, 4, 88, ""},     {2, 26361, 1, 150, ""},
    {0, 514, 1, 180, ""},   {1, 5114, 1, 240, ""},     {2, 6514, 1, 160, ""},
    {0, 8514, 1, 170, ""},  {1, 11003, 1, 220, ""},    {2, 28000, 2, 50, ""},
    {0, 26340, 5, 45, ""},  {1, 26341, 4, 55, ""},     {2, 32001, 10, 25, ""},
    {0, 26322, 2, 80, ""},  {1, 26613, 1, 65, ""},     {2, 26914, 1, 120, ""},
    {0, 26420, 3, 75, ""},  {1, 26412, 1, 140, ""},    {2, 27801, 2, 110, ""},
    {0, 32022, 4, 60, ""},  {1, 0, 0, 45, "", 250'000}};

std::string HashOf(const std::string& salt, const std::string& password) {
  return Sha256Hex(salt + password);
}

bool IsPassword(const std::string& text) {
  return text.size() == 6 && text[0] != '0' &&
         std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Every listing on the server, and the gold owed to sellers who were away when they sold.
struct MarketBook {
  static constexpr std::string_view kSaveName = "market";
  std::vector<Listing> listings;
  std::map<int64_t, int64_t> proceeds;
  FIELDS(listings, proceeds)

  void Init(Server&) {
    for (const SeedListing& seed : kSeeds) {
      const Trader& trader = kTraders[seed.trader];
      Listing listing = Offer(trader.uid, trader.name, FreeSlot(trader.uid).value_or(0), seed);
      if (*seed.password != '\0') Lock(listing, seed.password);
      listings.push_back(std::move(listing));
    }
  }

  static Listing Offer(int64_t seller, const std::string& name, int slot, const SeedListing& seed) {
    const bool coin = seed.coin > 0;
    return {.sale = {.seller_uid = seller,
                     .seller_name = name,
                     .sale_index = slot,
                     .sale_item_type = coin ? kCoinListing : kItemListing,
                     .sale_value = seed.coin,
                     .item = coin ? ItemDataWrapper{} : ItemDataWrapper{seed.item_id, seed.num},
                     .price_type = kPriceInGold,
                     .gold_price = seed.price}};
  }

  // A busy market day: the traders' goods, and those of passers-by until there are that many,
  // each passer-by with a full stall. Players' own listings stay.
  void FillStalls(int count) {
    constexpr int kPriceSpread = 7;
    const auto is_passer = [](const Listing& each) {
      const int64_t uid = each.sale.seller_uid;
      return uid >= kFirstPasserUid && uid < kFirstPasserUid + kMostStalls;
    };
    std::erase_if(listings, is_passer);
    const int stall = COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT;
    for (int passer = 0; std::ssize(listings) < count; ++passer) {
      SeedListing goods = kSeeds[passer % std::size(kSeeds)];
      goods.price += passer % kPriceSpread;
      listings.push_back(Offer(kFirstPasserUid + passer / stall,
                               Format("Passing Trader %d", passer / stall + 1), passer % stall,
                               goods));
    }
  }

  static void Lock(Listing& listing, const std::string& password) {
    listing.salt = SecureRandomHex(kSaltBytes);
    listing.password_hash = HashOf(listing.salt, password);
    listing.sale.is_need_password = 1;
  }

  std::optional<int> FreeSlot(int64_t seller) const {
    for (int slot = 0; slot < COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT; ++slot) {
      if (!Find(seller, slot)) return slot;
    }
    return std::nullopt;
  }

  const Listing* Find(int64_t seller, int slot) const {
    return FindIf(listings, [&](const Listing& each) {
      return each.sale.seller_uid == seller && each.sale.sale_index == slot;
    });
  }
  Listing* Find(int64_t seller, int slot) {
    return const_cast<Listing*>(std::as_const(*this).Find(seller, slot));
  }

  void Remove(const Listing& listing) {
    std::erase_if(listings, [&](const Listing& each) { return &each == &listing; });
  }
};

// The consignment market. Each request is settled whole between two saves, so a purchase pays
// the buyer's gold, the seller's proceeds and moves the goods once or not at all.
class Market : public Feature {
 public:
  explicit Market(Server& server) : Feature(server) {
    OnOpen(&Market::OnSearch);
    OnOpen(&Market::OnAdd);
    OnOpen(&Market::OnRemove);
    OnOpen(&Market::OnBuy);
    On<CSPublicSaleGetUserItemList>([this](Player& player) {
      if (IsOpenTo(player)) SendOwn(player);
    });
    // marketstalls COUNT: that many listings, for trying the market's search and paging.
    OnGm("marketstalls", [this](Player&, const GmArguments& words) {
      Book().FillStalls(std::clamp(words.Int(0), 0, kMostStalls));
    });
  }

  void OnEnter(Player& player) override {
    MarketBook& book = Book();
    const auto owed = book.proceeds.find(player.role.role_id);
    if (owed == book.proceeds.end()) return;
    Use<Roles>().Give(player, Money::kGold, owed->second);
    book.proceeds.erase(owed);
  }

 private:
  MarketBook& Book() { return server_.Shared<MarketBook>(); }

  // The client shows the market only past the top-up it asks; a client that skips that check is
  // turned away here, before anything is read or moved.
  bool IsOpenTo(Player& player) {
    const int64_t limit = Table<MarketGateTable>().other.market_open_gold_limit;
    if (HistoryRecharge(player) >= limit) return true;
    player.Refuse(Format("The market opens once you have topped up %d gold.", limit));
    return false;
  }

  template <typename T>
  void OnOpen(void (Market::*handler)(Player&, const T&)) {
    On<T>([this, handler](Player& player, const T& request) {
      if (IsOpenTo(player)) (this->*handler)(player, request);
    });
  }

  bool Matches(const Listing& listing, const CSPublicSaleSearch& search) const {
    const SaleItem& sale = listing.sale;
    const int item_id =
        sale.sale_item_type == kCoinListing ? COMMON_CONSTS::VIRTUAL_ITEM_COIN : sale.item.item_id;
    const ItemConfig* config = Use<Bag>().FindItem(item_id);
    if (search.item_type != 0 && (!config || config->search_type != search.item_type)) return false;
    if (search.password == 1 && sale.is_need_password == 1) return false;
    if (search.password == 2 && sale.is_need_password == 0) return false;
    if (search.color != 0 && (!config || config->color != search.color)) return false;
    if (search.order != 0 && (!config || config->order != search.order)) return false;
    if (search.fuzzy_type_list.empty()) return true;
    return std::ranges::any_of(search.fuzzy_type_list, [&](const FuzzyType& group) {
      return std::ranges::find(group.item_id_list, item_id) != group.item_id_list.end();
    });
  }

  void OnSearch(Player& player, const CSPublicSaleSearch& search) {
    std::vector<SaleItem> found;
    for (const Listing& listing : Book().listings) {
      if (Matches(listing, search)) found.push_back(listing.sale);
    }
    const int pages = static_cast<int>((found.size() + kPageSize - 1) / kPageSize);
    const int page = std::clamp(search.req_page, 1, std::max(pages, 1));
    SCPublicSaleSearchAck reply{.cur_page = pages == 0 ? 0 : page, .total_page = pages};
    const size_t first = static_cast<size_t>(page - 1) * kPageSize;
    for (size_t i = first; i < found.size() && i < first + kPageSize; ++i)
      reply.saleitem_list.push_back(found[i]);
    player.Send(reply);
  }

  void SendOwn(Player& player) {
    SCGetPublicSaleItemListAck reply;
    for (const Listing& listing : Book().listings) {
      if (listing.sale.seller_uid == player.role.role_id)
        reply.sale_item_list.push_back(listing.sale);
    }
    reply.count = static_cast<int>(reply.sale_item_list.size());
    player.Send(reply);
  }

  void OnAdd(Player& player, const CSAddPublicSaleItem& request) {
    MarketBook& book = Book();
    const int64_t seller = player.role.role_id;
    if (request.sale_index < 0 || request.sale_index >= COMMON_CONSTS::PUBLICSALE_MAX_ITEM_COUNT ||
        book.Find(seller, request.sale_index))
      return player.Refuse("That listing slot is taken.");
    if (request.price_type != kPriceInGold || request.gold_price < kLeastPrice ||
        request.gold_price > kMostPrice)
      return player.Refuse("That price cannot be asked.");
    // An item listing says "no password" with kNoSalePassword, a coin listing with nothing.
    const std::string password =
        request.sale_password.Reveal() == kNoSalePassword ? "" : request.sale_password.Reveal();
    const int vip = Use<Roles>().Vo(player).vip_level;
    if (!password.empty() && (vip < kPasswordVipLevel || !IsPassword(password)))
      return player.Refuse("You cannot lock that sale.");
    Listing listing{.sale = {.seller_uid = seller,
                             .seller_name = player.role.role_name,
                             .sale_index = request.sale_index,
                             .sale_item_type = request.sale_item_type,
                             .price_type = kPriceInGold,
                             .gold_price = request.gold_price},
                    .fee_percent = vip == 0 ? kFeeBelowVip : kFeeWithVip};
    if (!TakeGoods(player, request, listing.sale)) return;
    if (!password.empty()) MarketBook::Lock(listing, password);
    book.listings.push_back(std::move(listing));
    player.Send(SCAddPublicSaleItemAck{});
  }

  // Moves what is listed out of the seller's hands, or refuses.
  bool TakeGoods(Player& player, const CSAddPublicSaleItem& request, SaleItem& sale) {
    if (request.sale_item_type == kCoinListing) {
      if (request.sale_value <= 0) return player.Refuse("Say how much coin to sell."), false;
      if (!Use<Roles>().Spend(player, Money::kCoin, request.sale_value)) return false;
      sale.sale_value = request.sale_value;
      return true;
    }
    if (request.sale_item_type != kItemListing) return player.Refuse("That cannot be sold."), false;
    const ItemDataWrapper* held = Bag::Grid(player, request.knapsack_index);
    if (!held || !IsBagIndex(request.knapsack_index) || held->is_bind != 0 ||
        request.item_num <= 0 || request.item_num > held->num)
      return player.Refuse("Those goods cannot be sold."), false;
    sale.item = *held;
    sale.item.num = request.item_num;
    sale.item.index = 0;
    Use<Bag>().TakeFromGrid(player, request.knapsack_index, request.item_num);
    return true;
  }

  void OnRemove(Player& player, const CSRemovePublicSaleItem& request) {
    MarketBook& book = Book();
    const Listing* listing = book.Find(player.role.role_id, request.sale_index);
    if (!listing) return player.Refuse("You have no listing there.");
    if (listing->sale.sale_item_type == kCoinListing) {
      Use<Roles>().Give(player, Money::kCoin, listing->sale.sale_value);
    } else if (!Use<Bag>().Give(player, {listing->sale.item})) {
      return player.Refuse("There is not enough room in your bag.");
    }
    book.Remove(*listing);
    player.Send(SCRemovePublicSaleItemAck{});
  }

  void OnBuy(Player& player, const CSBuyPublicSaleItem& request) {
    MarketBook& book = Book();
    Listing* listing = book.Find(request.seller_uid, request.sale_index);
    if (!listing || !IsAsSeen(*listing, request))
      return player.Refuse("That listing has gone or changed.");
    if (request.seller_uid == player.role.role_id)
      return player.Refuse("That is your own listing.");
    if (!Unlocks(*listing, player.role.role_id, request.sale_password.Reveal()))
      return player.Refuse("That is not the password of this sale.");
    const SaleItem sale = listing->sale;
    const std::vector<ItemDataWrapper> goods =
        sale.sale_item_type == kCoinListing
            ? std::vector<ItemDataWrapper>{{COMMON_CONSTS::VIRTUAL_ITEM_COIN, sale.sale_value}}
            : std::vector<ItemDataWrapper>{sale.item};
    if (!Use<Bag>().HasRoomFor(player, goods))
      return player.Refuse("There is not enough room in your bag.");
    if (!Use<Roles>().Spend(player, Money::kGold, sale.gold_price)) return;
    const int64_t proceeds = sale.gold_price - sale.gold_price * listing->fee_percent / kPercent;
    book.Remove(*listing);
    Use<Bag>().GiveOrKeep(player, goods, PUT_REASON_TYPE::PUT_REASON_NO_NOTICE);
    Pay(sale.seller_uid, proceeds);
    server_.Db().Save();  // A purchase that the buyer is told of outlives a crash.
    player.Send(SCBuyPublicSaleItemAck{});
  }

  // The buyer names what was seen, so a listing that changed in the meantime is not bought.
  static bool IsAsSeen(const Listing& listing, const CSBuyPublicSaleItem& request) {
    const SaleItem& sale = listing.sale;
    const bool is_item = sale.sale_item_type == kItemListing;
    return request.sale_item_type == sale.sale_item_type && request.gold_price == sale.gold_price &&
           request.price_type == sale.price_type &&
           (!is_item ||
            (request.item_id == sale.item.item_id && request.item_num == sale.item.num));
  }

  // Compared in constant time; each wrong try counts against that buyer, on that listing alone.
  static bool Unlocks(Listing& listing, int64_t buyer, const std::string& password) {
    if (listing.password_hash.empty()) return true;
    int& tries = listing.wrong_tries_by_buyer[buyer];
    if (tries >= kPasswordTries) return false;
    if (IsSameSecret(HashOf(listing.salt, password), listing.password_hash)) return true;
    ++tries;
    return false;
  }

  void Pay(int64_t seller, int64_t gold) {
    if (Player* online = server_.FindPlayer(seller))
      return Use<Roles>().Give(*online, Money::kGold, gold);
    if (server_.Db().FindRole(seller)) Book().proceeds[seller] += gold;
  }
};

}  // namespace

REGISTER_FEATURE(Market);

}  // namespace corvanth::practice
