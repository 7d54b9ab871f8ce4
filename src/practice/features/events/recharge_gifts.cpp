// The two recharge gifts run on every open day of the operator's calendar (`/gm randact:2063
// SECONDS` and `/gm randact:2064 SECONDS` open them for that long, 0 goes back to the calendar):
// the recharge gift grants each tier of the calendar's period once the gold topped up since the
// event opened reaches it; the single-recharge rebate grants the tiers that one top-up reaches.
// Each granted tier is paid once, however often it is fetched. `/gm addchongzhi:GOLD` tops up.

#include <algorithm>

#include "base/bit.h"
#include "base/maths.h"
#include "framework/tables/recharge_gift_table.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"
#include "protocol/recharge_gift.h"

namespace corvanth::practice {
namespace {

// A role's gift: its counts since the event opened.
struct GiftRole {
  int round = 0;
  int64_t recharge_before = 0;  // The role's top-ups when they began.
  int64_t seen = 0;             // The top-ups last looked at, for the single top-ups.
  uint32_t granted = 0;
  uint32_t fetched = 0;
  FIELDS(round, recharge_before, seen, granted, fetched)
};

struct ChargeGiftRole : GiftRole {
  static constexpr std::string_view kSaveName = "charge_gift";
};
struct ChargeGiftTwoRole : GiftRole {
  static constexpr std::string_view kSaveName = "charge_gift_two";
};

// What the two gifts share: the counts, the grants and the fetch.
template <typename RoleState, bool kSingle>
class RechargeGift : public Feature {
 public:
  RechargeGift(Server& server, int type, int query, int fetch)
      : Feature(server), type_(type), query_(query), fetch_(fetch) {
    scope_ += Use<Activities>().rand_operations.Register(
        type_, [this](Player& player, int opera_type, int param_1) {
          if (opera_type == query_) return SendInfo(player);
          if (opera_type != fetch_) return player.Refuse("Not here.");
          Fetch(player, param_1);
        });
  }

  void OnEnter(Player& player) override {
    if (Use<Activities>().IsOpen(type_)) SendInfo(player);
  }

  // A top-up shows in the role's record; each opening counts afresh.
  void OnTick(double) override {
    const bool open = Use<Activities>().IsOpen(type_);
    if (open && !was_open_) ++round_;
    was_open_ = open;
    if (!open) return;
    for (Player* player : server_.Players()) {
      if (Grant(*player)) SendInfo(*player);
    }
  }

 private:
  RoleState& StateOf(Player& player) {
    RoleState& state = player.State<RoleState>();
    if (state.round != round_) {
      const int64_t history = HistoryRecharge(player);
      state.round = round_;
      state.recharge_before = state.seen = history;
      state.granted = state.fetched = 0;
    }
    return state;
  }

  std::vector<RechargeGiftRow> Tiers() {
    const RechargeGiftTable& table = Table<RechargeGiftTable>();
    return RowsOfPeriod(kSingle ? table.danbi_chonghzi2 : table.recharge_get_gift,
                        Use<Calendar>().OpenDay());
  }

  int64_t Counted(Player& player) {
    return std::max<int64_t>(HistoryRecharge(player) - StateOf(player).recharge_before, 0);
  }

  // True when a tier was granted now.
  bool Grant(Player& player) {
    RoleState& state = StateOf(player);
    const int64_t history = HistoryRecharge(player);
    const int64_t top_up = history - state.seen;
    state.seen = history;
    const uint32_t before = state.granted;
    for (const RechargeGiftRow& row : Tiers()) {
      if (row.seq < 0 || row.seq >= bit::kFlagBits) continue;
      const bool reached = kSingle ? top_up > 0 && top_up >= row.need_chongzhi_num
                                   : Counted(player) >= row.chongzhi_edu;
      if (reached) state.granted |= uint32_t{1} << row.seq;
    }
    return state.granted != before || (!kSingle && top_up > 0);
  }

  void Fetch(Player& player, int seq) {
    if (!Use<Activities>().IsOpen(type_)) return player.Refuse("The event has ended.");
    const std::vector<RechargeGiftRow> tiers = Tiers();
    const auto row = std::ranges::find(tiers, seq, &RechargeGiftRow::seq);
    if (row == tiers.end() || seq < 0 || seq >= bit::kFlagBits)
      return player.Refuse("No such tier.");
    RoleState& state = StateOf(player);
    if (!HasBit(state.granted, seq)) return player.Refuse("That tier is not reached yet.");
    if (HasBit(state.fetched, seq)) return player.Refuse("That gift has been fetched.");
    if (!Use<Bag>().HasRoomFor(player, row->RewardItems())) return player.Refuse("Bag full.");
    state.fetched |= uint32_t{1} << seq;
    Use<Bag>().GiveOrKeep(player, row->RewardItems());
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    const RoleState& state = StateOf(player);
    if constexpr (kSingle) {
      player.Send(SCRADanbiChongzhi2Info{.reward_can_fetch_flag = state.granted,
                                         .reward_fetch_flag = state.fetched});
    } else {
      player.Send(SCRAChongZhiHaoLiInfo{.chongzhi_haoli_count = Counted(player),
                                        .chongzhi_haoli_fetch_reward_flag = state.fetched,
                                        .chongzhi_haoli_can_fetch_reward_flag = state.granted});
    }
  }

  int type_;
  int query_;
  int fetch_;
  int round_ = 0;
  bool was_open_ = false;
};

}  // namespace

class ChargeGift : public RechargeGift<ChargeGiftRole, false> {
 public:
  explicit ChargeGift(Server& server)
      : RechargeGift(server, ACTIVITY_TYPE::RAND_ACTIVITY_RECHARGE_GIFT,
                     RA_CHONGZHI_HAOLI_OPERA_TYPE::RA_CHONGZHI_HAOLI_OPERA_TYPE_QUERY_INFO,
                     RA_CHONGZHI_HAOLI_OPERA_TYPE::RA_CHONGZHI_HAOLI_OPERA_TYPE_GET_REWARD_ITEM) {}
};

class ChargeGiftTwo : public RechargeGift<ChargeGiftTwoRole, true> {
 public:
  explicit ChargeGiftTwo(Server& server)
      : RechargeGift(server, ACTIVITY_TYPE::RAND_ACTIVITY_SINGLE_REBATE,
                     RA_DANBI_CHONGZHI2_OPERA_TYPE::RA_DANBI_CHONGZHI2_OPERA_TYPE_QUERY_INFO,
                     RA_DANBI_CHONGZHI2_OPERA_TYPE::RA_DANBI_CHONGZHI2_OPERA_TYPE_FETCH_REWARD) {}
};

REGISTER_FEATURE(ChargeGift);
REGISTER_FEATURE(ChargeGiftTwo);

}  // namespace corvanth::practice
