#include <algorithm>
#include <vector>

#include "framework/tables/mijing_table.h"
#include "framework/tables/wu_jin_ji_tan_table.h"
#include "practice/features/character/day_counters.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "protocol/day_counter.h"
#include "protocol/mijing.h"

namespace corvanth::practice {
namespace {

// The modules whose entries the map counts, and the day counters of the dungeons they lead to.
constexpr int kHolyCity = 1;
constexpr int kAltar = 5;
constexpr int kHolyCityEntries = 1;  // A day, as its room window counts them.

// Today's sweeps, by module type.
struct SecretRealmState {
  static constexpr std::string_view kSaveName = "secret_realm";
  int open_day = 0;  // The calendar's day that the counts are of.
  std::vector<int> sweeps;
  FIELDS(open_day, sweeps)

  // The veteran has swept the treasure caverns today.
  void Init(Role& role, Server& server) {
    if (!role.is_veteran) return;
    open_day = server.Use<Calendar>().OpenDay();
    sweeps = {1};
  }
};

int& CountOf(std::vector<int>& counts, int module_type) {
  const auto index = static_cast<size_t>(module_type);
  if (counts.size() <= index) counts.resize(index + 1);
  return counts[index];
}

}  // namespace

// The secret realm's sweeps: each module once a day for its bound gold, one at a time or all that
// may be, and the state of every module after each. The holy city's and the altar's entries are
// those that their dungeons count, and a sweep of either takes one.
class MiJing : public Feature {
 public:
  explicit MiJing(Server& server) : Feature(server) {
    On(&MiJing::OnSweepReq);
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  const std::vector<MiJingModuleRow>& Modules() const {
    return Table<MiJingModulesTable>().sweep_cfg;
  }

  const MiJingModuleRow* ModuleOf(int module_type) const {
    const auto found = std::ranges::find(Modules(), module_type, &MiJingModuleRow::module_type);
    return found == Modules().end() ? nullptr : &*found;
  }

  SecretRealmState& Today(Player& player) {
    SecretRealmState& state = player.State<SecretRealmState>();
    const int today = Use<Calendar>().OpenDay();
    if (state.open_day != today) state = {.open_day = today};
    return state;
  }

  bool MaySweep(Player& player, const MiJingModuleRow& module) {
    return module.module_type >= 0 && module.is_sweep == 1 &&
           Use<Roles>().Vo(player).level >= module.limit_level &&
           CountOf(Today(player).sweeps, module.module_type) < module.sweep_buy_count;
  }

  void OnSweepReq(Player& player, const CSMijingSweepReq& request) {
    if (request.opera_type == MIJING_OPERA_TYPE_ALL_INFO) return SendInfo(player);
    if (request.opera_type != MIJING_OPERA_TYPE_SWEEP)
      return player.Refuse("There is nothing to buy.");
    if (request.is_all == 1) return SweepAll(player);
    const MiJingModuleRow* module = ModuleOf(request.module_type);
    if (module == nullptr || module->is_sweep != 1)
      return player.Refuse("That realm cannot be swept.");
    if (!MaySweep(player, *module))
      return player.Refuse("You may not sweep that realm again today.");
    // Spend says why it refuses.
    if (!Use<Roles>().Spend(player, Money::kBindGold, module->sweep_need_goldbind)) return;
    Swept(player, *module);
    SendInfo(player);
  }

  void SweepAll(Player& player) {
    std::vector<const MiJingModuleRow*> chosen;
    int64_t price = 0;
    for (const MiJingModuleRow& module : Modules()) {
      if (!MaySweep(player, module)) continue;
      chosen.push_back(&module);
      price += module.sweep_need_goldbind;
    }
    if (chosen.empty()) return player.Refuse("No realm is left to sweep today.");
    if (!Use<Roles>().Spend(player, Money::kBindGold, price)) return;
    for (const MiJingModuleRow* module : chosen) Swept(player, *module);
    SendInfo(player);
  }

  void Swept(Player& player, const MiJingModuleRow& module) {
    ++CountOf(Today(player).sweeps, module.module_type);
    if (EntriesLeft(player, module.module_type) <= 0) return;
    DayCounters& counters = Use<DayCounters>();
    if (module.module_type == kHolyCity)
      counters.Add(player, DAYCOUNT_ID_TEAM_TOWERDEFEND_JOIN_TIMES);
    if (module.module_type == kAltar) counters.Add(player, DAYCOUNT_ID_TEAM_WUJINJITAN_OPEN_TIMES);
  }

  // 0 for a module whose entries are not counted.
  int EntriesLeft(Player& player, int module_type) {
    DayCounters& counters = Use<DayCounters>();
    if (module_type == kHolyCity) {
      return kHolyCityEntries - counters.Get(player, DAYCOUNT_ID_TEAM_TOWERDEFEND_JOIN_TIMES);
    }
    if (module_type != kAltar) return 0;
    return Table<WuJinJiTanTable>().other.everyday_times +
           counters.Get(player, DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES) +
           counters.Get(player, DAYCOUNT_ID_TEAM_WUJINJITAN_USE_TICKET_TIMES) -
           counters.Get(player, DAYCOUNT_ID_TEAM_WUJINJITAN_OPEN_TIMES);
  }

  void SendInfo(Player& player) {
    SecretRealmState& state = Today(player);
    SCMijingSweepInfo info;
    for (const MiJingModuleRow& module : Modules()) {
      if (module.module_type < 0) continue;
      const auto position = static_cast<size_t>(module.module_type);
      if (info.sweep_info_list.size() <= position) info.sweep_info_list.resize(position + 1);
      MijingSweepInfo& entry = info.sweep_info_list[position];
      entry.module_type = module.module_type;
      entry.day_sweep_count = CountOf(state.sweeps, module.module_type);
      entry.day_left_count = std::max(0, EntriesLeft(player, module.module_type));
    }
    for (size_t k = 0; k < info.sweep_info_list.size(); ++k) {
      info.sweep_info_list[k].module_type = static_cast<int>(k);
    }
    player.Send(info);
  }
};

REGISTER_FEATURE(MiJing);

}  // namespace corvanth::practice
