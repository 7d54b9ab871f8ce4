#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/bit.h"
#include "base/maths.h"
#include "base/random.h"
#include "framework/tables/server_activity_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/events/open_server_races.h"
#include "practice/features/events/opening_rewards.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/cornucopia.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr int kOpenServerDays = 7;       // The opening week's events run on days 1 to 7.
constexpr int kFirstRandomType = 2048;   // From here on, a random activity.
constexpr int kSeededFirstCharges = 12;  // The server's other first top-ups, for the group buy.

constexpr int kRateUnit = 100;  // Cornucopia rates are in hundredths.
constexpr size_t kShownWinners = 20;

struct CornucopiaRole {
  static constexpr std::string_view kSaveName = "cornucopia";
  int reward_lun = 1;
  int64_t reward_all_bind_gold = 0;
  FIELDS(reward_lun, reward_all_bind_gold)
};

// The sheet that names the atlas exchange instead of reward tiers.
constexpr std::string_view kConvertSheet = "plates_convert";

// The sheets whose tiers are handed in for here; the ranked tiers and the login gifts are other
// features'.
constexpr std::string_view kHandInSheets[] = {"collect_items", "equip_exchange", "equip_jifen",
                                              "equip_gift",    "level_gift",     "boss_prize"};

// The role's record of the operator's events.
struct OperatorEventsRole {
  static constexpr std::string_view kSaveName = "operator_events";
  // By phase: its close time once the role's level has started it, 0 before.
  std::vector<int64_t> phase_close;
  std::vector<std::vector<int>> bought;  // By phase, by item_seq.
  std::map<int, int64_t> fetch_flags;    // By random activity type: the tiers claimed.
  std::vector<int> convert_times;        // The atlas exchanges made, by position.
  // The daily shop's purchases on shop_day, by row position.
  int shop_day = 0;
  std::vector<int> shop_bought;
  int64_t group_buy_fetched = 0;
  FIELDS(phase_close, bought, fetch_flags, convert_times, shop_day, shop_bought, group_buy_fetched)
};

// The operator's events: the open-server week by the calendar, the random activities that the
// client's rows name, their reward tiers claimed once each, the discount sale's phases and
// purchases, the atlas exchange's trades, the daily shop and the group buy, each within its limit
// (the lucky rolls are OpeningRolls', the closed test ClosedBeta's). "/gm setopenday:N" moves the
// calendar; "/gm randact:TYPE:SECONDS" opens or (0) closes a random activity; "/gm mergeday:N"
// makes the server merged N days ago (0: never); "/gm firstcharges:N" sets the server's first
// top-ups, "/gm groupbuyers:N" the group buy's buyers. The glyphs that the collector takes come
// with "/gm additem:26850 1" (to 26853), the arms that the exchange takes with "/gm additem:503 1"
// (1103, 5103), the coin pouches that each atlas exchange takes with "/gm additem:22000 16"; the
// equipment chests and gifts open by level.
class ServerActivity : public Feature {
 public:
  explicit ServerActivity(Server& server) : Feature(server) {
    On<CSOpenGameActivityInfoReq>([this](Player& player) {
      SendInfo(player);
      // What the bag can hand in may have changed since: the reward records come too.
      for (const int type : RandomTypes()) SendRewards(player, type);
    });
    On(&ServerActivity::FetchOpenServerReward);
    scope_ +=
        Use<OpenServerRaces>().record_changed.Connect([this](Player& player) { SendInfo(player); });
    OnGm("firstcharges", [this](Player&, const GmArguments& words) {
      first_charges_ = words.Int(0);
      for (Player* player : server_.Players()) SendInfo(*player);
    });
    On(&ServerActivity::Operate);
    On(&ServerActivity::Buy);
    OnGm("randact", [this](Player&, const GmArguments& words) {
      Use<Activities>().ForceOpen(words.Int(0), words.Int64(1, kDaySeconds));
    });
    OnGm("mergeday", [this](Player&, const GmArguments& words) { SetMergeDay(words.Int(0)); });
    // groupbuyers N: the buyers that the group buy counts besides the role itself.
    OnGm("groupbuyers", [this](Player&, const GmArguments& words) {
      opening_.SetBuyers(words.Int(0));
      for (Player* player : server_.Players()) opening_.SendGroupBuying(*player);
    });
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
    SendCornucopia(player);
  }

 private:
  // The week's events open on day 1 and close after day 7, with the random activities of the
  // rows; a GM opener keeps what it set until the next day. They are told as opened at the
  // server's opening, so that every page dates them by the calendar's one day count. One that
  // runs already keeps its times through the week: telling them anew would close it first.
  void OnDayPassed() {
    started_ = true;
    Activities& activities = Use<Activities>();
    const Calendar& calendar = Use<Calendar>();
    const int64_t opened = calendar.OpenTime();
    const bool week = calendar.OpenDay() <= kOpenServerDays;
    const int64_t week_end = week ? opened + kOpenServerDays * kDaySeconds : 0;
    const auto run_in_week = [&](int type) {
      if (!week || !activities.IsOpen(type)) activities.OpenBetween(type, opened, week_end);
    };
    run_in_week(ACTIVITY_TYPE::OPEN_SERVER);
    for (const int type : RandomTypes()) run_in_week(type);
    // Random activities with windows of their own, which no row of the hall names: the recharge
    // window's cornucopia and the yuanbao rebate.
    run_in_week(ACTIVITY_TYPE::RAND_CORNUCOPIA);
    run_in_week(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_YUANBAOFANHUAN);
    // The operator offers the store-review gift every day.
    activities.ForceOpen(ACTIVITY_TYPE::STORE_REVIEW, kDaySeconds);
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
      if (row.open_type >= kFirstRandomType && !IsUnrunClientActivity(row.id)) {
        types.push_back(row.open_type);
      }
    }
    return types;
  }

  const std::vector<RandRewardRow>* TiersOf(int type) const {
    for (const ClientActivityRow& row : Table<ClientActivityTable>().client_activity_list) {
      if (row.open_type != type) continue;
      if (std::ranges::find(kHandInSheets, row.big_type) == std::end(kHandInSheets)) return nullptr;
      return Table<RandActivityTable>().Sheet(row.big_type);
    }
    return nullptr;
  }

  void SendInfo(Player& player) {
    const int day = Use<Calendar>().OpenDay();
    const bool week = day >= 1 && day <= kOpenServerDays;
    OperatorEventsRole& state = player.State<OperatorEventsRole>();
    SCOpenGameActivityInfo info{.oga_daily_limit_buy_times = ShopBought(state),
                                .oga_first_charge_person_num = first_charges_,
                                .oga_group_buy_fetch_flag = state.group_buy_fetched};
    // The races run only in the opening week.
    if (week) Use<OpenServerRaces>().Fill(player, info);
    player.Send(info);
    SendDiscount(player);
    opening_.SendGuildFounding(player);
  }

  bool InOpeningWeek() const {
    const int day = Use<Calendar>().OpenDay();
    return day >= 1 && day <= kOpenServerDays;
  }

  // ---- The daily shop and the group buy ----

  std::vector<int>& ShopBought(OperatorEventsRole& state) const {
    const int today = Use<Calendar>().OpenDay();
    if (state.shop_day != today) {
      state.shop_day = today;
      state.shop_bought.clear();
    }
    state.shop_bought.resize(Table<OpeningWeekTable>().daily_limit_buy.size(), 0);
    return state.shop_bought;
  }

  void FetchOpenServerReward(Player& player, const CSOpenGameActivityFetchReward& request) {
    if (!InOpeningWeek()) return player.Refuse("The opening week has ended.");
    if (request.reward_type == OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_DAILY_LIMIT_BUY) {
      if (!BuyDaily(player, request.param)) return;
    } else if (request.reward_type ==
               OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_FIRST_CHONGZHI_GROUP_BUY) {
      if (!FetchGroupBuy(player, request.param)) return;
    } else if (request.reward_type == OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_CREATE_GUILD_REWARD) {
      if (!opening_.FetchGuildFounding(player, request.param)) return;
    } else if (OpenServerRaces::Fetches(request.reward_type)) {
      if (!Use<OpenServerRaces>().Fetch(player, request)) return;
    } else {
      return player.Refuse("Not here.");
    }
    SendInfo(player);
  }

  // Gold is taken once for each purchase that the day's limit allows.
  bool BuyDaily(Player& player, int seq) {
    const std::vector<DailyLimitBuyRow>& rows = Table<OpeningWeekTable>().daily_limit_buy;
    const auto row = std::ranges::find(rows, seq, &DailyLimitBuyRow::seq);
    if (row == rows.end() || row->reward_item.empty()) return Refused(player, "No such good.");
    std::vector<int>& bought = ShopBought(player.State<OperatorEventsRole>());
    int& count = bought[static_cast<size_t>(row - rows.begin())];
    if (count >= row->limit_buy) return Refused(player, "Sold out for today.");
    if (!Use<Bag>().HasRoomFor(player, {row->reward_item.front()})) {
      return Refused(player, "Bag full.");
    }
    if (!Use<Roles>().Spend(player, Money::kGold, row->need_gold)) return false;
    ++count;
    Use<Bag>().GiveOrKeep(player, {row->reward_item.front()});
    return true;
  }

  // Once enough roles of the server have made a first top-up, each reward is fetched once.
  bool FetchGroupBuy(Player& player, int seq) {
    const std::vector<GroupBuyRow>& rows = Table<OpeningWeekTable>().first_chongzhi_group_buy;
    const auto row = std::ranges::find(rows, seq, &GroupBuyRow::seq);
    if (row == rows.end() || seq < 0 || seq >= bit::kFlagBits) {
      return Refused(player, "No such reward.");
    }
    int64_t& fetched = player.State<OperatorEventsRole>().group_buy_fetched;
    if (bit::Flag(fetched, seq)) return Refused(player, "That reward has been claimed.");
    if (first_charges_ < row->groupbuy_active_need_person) {
      return Refused(player, "Not enough first top-ups yet.");
    }
    if (!Use<Bag>().HasRoomFor(player, row->reward_item)) return Refused(player, "Bag full.");
    fetched |= int64_t{1} << seq;
    Use<Bag>().GiveOrKeep(player, row->reward_item);
    return true;
  }

  static bool Refused(Player& player, std::string_view why) {
    player.Refuse(why);
    return false;
  }

  // ---- Random activities ----

  void Operate(Player& player, const CSRandActivityOperaReq& request) {
    const auto* own = Use<Activities>().rand_operations.Find(request.rand_activity_type);
    if (own) return (*own)(player, request.opera_type, request.param_1);
    if (Use<OpenServerRaces>().Operate(player, request)) return;
    if (request.rand_activity_type == ACTIVITY_TYPE::RAND_CORNUCOPIA)
      return OperateCornucopia(player, request);
    if (request.rand_activity_type == OpeningRewards::kGroupBuyingType) {
      return opening_.OperateGroupBuying(player, request);
    }
    if (IsConvert(request.rand_activity_type)) return OperateConvert(player, request);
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
    // An activity with a feature of its own answers for itself.
    if (Use<Activities>().rand_operations.Find(type)) return;
    if (IsConvert(type)) return SendConverts(player, type);
    if (type == OpeningRewards::kGroupBuyingType) return opening_.SendGroupBuying(player);
    const std::vector<RandRewardRow>* tiers = TiersOf(type);
    if (!tiers) return Use<OpenServerRaces>().SendRewards(player, type);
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
                                         .can_reward_flag = fetched,
                                         .reward_flag = can});
  }

  // ---- The cornucopia ----

  void OperateCornucopia(Player& player, const CSRandActivityOperaReq& request) {
    if (request.opera_type == RendActOperaType::QUERY_INFO) return SendCornucopia(player);
    if (request.opera_type != RendActOperaType::GET_ITEM) return player.Refuse("Not here.");
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_CORNUCOPIA))
      return player.Refuse("The event has ended.");
    Draw(player);
  }

  // The stage's stake is spent and the drawn cell's rate of it paid, once per request; the
  // client's checks of the top-ups and the gold are only a courtesy.
  void Draw(Player& player) {
    const CornucopiaTable& table = Table<CornucopiaTable>();
    CornucopiaRole& state = player.State<CornucopiaRole>();
    const auto stage =
        std::ranges::find(table.cornucopia_lun, state.reward_lun, &CornucopiaLunRow::lun);
    if (stage == table.cornucopia_lun.end() || stage->need_put_gold < 1) {
      return player.Refuse("Every stage has been played.");
    }
    const int64_t stake = stage->need_put_gold;
    if (HistoryRecharge(player) < stake) return player.Refuse("Your top-ups are below the stake.");
    const std::optional<size_t> cell = DrawCell(table.cornucopia_roller);
    if (!cell) return player.Refuse("The wheel has no cells.");
    if (!Use<Roles>().Spend(player, Money::kGold, stake)) return;
    const CornucopiaCellRow& won = table.cornucopia_roller[*cell];
    ++state.reward_lun;
    Use<Roles>().Give(player, Money::kGold, stake * won.reward_rate / kRateUnit);
    if (stage->reward_bind_gold > 0) {
      Use<Roles>().Give(player, Money::kBindGold, stage->reward_bind_gold);
      state.reward_all_bind_gold += stage->reward_bind_gold;
    }
    winners_.insert(winners_.begin(), {.user_name = player.role.role_name,
                                       .reward_rate = won.reward_rate,
                                       .camp = Use<Roles>().Vo(player).camp});
    if (winners_.size() > kShownWinners) winners_.resize(kShownWinners);
    SendCornucopia(player);
    player.Send(SCRACornucopiaRollResult{.index = static_cast<int>(*cell) + 1});
  }

  // The cells stand in the wheel's order of their rows; each is drawn by its weight.
  std::optional<size_t> DrawCell(const std::vector<CornucopiaCellRow>& cells) {
    int total = 0;
    for (const CornucopiaCellRow& cell : cells) total += std::max(cell.weight, 0);
    if (total <= 0) return std::nullopt;
    int pick = draws_.Int(1, total);
    for (size_t at = 0; at < cells.size(); ++at) {
      pick -= std::max(cells[at].weight, 0);
      if (pick <= 0) return at;
    }
    return std::nullopt;
  }

  void SendCornucopia(Player& player) {
    const CornucopiaRole& state = player.State<CornucopiaRole>();
    player.Send(SCRACornucopiaInfo{.reward_lun = state.reward_lun,
                                   .history_chongzhi = HistoryRecharge(player),
                                   .reward_all_bind_gold = state.reward_all_bind_gold,
                                   .bet_list = winners_});
  }

  // ---- The atlas exchange ----

  bool IsConvert(int type) const {
    for (const ClientActivityRow& row : Table<ClientActivityTable>().client_activity_list) {
      if (row.open_type == type) return row.big_type == kConvertSheet;
    }
    return false;
  }

  void OperateConvert(Player& player, const CSRandActivityOperaReq& request) {
    if (request.opera_type == RandActOperaType::QUERY_INFO) {
      return SendConverts(player, request.rand_activity_type);
    }
    // The client's row asks for a claim after each exchange; the exchange has paid already.
    if (request.opera_type == RandActOperaType::FETCH_REWARD) return;
    if (request.opera_type != RandActOperaType::EXCHANGE) return player.Refuse("Not here.");
    if (!Use<Activities>().IsOpen(request.rand_activity_type)) {
      return player.Refuse("The event has ended.");
    }
    Convert(player, request.rand_activity_type, request.param_1);
  }

  // The items go, the reward comes, and the count rises, all or nothing.
  void Convert(Player& player, int type, int seq) {
    const std::vector<ConvertRow>& rows = Table<ActivityConvertTable>().plates_convert;
    if (seq < 0 || static_cast<size_t>(seq) >= rows.size()) {
      return player.Refuse("No such exchange.");
    }
    const ConvertRow& row = rows[static_cast<size_t>(seq)];
    std::vector<int>& times = player.State<OperatorEventsRole>().convert_times;
    times.resize(rows.size(), 0);
    int& made = times[static_cast<size_t>(seq)];
    if (made >= row.limit_times) return player.Refuse("That exchange is used up.");
    Bag& bag = Use<Bag>();
    // One kind of item may fill several slots: count what the whole exchange takes of it.
    std::map<int, int64_t> needed;
    for (const ItemDataWrapper& stuff : row.Stuff()) needed[stuff.item_id] += stuff.num;
    for (const auto& [id, num] : needed) {
      if (bag.Held(player, id) < num) return player.Refuse("You lack the items to hand in.");
    }
    if (!bag.HasRoomFor(player, {row.reward_item})) return player.Refuse("Bag full.");
    for (const auto& [id, num] : needed) {
      if (!bag.Take(player, id, num)) return;
    }
    ++made;
    bag.GiveOrKeep(player, {row.reward_item});
    SendConverts(player, type);
  }

  void SendConverts(Player& player, int type) {
    const size_t count = Table<ActivityConvertTable>().plates_convert.size();
    std::vector<int>& times = player.State<OperatorEventsRole>().convert_times;
    times.resize(count, 0);
    SCActivityConvertInfo info{.rand_activity_type = type};
    for (const int made : times) info.convert_info_list.push_back({.times = made});
    player.Send(info);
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
  Random draws_{static_cast<uint64_t>(ACTIVITY_TYPE::RAND_CORNUCOPIA)};
  // The server's latest winners, first the latest; five who came before the role.
  std::vector<CornucopiaWinner> winners_{{.user_name = "Lian Yue", .reward_rate = 300, .camp = 1},
                                         {.user_name = "Mo Qing", .reward_rate = 150, .camp = 2},
                                         {.user_name = "Bai Shan", .reward_rate = 250, .camp = 3},
                                         {.user_name = "Tang Wei", .reward_rate = 120, .camp = 1},
                                         {.user_name = "Ruo Xi", .reward_rate = 200}};
  int first_charges_ = kSeededFirstCharges;
  OpeningRewards opening_{server_};
};

}  // namespace

REGISTER_FEATURE(ServerActivity);

}  // namespace corvanth::practice
