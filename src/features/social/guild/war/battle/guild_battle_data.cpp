/*
 * Stores the latest guild war messages and answers who holds which area, how the guilds rank and
 * what the next revive costs. Setters replace their record and ignore null; the queries compute
 * their answers on demand from these records and the config tables. Three numberings meet here:
 * the server's area index from 0, the sheet's row index from 1, and the gather id of an area's
 * marker.
 */
#include "features/social/guild/war/battle/guild_battle_data.h"

#include <algorithm>

namespace corvanth {
namespace {

constexpr int kDefaultReliveCost = 1;

// Ids of 0 or below stand for an area without a holder.
bool Held(int guild_id) { return guild_id > 0; }

}  // namespace

void GuildBattleData::SetGuildAreaList(const SCXianMengZhanDefendAreaInfo* message) {
  if (message == nullptr) return;
  // Both records are emptied first, so an area missing from the new message, or sent without a
  // holder, no longer shows its former owner.
  center_area_.reset();
  other_areas_.clear();
  if (Held(message->center_area_guild_id)) {
    center_area_ = XianMengZhanGuildRank{.guild_id = message->center_area_guild_id,
                                         .guild_name = message->center_area_guild_name,
                                         .guild_score = message->center_area_guild_score,
                                         .guild_camp = message->center_area_guild_camp};
  }
  for (const XianMengZhanAreaOwner& area : message->defend_area_list) {
    if (Held(area.guild_id)) other_areas_[area.area_index] = area;
  }
}

void GuildBattleData::SetRankList(const SCXianMengZhanGuildRankInfo* message) {
  // An empty list still counts as received, which differs from the unset state before the first
  // message.
  if (message != nullptr) rank_list_ = message->rank_list;
}

void GuildBattleData::SetRoleInfo(const SCXianMengZhanUserInfo* message) {
  if (message != nullptr) role_info_ = *message;
}

void GuildBattleData::SetGuildInfo(const SCXianMengZhanGuildInfo* message) {
  if (message != nullptr) guild_info_ = *message;
}

void GuildBattleData::SetFinishInfo(const SCXianMengZhanResult* message) {
  if (message != nullptr) finish_info_ = *message;
}

const XianMengZhanOtherRow* GuildBattleData::GetOtherCfg() const {
  return table_->other.empty() ? nullptr : &table_->other.front();
}

// Row k of the sheet stands for area k - 1, wherever the sheet puts it.
const XianMengZhanDefendAreaRow* GuildBattleData::DefendRow(int area_index) const {
  for (const XianMengZhanDefendAreaRow& row : table_->defend_area) {
    // Area 2 matches the row with index 3. Widening before the addition keeps the largest int from
    // overflowing.
    if (row.index == int64_t{area_index} + 1) return &row;  // The index comes from the server.
  }
  return nullptr;
}

GuildWarAreaKind GuildBattleData::KindOf(int guild_id) const {
  if (center_area_ && center_area_->guild_id == guild_id) return GuildWarAreaKind::kCenter;
  for (const auto& [index, owner] : other_areas_) {
    if (owner.guild_id == guild_id) return GuildWarAreaKind::kDefend;
  }
  return GuildWarAreaKind::kNone;
}

std::vector<XianMengZhanGuildRank> GuildBattleData::GetSortRankList() const {
  std::vector<XianMengZhanGuildRank> sorted =
      rank_list_.value_or(std::vector<XianMengZhanGuildRank>{});
  // Sorts a copy, so the stored list keeps the server's order, and guilds equal in kind and score
  // stay in that order too.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [this](const XianMengZhanGuildRank& a, const XianMengZhanGuildRank& b) {
                     const GuildWarAreaKind kind_a = KindOf(a.guild_id);
                     const GuildWarAreaKind kind_b = KindOf(b.guild_id);
                     // Relies on the enum's values rising from none to defend to centre: a defend
                     // area holder with 980 points precedes a guild with 1720 and no area.
                     if (kind_a != kind_b) return kind_a > kind_b;
                     return a.guild_score > b.guild_score;
                   });
  return sorted;
}

std::optional<GuildWarAreaOwnerName> GuildBattleData::GetGuildNameByGatherId(
    std::optional<int> gather_id) const {
  if (!gather_id) return std::nullopt;
  const XianMengZhanOtherRow* other = GetOtherCfg();
  if (other != nullptr && *gather_id == other->center_gather_id) {
    // The centre's marker is settled here; without a holder it has no name, and the defend rows
    // are not searched.
    if (!center_area_) return std::nullopt;
    return GuildWarAreaOwnerName{center_area_->guild_name, center_area_->guild_camp};
  }
  for (const XianMengZhanDefendAreaRow& row : table_->defend_area) {
    if (row.area_gather_id != *gather_id) continue;
    // The reverse of DefendRow: the row with index 1 looks up area 0. If that area has no holder,
    // the search goes on to later rows.
    const auto owner = other_areas_.find(row.index - 1);
    if (owner != other_areas_.end()) {
      return GuildWarAreaOwnerName{owner->second.guild_name, owner->second.guild_camp};
    }
  }
  return std::nullopt;
}

std::optional<GuildWarHeldArea> GuildBattleData::GetAreaByGuildId(
    std::optional<int> guild_id) const {
  if (!guild_id) return std::nullopt;
  const XianMengZhanOtherRow* other = GetOtherCfg();
  if (center_area_ && center_area_->guild_id == *guild_id) {
    // Without a table row the gather id is 0, yet the kind is still right, so callers must be
    // ready for a held area with no marker.
    return GuildWarHeldArea{other != nullptr ? other->center_gather_id : 0,
                            GuildWarAreaKind::kCenter};
  }
  // The map is ordered by area index, so a guild with several defend areas gets the lowest one.
  for (const auto& [index, owner] : other_areas_) {
    if (owner.guild_id != *guild_id) continue;
    const XianMengZhanDefendAreaRow* row = DefendRow(index);
    return GuildWarHeldArea{row != nullptr ? row->area_gather_id : 0, GuildWarAreaKind::kDefend};
  }
  return std::nullopt;
}

std::vector<int> GuildBattleData::GetAllAreaByGuildId(std::optional<int> guild_id) const {
  std::vector<int> gathers;
  if (!guild_id) return gathers;
  const XianMengZhanOtherRow* other = GetOtherCfg();
  if (center_area_ && center_area_->guild_id == *guild_id && other != nullptr) {
    gathers.push_back(other->center_gather_id);
  }
  for (const auto& [index, owner] : other_areas_) {
    if (owner.guild_id != *guild_id) continue;
    // An area without a table row is left out here, whereas GetAreaByGuildId reports it with
    // gather id 0.
    if (const XianMengZhanDefendAreaRow* row = DefendRow(index)) {
      gathers.push_back(row->area_gather_id);
    }
  }
  return gathers;
}

const XianMengZhanDefendAreaRow* GuildBattleData::GetDefendAreaName(int area_index) const {
  return DefendRow(area_index);
}

int GuildBattleData::GetReliveCost() const {
  // The cost is for the coming revive: after 2 revives it looks up the 3rd, and a row covering 3
  // to 5 matches because both bounds are inclusive. Before any role info arrives, the first revive
  // is priced.
  const int next = (role_info_ ? role_info_->relive_times : 0) + 1;
  for (const ReliveConsumeRow& row : relive_->relive_consume) {
    if (row.relive_times_min <= next && next <= row.relive_times_max) return row.consume_item_num;
  }
  return kDefaultReliveCost;
}

}  // namespace corvanth
