#include "practice/features/commerce/cangbaoge.h"

#include "base/local_time.h"
#include "base/maths.h"
#include "framework/tables/treasure_house_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/cangbaoge.h"
#include "protocol/common_struct.h"

namespace corvanth::practice {
namespace {

constexpr int kLastDay = 7;
constexpr int kSeqs = 3;  // The gift and the two purchases.
constexpr double kDaySeconds = 86400;
// The veteran topped up first the day before the server's today, at ten in the morning: the
// pavilion's second day, whose two bargains both carry a half-point discount.
constexpr int kVeteranDaysAgo = 1;
constexpr int64_t kVeteranHour = 10 * 3600;

}  // namespace

struct CangBaoGe::PavilionState {
  static constexpr std::string_view kSaveName = "treasure_pavilion";
  int64_t first_time = 0;  // Of the first top-up; 0 before it.
  uint32_t taken = 0;      // Bit seq: taken today.
  int taken_day = 0;       // The calendar's day that `taken` counts.
  FIELDS(first_time, taken, taken_day)

  void Init(Role& role, Server& server) {
    if (!role.is_veteran) return;
    first_time = LocalMidnight(server.Now(), -kVeteranDaysAgo) + kVeteranHour;
  }
};

CangBaoGe::CangBaoGe(Server& server) : Feature(server) {
  On(&CangBaoGe::OnFetch);
  scope_ += Use<Calendar>().day_passed.Connect([this] {
    for (Player* player : server_.Players()) SendInfo(*player);
  });
}

CangBaoGe::PavilionState& CangBaoGe::StateOf(Player& player) {
  PavilionState& state = player.State<PavilionState>();
  const int day = Use<Calendar>().OpenDay();
  if (state.taken_day != day) state.taken = 0;
  state.taken_day = day;
  return state;
}

int CangBaoGe::PavilionDay(const PavilionState& state) const {
  if (state.first_time <= 0) return 0;
  const double days =
      static_cast<double>(LocalMidnight(server_.Now()) - LocalMidnight(state.first_time)) /
      kDaySeconds;
  // Rounded, because a change of summer time makes a day an hour longer or shorter.
  const int day = RoundToInt(days) + 1;
  return day >= 1 && day <= kLastDay ? day : 0;
}

void CangBaoGe::OnTopUp(Player& player) {
  PavilionState& state = StateOf(player);
  if (state.first_time > 0 || HistoryRecharge(player) <= 0) return;
  state.first_time = FloorToInt64(server_.Now());
  SendInfo(player);
}

void CangBaoGe::OnFetch(Player& player, const CSFetchTreasureHouseRewardReq& request) {
  PavilionState& state = StateOf(player);
  const int day = PavilionDay(state);
  const int seq = request.seq;
  const auto* offer =
      FindIf(Table<TreasureHouseTable>().treasurehouse_reward,
             [&](const TreasureHouseRow& row) { return row.open_day == day && row.seq == seq; });
  if (day == 0) return player.Refuse("The treasure pavilion is closed.");
  if (!offer || seq < 0 || seq >= kSeqs) return player.Refuse("Nothing of that is offered today.");
  if (HasBit(state.taken, seq)) return player.Refuse("You have taken that today.");
  if (!Use<Bag>().HasRoomFor(player, offer->reward_item)) {
    return player.Refuse("Make room in your bag first.");
  }
  if (offer->need_gold > 0 && !Use<Roles>().Spend(player, Money::kGold, offer->need_gold)) return;
  state.taken |= 1u << seq;
  Use<Bag>().GiveOrKeep(player, offer->reward_item);
  SendInfo(player);
}

void CangBaoGe::SendInfo(Player& player) {
  PavilionState& state = StateOf(player);
  player.Send(SCTreasureHouseInfo{.first_chongzhi_time = state.first_time,
                                  .fetch_reward_flag = state.taken,
                                  .interval_days = PavilionDay(state)});
}

REGISTER_FEATURE(CangBaoGe);

}  // namespace corvanth::practice
