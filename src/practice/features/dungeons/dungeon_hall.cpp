/*
 * Keeps a role's copper vault record and answers requests to show it, buy an entry or sweep a
 * layer. The entries used are in DayCounters, while the bought ones are in CopperState and are
 * reset by BoughtToday when it first sees a new day, so that count should be read through it.
 * Dungeon runs ask CopperEntriesLeft before entry and report a cleared layer through
 * RecordCopperPass.
 */
#include "practice/features/dungeons/dungeon_hall.h"

#include <algorithm>

#include "framework/tables/copper_fb_table.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"

namespace corvanth::practice {
namespace {

constexpr int kCopperLayers = 5;
constexpr int kCopperCoinBuyRight = 5;  // The VIP right of copper entries bought a day.

// The coin that a sweep's reward row gives, in tens of thousands as the table counts it.
constexpr int64_t kCoinUnit = 10'000;

struct CopperState {
  static constexpr std::string_view kSaveName = "copper_vault";
  // An index from 0, so 0 stands both before a first win and after layer 0 is won; stars tells the
  // two apart.
  int max_pass_layer = 0;
  std::vector<int> stars;  // By layer, from 0.
  int buy_day = 0;         // The calendar's day of day_buy_times.
  int day_buy_times = 0;
  FIELDS(max_pass_layer, stars, buy_day, day_buy_times)

  // The veteran has won the first four layers, the last of them with two stars.
  void Init(Role& role) {
    stars.assign(kCopperLayers, 0);
    if (role.is_veteran) {
      stars = {3, 3, 3, 2, 0};
      max_pass_layer = 3;
    }
  }
};

}  // namespace

FuBenPanel::FuBenPanel(Server& server) : Feature(server) {
  Use<Bag>().AddVeteranKit({{26416, 9}});
  On<CSCoinFBReq>([this](Player& player, const CSCoinFBReq& request) {
    switch (request.opera_type) {
      case COIN_FB_OPERA_TYPE_GET_FB_INFO:
        return SendCopperInfo(player);
      case COIN_FB_OPERA_TYPE_BUY_FB_TIMES:
        return BuyCopperEntry(player);
      case COIN_FB_OPERA_TYPE_SWEEP_FB:
        return SweepCopper(player, request.param);
      default:
        return player.Refuse("The vault keeper does not understand.");
    }
  });
  ServeFightMountLairs();
}

int FuBenPanel::CopperEntriesLeft(Player& player) {
  const int used = Use<DayCounters>().Get(player, DAYCOUNT_ID_FB_COIN);
  // With 2 free entries, 1 bought and 3 used, this gives 0.
  return Table<CopperFbTable>().other.fb_day_free_times + BoughtToday(player) - used;
}

void FuBenPanel::RecordCopperPass(Player& player, int layer, int stars) {
  if (layer < 0 || layer >= kCopperLayers) return;
  CopperState& state = player.State<CopperState>();
  // Pads a shorter list with zeros, so that the index below is in range.
  state.stars.resize(kCopperLayers);
  int& best = state.stars[static_cast<size_t>(layer)];
  best = std::max(best, stars);
  // A pass with 0 stars still counts here, though SweepCopper asks for at least one star.
  state.max_pass_layer = std::max(state.max_pass_layer, layer);
  SendCopperInfo(player);
}

void FuBenPanel::SendCopperInfo(Player& player) {
  const CopperState& state = player.State<CopperState>();
  player.Send(
      SCRoleCoinFBInfo{.max_pass_layer = state.max_pass_layer,
                       .day_has_enter_times = Use<DayCounters>().Get(player, DAYCOUNT_ID_FB_COIN),
                       .day_buy_times = BoughtToday(player),
                       .star_num_list = state.stars});
}

int FuBenPanel::BoughtToday(Player& player) {
  CopperState& state = player.State<CopperState>();
  const int today = Use<Calendar>().OpenDay();
  // Fields left out of the new state take their defaults, so day_buy_times returns to 0 while the
  // passes and stars carry over.
  if (state.buy_day != today)
    state = {.max_pass_layer = state.max_pass_layer, .stars = state.stars, .buy_day = today};
  return state.day_buy_times;
}

int FuBenPanel::BuysAllowed(Player& player) const {
  return VipRightAt(Table<VipTable>(), kCopperCoinBuyRight, Use<Roles>().Vo(player).vip_level);
}

void FuBenPanel::BuyCopperEntry(Player& player) {
  if (BoughtToday(player) >= BuysAllowed(player)) {
    return player.Refuse("Your VIP level allows no more entries today.");
  }
  const int64_t price = Table<CopperFbTable>().other.buy_times_need_gold;
  // The gold goes first, so a failed payment adds no entry.
  if (!Use<Roles>().Spend(player, Money::kGold, price)) return;
  // BoughtToday has already moved the record to the current day, so this purchase counts for
  // today.
  ++player.State<CopperState>().day_buy_times;
  SendCopperInfo(player);
}

// A sweep clears a layer won before with its best stars, and uses an entry of the day.
void FuBenPanel::SweepCopper(Player& player, int layer) {
  CopperState& state = player.State<CopperState>();
  // The layer comes from the client, so it is checked against the list's real length before it is
  // used as an index.
  const bool won = layer >= 0 && layer < static_cast<int>(state.stars.size()) &&
                   state.stars[static_cast<size_t>(layer)] > 0;
  if (!won) return player.Refuse("Win that layer before you sweep it.");
  if (CopperEntriesLeft(player) <= 0) return player.Refuse("No entries are left today.");
  const CopperFbTable::Other& other = Table<CopperFbTable>().other;
  // Taken after the other checks, so a refused sweep costs no items; if the items are short, no
  // entry is used.
  if (!Use<Bag>().Take(player, other.sweep_item_id, other.sweep_consum_item_num)) return;
  const int stars = state.stars[static_cast<size_t>(layer)];
  SCCoinFBInfo result{
      .is_leave_fb = 1, .is_pass = 1, .cur_star_num = stars, .cur_layer = layer, .is_sweep = 1};
  // The reward row must match both the layer and its best stars. A row with 12 coins pays 12 *
  // 10,000 = 120,000; with no matching row, the item list stays empty.
  for (const CopperFbTable::Layer& row : Table<CopperFbTable>().layer) {
    if (row.layer != layer || row.star_num != stars) continue;
    result.get_coin = row.reward_coin_num * kCoinUnit;
    result.item_list = row.reward_item;
  }
  // Counted before SendCopperInfo, so the client sees the entry as used.
  Use<DayCounters>().Add(player, DAYCOUNT_ID_FB_COIN);
  Use<Roles>().Give(player, Money::kBindCoin, result.get_coin);
  Use<Bag>().GiveOrKeep(player, result.item_list);
  player.Send(result);
  SendCopperInfo(player);
  run_done.Emit(player, HallRun::kCopperVault);
}

REGISTER_FEATURE(FuBenPanel);

}  // namespace corvanth::practice
