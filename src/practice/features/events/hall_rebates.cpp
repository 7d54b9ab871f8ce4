// The hall's rebates and exchanges. The consumption rebate counts a tenth of the gold spent while
// it runs, to be paid when it ends. The seven-day rebate writes down the gold each role
// spends on days 1 to 7 of the calendar and, on day 8, pays a tenth of each day's spending back,
// once a day's card. The exchange frenzy trades a material for a reward, each offer so often. Both
// run through the random-activity request; the server checks every claim and exchange.

#include <algorithm>
#include <vector>

#include "base/bit.h"
#include "base/maths.h"
#include "framework/tables/hall_records_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/hall_records.h"
#include "protocol/server_activity.h"

namespace corvanth::practice {
namespace {

constexpr int kRebateDays = 7;
constexpr int kClaimDay = 8;
constexpr int64_t kRebateDivisor = 10;  // A tenth of the spending comes back.
constexpr int64_t kDaySeconds = 86400;
constexpr int kConsumeFanliType = 2163;  // The consumption rebate's random activity.
constexpr int kConsumePercent = 10;
constexpr int kPercent = 100;
// The days' spending is the role's own count (the veteran's first week has something to claim on
// the eighth day).
struct SevenDayRole {
  static constexpr std::string_view kSaveName = "seven_day_rebate";
  int64_t fetched = 0;  // Bit i: the card of day i + 1 has paid.
  FIELDS(fetched)
};

// The consumption rebate: gold spent while its event runs, and the bound gold it will pay back.
struct ConsumeFanliRole {
  static constexpr std::string_view kSaveName = "consume_fanli";
  int64_t consume_gold = 0;
  int64_t consume_fanli = 0;
  FIELDS(consume_gold, consume_fanli)
};

struct ConvertCrazyRole {
  static constexpr std::string_view kSaveName = "convert_crazy";
  std::vector<int> made;  // By seq.
  FIELDS(made)
};

}  // namespace

class HallRebates : public Feature {
 public:
  explicit HallRebates(Server& server) : Feature(server) {
    Activities& activities = Use<Activities>();
    scope_ +=
        activities.rand_operations.Register(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY,
                                            [this](Player& player, int opera_type, int param_1) {
                                              OperateSevenDay(player, opera_type, param_1);
                                            });
    scope_ +=
        activities.rand_operations.Register(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONVERT_CRAZY,
                                            [this](Player& player, int opera_type, int param_1) {
                                              OperateConvert(player, opera_type, param_1);
                                            });
    scope_ += Use<Roles>().gold_spent.Connect([this](Player& player, int64_t gold) {
      CountConsumeRebate(player, gold);
      const int day = Use<Calendar>().OpenDay();
      if (day >= 1 && day <= kRebateDays) SendSevenDay(player);
    });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      OpenClaimDay();
      for (Player* player : server_.Players()) SendSevenDay(*player);
    });
  }

  void OnEnter(Player& player) override {
    OpenClaimDay();
    SendSevenDay(player);
    SendConverts(player);
    SendConsumeFanli(player);
  }

 private:
  // The week's events close after day 7; the rebate stays open through the day of its claims.
  void OpenClaimDay() {
    Calendar& calendar = Use<Calendar>();
    if (calendar.OpenDay() != kClaimDay) return;
    const int64_t end = calendar.OpenTime() + kClaimDay * kDaySeconds;
    const auto now = static_cast<int64_t>(server_.Now());
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY) && end > now) {
      Use<Activities>().ForceOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_SEVENDAY, end - now);
    }
  }

  int EventDay() const {
    const int day = Use<Calendar>().OpenDay();
    return day >= 1 && day <= kClaimDay ? day : 0;
  }

  void SendSevenDay(Player& player) {
    const SevenDayRole& state = player.State<SevenDayRole>();
    const int day = EventDay();
    SCRAQitianXiaofeiInfo info{.activity_day_index = day, .fetch_flag = state.fetched};
    // Only the days that have come.
    for (int d = 1; d <= std::min(day, kRebateDays); ++d) {
      info.consume_data.push_back(Roles::SpentOn(player, d));
    }
    player.Send(info);
  }

  void OperateSevenDay(Player& player, int opera_type, int index) {
    if (opera_type == RA_QITIAN_XIAOFEI_FANLI_OPE_TYPE::QITIAN_XIAOFEI_FANLI_QUERY_INFO) {
      return SendSevenDay(player);
    }
    if (opera_type != RA_QITIAN_XIAOFEI_FANLI_OPE_TYPE::QITIAN_XIAOFEI_FANLI_FRETCH_REWARD) {
      return player.Refuse("Not here.");
    }
    if (EventDay() != kClaimDay) return player.Refuse("The rebate is paid on the eighth day.");
    if (index < 0 || index >= kRebateDays) return player.Refuse("No such day.");
    SevenDayRole& state = player.State<SevenDayRole>();
    if (bit::Flag(state.fetched, index)) return player.Refuse("That day's rebate has been paid.");
    const int64_t rebate = Roles::SpentOn(player, index + 1) / kRebateDivisor;
    if (rebate <= 0) return player.Refuse("Nothing was spent that day.");
    state.fetched |= int64_t{1} << index;
    Use<Roles>().Give(player, Money::kGold, rebate);
    SendSevenDay(player);
  }

  // ---- The consumption rebate ----

  // Counted as the gold is spent, while the event runs; the operator pays it when the event ends,
  // which this server leaves out: no other feature's gold is touched.
  void CountConsumeRebate(Player& player, int64_t gold) {
    if (!Use<Activities>().IsOpen(kConsumeFanliType)) return;
    ConsumeFanliRole& state = player.State<ConsumeFanliRole>();
    const int64_t before = state.consume_gold * kConsumePercent / kPercent;
    state.consume_gold = SaturatingAdd(state.consume_gold, gold);
    const int64_t earned = state.consume_gold * kConsumePercent / kPercent - before;
    state.consume_fanli = SaturatingAdd(state.consume_fanli, earned);
    SendConsumeFanli(player);
  }

  void SendConsumeFanli(Player& player) {
    const ConsumeFanliRole& state = player.State<ConsumeFanliRole>();
    player.Send(SCRAConsumeGoldFanliInfo{.consume_gold = state.consume_gold,
                                         .consume_percent = kConsumePercent,
                                         .consume_fanli = state.consume_fanli});
  }

  // ---- The exchange frenzy ----

  std::vector<int>& Made(Player& player) const {
    std::vector<int>& made = player.State<ConvertCrazyRole>().made;
    made.resize(Table<HallRecordsTable>().convert_crazy.size(), 0);
    return made;
  }

  void SendConverts(Player& player) {
    SCRAConvertCrazyInfo info{.convert_info_list = Made(player)};
    for (const ConvertCrazyRow& row : Table<HallRecordsTable>().convert_crazy) {
      info.can_convert_num_list.push_back(row.limit);
    }
    player.Send(info);
  }

  // The material goes and the reward comes, within the offer's limit, all or nothing.
  void OperateConvert(Player& player, int opera_type, int seq) {
    if (opera_type == RandActOperaType::QUERY_INFO) return SendConverts(player);
    if (opera_type != RandActOperaType::FETCH_REWARD) return player.Refuse("Not here.");
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONVERT_CRAZY)) {
      return player.Refuse("The event has ended.");
    }
    const std::vector<ConvertCrazyRow>& rows = Table<HallRecordsTable>().convert_crazy;
    if (seq < 0 || static_cast<size_t>(seq) >= rows.size()) return player.Refuse("No such offer.");
    const ConvertCrazyRow& row = rows[static_cast<size_t>(seq)];
    int& made = Made(player)[static_cast<size_t>(seq)];
    if (made >= row.limit) return player.Refuse("That offer is used up.");
    Bag& bag = Use<Bag>();
    if (bag.Held(player, row.consume_stuff_id) < row.consume_stuff_num) {
      return player.Refuse("You lack the material.");
    }
    if (!bag.HasRoomFor(player, {row.reward_item})) return player.Refuse("Bag full.");
    if (!bag.Take(player, row.consume_stuff_id, row.consume_stuff_num)) return;
    ++made;
    bag.GiveOrKeep(player, {row.reward_item});
    SendConverts(player);
  }
};

REGISTER_FEATURE(HallRebates);

}  // namespace corvanth::practice
