#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/bit.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kOpenServerDays = 7;      // The opening week's events run on days 1 to 7.
constexpr int kFirstRandomType = 2048;  // From here on, a random activity.
constexpr int kRushKinds = 7;           // Today's race: kind 1 on day 1, and so on.

// What the client's rows say of each event, as far as the server needs it.
struct ClientActivityRow {
  int id = 0;
  int open_type = 0;
  std::string big_type;
  FIELDS(id, open_type, big_type)
};

struct ClientActivityTable {
  static constexpr TableName kTable{.name = "client_activity_auto", .partial = true};
  std::vector<ClientActivityRow> client_activity_list;
  FIELDS(client_activity_list)
};

struct RandRewardRow {
  int seq = 0;
  std::vector<int> need_item;  // Handed in, one of each.
  int need_level = 0;          // The role's least level.
  std::vector<ItemDataWrapper> reward_item;
  FIELDS(seq, need_item, need_level, reward_item)
};

struct RandActivityTable {
  static constexpr TableName kTable{.name = "randactivityconfig_auto", .partial = true};
  std::vector<RandRewardRow> collect_items;
  std::vector<RandRewardRow> equip_exchange;
  std::vector<RandRewardRow> equip_jifen;
  std::vector<RandRewardRow> equip_gift;
  FIELDS(collect_items, equip_exchange, equip_jifen, equip_gift)

  const std::vector<RandRewardRow>* Sheet(std::string_view name) const {
    if (name == "collect_items") return &collect_items;
    if (name == "equip_exchange") return &equip_exchange;
    if (name == "equip_jifen") return &equip_jifen;
    if (name == "equip_gift") return &equip_gift;
    return nullptr;
  }
};

struct DiscountPhaseRow {
  int phase = 1;
  int active_level = 88;
  int last_time = 172800;
  FIELDS(phase, active_level, last_time)
};

struct DiscountItemRow {
  int seq = 1;
  int phase = 1;
  int item_seq = 0;
  int price = 500;
  int buy_limit_count = 1;
  ItemDataWrapper reward_item;
  FIELDS(seq, phase, item_seq, price, buy_limit_count, reward_item)
};

struct DiscountBuyTable {
  static constexpr TableName kTable{.name = "discountbuycfg_auto", .partial = true};
  std::vector<DiscountPhaseRow> phase_cfg;
  std::vector<DiscountItemRow> item_cfg;
  FIELDS(phase_cfg, item_cfg)
};

// The role's record of the operator's events.
struct OperatorEventsRole {
  static constexpr std::string_view kSaveName = "operator_events";
  // By phase: its close time once the role's level has started it, 0 before.
  std::vector<int64_t> phase_close;
  std::vector<std::vector<int>> bought;  // By phase, by item_seq.
  std::map<int, int64_t> fetch_flags;    // By random activity type: the tiers claimed.
  FIELDS(phase_close, bought, fetch_flags)
};

// The operator's events: the open-server week by the calendar, the random activities that the
// client's rows name, their reward tiers claimed once each, and the discount sale's phases and
// purchases. "/gm setopenday:N" moves the calendar; "/gm randact:TYPE:SECONDS" opens or (0) closes
// a random activity; "/gm mergeday:N" makes the server merged N days ago (0: never). The glyphs
// that the collector takes come with "/gm additem:26850 1" (to 26853), the arms that the exchange
// takes with "/gm additem:503 1" (1103, 5103); the equipment chests and gifts open by level.
class ServerActivity : public Feature {
 public:
  explicit ServerActivity(Server& server) : Feature(server) {
    On<CSOpenGameActivityInfoReq>([this](Player& player) {
      SendInfo(player);
      // What the bag can hand in may have changed since: the reward records come too.
      for (const int type : RandomTypes()) SendRewards(player, type);
    });
    On<CSRollMoneyOperaReq>([](Player&) {});  // No lucky roll runs here yet.
    On(&ServerActivity::Operate);
    On(&ServerActivity::Buy);
    OnGm("randact", [this](Player&, const GmArguments& words) {
      Use<Activities>().ForceOpen(words.Int(0), words.Int64(1, kDaySeconds));
    });
    OnGm("mergeday", [this](Player&, const GmArguments& words) { SetMergeDay(words.Int(0)); });
    scope_ += Use<Calendar>().day_passed.Connect([this] { OnDayPassed(); });
    scope_ += Use<Roles>().level_changed.Connect([this](Player& player) {
      if (StartPhases(player)) SendDiscount(player);
      // The tiers of the equipment events open by level.
      for (const int type : RandomTypes()) SendRewards(player, type);
    });
  }

  void OnEnter(Player& player) override {
    if (!started_) OnDayPassed();
    StartPhases(player);
    SendInfo(player);
    for (const int type : RandomTypes()) SendRewards(player, type);
  }

 private:
  // The week's events open on day 1 and close after day 7, with the random activities of the
  // rows; a GM opener keeps what it set until the next day.
  void OnDayPassed() {
    started_ = true;
    Activities& activities = Use<Activities>();
    const int day = Use<Calendar>().OpenDay();
    const auto now = static_cast<int64_t>(server_.Now());
    const int64_t week_end = Use<Calendar>().OpenTime() + kOpenServerDays * kDaySeconds;
    const int64_t left = day <= kOpenServerDays ? std::max<int64_t>(1, week_end - now) : 0;
    activities.ForceOpen(ACTIVITY_TYPE::OPEN_SERVER, left);
    for (const int type : RandomTypes()) activities.ForceOpen(type, left);
    for (Player* player : server_.Players()) SendInfo(*player);
  }

  void SetMergeDay(int days_ago) {
    Calendar& calendar = Use<Calendar>();
    if (days_ago <= 0) return calendar.SetCombineTime(std::nullopt);
    calendar.SetCombineTime(static_cast<int64_t>(server_.Now()) - days_ago * kDaySeconds);
  }

  std::vector<int> RandomTypes() const {
    std::vector<int> types;
    for (const ClientActivityRow& row : Table<ClientActivityTable>().client_activity_list) {
      if (row.open_type >= kFirstRandomType) types.push_back(row.open_type);
    }
    return types;
  }

  const std::vector<RandRewardRow>* TiersOf(int type) const {
    for (const ClientActivityRow& row : Table<ClientActivityTable>().client_activity_list) {
      if (row.open_type == type) return Table<RandActivityTable>().Sheet(row.big_type);
    }
    return nullptr;
  }

  void SendInfo(Player& player) {
    const int day = Use<Calendar>().OpenDay();
    const bool week = day >= 1 && day <= kOpenServerDays;
    player.Send(SCOpenGameActivityInfo{.oga_today_rush_type = week ? std::min(day, kRushKinds) : 0,
                                       .oga_today_rush_rank = -1});
    SendDiscount(player);
  }

  // ---- Random activities ----

  void Operate(Player& player, const CSRandActivityOperaReq& request) {
    const std::vector<RandRewardRow>* tiers = TiersOf(request.rand_activity_type);
    if (!tiers) return player.Refuse("That event does not run here.");
    if (request.opera_type == RandActOperaType::QUERY_INFO) {
      return SendRewards(player, request.rand_activity_type);
    }
    if (request.opera_type != RandActOperaType::FETCH_REWARD) return player.Refuse("Not here.");
    if (!Use<Activities>().IsOpen(request.rand_activity_type)) {
      return player.Refuse("The event has ended.");
    }
    Fetch(player, request.rand_activity_type, *tiers, request.param_1);
  }

  // A set of items is handed in for its tier's reward, once.
  void Fetch(Player& player, int type, const std::vector<RandRewardRow>& tiers, int seq) {
    const auto tier = std::ranges::find(tiers, seq, &RandRewardRow::seq);
    if (tier == tiers.end() || seq < 0 || seq >= bit::kFlagBits) {
      return player.Refuse("No such reward.");
    }
    int64_t& flags = player.State<OperatorEventsRole>().fetch_flags[type];
    if (bit::Flag(flags, seq)) return player.Refuse("That reward has been claimed.");
    if (player.role.level < tier->need_level) return player.Refuse("Your level is too low.");
    if (!Holds(player, *tier)) return player.Refuse("The set is not complete.");
    if (!Use<Bag>().HasRoomFor(player, tier->reward_item)) return player.Refuse("Bag full.");
    for (const int id : tier->need_item) {
      if (!Use<Bag>().Take(player, id, 1)) return;
    }
    flags |= int64_t{1} << seq;
    Use<Bag>().GiveOrKeep(player, tier->reward_item);
    SendRewards(player, type);
  }

  bool Holds(Player& player, const RandRewardRow& tier) const {
    return std::ranges::all_of(tier.need_item,
                               [&](int id) { return Use<Bag>().Held(player, id) >= 1; });
  }

  void SendRewards(Player& player, int type) {
    const std::vector<RandRewardRow>* tiers = TiersOf(type);
    if (!tiers) return;
    const int64_t fetched = player.State<OperatorEventsRole>().fetch_flags[type];
    int64_t can = 0;
    for (const RandRewardRow& tier : *tiers) {
      if (tier.seq < 0 || tier.seq >= bit::kFlagBits) continue;
      if (!bit::Flag(fetched, tier.seq) && player.role.level >= tier.need_level &&
          Holds(player, tier)) {
        can |= int64_t{1} << tier.seq;
      }
    }
    player.Send(SCRandActivityRewardInfo{.rand_activity_type = type,
                                         .cur_value = bit::d2b1n(fetched),
                                         .fetch_flag = fetched,
                                         .can_reward_flag = can});
  }

  // ---- The discount sale ----

  // Starts every phase whose level the role has reached; true when one started.
  bool StartPhases(Player& player) {
    OperatorEventsRole& state = player.State<OperatorEventsRole>();
    const std::vector<DiscountPhaseRow>& phases = Table<DiscountBuyTable>().phase_cfg;
    state.phase_close.resize(phases.size(), 0);
    state.bought.resize(phases.size());
    bool started = false;
    const auto now = static_cast<int64_t>(server_.Now());
    for (const DiscountPhaseRow& row : phases) {
      if (row.phase < 0 || static_cast<size_t>(row.phase) >= phases.size()) continue;
      int64_t& close = state.phase_close[static_cast<size_t>(row.phase)];
      if (close != 0 || player.role.level < row.active_level) continue;
      close = now + row.last_time;
      started = true;
    }
    return started;
  }

  void SendDiscount(Player& player) {
    OperatorEventsRole& state = player.State<OperatorEventsRole>();
    SCDiscountBuyInfo info;
    for (size_t p = 0; p < state.phase_close.size(); ++p) {
      DiscountPhase phase{.close_timestamp = state.phase_close[p]};
      for (const DiscountItemRow& row : Table<DiscountBuyTable>().item_cfg) {
        if (row.phase != static_cast<int>(p) || row.item_seq < 0) continue;
        const auto at = static_cast<size_t>(row.item_seq);
        if (phase.buy_count_list.size() <= at) phase.buy_count_list.resize(at + 1, 0);
        const std::vector<int>& bought = state.bought[p];
        phase.buy_count_list[at] = at < bought.size() ? bought[at] : 0;
      }
      info.phase_list.push_back(std::move(phase));
    }
    player.Send(info);
  }

  // Gold is taken once for each purchase that the limit allows.
  void Buy(Player& player, const CSDiscountBuyReq& request) {
    const std::vector<DiscountItemRow>& goods = Table<DiscountBuyTable>().item_cfg;
    const auto row = std::ranges::find(goods, request.seq, &DiscountItemRow::seq);
    if (row == goods.end() || row->phase < 0 || row->item_seq < 0) {
      return player.Refuse("No such good.");
    }
    OperatorEventsRole& state = player.State<OperatorEventsRole>();
    const auto phase = static_cast<size_t>(row->phase);
    if (phase >= state.phase_close.size() || state.phase_close[phase] < server_.Now()) {
      return player.Refuse("That sale is not open.");
    }
    std::vector<int>& bought = state.bought[phase];
    const auto at = static_cast<size_t>(row->item_seq);
    if (bought.size() <= at) bought.resize(at + 1, 0);
    if (bought[at] >= row->buy_limit_count) return player.Refuse("Sold out.");
    if (!Use<Bag>().HasRoomFor(player, {row->reward_item})) return player.Refuse("Bag full.");
    if (!Use<Roles>().Spend(player, Money::kGold, row->price)) return;
    ++bought[at];
    Use<Bag>().GiveOrKeep(player, {row->reward_item});
    SendDiscount(player);
  }

  bool started_ = false;
};

}  // namespace

REGISTER_FEATURE(ServerActivity);

}  // namespace corvanth::practice
