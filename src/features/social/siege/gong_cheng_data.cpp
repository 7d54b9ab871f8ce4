#include "features/social/siege/gong_cheng_data.h"

#include <algorithm>

#include "base/maths.h"
#include "player/day_counter/day_counter_data.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"

namespace corvanth {

namespace {

const GuildSiegeConfigTable& Config() {
  return *ConfigManager::GetAutoConfig<GuildSiegeConfigTable>();
}

// Role id 0 is nobody: a lord record without an owner, read before the role is known, would
// otherwise match the missing id and warn a plain member that they hold the city.
bool IsMainRole(int64_t role_id) { return role_id != 0 && role_id == RoleData::Vo().role_id; }

}  // namespace

GongChengData::GongChengData() : guild_(GuildData::Instance()) {}
GongChengData::GongChengData(const GuildData& guild) : guild_(guild) {}
GongChengData::~GongChengData() = default;

const RoleVo* GongChengData::GetGongChengZhanOwnerVo() const {
  const std::optional<RoleVo>& vo = guild_.GetChengZhuVo();
  return vo ? &*vo : nullptr;
}

const std::vector<GczShopGoods>& GongChengData::GetShopGoods(int index) const {
  static const std::vector<GczShopGoods> kNone;
  switch (index) {
    case CHANGE:
      return shop->change_list;
    case WEAPON:
      return shop->weapon_list;
    case SKILL:
      return shop->skill_list;
    default:
      return kNone;
  }
}

// A row that has no purchase count yet could read as none left, telling a player who has bought
// nothing that the goods are sold out; it leaves the whole limit instead.
int GongChengData::GetRemainingBuyTimes(const GczShopGoods& goods) {
  return ClampToInt(std::max<int64_t>(0, int64_t{goods.buy_times} - goods.buy_count.value_or(0)));
}

const GczRoleSkill* GongChengData::GetGCZRoleSkill(int cell) const {
  return At(GetGCZRoleSkillList(), int64_t{cell} - 1);
}

std::optional<std::vector<GczRankRow>> GongChengData::GetGCZRankList() const {
  if (!globle_info_) return std::nullopt;
  std::vector<GczRankRow> rows;
  rows.reserve(globle_info_->rank_list.size());
  int place = 0;
  for (const GczGuildRankItem& item : globle_info_->rank_list) {
    rows.push_back({++place, item.guild_id, item.guild_name, item.score});
  }
  return rows;
}

std::optional<GczRankRow> GongChengData::GetGCZMyRankData() const {
  const std::optional<std::vector<GczRankRow>> rows = GetGCZRankList();
  if (!rows) return std::nullopt;
  std::optional<GczRankRow> mine;
  for (const GczRankRow& row : *rows) {
    if (row.guild_name == globle_info_->self_guild_name) mine = row;
  }
  return mine;
}

std::optional<std::vector<ItemDataWrapper>> GongChengData::GetGongChengEndReward() const {
  if (!end_info_) return std::nullopt;
  return std::vector<ItemDataWrapper>{
      {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, .num = end_info_->get_honour},
      {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, .num = end_info_->get_bind_coin},
      {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_EXP, .num = end_info_->get_exp},
  };
}

int GongChengData::GetSiegeRewardRemind() const {
  const std::optional<CityOwnerInfo>& owner = GetGongChengZhanOwnerInfo();
  if (!owner || owner->win_camp <= 0) return 0;
  if (owner->win_camp != RoleData::Vo().guild_id) return 0;
  const int fetched =
      DayCounterData::Instance().GetDayCount(DAY_COUNT::DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES);
  return fetched < 1 ? 1 : 0;
}

bool GongChengData::GetIsRoleChengZhu() const {
  const std::optional<CityOwnerInfo>& owner = GetGongChengZhanOwnerInfo();
  return owner && IsMainRole(owner->owner_id);
}

// The rows' `is_tuanzhang` 1 is the holding guild's leader. The plain rule would keep the last row
// of each kind and hand the lord the one under 0 and everyone else (a viewer with no lord known
// too) the one under 1: the city lord would read a member's reward and members the lord's. Here
// the lord reads the leader row, of the holder's own rank when the caller knows it.
std::vector<ItemDataWrapper> GongChengData::GetGongChengDayReward(std::optional<int> rank) const {
  const int wanted = GetIsRoleChengZhu() ? 1 : 0;
  const auto items_of = [](const GuildSiegeDayRewardRow& row) {
    return std::vector<ItemDataWrapper>{row.item1, row.item2, row.item3};
  };
  const GuildSiegeDayRewardRow* last = nullptr;
  for (const GuildSiegeDayRewardRow& row : Config().day_reward) {
    if (row.is_tuanzhang != wanted) continue;
    if (rank && row.rank == *rank) return items_of(row);
    last = &row;
  }
  return last ? items_of(*last) : std::vector<ItemDataWrapper>{};
}

std::optional<int> GongChengData::GetHolderRank() const {
  const auto& holders = guild_.GetGuildGongChengInfo();
  if (!holders) return std::nullopt;
  const int own_guild = RoleData::Vo().guild_id;
  for (const GuildSiegeEntry& holder : *holders) {
    if (own_guild > 0 && holder.guild_id == own_guild) return holder.rank;
  }
  return std::nullopt;
}

GczSceneReward GongChengData::GetSceneRewardByScore(int score) {
  const std::vector<GongChengScoreRewardRow>& rows = Config().score_reward;
  for (const GongChengScoreRewardRow& row : rows) {
    if (row.score > score) return {&row, false};
  }
  if (rows.empty()) return {};
  return {&rows.back(), true};
}

std::optional<GczFollowBtnData> GongChengData::GetFollowBtnData() {
  const std::vector<GongChengOtherRow>& rows = Config().other;
  if (rows.empty()) return std::nullopt;
  const GongChengOtherRow& other = rows.front();
  return GczFollowBtnData{
      .flag = {other.flag_id, other.flag_x, other.flag_y},
      .atk = {other.gongfang_monster_id, other.gongfang_monster_x, other.gongfang_monster_y},
      .def = {other.shoufang_monster_id, other.shoufang_monster_x, other.shoufang_monster_y},
  };
}

std::vector<int> GongChengData::GetEnemyIdList(bool is_defender) {
  const std::optional<GczFollowBtnData> points = GetFollowBtnData();
  if (!points) return {};
  if (is_defender) return {points->def.m_id, points->atk.m_id};
  return {points->flag.m_id, points->atk.m_id, points->def.m_id};
}

}  // namespace corvanth
