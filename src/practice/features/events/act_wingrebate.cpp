// The yuanbao rebate (`/gm randact:2187 SECONDS`, 0 closes it): while it runs, the gold a role tops
// up and the gold it spends are counted from the opening on, and each row of `gold_reward` is paid
// once to a role whose two totals have reached its marks.

#include <algorithm>

#include "base/bit.h"
#include "base/maths.h"
#include "framework/tables/wing_rebate_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/activities.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"
#include "protocol/yuanbao_rebate.h"

namespace corvanth::practice {
namespace {

constexpr int kType = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_YUANBAOFANHUAN;
// The veteran starts each opening part of the way: its first row claimed, the next two waiting to
// be claimed, and the rest still ahead.
constexpr int64_t kVeteranRecharged = 1000;
constexpr int64_t kVeteranConsumed = 800;
constexpr uint32_t kVeteranFetched = 1U << 0;

struct RebateRole {
  static constexpr std::string_view kSaveName = "yuanbao_rebate";
  int round = 0;                // The opening that the counts are of.
  int64_t recharge_before = 0;  // The role's top-ups when they began.
  int64_t recharge_head_start = 0;
  int64_t consumed = 0;
  uint32_t fetched = 0;
  FIELDS(round, recharge_before, recharge_head_start, consumed, fetched)
};

}  // namespace

class ActWingrebate : public Feature {
 public:
  explicit ActWingrebate(Server& server) : Feature(server) {
    scope_ += Use<Activities>().rand_operations.Register(
        kType, [this](Player& player, int opera_type, int param_1) {
          if (opera_type == RA_YUANBAOFANHUAN_OPERA_TYPE::RA_YUANBAOFANHUAN_OPERA_TYPE_QUERY_INFO) {
            return SendInfo(player);
          }
          if (opera_type !=
              RA_YUANBAOFANHUAN_OPERA_TYPE::RA_YUANBAOFANHUAN_OPERA_TYPE_FETCH_REWARD) {
            return player.Refuse("Not here.");
          }
          Fetch(player, param_1);
        });
    scope_ += Use<Roles>().gold_spent.Connect([this](Player& player, int64_t gold) {
      if (!Use<Activities>().IsOpen(kType)) return;
      StateOf(player).consumed += gold;
      SendInfo(player);
    });
  }

  void OnEnter(Player& player) override {
    if (Use<Activities>().IsOpen(kType)) SendInfo(player);
  }

  // Each opening counts afresh.
  void OnTick(double) override {
    const bool open = Use<Activities>().IsOpen(kType);
    if (open && !was_open_) ++round_;
    was_open_ = open;
  }

 private:
  RebateRole& StateOf(Player& player) {
    RebateRole& state = player.State<RebateRole>();
    if (state.round != round_) {
      state = {.round = round_, .recharge_before = HistoryRecharge(player)};
      if (player.role.is_veteran) {
        state.recharge_head_start = kVeteranRecharged;
        state.consumed = kVeteranConsumed;
        state.fetched = kVeteranFetched;
      }
    }
    return state;
  }

  int64_t Recharged(Player& player) {
    const RebateRole& state = StateOf(player);
    return std::max<int64_t>(HistoryRecharge(player) - state.recharge_before, 0) +
           state.recharge_head_start;
  }

  void Fetch(Player& player, int seq) {
    if (!Use<Activities>().IsOpen(kType)) return player.Refuse("The event has ended.");
    const std::vector<WingRebateRow>& rows = Table<WingRebateTable>().gold_reward;
    const auto row = std::ranges::find(rows, seq, &WingRebateRow::seq);
    if (row == rows.end() || seq < 0 || seq >= bit::kFlagBits) return player.Refuse("No such row.");
    RebateRole& state = StateOf(player);
    if (HasBit(state.fetched, seq)) return player.Refuse("That row has been claimed.");
    if (Recharged(player) < row->recharge_gold_num || state.consumed < row->consume_gold_num) {
      return player.Refuse("That row is not reached yet.");
    }
    if (!Use<Bag>().HasRoomFor(player, {row->reward_item})) return player.Refuse("Bag full.");
    state.fetched |= uint32_t{1} << seq;
    Use<Bag>().GiveOrKeep(player, {row->reward_item});
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    const int64_t recharged = Recharged(player);
    const RebateRole& state = StateOf(player);
    player.Send(SCRAYuanBaoFanHuanInfo{.total_recharge_num = recharged,
                                       .total_consume_num = state.consumed,
                                       .reward_flag = state.fetched});
  }

  int round_ = 0;
  bool was_open_ = false;
};

REGISTER_FEATURE(ActWingrebate);

}  // namespace corvanth::practice
