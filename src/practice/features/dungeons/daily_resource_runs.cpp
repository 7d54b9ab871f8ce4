#include "practice/features/dungeons/daily_resource_runs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/tables/daily_fb_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "protocol/vip.h"

namespace corvanth::practice {
namespace {

struct ResourceState {
  static constexpr std::string_view kSaveName = "daily_resource";
  std::vector<DailyFbProgress> fb_list;
  FIELDS(fb_list)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    // The veteran has used the experience trial's free entries and holds the coin vault's record.
    fb_list.push_back({.dailyfb_type = 0,
                       .role_name = "Mirelle",
                       .global_pass_min_time = 148,
                       .self_pass_min_time = 203,
                       .free_times = 2});
    fb_list.push_back({.dailyfb_type = 1,
                       .role_name = role.role_name,
                       .global_pass_min_time = 96,
                       .self_pass_min_time = 96,
                       .free_times = 1});
  }
};

DailyFbProgress& ProgressOf(ResourceState& state, int kind) {
  const auto it = std::ranges::find(state.fb_list, kind, &DailyFbProgress::dailyfb_type);
  if (it != state.fb_list.end()) return *it;
  return state.fb_list.emplace_back(DailyFbProgress{.dailyfb_type = kind});
}

VipPowerId BuyRightOf(int kind) {
  switch (kind) {
    case 0:
      return VipPowerId::exp_fb_buy_times;
    case 1:
      return VipPowerId::coin_fb_buy_times;
    default:
      return VipPowerId::daoju_fb_buy_times;
  }
}

}  // namespace

// Every dungeon of the table has a record, used or not.
void DailyResourceRuns::SendInfo(Player& player) {
  ResourceState& state = player.State<ResourceState>();
  for (const DailyFbRow& dungeon : server_.Table<DailyFbConfigTable>().dailyfb) {
    ProgressOf(state, dungeon.dailyfb_type);
  }
  player.Send(SCDailyFbRoleInfo{.fb_list = state.fb_list});
}

void DailyResourceRuns::StartDay(Player& player) {
  for (DailyFbProgress& progress : player.State<ResourceState>().fb_list) {
    progress.free_times = 0;
    progress.buy_times = 0;
  }
}

void DailyResourceRuns::Enter(Player& player, const CSEnterFB& request) {
  const std::vector<DailyFbRow>& dungeons = server_.Table<DailyFbConfigTable>().dailyfb;
  const auto row = std::ranges::find(dungeons, request.param_1, &DailyFbRow::dailyfb_type);
  if (row == dungeons.end()) return player.Refuse("There is no such dungeon.");
  DailyFbProgress& progress = ProgressOf(player.State<ResourceState>(), row->dailyfb_type);
  if (request.param_2 != 1) {
    if (progress.free_times >= row->day_times)
      return player.Refuse("No free entries are left today.");
    ++progress.free_times;
  } else {
    Roles& roles = server_.Use<Roles>();
    const int allowed = VipRightAt(server_.Table<VipTable>(), BuyRightOf(row->dailyfb_type),
                                   roles.Vo(player).vip_level);
    if (progress.buy_times >= allowed)
      return player.Refuse("Your VIP level allows no more entries.");
    if (!roles.Spend(player, Money::kGold, row->cost_gold))
      return player.Refuse("Not enough gold.");
    ++progress.buy_times;
  }
  player.Notify("The dungeon's guardians are not awake yet; your entry is counted for today.");
  SendInfo(player);
}

}  // namespace corvanth::practice
