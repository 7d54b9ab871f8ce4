// The stepping board: from the eighth day, when the client opens it too (`/gm molong:1` runs it
// on any day, 0 stops it), the gold that a role spends in
// a day earns up to five steps, at 500, 2000, 5000, 13000 and 28000 gold spent that day. Each step
// moves the role one grid and pays the grid: its item, or its rebate share of the step's gold.
// The last grid pays the lap's grand reward and starts the next lap; after three laps the board is
// done. The gold spent is the role's one count of spending by day, which the other events read
// too, so the board shows what they show; steps already earned today are taken when it starts.
// `/gm molongspend:GOLD` spends that much gold as a purchase would.

#include <algorithm>
#include <optional>

#include "base/maths.h"
#include "framework/tables/molong_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/common_struct.h"
#include "protocol/molong.h"

namespace corvanth::practice {
namespace {

constexpr int kGrids = 30;
constexpr int kStepsADay = 5;
constexpr int kFirstDay = 8;  // The client opens the board from this day of the calendar.
constexpr int kPercent = 100;

struct MolongRole {
  static constexpr std::string_view kSaveName = "molong";
  MolongInfo info;
  int today = 0;  // The calendar's day that the day's counts are of.
  FIELDS(info, today)
};

}  // namespace

class Molong : public Feature {
 public:
  explicit Molong(Server& server) : Feature(server) {
    scope_ += Use<Roles>().gold_spent.Connect([this](Player& player, int64_t) { Move(player); });
    scope_ += Use<Calendar>().day_passed.Connect([this] {
      for (Player* player : server_.Players()) SendInfo(*player);
    });
    OnGm("molong", [this](Player&, const GmArguments& words) {
      forced_ = words.Int(0) != 0;
      for (Player* player : server_.Players()) Move(*player);
    });
    OnGm("molongspend", [this](Player& player, const GmArguments& words) {
      const int64_t gold = words.Int64(0);
      if (gold > 0) (void)Use<Roles>().Spend(player, Money::kGold, gold);
    });
  }

  void OnEnter(Player& player) override { SendInfo(player); }

 private:
  int Laps() const { return static_cast<int>(Table<MolongTable>().reward.size()) - (kGrids - 1); }

  // A new day starts the day's steps again; the gold is the role's count of the days' spending.
  MolongRole& StateOf(Player& player) {
    MolongRole& state = player.State<MolongRole>();
    const int day = Use<Calendar>().OpenDay();
    if (state.today != day) {
      state.today = day;
      state.info.today_move_step = 0;
    }
    state.info.today_consume_gold = Roles::SpentOn(player, day);
    int64_t spent = 0;
    for (int d = 1; d <= day; ++d) spent = SaturatingAdd(spent, Roles::SpentOn(player, d));
    state.info.accumulate_consume_gold = spent;
    return state;
  }

  int64_t Threshold(int step) const {
    int64_t gold = 0;
    for (const MolongMoveRow& row : Table<MolongTable>().move) {
      if (row.step <= step) gold = row.consume_gold;
    }
    return gold;
  }

  // Takes the steps that today's gold has earned, while the board runs.
  void Move(Player& player) {
    MolongInfo& info = StateOf(player).info;
    while (Runs() && info.today_move_step < kStepsADay && info.curr_loop < Laps() &&
           info.today_consume_gold >= Threshold(info.today_move_step + 1)) {
      ++info.today_move_step;
      Step(player, info);
    }
    SendInfo(player);
  }

  void Step(Player& player, MolongInfo& info) {
    ++info.total_move_step;
    const int grid =
        info.total_move_step == kGrids ? kGrids + info.curr_loop : info.total_move_step;
    Pay(player, grid, Threshold(info.today_move_step) - Threshold(info.today_move_step - 1));
    if (info.total_move_step < kGrids) return;
    info.total_move_step = 0;
    ++info.curr_loop;
  }

  void Pay(Player& player, int grid, int64_t step_gold) {
    const std::vector<MolongRewardRow>& rows = Table<MolongTable>().reward;
    const auto row = std::ranges::find(rows, grid, &MolongRewardRow::grid);
    if (row == rows.end()) return;
    if (row->reward_item.item_id > 0) Use<Bag>().GiveOrKeep(player, {row->reward_item});
    if (row->fanli_rate > 0) {
      Use<Roles>().Give(player, Money::kGold, step_gold * row->fanli_rate / kPercent);
    }
  }

  void SendInfo(Player& player) { player.Send(SCMolongInfo{.info = StateOf(player).info}); }

  bool Runs() const { return forced_.value_or(Use<Calendar>().OpenDay() >= kFirstDay); }

  std::optional<bool> forced_;  // By the GM, whatever the day.
};

REGISTER_FEATURE(Molong);

}  // namespace corvanth::practice
