// The events hall's draws that keep a record of their own: the crazy-high celebration, whose
// everyday tasks earn points that buy rewards, each fetched once; the daily online lottery,
// whose time online today earns draws on a ring of twelve prizes, each drawn by the server; and
// the lucky stars, whose gold spent during the event earns a draw of eight prizes every 200.

#include <algorithm>
#include <string>
#include <vector>

#include "base/random.h"
#include "framework/tables/hall_draws_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/hall_draws.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int kFlagBits = 32;
constexpr int64_t kMinuteSeconds = 60;
constexpr int kRingSlots = 12;
constexpr int64_t kVeteranPoints = 160;
// The veteran has been online a good hour today: three draws are waiting.
constexpr int64_t kVeteranOnlineSeconds = 65 * kMinuteSeconds;
constexpr int64_t kGoldPerLuckyDraw = 200;
constexpr int kLuckyDrawCells = 8;
// Two lucky-star draws wait for the veteran, and 150 gold more earns a third.
constexpr int64_t kVeteranLuckyGold = 450;

// The role's points, deeds by task seq and fetched rewards; its time online and draws today.
struct HallDrawsRole {
  static constexpr std::string_view kSaveName = "hall_draws";
  int64_t high_count = 0;
  std::vector<int> done;
  int64_t fetched = 0;
  int lottery_day = 0;
  int64_t online_before = 0;  // Seconds online today before this session.
  double session_start = 0;
  int fetch_times = 0;
  int64_t lucky_gold = 0;  // Gold spent while the lucky stars shine.
  int lucky_draws = 0;     // Draws made of those it earned.
  FIELDS(high_count, done, fetched, lottery_day, online_before, session_start, fetch_times,
         lucky_gold, lucky_draws)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    lucky_gold = kVeteranLuckyGold;
    high_count = kVeteranPoints;
    done = {0, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 4};
    online_before = kVeteranOnlineSeconds;
  }
};

}  // namespace

class HallDraws : public Feature {
 public:
  explicit HallDraws(Server& server) : Feature(server) {
    Activities& activities = Use<Activities>();
    scope_ += activities.rand_operations.Register(
        ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CRAZY_HIGH_CELEBRATION,
        [this](Player& player, int opera_type, int param_1) {
          OperateCrazyHigh(player, opera_type, param_1);
        });
    scope_ += activities.rand_operations.Register(
        ACTIVITY_TYPE::RAND_DAILY_ONLINE_LOTTERY,
        [this](Player& player, int opera_type, int) { OperateLottery(player, opera_type); });
    scope_ += activities.rand_operations.Register(
        ACTIVITY_TYPE::RAND_LOTTERY_DRAW,
        [this](Player& player, int opera_type, int) { OperateLuckyDraw(player, opera_type); });
    scope_ += Use<Roles>().gold_spent.Connect([this](Player& player, int64_t gold) {
      if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_LOTTERY_DRAW) || gold <= 0) return;
      player.State<HallDrawsRole>().lucky_gold += gold;
      SendLuckyDraw(player);
    });
    // Stands for gold spent on anything while the stars shine.
    OnGm("luckydrawgold", [this](Player& player, const GmArguments& words) {
      player.State<HallDrawsRole>().lucky_gold = std::max<int64_t>(0, words.Int64(0));
      SendLuckyDraw(player);
    });
    OnGm("crazyhigh", [this](Player& player, const GmArguments& words) {
      player.State<HallDrawsRole>().high_count = std::max<int64_t>(0, words.Int(0));
      SendCrazyHigh(player);
    });
    OnGm("onlinetime", [this](Player& player, const GmArguments& words) {
      HallDrawsRole& state = Today(player);
      state.online_before = std::max<int64_t>(0, words.Int(0));
      state.session_start = server_.Now();
      SendLottery(player);
    });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendLottery(*player);
    });
  }

  void OnLeave(Player& player) override {
    HallDrawsRole& state = Today(player);
    state.online_before = OnlineSeconds(player);
    state.session_start = server_.Now();
  }

  void OnEnter(Player& player) override {
    HallDrawsRole& state = Today(player);
    state.session_start = server_.Now();
    SendCrazyHigh(player);
    SendLottery(player);
    SendLuckyDraw(player);
  }

 private:
  // ---- Crazy high ----

  void OperateCrazyHigh(Player& player, int opera_type, int param_1) {
    if (opera_type == RandActOperaType::QUERY_INFO) return SendCrazyHigh(player);
    if (opera_type != RandActOperaType::FETCH_REWARD) return player.Refuse("Not here.");
    FetchCrazyHigh(player, param_1 + 1);
  }

  // A reward is paid once, while the event runs, to a role with the points.
  void FetchCrazyHigh(Player& player, int index) {
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CRAZY_HIGH_CELEBRATION)) {
      return player.Refuse("The celebration has ended.");
    }
    const std::vector<CrazyHighRewardRow>& rows = Table<HallDrawsTable>().crazy_high_reward;
    const auto row = std::ranges::find(rows, index, &CrazyHighRewardRow::index);
    if (row == rows.end() || index < 1 || index > kFlagBits)
      return player.Refuse("No such reward.");
    HallDrawsRole& state = player.State<HallDrawsRole>();
    const int64_t bit = int64_t{1} << (index - 1);
    if ((state.fetched & bit) != 0) return player.Refuse("That reward has been claimed.");
    if (state.high_count < row->exchange_high_count) return player.Refuse("Not enough points.");
    if (!Use<Bag>().HasRoomFor(player, row->exchange_item)) return player.Refuse("Bag full.");
    state.fetched |= bit;
    Use<Bag>().GiveOrKeep(player, row->exchange_item);
    SendCrazyHigh(player);
  }

  void SendCrazyHigh(Player& player) {
    const HallDrawsRole& state = player.State<HallDrawsRole>();
    player.Send(SCRACrazyHighInfo{.high_count = state.high_count,
                                  .crazy_high_count_record_list = state.done,
                                  .can_reward_flag = state.fetched});
  }

  // ---- The online lottery ----

  // A new day starts the count and the draws again.
  HallDrawsRole& Today(Player& player) {
    HallDrawsRole& state = player.State<HallDrawsRole>();
    const int today = Use<Calendar>().OpenDay();
    if (state.lottery_day != today) {
      if (state.lottery_day != 0) state.online_before = 0;
      state.lottery_day = today;
      state.fetch_times = 0;
      state.session_start = server_.Now();
    }
    return state;
  }

  int64_t OnlineSeconds(Player& player) {
    const HallDrawsRole& state = Today(player);
    return state.online_before + static_cast<int64_t>(server_.Now() - state.session_start);
  }

  // The draws of the last step whose minutes lie strictly below the time online.
  int DrawsEarned(int64_t online_seconds) const {
    int earned = 0;
    for (const DailyOnlineLotteryRow& step : Table<HallDrawsTable>().daily_online_lottery) {
      if (step.online_time_limit * kMinuteSeconds < online_seconds) earned = step.max_times;
    }
    return earned;
  }

  void OperateLottery(Player& player, int opera_type) {
    if (opera_type == DAILY_ONLINE_LOTTERY_OPERATE::RA_DAILY_ONLINE_LOTTERY_QUERY) {
      return SendLottery(player);
    }
    if (opera_type != DAILY_ONLINE_LOTTERY_OPERATE::RA_DAILY_ONLINE_LOTTERY_FETCH) {
      return player.Refuse("Not here.");
    }
    Draw(player);
  }

  // One prize a draw, of the draws that the time online has earned.
  void Draw(Player& player) {
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_DAILY_ONLINE_LOTTERY)) {
      return player.Refuse("The lottery has ended.");
    }
    HallDrawsRole& state = Today(player);
    if (state.fetch_times >= DrawsEarned(OnlineSeconds(player))) {
      return player.Refuse("Stay online longer for another draw.");
    }
    const std::vector<DailyOnlineLotteryPoolRow>& pool =
        Table<HallDrawsTable>().daily_online_lottery_pool;
    std::vector<const DailyOnlineLotteryPoolRow*> prizes;
    for (const DailyOnlineLotteryPoolRow& row : pool) {
      if (row.seq >= 1 && row.seq <= kRingSlots && row.reward_item.item_id != 0) {
        prizes.push_back(&row);
      }
    }
    if (prizes.empty()) return player.Refuse("The ring holds no prizes.");
    const DailyOnlineLotteryPoolRow& won =
        *prizes[static_cast<size_t>(draws_.Int(0, static_cast<int>(prizes.size()) - 1))];
    if (!Use<Bag>().HasRoomFor(player, {won.reward_item})) return player.Refuse("Bag full.");
    ++state.fetch_times;
    // Named as the ring's prize, so that the client announces it once the ring has stopped.
    Use<Bag>().GiveOrKeep(player, {won.reward_item},
                          PUT_REASON_TYPE::PUT_RANDACT_DAILYONLINELOTTERY);
    player.Send(SCRADailyOnlineLotteryResult{.slot = won.seq});
    SendLottery(player);
  }

  void SendLottery(Player& player) {
    const int64_t online = OnlineSeconds(player);
    player.Send(
        SCRADailyOnlineLotteryInfo{.dailyonlinelottery_online_time = online,
                                   .dailyonlinelottery_fetch_times = Today(player).fetch_times});
  }

  // ---- The lucky stars ----

  static int LuckyDrawsLeft(const HallDrawsRole& state) {
    const int64_t earned = state.lucky_gold / kGoldPerLuckyDraw;
    return static_cast<int>(std::clamp<int64_t>(earned - state.lucky_draws, 0, 1 << 20));
  }

  void OperateLuckyDraw(Player& player, int opera_type) {
    if (opera_type == RAND_LOTTERY_DRAW::RA_LUCKY_DRAW_OPERA_TYPE_QUERY_INFO) {
      return SendLuckyDraw(player);
    }
    if (opera_type != RAND_LOTTERY_DRAW::RA_LUCKY_DRAW_OPERA_TYPE_BUY_ITEM) {
      return player.Refuse("Not here.");
    }
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_LOTTERY_DRAW)) {
      return player.Refuse("The stars have faded.");
    }
    HallDrawsRole& state = player.State<HallDrawsRole>();
    if (LuckyDrawsLeft(state) <= 0) return player.Refuse("Spend more gold for another draw.");
    const std::vector<LuckyDrawRow>& rows = Table<HallDrawsTable>().lucky_draw;
    const int cells = std::min(static_cast<int>(rows.size()), kLuckyDrawCells);
    if (cells <= 0) return player.Refuse("The stars hold no prizes.");
    const int cell = draws_.Int(0, cells - 1);
    const ItemDataWrapper& prize = rows[static_cast<size_t>(cell)].reward_item;
    if (!Use<Bag>().HasRoomFor(player, {prize})) return player.Refuse("Bag full.");
    ++state.lucky_draws;
    Use<Bag>().GiveOrKeep(player, {prize}, PUT_REASON_TYPE::PUT_REASON_RA_LUCKY_DRAW_REWARD);
    player.Send(SCRALuckyDrawResult{.value = cell});
    SendLuckyDraw(player);
  }

  void SendLuckyDraw(Player& player) {
    const HallDrawsRole& state = player.State<HallDrawsRole>();
    player.Send(SCRALuckyDrawInfo{.lucky_draw_reward_can_fetch_count = LuckyDrawsLeft(state),
                                  .consume_gold = state.lucky_gold});
  }

  Random draws_{static_cast<uint64_t>(ACTIVITY_TYPE::RAND_DAILY_ONLINE_LOTTERY)};
};

REGISTER_FEATURE(HallDraws);

}  // namespace corvanth::practice
