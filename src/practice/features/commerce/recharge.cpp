// The role's top-up record, and the operator's two pay endpoints. The role asks the order endpoint
// for an order at one of the prices sold here; the order is kept pending under an id of the
// server's making. The channel posts the paid order's id to the pay endpoint, signed with the key
// that it shares with the operator, and a pending order is credited once, however often it comes.
// The credit, the gold it owes and the id are on disk before the channel hears "credited"; the
// gold moves into the purse with the push (or at the next entry, after a server that died in
// between), so it arrives exactly once.
//
// The desktop channel's stand-in pays here too: it is handed the order id and signs its report
// with the channel's key, which never leaves the server.

#include "practice/features/commerce/recharge.h"

#include <charconv>

#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "framework/tables/invest_plan_table.h"
#include "framework/tables/recharge_table.h"
#include "platform/digests.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/baiyuan_gift.h"
#include "practice/features/commerce/cangbaoge.h"
#include "practice/features/commerce/gift_bags.h"
#include "practice/features/commerce/recharge_reward.h"
#include "practice/features/commerce/vip.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/login/login.h"
#include "protocol/invest.h"
#include "protocol/pay_order.h"
#include "protocol/recharge.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kVeteranHistory = 6480;
constexpr int kVeteranCount = 12;
constexpr int kVeteranRechargeDays = 5;
// The veteran has used the first bonus of the tiers at places 4 and 8.
constexpr uint32_t kVeteranRewardFlag = (1u << 3) | (1u << 7);
constexpr int64_t kLargestPayment = 1'000'000;  // Keeps the totals far from overflowing.
constexpr int kFlagBits = 32;
// The channel of the desktop stand-in; a publishing channel's own server would call elsewhere.
constexpr std::string_view kOrderPath = "/dev/order.php";
constexpr std::string_view kPayPath = "/dev/pay.php";
// Where the desktop stand-in of the channel is told to pay an order.
constexpr std::string_view kStandInPath = "/dev/channel.php";
constexpr int kChannelKeyBytes = 32;
// A role's open orders; no new one opens while that many wait. An order waits for its payment
// a week, long past the days that a channel goes on reporting one. The credited ids, and those
// paid for nothing and to be refunded, kept to answer a doubled report: the newest.
constexpr size_t kMostPendingOrders = 16;
constexpr int64_t kOrderLifetime = 7 * 86400;
constexpr size_t kMostCreditedOrders = 64;
constexpr int kMonthCardMoney = 18;
constexpr int kMonthCardDays = 30;
constexpr int64_t kMonthCardDailyBindGold = 100;
constexpr int kRechargeScale = 10;
constexpr int kCardTypes = 2;

// The month card and the two investment cards. A card's day counts calendar days from its buying.
struct CardState {
  static constexpr std::string_view kSaveName = "recharge_cards";
  int64_t month_card_time = 0;  // 0: none.
  int month_card_open_day = 0;
  int next_reward_day = 0;
  std::vector<int> card_open_day = {0, 0};  // 0: not bought.
  std::vector<uint32_t> card_fetched = {0, 0};
  FIELDS(month_card_time, month_card_open_day, next_reward_day, card_open_day, card_fetched)

  // The veteran bought the gold card two days ago and claimed its first day.
  void Init(Role& role, Server& server) {
    if (!role.is_veteran) return;
    card_open_day[1] = std::max(server.Use<Calendar>().OpenDay() - 2, 1);
    card_fetched[1] = 1;
  }
};

constexpr int kPlanTypes = 3;

// The investment plans bought and their claimed slots.
struct PlanState {
  static constexpr std::string_view kSaveName = "invest_plans";
  std::vector<int> bought = {0, 0, 0};
  std::vector<uint32_t> fetched = {0, 0, 0};
  FIELDS(bought, fetched)

  // The veteran bought the bronze plan and claimed its first two rewards.
  void Init(Role& role) {
    if (!role.is_veteran) return;
    bought[0] = 1;
    fetched[0] = 0b11;
  }
};

struct RechargeState {
  static constexpr std::string_view kSaveName = "recharge";
  int64_t history = 0;
  int count = 0;
  int64_t today = 0;
  int today_open_day = 0;  // The calendar's day that `today` counts.
  uint32_t reward_flag = 0;
  int64_t orders_opened = 0;
  std::vector<PayOrder> pending_orders;
  std::vector<std::string> credited_orders;  // The newest last.
  std::vector<std::string> refunded_orders;  // Paid and buying nothing; the newest last.
  std::vector<int64_t> pending_since;        // When each pending order opened.
  // Credited and not yet in the purse.
  int64_t owed_gold = 0;
  int64_t owed_bind_gold = 0;
  int64_t owed_vip_exp = 0;
  int recharge_days = 0;  // Days with a top-up.
  FIELDS(history, count, today, today_open_day, reward_flag, orders_opened, pending_orders,
         credited_orders, refunded_orders, pending_since, owed_gold, owed_bind_gold, owed_vip_exp,
         recharge_days)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    history = kVeteranHistory;
    count = kVeteranCount;
    recharge_days = kVeteranRechargeDays;
    reward_flag = kVeteranRewardFlag;
  }
};

HttpResponse Answer(PayAnswer answer, std::string_view message, Json::Object more = {}) {
  Json::Object reply{{"ret", static_cast<int>(answer)}, {"msg", std::string(message)}};
  reply.insert(reply.end(), more.begin(), more.end());
  return {Json(std::move(reply)).Dump()};
}

// The role that an order id of this server's making names: "ROLE-TIME-COUNT".
int64_t RoleOfOrder(std::string_view id) {
  int64_t role_id = 0;
  const auto [end, fault] = std::from_chars(id.data(), id.data() + id.size(), role_id);
  return fault == std::errc() && end != id.data() + id.size() && *end == '-' ? role_id : 0;
}

// Far beyond any honest order, and read before the body is parsed.
constexpr size_t kLongestPayRequest = 4096;

template <typename T>
Result<T> Read(const HttpRequest& request) {
  if (request.body.size() > kLongestPayRequest) return Fail("%d bytes", request.body.size());
  const Result<Json> body = Json::Parse(request.body);
  return body ? FromJson<T>(*body) : Result<T>(body.GetError());
}

class Recharge : public Feature {
 public:
  explicit Recharge(Server& server) : Feature(server) {
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
    // addchongzhi GOLD: a payment of that much gold arrived, outside any tier.
    OnGm("addchongzhi", [this](Player& player, const GmArguments& words) {
      const int64_t gold = words.Int64(0);
      if (gold > 0 && gold <= kLargestPayment) {
        AddToRecord(player, gold);
        PayOut(player);
      }
    });
    OnHttp(std::string(kOrderPath), [this](const HttpRequest& request) { return OnAsk(request); });
    OnHttp(std::string(kPayPath), [this](const HttpRequest& request) {
      const Result<PayNotice> notice = Read<PayNotice>(request);
      if (!notice) WarningLog("[Practice] an unreadable pay report: %s", notice.Message());
      return notice ? OnPaid(*notice) : Answer(PayAnswer::kRefused, "unreadable");
    });
    OnHttp(std::string(kStandInPath),
           [this](const HttpRequest& request) { return OnStandInPay(request); });
    On(&Recharge::OnFetchMonthCard);
    On(&Recharge::OnFetchInvestCard);
    On<CSBuyInvestCard>([this](Player& player) { SendCards(player); });
    On(&Recharge::OnBuyPlan);
    On(&Recharge::OnFetchPlanReward);
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendCards(*player);
    });
  }

  // The record, with the marks of the rewards that topping up leads to.
  SCChongZhiInfo Info(Player& player) {
    const RechargeState& state = StateOf(player);
    SCChongZhiInfo info{.history_recharge = state.history,
                        .history_recharge_count = state.count,
                        .today_recharge = state.today,
                        .reward_flag = state.reward_flag,
                        .chongzhi_gmgiftbag_buy_flag = GiftBagsBought(server_, player),
                        .daily_total_recharge_total_day = state.recharge_days,
                        .total_chongzhi_day_count = state.recharge_days};
    Use<RechargeReward>().Fill(player, info);
    return info;
  }

  void SendInfo(Player& player) { player.Send(Info(player)); }

  void OnEnter(Player& player) override {
    PayOut(player);
    SendCards(player);
    SendPlans(player);
  }

  // The credit goes out with the next tick, after it was saved.
  void OnTick(double) override {
    for (const int64_t role_id : std::exchange(unsent_, {})) {
      if (Player* player = server_.FindPlayer(role_id)) PayOut(*player);
    }
  }

 private:
  RechargeState& StateOf(Player& player) {
    RechargeState& state = player.State<RechargeState>();
    const int day = Use<Calendar>().OpenDay();
    if (state.today_open_day != day) state.today = 0;
    state.today_open_day = day;
    TrimCredited(state);
    ExpireOrders(state);
    return state;
  }

  // The role asks for an order: it is opened at the server's price and kept pending.
  HttpResponse OnAsk(const HttpRequest& request) {
    const Result<PayAsk> ask = Read<PayAsk>(request);
    if (!ask) {
      WarningLog("[Practice] an unreadable order request: %s", ask.Message());
      return Answer(PayAnswer::kRefused, "unreadable");
    }
    Player* player = server_.FindPlayer(ask->role_id);
    const Secret* key = Use<Login>().GameKeyOf(ask->role_id);
    if (!player || !key || ask->sign.empty() ||
        !IsSameSecret(ask->sign, PayAskSign(*ask, key->Reveal()))) {
      WarningLog("[Practice] an order request without a good signature");
      return Answer(PayAnswer::kRefused, "not signed by the role's session");
    }
    PayOrder order{
        .role_id = ask->role_id, .kind = ask->kind, .money = ask->money, .param = ask->param};
    if (!Sells(order)) return Answer(PayAnswer::kRefused, "nothing is sold at that price");
    RechargeState& state = StateOf(*player);
    if (IsOwnedOrOrdered(*player, state, order)) {
      return Answer(PayAnswer::kRefused, "that is owned or ordered already");
    }
    if (state.pending_orders.size() >= kMostPendingOrders) {
      return Answer(PayAnswer::kRefused, "too many orders wait for their payment");
    }
    const int64_t now = FloorToInt64(server_.Now());
    order.order_id = Format("%d-%d-%d", order.role_id, now, ++state.orders_opened);
    state.pending_orders.push_back(order);
    state.pending_since.push_back(now);
    return Saved(Answer(PayAnswer::kCredited, "opened",
                        {{"order_id", order.order_id}, {"money", order.money}}));
  }

  // The channel reports an order paid.
  HttpResponse OnPaid(const PayNotice& notice) {
    if (!IsPlainOrderId(notice.order_id)) {
      WarningLog("[Practice] a pay report for an order id that is not short and plain");
      return Answer(PayAnswer::kRefused, "no such order");
    }
    if (notice.sign.empty() ||
        !IsSameSecret(notice.sign, PayNoticeSign(notice, channel_key_.Reveal()))) {
      WarningLog("[Practice] a pay report without a good signature");
      return Answer(PayAnswer::kRefused, "not signed by the channel");
    }
    Player* player = server_.FindPlayer(RoleOfOrder(notice.order_id));
    if (!player) return Answer(PayAnswer::kRefused, "the order's role is not in the game");
    RechargeState& state = StateOf(*player);
    if (std::ranges::find(state.credited_orders, notice.order_id) != state.credited_orders.end()) {
      return Answer(PayAnswer::kAlreadyCredited, "credited before");
    }
    if (std::ranges::find(state.refunded_orders, notice.order_id) != state.refunded_orders.end()) {
      return Answer(PayAnswer::kRefund, "it buys nothing: refund it");
    }
    const auto pending =
        std::ranges::find(state.pending_orders, notice.order_id, &PayOrder::order_id);
    if (pending == state.pending_orders.end() || pending->money != notice.money) {
      return Answer(PayAnswer::kRefused, "no such order is open");
    }
    const PayOrder order = *pending;
    state.pending_since.erase(state.pending_since.begin() +
                              (pending - state.pending_orders.begin()));
    state.pending_orders.erase(pending);
    // A payment that buys nothing is kept, so that every report of it asks for its refund.
    const bool credited = Credit(*player, order);
    (credited ? state.credited_orders : state.refunded_orders).push_back(order.order_id);
    TrimCredited(state);
    if (credited) unsent_.push_back(order.role_id);
    if (!credited) WarningLog("[Practice] order %s was paid and buys nothing", order.order_id);
    return Saved(credited ? Answer(PayAnswer::kCredited, "credited")
                          : Answer(PayAnswer::kRefund, "it buys nothing: refund it"));
  }

  // The desktop channel's stand-in: it pays the order whose id it is handed, at the order's own
  // price, and reports it as the channel would. Closed to a public test, where nothing is free.
  HttpResponse OnStandInPay(const HttpRequest& request) {
    if (server_.IsPublicTest()) return Answer(PayAnswer::kRefused, "no stand-in channel here");
    if (request.body.size() > kLongestPayRequest)
      return Answer(PayAnswer::kRefused, "no such order");
    const Result<Json> body = Json::Parse(request.body);
    const std::string id = body ? (*body)["order_id"].AsString() : "";
    if (!IsPlainOrderId(id)) return Answer(PayAnswer::kRefused, "no such order");
    Player* player = server_.FindPlayer(RoleOfOrder(id));
    const PayOrder* order =
        player ? FindBy(StateOf(*player).pending_orders, &PayOrder::order_id, id) : nullptr;
    PayNotice notice{
        .order_id = id, .money = order ? order->money : 0, .time = FloorToInt64(server_.Now())};
    notice.sign = PayNoticeSign(notice, channel_key_.Reveal());
    return OnPaid(notice);
  }

  // What is on disk before the reply leaves, written without the server's lock.
  HttpResponse Saved(HttpResponse response) {
    std::optional<Database::Snapshot> snapshot = server_.Db().Prepare();
    if (snapshot) {
      response.before_reply = [&database = server_.Db(), saved = std::move(*snapshot)]() mutable {
        database.Write(std::move(saved));
      };
    }
    return response;
  }

  static void TrimCredited(RechargeState& state) {
    for (std::vector<std::string>* ids : {&state.credited_orders, &state.refunded_orders}) {
      std::erase_if(*ids, [](const std::string& id) { return !IsPlainOrderId(id); });
      if (ids->size() > kMostCreditedOrders)
        ids->erase(ids->begin(), ids->end() - kMostCreditedOrders);
    }
  }

  // Drops the orders that have waited past their lifetime. Saves from before orders kept their
  // opening time count theirs from now.
  void ExpireOrders(RechargeState& state) {
    const int64_t now = FloorToInt64(server_.Now());
    state.pending_since.resize(state.pending_orders.size(), now);
    for (size_t k = state.pending_orders.size(); k-- > 0;) {
      if (now - state.pending_since[k] < kOrderLifetime) continue;
      state.pending_orders.erase(state.pending_orders.begin() + static_cast<ptrdiff_t>(k));
      state.pending_since.erase(state.pending_since.begin() + static_cast<ptrdiff_t>(k));
    }
  }

  // A card or a gift bag is bought once: not again while owned, nor twice over while ordered.
  bool IsOwnedOrOrdered(Player& player, const RechargeState& state, const PayOrder& order) {
    if (order.kind == PayKind::kGold) return false;
    const bool ordered = std::ranges::any_of(state.pending_orders, [&](const PayOrder& open) {
      return open.kind == order.kind && open.param == order.param;
    });
    if (ordered) return true;
    if (order.kind == PayKind::kCard) return CardsOf(player).card_open_day[order.param] > 0;
    return HasBit(GiftBagsBought(server_, player), order.param);
  }

  // Whether the order buys something that is sold here at its price.
  bool Sells(const PayOrder& order) {
    switch (order.kind) {
      case PayKind::kGold:
        return FindBy(Table<RechargeTierTable>().recharge_list, &RechargeTierRow::money,
                      order.money) ||
               Use<BaiYuanGift>().IsOfferPrice(order.money);
      case PayKind::kCard:
        return CardPrice(order.param) > 0 && order.money == CardPrice(order.param) / kRechargeScale;
      case PayKind::kGift:
        return SellsGiftBag(server_, order.param, order.money);
    }
    return false;
  }

  int CardPrice(int card_type) {
    const auto& other = Table<InvestPlanTable>().other;
    if (other.empty() || card_type < 0 || card_type >= kCardTypes) return 0;
    return card_type == 0 ? other.front().invest_card_0_price : other.front().invest_card_1_price;
  }

  // False when the order buys nothing.
  bool Credit(Player& player, const PayOrder& order) {
    if (order.kind == PayKind::kCard) return BuyCard(player, order);
    if (order.kind == PayKind::kGift) return CreditGiftBag(server_, player, order);
    if (order.kind != PayKind::kGold) return false;
    const auto& tiers = Table<RechargeTierTable>().recharge_list;
    const auto tier = std::ranges::find(tiers, order.money, &RechargeTierRow::money);
    if (tier == tiers.end()) return BuyOffer(player, order.money);
    RechargeState& state = StateOf(player);
    const int place = static_cast<int>(tier - tiers.begin());
    int64_t bonus_gold = 0;
    int64_t bonus_bind_gold = 0;
    if (place < kFlagBits && !(state.reward_flag & (1u << place))) {
      state.reward_flag |= 1u << place;
      const auto* reward =
          FindBy(Table<RechargeRewardTable>().reward, &RechargeRewardRow::chongzhi, tier->gold);
      if (reward) {
        bonus_gold = reward->extra_gold;
        bonus_bind_gold = reward->extra_bind_gold;
      }
    }
    // While the double top-up runs ("/gm randact:2055 SECONDS"), the tier's gold is paid twice.
    const bool doubled = Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_CHONGZHI_DOUBLE);
    state.owed_gold += tier->gold * (doubled ? 2 : 1) + bonus_gold;
    state.owed_bind_gold += bonus_bind_gold;
    AddToRecord(player, tier->gold);
    if (order.money == kMonthCardMoney) StartMonthCard(player);
    Use<BaiYuanGift>().TakeWithTier(player, order.money);
    return true;
  }

  // A top-up at an offer's own price, where no tier costs as much: it tops up the offer's gold.
  bool BuyOffer(Player& player, int money) {
    const std::optional<int64_t> gold = Use<BaiYuanGift>().Sell(player, money);
    if (!gold) return false;
    StateOf(player).owed_gold += *gold;
    AddToRecord(player, *gold);
    return true;
  }

  static CardState& CardsOf(Player& player) {
    CardState& cards = player.State<CardState>();
    cards.card_open_day.resize(kCardTypes);
    cards.card_fetched.resize(kCardTypes);
    return cards;
  }

  // A month card already running is not started again; the tier's gold is paid all the same.
  void StartMonthCard(Player& player) {
    CardState& cards = CardsOf(player);
    if (cards.month_card_time > 0 && MonthCardDay(cards) < kMonthCardDays) return;
    cards.month_card_time = FloorToInt64(server_.Now());
    cards.month_card_open_day = Use<Calendar>().OpenDay();
    cards.next_reward_day = 0;
  }

  int MonthCardDay(const CardState& cards) const {
    return Use<Calendar>().OpenDay() - cards.month_card_open_day;
  }

  bool BuyCard(Player& player, const PayOrder& order) {
    const int price = CardPrice(order.param);
    CardState& cards = CardsOf(player);
    if (price <= 0 || order.money != price / kRechargeScale ||
        cards.card_open_day[order.param] > 0) {
      return false;
    }
    cards.card_open_day[order.param] = Use<Calendar>().OpenDay();
    AddToRecord(player, price);
    return true;
  }

  // -1 while not bought; never past the card's last day.
  int CardDay(const CardState& cards, int card_type) {
    if (cards.card_open_day[card_type] <= 0) return -1;
    int last = -1;
    for (const InvestCardDayRow& row : Table<InvestPlanTable>().invest_card) {
      if (row.card_type == card_type) last = std::max(last, row.day);
    }
    return std::min(Use<Calendar>().OpenDay() - cards.card_open_day[card_type], last);
  }

  void OnFetchInvestCard(Player& player, const CSFetchInvestCardReward& request) {
    CardState& cards = CardsOf(player);
    if (request.card_type < 0 || request.card_type >= kCardTypes) return;
    const int day = request.day;
    const auto* row =
        FindIf(Table<InvestPlanTable>().invest_card, [&](const InvestCardDayRow& row) {
          return row.card_type == request.card_type && row.day == day;
        });
    uint32_t& fetched = cards.card_fetched[request.card_type];
    if (!row || day < 0 || day >= kFlagBits || day > CardDay(cards, request.card_type) ||
        (fetched & (1u << day))) {
      return player.Refuse("That reward cannot be claimed.");
    }
    fetched |= 1u << day;
    if (row->reward_gold_bind > 0) {
      Use<Roles>().Give(player, Money::kBindGold, row->reward_gold_bind);
    } else {
      Use<Roles>().Give(player, Money::kGold, row->reward_gold);
    }
    SendCards(player);
  }

  void OnFetchMonthCard(Player& player, const CSMonthCardFetchDayReward&) {
    CardState& cards = CardsOf(player);
    const int day = MonthCardDay(cards);
    if (cards.month_card_time <= 0 || day >= kMonthCardDays || cards.next_reward_day > day) {
      return player.Refuse("Today's month-card reward is claimed.");
    }
    cards.next_reward_day = day + 1;
    Use<Roles>().Give(player, Money::kBindGold, kMonthCardDailyBindGold);
    SendCards(player);
  }

  static PlanState& PlansOf(Player& player) {
    PlanState& plans = player.State<PlanState>();
    plans.bought.resize(kPlanTypes);
    plans.fetched.resize(kPlanTypes);
    return plans;
  }

  void SendPlans(Player& player) {
    const PlanState& plans = PlansOf(player);
    player.Send(SCTouzijihuaInfo{.plan_bought = plans.bought, .fetch_flags = plans.fetched});
  }

  // The price, the VIP level and the role level are all checked here, whatever the client did.
  void OnBuyPlan(Player& player, const CSTouzijihuaActive& request) {
    const int type = request.plan_type;
    const auto& other = Table<InvestPlanTable>().other;
    PlanState& plans = PlansOf(player);
    if (other.empty() || type < 0 || type >= kPlanTypes || plans.bought[type] == 1) {
      return player.Refuse("That plan cannot be bought.");
    }
    const InvestPlanTable::Other& o = other.front();
    const int64_t prices[] = {o.plan_0_price, o.plan_1_price, o.plan_2_price};
    const int vips[] = {o.plan_0_need_vip_lv, o.plan_1_need_vip_lv, o.plan_2_need_vip_lv};
    const int levels[] = {o.plan_0_need_role_lv, o.plan_1_need_role_lv, o.plan_2_need_role_lv};
    const RoleVo& vo = Use<Roles>().Vo(player);
    if (prices[type] <= 0) return player.Refuse("That plan is not sold.");
    if (vo.vip_level < vips[type]) return player.Refuse("Your VIP level is too low for that plan.");
    if (vo.level < levels[type]) return player.Refuse("Your level is too low for that plan.");
    if (!Use<Roles>().Spend(player, Money::kGold, prices[type])) return;
    plans.bought[type] = 1;
    SendPlans(player);
  }

  void OnFetchPlanReward(Player& player, const CSFetchTouZiJiHuaReward& request) {
    PlanState& plans = PlansOf(player);
    const int type = request.plan_type;
    const int seq = request.seq;
    const auto* slot = FindIf(Table<InvestPlanTable>().plan, [&](const InvestPlanSlotRow& row) {
      return row.type == type && row.seq == seq;
    });
    if (!slot || type < 0 || type >= kPlanTypes || plans.bought[type] != 1 || seq < 0 ||
        seq >= kFlagBits || (plans.fetched[type] & (1u << seq))) {
      return player.Refuse("That reward cannot be claimed.");
    }
    if (Use<Roles>().Vo(player).level < slot->need_level) {
      return player.Refuse("Reach the reward's level first.");
    }
    plans.fetched[type] |= 1u << seq;
    Use<Roles>().Give(player, Money::kGold, slot->reward_gold);
    Use<Roles>().Give(player, Money::kBindGold, slot->reward_gold_bind);
    SendPlans(player);
  }

  void SendCards(Player& player) {
    CardState& cards = CardsOf(player);
    const bool month_card_runs = cards.month_card_time > 0 && MonthCardDay(cards) < kMonthCardDays;
    player.Send(SCMonthCardInfo{.active_timestamp = month_card_runs ? cards.month_card_time : 0,
                                .next_reward_day_idx = cards.next_reward_day});
    player.Send(SCInvestCardInfo{.card_0_day_index = CardDay(cards, 0),
                                 .card_1_day_index = CardDay(cards, 1),
                                 .fetch_card_0_reward_flag = cards.card_fetched[0],
                                 .fetch_card_1_reward_flag = cards.card_fetched[1]});
  }

  void PayOut(Player& player) {
    RechargeState& state = StateOf(player);
    Use<Roles>().Give(player, Money::kGold, std::exchange(state.owed_gold, 0));
    Use<Roles>().Give(player, Money::kBindGold, std::exchange(state.owed_bind_gold, 0));
    if (const int64_t exp = std::exchange(state.owed_vip_exp, 0); exp > 0) {
      Use<Vip>().AddExp(player, exp);
    }
    SendInfo(player);
    SendCards(player);
    Use<BaiYuanGift>().HandOver(player);
    Use<CangBaoGe>().OnTopUp(player);
  }

  void AddToRecord(Player& player, int64_t gold) {
    RechargeState& state = StateOf(player);
    state.owed_vip_exp += gold;
    state.history += gold;
    if (state.today == 0) ++state.recharge_days;
    state.today += gold;
    ++state.count;
    Use<RechargeReward>().OnTopUp(player, gold);
  }

  std::vector<int64_t> unsent_;
  // Shared by the operator and the channel alone; a new one with each start.
  const Secret channel_key_{SecureRandomHex(kChannelKeyBytes)};
};

}  // namespace

int64_t HistoryRecharge(Player& player) { return player.State<RechargeState>().history; }

SCChongZhiInfo RechargeRecord(Server& server, Player& player) {
  return server.Use<Recharge>().Info(player);
}

void SendRechargeRecord(Server& server, Player& player) { server.Use<Recharge>().SendInfo(player); }

REGISTER_FEATURE(Recharge);

}  // namespace corvanth::practice
