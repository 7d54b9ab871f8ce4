/*
 * Draws a ranking of guilds by boss points, each with the gold of its place, and the standing of
 * the role's own guild. Building the page asks the server for the ranking; a refresh reads the
 * answer from the shared hall data, lays the ranked guilds over the standing rows and hands the
 * result to the list, whose rows draw themselves. Until both the data and the list exist, a
 * refresh leaves the ranking as it was. A row's index in the list, from 1, is its rank.
 */
#include "features/events/server_activity/opening/open_boss_hunter.h"

#include <optional>
#include <vector>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {
namespace {

constexpr std::string_view kTable = "open_server_activity_ui_cfg";
constexpr int kListOrder = 300;
constexpr int kCellOrder = 100;
constexpr float kCellScale = 0.9f;
constexpr size_t kOverlaidPlaces = 3;  // More ranked guilds than this replace the standing rows.

std::string OrNone(const std::string& text) {
  return text.empty() ? Lang("Common", "ZanWu") : text;
}

}  // namespace

void ActBossHunterItemRender::CreateChild() {
  BaseCell& cell = Place<BaseCell>("ph_cell");
  cell.SetScale(kCellScale);
  cell.SetIsShowTips(true);
  cell_ = cell;
}

void ActBossHunterItemRender::OnFlush() {
  if (!HasData()) return;
  const BossHunterGuild& guild = GetData();
  const int place = GetIndex();
  Text("lbl_guild_name").Set(OrNone(guild.guild_name));
  Text("lbl_rank").Set(std::to_string(place));
  Text("lbl_name").Set(OrNone(guild.tuan_zhang_name));
  // With the threshold at 200, a score of 199 shows the hunting text and 200 shows the number.
  Text("lbl_score")
      .Set(guild.boss_score < kScoreThreshold ? Lang("OpenServer", "BossHuntertips")
                                              : std::to_string(guild.boss_score));
  // The gold is looked up by place and not by guild, so a ranked guild laid over a standing row
  // earns what that row's place earns.
  const int64_t gold = ServerActivityData::Instance().hall.GetBossHunterJiangLi(place);
  if (BaseCell* cell = cell_.Get()) {
    cell->SetData({.item_id = OpenBossHunter::kGoldItem, .num = gold, .is_bind = 1});
  }
  // Every place shows its number; the first ones wear their medal beside it.
  const bool pictured = place <= kPicturedPlaces;
  Show("img_title", pictured);
  if (pictured) Image("img_title").SetPicture(ResPath::GetRankResPath(Format("rank_%d", place)));
}

OpenBossHunter::OpenBossHunter(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kTable, kLayout);
}

void OpenBossHunter::InitView() {
  // Asked once, when the page is built; FlushRanking simply returns while no answer is held.
  ServerActivityCtrl::Instance().SendOpenGameBossHunterReq();
  auto& list = Place<ListView<ActBossHunterItemRender>>("ph_list");
  list.SetZOrder(kListOrder);
  list_ = list;
  BaseCell& cell = Place<BaseCell>("ph_cell_item");
  cell.SetName("own_reward");
  cell.SetScale(kCellScale);
  cell.SetZOrder(kCellOrder);
  cell.SetIsShowTips(true);
  own_cell_ = cell;
}

void OpenBossHunter::RefreshView(std::string_view flush_param) {
  if (flush_param == kChangeIndex) RefreshTopDesc();
  FlushRanking();
}

// Takes the standing rows by value, so the overlay edits a copy. Two ranked guilds over five
// standing rows give the two guilds and then standing rows 3 to 5; two over a single standing row
// replace it and append the second. Four ranked guilds are returned alone, with no standing row
// after them.
std::vector<BossHunterGuild> OpenBossHunter::ShownRows(const SCOpenGameBossHunterInfo& info,
                                                       std::vector<BossHunterGuild> standing) {
  if (info.rank_list.size() > kOverlaidPlaces) return info.rank_list;
  for (size_t k = 0; k < info.rank_list.size(); ++k) {
    if (k < standing.size()) {
      standing[k] = info.rank_list[k];
    } else {
      standing.push_back(info.rank_list[k]);
    }
  }
  return standing;
}

void OpenBossHunter::FlushRanking() {
  const SCOpenGameBossHunterInfo* info = data_.hall.GetBossHunterInfo();
  ListView<ActBossHunterItemRender>* list = list_.Get();
  if (!info || !list) return;
  // The ranked guilds overlay a copy of the standing rows, so fewer later shows fewer.
  list->SetDataList(ShownRows(*info, data_.hall.GetBossHunterList()));
  list->JumpToIndex(1);
  Text("lbl_role_guild").Set(OrNone(info->role_guild_name));
  Text("lbl_role_score").Set(std::to_string(info->role_boss_score));
  Text("lbl_master_name").Set(OrNone(info->role_tuan_zhang_name));
  // A role without a guild has an empty name; matching it too would hand it the place of any
  // listed guild whose name is empty, so only a named guild finds its place.
  std::optional<int> place;
  for (size_t k = 0; k < info->rank_list.size(); ++k) {
    if (!info->role_guild_name.empty() && info->rank_list[k].guild_name == info->role_guild_name) {
      place = static_cast<int>(k) + 1;
    }
  }
  // An unplaced guild passes an empty place on. When the gold comes out as 0 the cell is hidden,
  // and the item it last held is left as it is.
  const int64_t gold = data_.hall.GetBossHunterJiangLi(place);
  if (BaseCell* cell = own_cell_.Get()) {
    cell->SetVisible(gold != 0);
    if (gold != 0) cell->SetData({.item_id = kGoldItem, .num = gold, .is_bind = 0});
  }
}

}  // namespace corvanth
