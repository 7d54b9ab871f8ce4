/*
 * Puts a seller and two buyers on one practice server and trades between them, checking that
 * goods, coin and gold move once or not at all. Most tests stock the bots, make a listing, read it
 * back as the server holds it and send a purchase built from that row. Results are judged by
 * comparing balances and answer counts from before and after, since both build up over a test.
 * Some checks read the player's bag and purse on the server directly rather than trusting what the
 * bot was told. The server writes to a save file, so a test can shut everything down, start again
 * and compare.
 */
#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/files.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "protocol/market.h"
#include "protocol/role.h"
#include "protocol/system.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kHerb = 22001;
// At 100 gold the fees are easy to read: 10 per cent leaves the seller 90, and 20 per cent leaves
// 80.
constexpr int64_t kPrice = 100;
constexpr char kPassword[] = "135792";
// The table asks this much gold topped up before the market deals with a role.
constexpr int64_t kMarketTopUp = 60;
// Compared with the server's notice as a whole, so the wording has to match exactly and the 60 has
// to follow kMarketTopUp.
constexpr char kMarketShut[] = "The market opens once you have topped up 60 gold.";

// Owns the server, its save file and three bots in the world, each past the market's top-up. Bots
// are built on the server, so they are made after it and have to go before it.
class PracticeMarketTest : public testing::Test {
 protected:
  void SetUp() override {
    Start();
    for (PracticeBot* bot : {&*seller_, &*buyer_, &*rival_}) TopUp(*bot, kMarketTopUp);
  }

  // A top-up outside any tier; the VIP level it reaches is taken back, so that fees stay at VIP 0.
  void TopUp(PracticeBot& bot, int64_t gold) {
    // ASSERT_TRUE leaves by a bare return, so the helpers that use it have to return void, and a
    // failure ends the helper but not its caller.
    ASSERT_TRUE(server_->RunGmCommand(Of(bot), "addchongzhi", std::to_string(gold)));
    ASSERT_TRUE(server_->RunGmCommand(Of(bot), "setviplevel", "0"));
  }

  // Kept apart from SetUp so that a test can call it again after a shutdown: the same file and
  // account names bring back the same roles, with no second top-up to upset the balances.
  void Start() {
    server_ = StartPracticeServer({.save_file = file_});
    seller_.emplace(*server_, "seller");
    buyer_.emplace(*server_, "buyer");
    rival_.emplace(*server_, "rival");
  }

  // What a bot holds beyond what it started with.
  int64_t Herbs(PracticeBot& bot) { return Bag::Count(Of(bot), kHerb); }

  // The player has to be in the world, since the result of the search is dereferenced. A balance
  // needed after a bot is reset must be read before that.
  Player& Of(PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  int64_t Gold(PracticeBot& bot) { return Roles::Balance(Of(bot), Money::kGold); }

  // The seller holds ten herbs in grid 0 and may lock a sale; the others can pay for it.
  void Stock() {
    // Grid 0 is the one that List sells from.
    Use<Bag>().SetGrid(Of(*seller_), 0, {kHerb, 10});
    for (PracticeBot* bot : {&*seller_, &*buyer_, &*rival_}) {
      ASSERT_TRUE(server_->RunGmCommand(Of(*bot), "addmoney", "1000"));
    }
    ASSERT_TRUE(server_->RunGmCommand(Of(*seller_), "setviplevel", "4"));
  }

  // Gives the server's own feature object, so that a test can set up a bag without sending
  // requests.
  template <typename F>
  F& Use() {
    return server_->Use<F>();
  }

  // Lists from grid 0 into sale slot 0, then fetches the seller's listings and returns the first
  // row as the server holds it. A refused listing with nothing else on sale makes at(0) throw. The
  // slot is the same each time, so a test sells or recalls one listing before making the next.
  SaleItem List(int num, std::string password = std::string(kNoSalePassword)) {
    seller_->Send(CSAddPublicSaleItem{.sale_index = 0,
                                      .knapsack_index = 0,
                                      .item_num = num,
                                      .gold_price = kPrice,
                                      .sale_password = Secret(std::move(password))});
    seller_->Send(CSPublicSaleGetUserItemList{});
    return seller_->Last<SCGetPublicSaleItemListAck>()->sale_item_list.at(0);
  }

  // Repeats the listing's seller, slot, goods, price and types, so that the request names exactly
  // the offer that was seen. The password is given apart from the row.
  static CSBuyPublicSaleItem BuyOf(const SaleItem& sale, std::string password = "") {
    return {.seller_uid = sale.seller_uid,
            .sale_index = sale.sale_index,
            .item_id = sale.item.item_id,
            .item_num = static_cast<int>(sale.item.num),
            .gold_price = sale.gold_price,
            .sale_item_type = sale.sale_item_type,
            .price_type = sale.price_type,
            .sale_password = Secret(std::move(password))};
  }

  // A folder of its own, so that the save and its lock go with the test.
  TemporaryFolder folder_;
  // Built from folder_, so it has to be declared after it.
  std::filesystem::path file_ = folder_.Path() / "market.json";
  std::unique_ptr<Server> server_;
  std::optional<PracticeBot> seller_, buyer_, rival_;

  // The bots go before the server they are connected to, and the server goes before the folder
  // that holds its save.
  void TearDown() override {
    seller_.reset();
    buyer_.reset();
    rival_.reset();
    server_.reset();
  }
};

TEST_F(PracticeMarketTest, TwoBuyersRacingForOneListingLeaveOneOwnerAndOnePayment) {
  Stock();
  const int64_t seller_herbs = Herbs(*seller_);
  const SaleItem sale = List(4);
  // The herbs leave the bag when they are listed, not when they are sold.
  EXPECT_EQ(Herbs(*seller_), seller_herbs - 4);
  const int64_t seller_gold = Gold(*seller_);
  const int64_t buyer_gold = Gold(*buyer_);
  const int64_t rival_gold = Gold(*rival_);
  const int64_t buyer_herbs = Bag::Count(Of(*buyer_), kHerb);
  const int64_t rival_herbs = Bag::Count(Of(*rival_), kHerb);

  // Both requests go out before either bot waits for its answer; finishing one purchase first
  // would leave no race to test.
  buyer_->Post(BuyOf(sale));
  rival_->Post(BuyOf(sale));
  buyer_->Wait();
  rival_->Wait();

  const int winners =
      buyer_->Count<SCBuyPublicSaleItemAck>() + rival_->Count<SCBuyPublicSaleItemAck>();
  EXPECT_EQ(winners, 1);
  // Which buyer wins is not fixed, so gold and herbs are summed over both: the loser should add 0
  // to each sum.
  const int64_t paid = buyer_gold - Gold(*buyer_) + rival_gold - Gold(*rival_);
  const int64_t herbs =
      Bag::Count(Of(*buyer_), kHerb) - buyer_herbs + Bag::Count(Of(*rival_), kHerb) - rival_herbs;
  EXPECT_EQ(paid, kPrice);
  EXPECT_EQ(herbs, 4);
  // VIP 4 sells for 10 per cent.
  EXPECT_EQ(Gold(*seller_) - seller_gold, kPrice * 9 / 10);
  seller_->Send(CSPublicSaleGetUserItemList{});
  EXPECT_TRUE(seller_->Last<SCGetPublicSaleItemListAck>()->sale_item_list.empty());
}

TEST_F(PracticeMarketTest, ALockedSaleTakesOnlyItsPasswordAndFewTries) {
  Stock();
  const SaleItem sale = List(2, kPassword);
  buyer_->Send(CSPublicSaleSearch{.password = 2});
  // Starts as false, so the check also fails if the search leaves the seller's row out.
  bool seen_locked = false;
  const auto found = buyer_->Last<SCPublicSaleSearchAck>();
  for (const SaleItem& row : found->saleitem_list) {
    if (row.seller_uid == sale.seller_uid) seen_locked = row.is_need_password == 1;
  }
  EXPECT_TRUE(seen_locked);
  // The seller cannot buy it back, and a wrong password buys nothing.
  seller_->Send(BuyOf(sale, kPassword));
  buyer_->Send(BuyOf(sale, "999999"));
  EXPECT_EQ(seller_->Count<SCBuyPublicSaleItemAck>() + buyer_->Count<SCBuyPublicSaleItemAck>(), 0);
  buyer_->Send(BuyOf(sale, kPassword));
  // This success also shows that the two refused tries left the listing in place.
  EXPECT_EQ(buyer_->Count<SCBuyPublicSaleItemAck>(), 1);

  // After five wrong tries even the right password is refused to that buyer, and to no other.
  Use<Bag>().SetGrid(Of(*seller_), 0, {kHerb, 10});
  const SaleItem again = List(1, kPassword);
  for (int i = 0; i < 5; ++i) rival_->Send(BuyOf(again, "111111"));
  rival_->Send(BuyOf(again, kPassword));
  EXPECT_EQ(rival_->Count<SCBuyPublicSaleItemAck>(), 0);
  buyer_->Send(BuyOf(again, kPassword));
  // Counts run from the bot's start: one purchase of the first listing and one of this.
  EXPECT_EQ(buyer_->Count<SCBuyPublicSaleItemAck>(), 2);
}

TEST_F(PracticeMarketTest, AListingRefusesBadCountsPricesAndLocksBelowVipFour) {
  Stock();
  // One level below what a lock needs, so the last case fails for its password alone.
  ASSERT_TRUE(server_->RunGmCommand(Of(*seller_), "setviplevel", "3"));
  const int64_t herbs = Herbs(*seller_);
  struct Case {
    int num;
    int64_t price;
    const char* password;
  };
  // Each case spoils one thing: no items, 11 out of the 10 held, a price too low, a price too
  // high, and a lock at VIP 3.
  for (const Case& each : {Case{0, kPrice, ""}, Case{11, kPrice, ""}, Case{1, 1, ""},
                           Case{1, 100000, ""}, Case{1, kPrice, kPassword}}) {
    seller_->Send(CSAddPublicSaleItem{
        .item_num = each.num, .gold_price = each.price, .sale_password = Secret(each.password)});
  }
  EXPECT_EQ(seller_->Count<SCAddPublicSaleItemAck>(), 0);
  // A refused listing must not hold back any goods either.
  EXPECT_EQ(Herbs(*seller_), herbs);
}

// A trader's stall sells coin: the search shows it as a coin listing, and buying it pays gold for
// that much coin.
TEST_F(PracticeMarketTest, ATradersCoinStallSellsItsCoinForGold) {
  Stock();
  buyer_->Send(CSPublicSaleSearch{
      .fuzzy_type_count = 1,
      .fuzzy_type_list = {{.item_count = 1, .item_id_list = {COMMON_CONSTS::VIRTUAL_ITEM_COIN}}}});
  const std::optional<SCPublicSaleSearchAck> found = buyer_->Last<SCPublicSaleSearchAck>();
  ASSERT_TRUE(found);
  ASSERT_EQ(found->saleitem_list.size(), 1U);
  const SaleItem coin = found->saleitem_list[0];
  EXPECT_EQ(coin.sale_item_type, 1);
  ASSERT_GT(coin.sale_value, 0);
  const int64_t coins = Roles::Balance(Of(*buyer_), Money::kCoin);
  const int64_t gold = Gold(*buyer_);
  buyer_->Send(BuyOf(coin));
  EXPECT_EQ(buyer_->Count<SCBuyPublicSaleItemAck>(), 1);
  // The coin gained is the listing's sale_value; for a coin listing the amount does not come from
  // an item count.
  EXPECT_EQ(Roles::Balance(Of(*buyer_), Money::kCoin) - coins, coin.sale_value);
  EXPECT_EQ(gold - Gold(*buyer_), coin.gold_price);
}

// The market's categories, as its search window lists them.
struct MarketCategories {
  struct Child {
    int child_id = 0;
    FIELDS(child_id)
  };
  static constexpr TableName kTable{.name = "markettype_auto", .partial = true};
  std::vector<Child> market_child;
  FIELDS(market_child)
};

// The traders' stalls hold something of every kind that the search offers.
TEST_F(PracticeMarketTest, EveryCategoryOfTheSearchHoldsGoods) {
  const std::vector<MarketCategories::Child>& categories =
      server_->Table<MarketCategories>().market_child;
  // An empty table would let the loop below pass without checking anything.
  ASSERT_FALSE(categories.empty());
  for (const MarketCategories::Child& category : categories) {
    buyer_->Send(CSPublicSaleSearch{.item_type = category.child_id});
    const std::optional<SCPublicSaleSearchAck> found = buyer_->Last<SCPublicSaleSearchAck>();
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->saleitem_list.empty()) << category.child_id;
  }
}

// A crowded market keeps the players' own listings, and its search pages through all of them.
TEST_F(PracticeMarketTest, AFullMarketDayPagesThroughEveryListingAndKeepsThePlayers) {
  Stock();
  const SaleItem own = List(3);
  // The numbers fit eight rows a page: 5000 listings fill 625 pages exactly, and 50 need 7, as 6
  // pages hold only 48. With a count of 0 there are still 4 pages.
  for (const auto& [count, pages] : {std::pair{5000, 625}, std::pair{50, 7}, std::pair{0, 4}}) {
    ASSERT_TRUE(server_->RunGmCommand(Of(*buyer_), "marketstalls", std::to_string(count)));
    // Far past the end on purpose: the answer has to fall back to the last page, so cur_page
    // equals total_page.
    buyer_->Send(CSPublicSaleSearch{.req_page = 9999});
    const auto last = buyer_->Last<SCPublicSaleSearchAck>();
    EXPECT_EQ(last->total_page, pages) << count;
    EXPECT_EQ(last->cur_page, pages) << count;
  }
  const int64_t herbs = Herbs(*buyer_);
  // Bought only after the stalls have been changed three times, which shows that the player's
  // listing outlived each change.
  buyer_->Send(BuyOf(own));
  EXPECT_EQ(Herbs(*buyer_), herbs + 3);
}

// Coin for sale leaves the seller at once, only as much as is held, and reaches the buyer once.
TEST_F(PracticeMarketTest, ACoinListingMovesTheCoinOnceForItsGold) {
  ASSERT_TRUE(server_->RunGmCommand(Of(*seller_), "addmoney", "30000"));
  ASSERT_TRUE(server_->RunGmCommand(Of(*buyer_), "addmoney", "1000"));
  const auto coin = [this](PracticeBot& bot) { return Roles::Balance(Of(bot), Money::kCoin); };
  const int64_t seller_coin = coin(*seller_);
  const auto list = [this](int slot, int64_t amount) {
    seller_->Send(CSAddPublicSaleItem{.sale_index = slot,
                                      .gold_price = kPrice,
                                      .sale_value = amount,
                                      .price_type = 2,
                                      .sale_item_type = 1});
  };
  // Asks to sell 10000 more coin than the seller holds; the next line offers none at all. Neither
  // may be acknowledged.
  list(0, seller_coin + 10000);
  list(1, 0);
  EXPECT_EQ(seller_->Count<SCAddPublicSaleItemAck>(), 0);
  list(2, 20000);
  ASSERT_EQ(seller_->Count<SCAddPublicSaleItemAck>(), 1);
  EXPECT_EQ(seller_coin - coin(*seller_), 20000);

  seller_->Send(CSPublicSaleGetUserItemList{});
  const SaleItem sale = seller_->Last<SCGetPublicSaleItemListAck>()->sale_item_list.at(0);
  const int64_t buyer_coin = coin(*buyer_);
  const int64_t seller_gold = Gold(*seller_);
  buyer_->Send(BuyOf(sale));
  // The same purchase again: if it went through, the buyer would gain 40000 and the seller would
  // be paid twice.
  buyer_->Send(BuyOf(sale));
  EXPECT_EQ(coin(*buyer_) - buyer_coin, 20000);
  // This test does not call Stock, so the seller is still at VIP 0 and pays 20 per cent: 100 - 20
  // = 80.
  EXPECT_EQ(Gold(*seller_) - seller_gold, kPrice - kPrice * 20 / 100);
}

TEST_F(PracticeMarketTest, ARecallReturnsTheGoodsAndASaleSurvivesARestart) {
  Stock();
  const int64_t seller_herbs = Herbs(*seller_);
  const int64_t buyer_herbs = Herbs(*buyer_);
  List(3);
  // Names the sale slot, which is the 0 that List uses.
  seller_->Send(CSRemovePublicSaleItem{0});
  EXPECT_EQ(seller_->Count<SCRemovePublicSaleItemAck>(), 1);
  EXPECT_EQ(Herbs(*seller_), seller_herbs);

  const SaleItem sale = List(5);
  // Noted now, because the bot is gone when the sale happens and the restarted one is compared
  // with these values.
  const int64_t seller_uid = seller_->GetRole().role_id;
  const int64_t seller_gold = Gold(*seller_);
  seller_.reset();  // Away when it sells: paid on the next entry.
  const int64_t buyer_gold = Gold(*buyer_);
  buyer_->Send(BuyOf(sale));
  ASSERT_EQ(buyer_->Count<SCBuyPublicSaleItemAck>(), 1);
  buyer_->Wait(1);

  // The old server has to be gone before Start opens the same save file, and the bots before the
  // server.
  buyer_.reset();
  rival_.reset();
  server_.reset();
  Start();
  EXPECT_EQ(Gold(*buyer_), buyer_gold - kPrice);
  EXPECT_EQ(Herbs(*buyer_), buyer_herbs + 5);
  EXPECT_EQ(seller_->GetRole().role_id, seller_uid);
  EXPECT_EQ(Herbs(*seller_), seller_herbs - 5);
  // Sold at VIP 4, so 90 gold waits for the seller and is there once the bot has entered again.
  EXPECT_EQ(Gold(*seller_), seller_gold + kPrice * 9 / 10);
}

// A client that skips its own check of the top-up is turned away by every market request, and
// nothing is read or moved for it; the gold the market asks is enough.
TEST_F(PracticeMarketTest, EveryMarketRequestWaitsForTheTopUpThatTheMarketAsks) {
  // Not one of the fixture's bots, so SetUp gave it no top-up; 59 gold leaves it one short.
  PracticeBot poor(*server_, "poor");
  TopUp(poor, kMarketTopUp - 1);
  buyer_->Send(CSPublicSaleSearch{.password = 1});
  const std::optional<SCPublicSaleSearchAck> found = buyer_->Last<SCPublicSaleSearchAck>();
  ASSERT_TRUE(found);
  const std::vector<SaleItem> seeded = found->saleitem_list;
  // Two rows, so that each trader tries to buy a stack of its own.
  ASSERT_GE(seeded.size(), 2u);

  // Pairs a way to send one market request with a count of the answers to that same request, so
  // that a single loop can check them all.
  struct Request {
    const char* name;
    std::function<void(PracticeBot&, int)> send;  // The second argument: which try, from 0.
    std::function<int(PracticeBot&)> answers;
  };
  // The order matters to the trader who is served: "withdraw" takes back what "list" has just put
  // up, so only the purchase changes the bag in the end.
  const std::vector<Request> requests = {
      {"search", [](PracticeBot& bot, int) { bot.Send(CSPublicSaleSearch{}); },
       [](PracticeBot& bot) { return bot.Count<SCPublicSaleSearchAck>(); }},
      {"own listings", [](PracticeBot& bot, int) { bot.Send(CSPublicSaleGetUserItemList{}); },
       [](PracticeBot& bot) { return bot.Count<SCGetPublicSaleItemListAck>(); }},
      {"list",
       [](PracticeBot& bot, int) {
         bot.Send(CSAddPublicSaleItem{.item_num = 2, .gold_price = kPrice});
       },
       [](PracticeBot& bot) { return bot.Count<SCAddPublicSaleItemAck>(); }},
      {"withdraw", [](PracticeBot& bot, int) { bot.Send(CSRemovePublicSaleItem{0}); },
       [](PracticeBot& bot) { return bot.Count<SCRemovePublicSaleItemAck>(); }},
      {"buy", [&](PracticeBot& bot, int turn) { bot.Send(BuyOf(seeded.at(turn))); },
       [](PracticeBot& bot) { return bot.Count<SCBuyPublicSaleItemAck>(); }},
  };
  struct Trader {
    PracticeBot* bot;
    bool served;
  };
  int turn = 0;
  for (const auto& [bot, served] : {Trader{&poor, false}, Trader{&*buyer_, true}}) {
    // Both traders get goods and gold, so the missing top-up is the only thing that can turn the
    // poor one away.
    Use<Bag>().SetGrid(Of(*bot), 0, {kHerb, 10});
    ASSERT_TRUE(server_->RunGmCommand(Of(*bot), "addmoney", "1000"));
    const int64_t herbs = Herbs(*bot);
    const int64_t gold = Gold(*bot);
    for (const Request& request : requests) {
      const auto shut = [&] {
        const std::vector<SCSystemMsg> notes = bot->All<SCSystemMsg>();
        return std::ranges::count(notes, std::string(kMarketShut), &SCSystemMsg::content);
      };
      // Notices and answers are counted just before each request and compared just after, because
      // earlier ones stay in the count: the buyer already has the answer to the search above.
      const auto refused = shut();
      const int answered = request.answers(*bot);
      request.send(*bot, turn);
      // Exactly one of the two must happen: a served trader gets one answer and no notice, the
      // other one notice and no answer.
      EXPECT_EQ(request.answers(*bot) - answered, served ? 1 : 0) << request.name;
      EXPECT_EQ(shut() - refused, served ? 0 : 1) << request.name;
    }
    // Served: two herbs listed and taken back, one seeded stack bought.
    const int64_t bought = served ? seeded.at(turn).item.num : 0;
    EXPECT_EQ(Gold(*bot), gold - (served ? seeded.at(turn).gold_price : 0));
    // The bought stack adds to the herbs only if it is herbs. The two listed herbs came back, so
    // otherwise the difference is 0.
    EXPECT_EQ(Herbs(*bot) - herbs, seeded.at(turn).item.item_id == kHerb ? bought : 0);
    ++turn;
  }
}

}  // namespace
}  // namespace corvanth::practice
