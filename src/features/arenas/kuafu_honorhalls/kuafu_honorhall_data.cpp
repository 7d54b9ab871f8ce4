/*
 * Keeps the player's climb as the server reports it and answers questions about it, the ranking
 * and the reward tables. Answers are worked out at each call, so they follow the latest stored or
 * mirrored state. Places count from one while the ranking's indexes count from zero, and the
 * methods convert between the two. A lookup that finds nothing returns null, zero or a set
 * fallback, which callers have to allow for.
 */
#include "features/arenas/kuafu_honorhalls/kuafu_honorhall_data.h"

#include <algorithm>

#include "framework/language.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// Rounds up, so a partly filled page counts: 11 entries at 10 per page give (11 + 9) / 10 = 2, and
// 0 entries give 0. per_page must be above 0.
int CeilDiv(int count, int per_page) { return (count + per_page - 1) / per_page; }

}  // namespace

KuafuHonorhallData::KuafuHonorhallData() {
  const auto start = ConfigManager::GetAutoConfig<HonorhallStartTable>();
  // If the table is missing or has no such row, other_ keeps its default values.
  if (start && !start->other.empty()) other_ = start->other.front();
}

const ActivityHallRow* KuafuHonorhallData::GetKuaFuActivityCfg(int act_type) {
  const auto table = ConfigManager::GetAutoConfig<DailyWorkHallTable>();
  if (!table) return nullptr;
  for (const ActivityHallRow& row : table->activity_hall) {
    if (row.act_type == act_type) return &row;
  }
  return nullptr;
}

void KuafuHonorhallData::SetRoleInfo(const XiuluoTowerSelfInfo& info) {
  // The whole record is replaced, so nothing from the previous message survives in it.
  role_info_ = {.cur_layer = info.cur_layer,
                .cur_layer_kill_count = info.cur_layer_kill_count,
                .immediate_realive_count = info.immediate_realive_count,
                .kill_role_count = info.kill_role_count,
                .total_kill_count = info.total_kill_count,
                .reward_cross_honor = info.reward_cross_honor,
                .exp = info.reward_exp};
}

const HonorhallLayerRow* KuafuHonorhallData::FindLayer(int layer) const {
  for (const HonorhallLayerRow& row : table_->show_cfg) {
    if (row.show_id == layer) return &row;
  }
  return nullptr;
}

int KuafuHonorhallData::GetUpLayerKills(int layer) const {
  const HonorhallLayerRow* row = FindLayer(layer);
  // A layer outside the table needs 0 kills, which the panel shows as a goal already met.
  return row != nullptr ? row->need_kill_count : 0;
}

int KuafuHonorhallData::GetMaxLayer() const {
  // The rows need not be in order. An empty table gives 0, which puts layer 1 already above the
  // top.
  int highest = 0;
  for (const HonorhallLayerRow& row : table_->show_cfg) highest = std::max(highest, row.show_id);
  return highest;
}

const std::vector<ItemDataWrapper>* KuafuHonorhallData::GetRewardItem(int layer) const {
  const HonorhallLayerRow* row = FindLayer(layer);
  return row != nullptr ? &row->reward : nullptr;
}

// Searches the ranking for the player's object id and changes nothing. Index 0 is place 1, and a
// player not listed gets kUnrankedPosition.
int KuafuHonorhallData::SetRankNum() const {
  const int obj_id = RoleData::Vo().obj_id;
  for (size_t k = 0; k < rank->rank.size(); ++k) {
    if (rank->rank[k].obj_id == obj_id) return static_cast<int>(k) + 1;
  }
  return kUnrankedPosition;
}

const std::vector<ItemDataWrapper>* KuafuHonorhallData::GetRankRewardAuto(int position) const {
  for (const HonorhallRankRewardRow& row : table_->rank_reward_list) {
    // Both ends belong to the range, so a row from 4 to 10 covers places 4 and 10. Where ranges
    // overlap, the earlier row wins.
    if (row.min_pos <= position && position <= row.max_pos) return &row.item_id;
  }
  return nullptr;
}

std::string KuafuHonorhallData::GetNextRewardLayer(int layer) const {
  const HonorhallLayerRow* row = FindLayer(layer);
  // A layer with no row is reported with the top-layer text in place of a number.
  if (row == nullptr) return Lang("Honorhalls", "MaxLayer");
  return std::to_string(row->next_jiangli_level);
}

std::string KuafuHonorhallData::GetReviveTxt() const {
  // Free revives plus bought ones less those used: 3 + 2 - 1 leaves 4. The first operand is
  // widened so that the whole sum is done in 64 bits.
  const int64_t left = int64_t{other_.fuhuo_count} + attr_info->buy_realive_count -
                       role_info_.immediate_realive_count;
  return Lang("Honorhalls", "FuhuoTips8", left);
}

std::vector<XiuluoTowerRankEntry> KuafuHonorhallData::GetRankDataByPage(int page) const {
  // Pages count from 1. If a page held 10 lines, page 2 would start at place 11, and with 13
  // entries it would return places 11 to 13.
  const int first = (page - 1) * RANK_LINE_COUNT + 1;
  std::vector<XiuluoTowerRankEntry> entries;
  // Page 0, a negative page and a page past the end all give an empty list.
  if (first < 1 || static_cast<int>(rank->rank.size()) < first) return entries;
  const int last = std::min(first + RANK_LINE_COUNT - 1, static_cast<int>(rank->rank.size()));
  for (int position = first; position <= last; ++position) {
    entries.push_back(rank->rank[static_cast<size_t>(position - 1)]);
  }
  return entries;
}

int KuafuHonorhallData::GetRankDataMaxPage() const {
  // An empty ranking has 0 pages, although GetRoleRankPage still answers 1 for it.
  return CeilDiv(static_cast<int>(rank->rank.size()), RANK_LINE_COUNT);
}

int KuafuHonorhallData::GetRoleRankPage() const {
  const std::string& name = RoleData::Vo().name;
  for (size_t k = 0; k < rank->rank.size(); ++k) {
    // Matches by name, where SetRankNum goes by object id. The index becomes a place before
    // rounding: at 10 lines a page, index 9 is on page 1 and index 10 on page 2.
    if (rank->rank[k].user_name == name) return CeilDiv(static_cast<int>(k) + 1, RANK_LINE_COUNT);
  }
  // A player who is not listed is sent to the first page.
  return 1;
}

}  // namespace corvanth
