// The privilege cards: each is bought for gold and runs thirty days more each time, at most sixty
// days ahead; while it runs its bound gold is paid once a day.

#include "protocol/immortal.h"
#include <algorithm>
#include "framework/tables/fairy_buddha_card_table.h"

#include "base/maths.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"

namespace corvanth::practice {
namespace {

constexpr int kCardTypes = 3;
constexpr int64_t kDaySeconds = 86400;
constexpr int64_t kCardDays = 30;
// A card may be bought again while it has at most this many days left.
constexpr int64_t kMostDaysAhead = 60;
constexpr int64_t kVeteranDaysLeft = 12;
constexpr int kVeteranForeverCard = 3;

struct CardsState {
  static constexpr std::string_view kSaveName = "privilege_cards";
  std::vector<int64_t> ends = {0, 0, 0};  // Server seconds, by card type less one.
  uint32_t forever = 0;                   // Bit t: card type t never ends.
  uint32_t fetched = 0;                   // Bit t: today's bound gold of card t is paid.
  int fetched_day = 0;                    // The calendar's day that `fetched` counts.
  FIELDS(ends, forever, fetched, fetched_day)

  // The veteran runs the bronze card, holds the jewel card for good, and has fetched neither's
  // gold today.
  void Init(Role& role, Server& server) {
    if (!role.is_veteran) return;
    ends[0] = FloorToInt64(server.Now()) + kVeteranDaysLeft * kDaySeconds;
    forever = 1u << kVeteranForeverCard;
  }
};

class Immortal : public Feature {
 public:
  explicit Immortal(Server& server) : Feature(server) {
    On(&Immortal::OnActivate);
    On(&Immortal::OnFetchGold);
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  CardsState& StateOf(Player& player) {
    CardsState& state = player.State<CardsState>();
    state.ends.resize(kCardTypes);
    const int day = Use<Calendar>().OpenDay();
    if (state.fetched_day != day) state.fetched = 0;
    state.fetched_day = day;
    return state;
  }

  bool Runs(const CardsState& state, int type) const {
    return HasBit(state.forever, type) || state.ends[static_cast<size_t>(type - 1)] > Now();
  }

  int64_t Now() const { return FloorToInt64(server_.Now()); }

  const FairyBuddhaCardRow* Row(int type) const {
    return type >= 1 && type <= kCardTypes
               ? At(Table<FairyBuddhaCardTable>().fairy_buddha_card, type - 1)
               : nullptr;
  }

  void OnActivate(Player& player, const CSFairyBuddhaCardActivateReq& request) {
    const int type = request.card_type;
    const FairyBuddhaCardRow* row = Row(type);
    if (!row || row->use_gold <= 0) return player.Refuse("No such card is sold.");
    CardsState& state = StateOf(player);
    if (HasBit(state.forever, type)) return player.Refuse("That card never ends.");
    int64_t& end = state.ends[static_cast<size_t>(type - 1)];
    const int64_t start = std::max(end, Now());
    if (start - Now() > kMostDaysAhead * kDaySeconds) {
      return player.Refuse("That card already runs two months ahead.");
    }
    if (!Use<Roles>().Spend(player, Money::kGold, row->use_gold)) return;
    end = start + kCardDays * kDaySeconds;
    SendInfo(player);
  }

  void OnFetchGold(Player& player, const CSFairyBuddhaCardGoldBindReq& request) {
    const int type = request.card_type;
    const FairyBuddhaCardRow* row = Row(type);
    CardsState& state = StateOf(player);
    if (!row || !Runs(state, type)) return player.Refuse("That card is not running.");
    if (HasBit(state.fetched, type)) return player.Refuse("Today's bound gold is fetched.");
    state.fetched |= 1u << type;
    Use<Roles>().Give(player, Money::kBindGold, row->day_gold_bind);
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    CardsState& state = StateOf(player);
    SCFairyBuddhaCardActivateInfo info{.is_forever_open = state.forever,
                                       .gold_bind_is_get_flage = state.fetched,
                                       .bronze_timestamp = state.ends[0],
                                       .silver_timestamp = state.ends[1],
                                       .jewel_timestamp = state.ends[2]};
    for (int type = 1; type <= kCardTypes; ++type) {
      if (state.ends[static_cast<size_t>(type - 1)] > Now()) info.card_is_activate |= 1u << type;
    }
    player.Send(info);
  }
};

}  // namespace

REGISTER_FEATURE(Immortal);

}  // namespace corvanth::practice
