/*
 * Turns the guild's state into reminder counts. GetRemindNum is the entry by id: it gives 0
 * outside a guild, otherwise finds the id in kRemindChecks and calls the count function stored
 * beside it. The checks defined here combine the guild's records and tables with the main role,
 * the bag and the day counters, and answer yes or no, as 1 or 0 where a count is wanted. Recheck
 * works the other way and hands an id to Remind.
 */
#include "features/social/guild/model/guild_data.h"

#include <algorithm>
#include <array>

#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"

// The guild's red dots: what each reminder id counts, and the checks they are built from.
namespace corvanth {
namespace {

// Each guild reminder id with its count.
struct GuildRemindCheck {
  std::string_view id;
  int (*count)(GuildData& data);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Its size is repeated in RemindIds: a new row needs both raised, and a size above the
// number of rows would leave a null `count`.
constexpr std::array<GuildRemindCheck, 10> kRemindChecks{{
    {RemindId::guild_fuli, [](GuildData& data) { return data.GetFuLiRemindNum(); }},
    {RemindId::guild_longhun, [](GuildData& data) { return data.GetLongHuiRemindNum(); }},
    {RemindId::guild_juanxian, [](GuildData& data) { return data.GetJuanXianRemindNum(); }},
    {RemindId::guild_lingdi_fuli, [](GuildData& data) { return data.GetLingDiFuLiRemindNum(); }},
    {RemindId::guild_new_battle, [](GuildData& data) { return data.GetBattleRemindNum(); }},
    {RemindId::guild_new_boss, [](GuildData& data) { return data.GetBossRewardNum(); }},
    {RemindId::guild_yunshi, [](GuildData& data) { return data.GetYunShiRemindNum(); }},
    {RemindId::guild_redpacket, [](GuildData& data) { return data.GetRedPacketRemindNum(); }},
    {RemindId::guild_open_act, [](GuildData& data) { return data.GetGuildActOpenRemind(); }},
    {RemindId::guild_liekun, [](GuildData& data) { return data.GetLieKunRemind(); }},
}};

const RoleVo& MainRole() { return RoleData::Vo(); }

}  // namespace

const std::array<std::string_view, 10>& GuildData::RemindIds() {
  // Built from the table on the first call, so ids and checks cannot drift apart; the reference
  // stays valid afterwards.
  static const std::array<std::string_view, 10> ids = [] {
    std::array<std::string_view, 10> names;
    std::ranges::transform(kRemindChecks, names.begin(), &GuildRemindCheck::id);
    return names;
  }();
  return ids;
}

int GuildData::GetRemindNum(std::string_view remind_id) {
  if (!InGuild()) return 0;
  // An id that is not in the table counts 0.
  const auto check = std::ranges::find(kRemindChecks, remind_id, &GuildRemindCheck::id);
  return check == kRemindChecks.end() ? 0 : check->count(*this);
}

int GuildData::GetFuLiRemindNum() {
  const bool any =
      GetIsDayGuildFuli() || GetIsCanJuanXian() || GetIsCanLingDiFuli() || GetIsHasGuildSetting();
  return any ? 1 : 0;
}

// Lit while the own fortune is known and below the top colour and at least one other member is
// online. The own entry is left out, so being online alone gives 0.
int GuildData::GetYunShiRemindNum() const {
  const int64_t own_id = MainRole().role_id;
  const auto others_online = std::ranges::count_if(
      lucky_info_.member_luckyinfo_list,
      [own_id](const auto& entry) { return entry.uid != own_id && entry.is_online == 1; });
  const bool wants_luck = my_yunshi_info_ && my_yunshi_info_->lucky_color < kTopLuckyColor;
  return wants_luck && others_online > 0 ? 1 : 0;
}

int GuildData::GetGuildActOpenRemind() const {
  return IsGuildFbOpen() && GetGuildFbIsPass() ? 1 : 0;
}

bool GuildData::GetIsCanJuanXian() const {
  const ItemData* items = ItemData::TryInstance();
  const int token = config_->other_config.jianshe_item_id;
  return items && token > 0 && items->GetHasItemInBag(token);
}

// True when one territory reward of the guild's rank can be claimed. Only the leader is considered
// for seq 0; the other rows are open to the leader too. With 300 earned today, a row of seq 2 that
// needs 200 counts if flag 3 is still 0.
bool GuildData::GetIsCanLingDiFuli() {
  const int rank = MyGuildLingDiRankLevel();
  if (rank <= 0) return false;
  const auto rows = GetGuildAllFuliRewardList(rank);
  if (!rows) return false;
  const RoleVo& role = MainRole();
  const bool is_leader = GUILDVO.tuanzhang_uid == role.role_id;
  for (const auto& [seq, row] : *rows) {
    if (seq == 0 && !is_leader) continue;
    if (row->need_gongxian <= role.day_longhun && LingDiFlag(seq + 1) == 0) return true;
  }
  return false;
}

// Cost and guild level come from the current level's row; the next row only has to exist. At level
// 4, row 4 sets the price and row 5 must be there, so the last level gives false.
bool GuildData::GetIsCanLongHun() const {
  const GuildXianshuRow* current = GetXianShuConfig(xianshu_lv_);
  if (!current || !GetXianShuConfig(xianshu_lv_ + 1)) return false;
  return current->upgrade_need_gongxian <= MainRole().longhun &&
         current->need_guild_level <= GUILDVO.guild_level;
}

bool GuildData::GetIsHasGuildSetting() const {
  return GuildPosts::IsLeaderOrDeputy(MainRole().guild_post) && GUILD_APPLYFOR_LIST.count > 0;
}

bool GuildData::GetIsHasGuildBattle() const {
  if (!guild_gongcheng_info_) return false;
  const int own_guild = MainRole().guild_id;
  const bool ranked = std::ranges::any_of(*guild_gongcheng_info_, [own_guild](const auto& entry) {
    return entry.guild_id == own_guild;
  });
  const DayCounterData* counters = DayCounterData::TryInstance();
  // Without counter data the reward counts as not taken.
  const int taken = counters ? counters->GetDayCount(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES) : 0;
  return ranked && taken < 1;
}

// A killed boss lights the dot only once its reward record has come and reads 0: the records
// arrive apart from the bosses, and until then the reward may well be taken already.
bool GuildData::GetIsHasBossReward() const {
  for (const GuildBossRow& row : active_table_->guild_boss) {
    const GuildBossEntry* boss = GetBossListByIndex(row.key);
    // The key indexes record_list_ directly, so it is checked first: with 3 records, key 3 fails
    // here and the && below never reads the list.
    const bool has_record = row.key >= 0 && row.key < static_cast<int>(record_list_.size());
    if (boss && boss->killer_roleid > 0 && has_record && record_list_[row.key] == 0) return true;
  }
  return false;
}

// Tests the guild itself, since GetIsCanJuanXian looks only at the bag.
int GuildData::GetGuildJxRemind() const {
  return GetIsCanJuanXian() && GUILDVO.guild_id > 0 ? 1 : 0;
}

int GuildData::GetGuildBossRewardRemind() const {
  for (int key = 0; key < static_cast<int>(boss_list_.size()); ++key) {
    if (boss_list_[key].killer_roleid > 0 && GetBossRewardListByIndex(key) <= 0) return 1;
  }
  return 0;
}

int GuildData::GetKillGuildBossRemind() const {
  return GetNextBossIndex() != -1 && MainRole().level >= kKillBossLevel ? 1 : 0;
}

// False until the role data exists, so GetRemindNum returns before a check reads the main role.
bool GuildData::InGuild() const {
  const RoleData* role = RoleData::TryInstance();
  return role && role->role_vo.guild_id > 0;
}

void GuildData::Recheck(std::string_view remind_id) const {
  if (Remind* remind = Remind::TryInstance()) remind->DoRemind(remind_id);
}

}  // namespace corvanth
