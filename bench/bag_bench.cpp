/*
 * Sends a bag with every slot filled as though from the server, then times the view's opening. The
 * message and its settling get half a second of frames first, so the measured frames hold the
 * opening itself, and the slowest of them is held to the frame budget.
 */
#include <set>

#include "benchmarks.h"
#include "features/inventory/bag/role_bag_ctrl.h"
#include "player/items/item_data.h"
#include "protocol/knapsack.h"
#include "rig.h"

namespace corvanth::bench {
namespace {

// Every grid full, and no two icons alike as far as the tables go.
SCKnapsackInfoAck FullBag() {
  std::map<int, int> item_of_icon;
  for (const ItemTable* table : ItemData::GetItemAllConfig()) {
    // try_emplace keeps the first item met for each icon, so later items that share an icon are
    // passed over.
    for (const auto& [id, row] : table->rows) item_of_icon.try_emplace(row.icon_id, id);
  }
  SCKnapsackInfoAck bag{.max_knapsack_valid_num = COMMON_CONSTS::MAX_BAG_COUNT};
  auto next = item_of_icon.begin();
  for (int index = 0; index < COMMON_CONSTS::MAX_BAG_COUNT; ++index) {
    bag.info_list[index] = {.item_id = next->second, .num = 2, .index = index};
    // With fewer icons than slots, the icons start again from the first.
    if (++next == item_of_icon.end()) next = item_of_icon.begin();
  }
  return bag;
}

}  // namespace

void MeasureBag(Report& report) {
  Report::Heading("Opening the full bag for the first time");
  Rig rig;
  rig.Enter();
  GameNet::Instance().Deliver(FullBag());
  rig.SlowestFrame([](Driver& driver) { driver.Wait(0.5); });

  const double slowest = rig.SlowestFrame([](Driver& driver) {
    RoleBagCtrl::Instance().Open();
    driver.Wait(2);
    if (const Result<> shown = driver.Until("RoleBagView", {}, 0); !shown) Abandon(shown.Message());
  });
  report.AtMost("slowest frame", slowest, kFrameBudgetMs, "ms");
}

}  // namespace corvanth::bench
