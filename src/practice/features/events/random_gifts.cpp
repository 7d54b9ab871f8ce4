// Two random activities of the events hall with rules of their own. The login gifts open a gift
// for each day of the event (day d on the calendar's day d + 1, the day its page dates it), each
// claimed once, on its own day. The
// tomorrow reward draws one of eight prizes while the role has draws: two each day, three for
// the veteran at its first entry; "/gm tomorrowdraws:N" sets them.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/bit.h"
#include "framework/tables/server_activity_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/cornucopia.h"
#include "protocol/server_activity.h"
#include "protocol/tomorrow_reward.h"

namespace corvanth::practice {
namespace {

constexpr int kDailyDraws = 2;
constexpr int kVeteranDraws = 3;

struct RandomGiftsRole {
  static constexpr std::string_view kSaveName = "random_gifts";
  int64_t login_fetched = 0;  // Bit d: day d's gift claimed.
  int draws = 0;
  int draws_day = 0;  // The calendar day whose draws these are.
  void Init(Role& role) { draws = role.is_veteran ? kVeteranDraws : kDailyDraws; }
  FIELDS(login_fetched, draws, draws_day)
};

}  // namespace

class RandomGifts : public Feature {
 public:
  explicit RandomGifts(Server& server) : Feature(server) {
    Activities& activities = Use<Activities>();
    scope_ += activities.rand_operations.Register(
        ACTIVITY_TYPE::RAND_LOGIN_GIFT, [this](Player& player, int opera_type, int param_1) {
          OperateLogin(player, opera_type, param_1);
        });
    scope_ += activities.rand_operations.Register(
        ACTIVITY_TYPE::RAND_TOMORROW_REWARD,
        [this](Player& player, int opera_type, int) { OperateTomorrow(player, opera_type); });
    OnGm("tomorrowdraws", [this](Player& player, const GmArguments& words) {
      State(player).draws = std::max(0, words.Int(0));
      SendTomorrow(player);
    });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) {
        SendLogin(*player);
        SendTomorrow(*player);
      }
    });
  }

  void OnEnter(Player& player) override {
    SendLogin(player);
    SendTomorrow(player);
  }

 private:
  RandomGiftsRole& State(Player& player) {
    RandomGiftsRole& state = player.State<RandomGiftsRole>();
    const int today = Use<Calendar>().OpenDay();
    if (state.draws_day == 0) state.draws_day = today;
    if (state.draws_day != today) {
      state.draws_day = today;
      state.draws = kDailyDraws;
    }
    return state;
  }

  // Day d is the calendar's day d + 1, and its gift is claimed on that day only.
  int64_t Claimable(Player& player) {
    const int64_t fetched = State(player).login_fetched;
    const int today = Use<Calendar>().OpenDay();
    int64_t can = 0;
    for (const RandRewardRow& day : Table<RandActivityTable>().login_gift) {
      if (day.seq < 0 || day.seq >= bit::kFlagBits || day.seq != today - 1) continue;
      if (!bit::Flag(fetched, day.seq)) can |= int64_t{1} << day.seq;
    }
    return can;
  }

  void SendLogin(Player& player) {
    const int64_t fetched = State(player).login_fetched;
    player.Send(SCRandActivityRewardInfo{.rand_activity_type = ACTIVITY_TYPE::RAND_LOGIN_GIFT,
                                         .cur_value = bit::d2b1n(fetched),
                                         .can_reward_flag = fetched,
                                         .reward_flag = Claimable(player)});
  }

  void OperateLogin(Player& player, int opera_type, int day) {
    if (opera_type == RandActOperaType::FETCH_REWARD) FetchLogin(player, day);
    SendLogin(player);
  }

  void FetchLogin(Player& player, int day) {
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_LOGIN_GIFT)) {
      return player.Refuse("The login gifts have ended.");
    }
    const std::vector<RandRewardRow>& days = Table<RandActivityTable>().login_gift;
    const auto row = std::ranges::find(days, day, &RandRewardRow::seq);
    if (row == days.end() || !bit::Flag(Claimable(player), day)) {
      return player.Refuse("That gift is not yours to claim yet.");
    }
    if (!Use<Bag>().HasRoomFor(player, row->reward_item)) return player.Refuse("Bag full.");
    State(player).login_fetched |= int64_t{1} << day;
    Use<Bag>().GiveOrKeep(player, row->reward_item);
  }

  void SendTomorrow(Player& player) {
    player.Send(SCRATomorrowRewardInfo{.reword_count = State(player).draws});
  }

  void OperateTomorrow(Player& player, int opera_type) {
    if (opera_type == RendActOperaType::GET_ITEM) Draw(player);
    SendTomorrow(player);
  }

  void Draw(Player& player) {
    const std::vector<TomorrowRewardRow>& cells = Table<RandActivityTable>().tomorrow_reward;
    RandomGiftsRole& state = State(player);
    if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::RAND_TOMORROW_REWARD)) {
      return player.Refuse("The wheel of gifts has stopped.");
    }
    if (state.draws <= 0 || cells.empty()) return player.Refuse("No draws left.");
    const int index = server_.Rng().Int(1, static_cast<int>(cells.size()));
    const std::vector<ItemDataWrapper> prize = {cells[static_cast<size_t>(index - 1)].reward_item};
    if (!Use<Bag>().HasRoomFor(player, prize)) return player.Refuse("Bag full.");
    --state.draws;
    Use<Bag>().GiveOrKeep(player, prize);
    player.Send(SCRATomorrowRewardRollResult{.index = index});
  }
};

REGISTER_FEATURE(RandomGifts);

}  // namespace corvanth::practice
