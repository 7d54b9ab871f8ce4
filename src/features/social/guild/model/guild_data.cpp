/*
 * Holds the guild's records as the server pushes them and answers questions from them, joined with
 * the configuration tables. The constructor ties the object to the day counters, the hunting
 * ground's activity, the item reminders and the scene's questions, and keeps those ties in scope_.
 * Setters store a push first and only then recheck reminders or ask for a redraw, so listeners
 * find the new values. Lookups mostly search rows in table order and give null, nothing or a
 * default when no row fits. Pointers they return lead into the tables or the stored lists, so they
 * must not be kept across a replacement of that data.
 */
#include "features/social/guild/model/guild_data.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "base/maths.h"
#include "base/text.h"
#include "features/hud/combat/combat_hud_seams.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "world/fight/fight_data.h"
#include "world/objects/object_services.h"

namespace corvanth {
namespace {

// Gives a pointer to the first matching row, or null; of duplicate rows the earliest wins. The
// pointer leads into the container itself, so the container must outlive it and a temporary must
// not be passed.
template <typename Rows, typename Match>
auto FindRow(const Rows& rows, Match match) -> decltype(&rows.front()) {
  const auto found = std::ranges::find_if(rows, match);
  return found == rows.end() ? nullptr : &*found;
}

const RoleVo& MainRole() { return RoleData::Vo(); }

}  // namespace

// The callbacks capture `this`, so their registrations are held by scope_ and must not outlive the
// object.
GuildData::GuildData() {
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_GUILD_DAY_REWARD,
                                         [this](int value) { SetDaycountIsDayReward(value); });
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_GUILD_LINGDI_REWARD,
                                         [this](int mask) { SetDaycountLingDiReward(mask); });
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_GUILD_ZHUFU_TIMES,
                                         [this](int count) { SetGuildZhuFuNum(count); });
  // The value is ignored here; a change of this counter only has the battle reminder weighed
  // again.
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES,
                                         [this](int) { Recheck(RemindId::guild_new_battle); });
  if (ActivityData* activities = ActivityData::TryInstance()) {
    scope_ += activities->NotifyActChangeCallback([this](const ActivityChange& change) {
      // Changes of other activities, and those marked is_cross_rand, leave the hunting ground's
      // reminder as it is.
      if (change.activity_type != ACTIVITY_TYPE::KF_LIEKUN || change.is_cross_rand) return;
      // Set before the recheck, so that the recheck finds the new state. Any status other than
      // OPEN puts the reminder out.
      SetLieKunRemind(change.status == ACTIVITY_STATUS::OPEN ? 1 : 0);
      Recheck(RemindId::guild_liekun);
    });
  }
  // The construction token lights two dots; they follow it in and out of the bag.
  if (Remind* remind = Remind::TryInstance()) {
    const std::vector<int> token{config_->other_config.jianshe_item_id};
    scope_ += remind->RegisterOneItemRemind(token, RemindId::guild_juanxian);
    scope_ += remind->RegisterOneItemRemind(token, RemindId::guild_fuli);
  }
  AnswerSceneQuestions();
}

void GuildData::AnswerSceneQuestions() {
  if (ObjectServices* objects = ObjectServices::TryInstance()) {
    // Gives the reward range only for the bonfire's gather id. Ids of 0 or less are turned away
    // first, so they cannot match whatever the table holds.
    scope_ += objects->bonfire_reward_range.Provide([this](int gather_id) -> std::optional<int> {
      if (gather_id <= 0 || !IsGatherBonfire(gather_id)) return std::nullopt;
      return GetBonfireOtherCfg().timereward_range;
    });
    // The portal tapped last; a tap on any other gather forgets it.
    scope_ += objects->gather_tapped.Connect([this](int gather_id) {
      SetLieKunObjId(IsLieKunPortal(gather_id) ? gather_id : COMMON_CONSTS::INVALID_OBJID);
    });
  }
  if (CombatHudSeams* hud = CombatHudSeams::TryInstance()) {
    scope_ += hud->loot_guild.Provide(
        [this](int monster_id) { return GetLieKunFbHasOwnFallItem(monster_id).guild_name; });
  }
}

// ---- The shared records ----

void GuildData::SetOwnGuildInfo(const GuildInfoRecord& record) {
  // A record about another guild is dropped, so looking at a stranger's guild cannot overwrite the
  // player's own.
  if (record.guild_id != MainRole().guild_id) return;
  // The cast assigns only the GuildInfoRecord part; what GUILDVO holds beyond it keeps its values.
  static_cast<GuildInfoRecord&>(GUILDVO) = record;
}

void GuildData::SetGuildInfoList(int is_first, int count, std::vector<GuildListEntry> list) {
  GUILD_INFO_LIST.is_first = is_first;
  GUILD_INFO_LIST.Replace(count, std::move(list));
  GUILD_INFO_LIST.is_server_backed = true;
}

void GuildData::SetGuildEventList(int count, std::vector<GuildEventEntry> list) {
  GUILD_EVENT_LIST.Replace(count, std::move(list));
}

// Walked from the last entry, so that events of one second keep the later entry above.
std::vector<GuildEventEntry> GuildData::ShownEvents() const {
  std::vector<GuildEventEntry> shown;
  for (const GuildEventEntry& event : GUILD_EVENT_LIST.list | std::views::reverse) {
    if (GuildDataConst::IsShownEvent(event.event_type)) shown.push_back(event);
  }
  // The sort must be stable to keep the reversed order among equals. Events A at 100, B at 100 and
  // C at 90 are collected as C, B, A and come out as B, A, C.
  std::ranges::stable_sort(shown, std::greater<>{}, &GuildEventEntry::event_time);
  return shown;
}

// Orders members by known post, then online before offline. Online members follow by lower
// post_index, then by higher capability. Two members of unknown posts compare false both ways, so
// the stable sort leaves them in the server's order.
bool GuildData::MemberComesBefore(const GuildMemberEntry& a, const GuildMemberEntry& b) {
  const GuildPostRow* post_a = GuildPosts::GUILD_POST_AUTHORITY_LIST(a.post);
  const GuildPostRow* post_b = GuildPosts::GUILD_POST_AUTHORITY_LIST(b.post);
  // Members of unknown posts form one group after everybody else.
  if (!post_a || !post_b) return post_a != nullptr && post_b == nullptr;
  const bool online_a = a.is_online == 1;
  const bool online_b = b.is_online == 1;
  if (online_a != online_b) return online_a;
  // Offline members are ranked by latest login alone; their post and capability play no part.
  if (!online_a) return a.last_login_time > b.last_login_time;
  if (post_a->post_index != post_b->post_index) return post_a->post_index < post_b->post_index;
  return a.capability > b.capability;
}

// Sorts a copy, so GUILD_MEMBER_LIST keeps the order the server sent.
std::vector<GuildMemberEntry> GuildData::SortedMembers() const {
  std::vector<GuildMemberEntry> members = GUILD_MEMBER_LIST.list;
  std::ranges::stable_sort(members, &GuildData::MemberComesBefore);
  return members;
}

const GuildMemberEntry* GuildData::FindMember(int64_t uid) const {
  return FindRow(GUILD_MEMBER_LIST.list, [uid](const auto& member) { return member.uid == uid; });
}

// ---- Warehouse ----

void GuildData::SetGuildStorgeList(const std::vector<GuildStorgeCell>& list) {
  // The push is the whole warehouse, so cells it no longer names have to go before the new ones
  // are put in.
  item_list_.clear();
  for (const GuildStorgeCell& cell : list) SetGuildStorgeCell(cell);
}

void GuildData::SetGuildStorgeCell(const GuildStorgeCell& cell) {
  // A cell with an item id of 0 or less is empty and is removed, so item_list_ holds filled cells
  // only and a missing index means an amount of 0.
  if (cell.item_id > 0) {
    item_list_[cell.index] = cell;
  } else {
    item_list_.erase(cell.index);
  }
}

int GuildData::GetGuildStorgeItemNum(int index) const {
  const auto found = item_list_.find(index);
  return found == item_list_.end() ? 0 : found->second.num;
}

std::vector<GuildStorgeListItem> GuildData::GetGuildStorgeItemDataList(
    bool own_profession_only) const {
  // The exchange item always heads the list, ahead of the warehouse cells and untouched by the
  // profession filter. Only its item id is set; its other fields keep their defaults.
  std::vector<GuildStorgeListItem> items{{.item_id = GetGuildConvertItem().item_id}};
  const int base_prof = RoleData::BaseProf();
  for (const auto& [index, cell] : item_list_) {
    const ItemConfig* config = ItemData::GetItemConfig(cell.item_id);
    // Items the configuration does not know are left out, as their profession cannot be read.
    if (!config) continue;
    // The match is exact: with the filter on, an item with any other limit_prof is left out.
    if (own_profession_only && config->limit_prof != base_prof) continue;
    items.push_back({cell.item_id, cell.num, index, cell.is_bind});
  }
  return items;
}

// Returned by value, with a default row when the table has none of this type, so callers need no
// null test.
ConvertShopRow GuildData::GetGuildConvertItem() const {
  const ConvertShopRow* row = FindRow(convert_table_->convert_shop, [](const auto& shop_row) {
    return shop_row.conver_type == kGuildConvertType;
  });
  return row ? *row : ConvertShopRow{};
}

// Nothing means that the shop has no such item; otherwise the answer is at least 1. A score of 250
// at a price of 100 gives floor(2.5) = 2, while a score of 50 gives 0 and is raised to 1. So an
// answer of 1 does not prove that the score suffices.
std::optional<int64_t> GuildData::GetMaxExchangeTimes(int item_id, int conver_type) const {
  const ConvertShopRow* row =
      FindRow(convert_table_->convert_shop, [&](const ConvertShopRow& shop_row) {
        return shop_row.conver_type == conver_type && shop_row.item_id == item_id;
      });
  if (!row) return std::nullopt;
  constexpr int64_t kAtLeast = 1;
  // The price cell may hold something other than a number; it then counts as 0 and takes the way
  // out below.
  const double price = row->price.IsNumber() ? row->price.AsNumber() : 0;
  // The score is divided by the price; a row without a price would divide by zero, so it gives
  // the least, as a score of 0 does.
  if (!(price > 0)) return kAtLeast;
  const double times = std::floor(static_cast<double>(guild_storge_score_.value_or(0)) / price);
  return std::max(kAtLeast, static_cast<int64_t>(times));
}

// ---- Guild party, secret realm, bonfire, fierce beast ----

void GuildData::SetGuildPartyStatus(int status, int times) {
  act_guild_party_status_ = status;
  act_guild_party_open_times_ = times;
}

// Also false while there is no activity data to ask.
bool GuildData::IsGuildFbOpen() const {
  const ActivityData* activities = ActivityData::TryInstance();
  return activities && activities->GetActivityIsOpen(ACTIVITY_TYPE::GUILD_FB);
}

void GuildData::SetGuildBonfireStatus(int status, int times) {
  act_guild_bonfire_status_ = status;
  act_guild_bonfire_open_times_ = times;
}

bool GuildData::IsGatherBonfire(int gather_id) const {
  return gather_id == bonfire_table_->other_cfg.gathar_id;
}

void GuildData::SetXiongShouStatus(int status, int times) {
  act_xiong_shou_status_ = status;
  act_xiong_shou_open_times_ = times;
}

// Chooses the beast for the present world level and activity degree; nothing until the degree has
// come, or when no row fits the world level. The result is also written into xiong_shou_info_,
// which is why the method is not const.
std::optional<XiongShouInfo> GuildData::GetXiongShouInfo() {
  if (!xiong_shou_info_.guild_active_degree) return std::nullopt;
  const int degree = *xiong_shou_info_.guild_active_degree;
  const FightData* fight = FightData::TryInstance();
  const int world_level = fight ? fight->world_level() : 0;
  const GuildBeastRow* chosen = nullptr;
  bool can_call = false;
  for (const GuildBeastRow& row : menu_table_->beast) {
    if (row.world_level_min > world_level) continue;
    // The first row within the world level is the fallback, shown as not callable while the degree
    // is too low.
    if (!chosen) chosen = &row;
    // Later rows replace earlier ones, so the table has to rise for the best beast to win. With a
    // degree of 150 and rows asking 100 and 200, the first is chosen and callable; with a degree
    // of 50 it is still chosen, but not callable.
    if (row.guild_active_degree_min <= degree) {
      chosen = &row;
      can_call = true;
    }
  }
  if (!chosen) return std::nullopt;
  const auto& monsters = monster_table_->monster_list;
  const auto monster = monsters.find(chosen->boss_id);
  xiong_shou_info_.is_can_call = can_call;
  xiong_shou_info_.degree_config = chosen;
  // A boss missing from the monster table leaves this null while the rest of the answer stands, so
  // it must be tested before use.
  xiong_shou_info_.boss_config = monster == monsters.end() ? nullptr : &monster->second;
  return xiong_shou_info_;
}

// A missing key counts as 0, so asking for the next one then looks for key 1. Null after the last
// key.
const GuildBeastRow* GuildData::GetNextGuildMonsterCfg(bool next, std::optional<int> key) const {
  const int wanted = key.value_or(0) + (next ? 1 : 0);
  return FindRow(menu_table_->beast, [wanted](const auto& row) { return row.key == wanted; });
}

// The highest degree any beast row asks for, whatever its world level; 0 for an empty table.
int GuildData::GetMaxGuildActDegree() {
  int highest = 0;
  for (const GuildBeastRow& row : ConfigManager::GetAutoConfig<GuildActiveMenuTable>()->beast) {
    highest = std::max(highest, row.guild_active_degree_min);
  }
  return highest;
}

// Places run against show_order: of 5 rows, show_order 5 stands at place 1 and show_order 1 at
// place 5. An id without a row counts as show_order 0 and gives 6, one past the last place.
int GuildData::GetGuildActIndexById(int id) {
  const auto table = ConfigManager::GetAutoConfig<GuildActiveMenuTable>();
  const auto& rows = table->active_menu;
  const GuildActiveMenuRow* row = FindRow(rows, [id](const auto& menu) { return menu.key == id; });
  return static_cast<int>(rows.size()) - (row ? row->show_order : 0) + 1;
}

std::optional<int> GuildData::GetGuildActIdByTabIndex(int index) {
  const auto table = ConfigManager::GetAutoConfig<GuildActiveMenuTable>();
  const auto& rows = table->active_menu;
  // The reverse of GetGuildActIndexById: of 5 rows, place 2 belongs to show_order 5 - 2 + 1 = 4.
  const int show_order = static_cast<int>(rows.size()) - index + 1;
  const GuildActiveMenuRow* row =
      FindRow(rows, [show_order](const auto& menu) { return menu.show_order == show_order; });
  if (!row) return std::nullopt;
  return row->key;
}

// ---- Fortune and blessings ----

const GuildMemberLuckyRow* GuildData::GetLuckyCfg(int color) const {
  const auto& rows = config_->member_lucky;
  // Colours count from 1 and pick the row by its position in the table, so the order of the rows
  // matters.
  if (color < 1 || color > static_cast<int>(rows.size())) return nullptr;
  return &rows[color - 1];
}

void GuildData::SetGuildLuckyInfo(int reason, int member_count, std::vector<GuildLuckyEntry> list) {
  lucky_info_ = {reason, member_count, std::move(list)};
  // The list is searched for the player's own entry after it is stored. A push without that entry
  // leaves my_yunshi_info_ at its last value.
  const int64_t own_id = MainRole().role_id;
  const GuildLuckyEntry* own = FindRow(lucky_info_.member_luckyinfo_list,
                                       [own_id](const auto& entry) { return entry.uid == own_id; });
  if (own) my_yunshi_info_ = *own;
}

// A second call with the same key replaces button type and time together.
void GuildData::SetYunShiTimesTimeCountdown(std::string key, int btn_type, double time) {
  guild_yunshi_times_[std::move(key)] = {btn_type, time};
}

std::optional<GuildYunShiTime> GuildData::GetYunShiTimesTimeCountdown(std::string_view key) const {
  const auto found = guild_yunshi_times_.find(key);
  if (found == guild_yunshi_times_.end()) return std::nullopt;
  return found->second;
}

// ---- Halls, levels, exchange ----

const GuildHallRow* GuildData::GetHallCfgByLvAndType(int level, int hall_type) const {
  return FindRow(config_->hall_config, [&](const GuildHallRow& row) {
    return row.level == level && row.hall_type == hall_type;
  });
}

// The pointers lead into config_ and keep the table's order; a level without halls gives an empty
// list.
std::vector<const GuildHallRow*> GuildData::GetHallCfgByLv(int level) const {
  std::vector<const GuildHallRow*> rows;
  for (const GuildHallRow& row : config_->hall_config) {
    if (row.level == level) rows.push_back(&row);
  }
  return rows;
}

// Taken from the hall rows, not from guild_level; 0 when there are none.
int GuildData::GetGuildMaxLv() const {
  int highest = 0;
  for (const GuildHallRow& row : config_->hall_config) highest = std::max(highest, row.level);
  return highest;
}

const GuildLevelRow* GuildData::GetGuildLevelCfg(int level) const {
  return FindRow(config_->guild_level, [level](const auto& row) { return row.level == level; });
}

const GuildRedPocketRow* GuildData::GetRedPocketListDesc(int type, int level) const {
  return FindRow(config_->red_pocket, [type, level](const GuildRedPocketRow& row) {
    return row.type == type && row.level == level;
  });
}

// The text is split on the first call and kept. The optional tells "not split yet" from an empty
// result, so an empty list is not split again. The reference stays good for as long as this
// object.
const std::vector<int>& GuildData::RedPacketItemIds() const {
  if (!red_item_ids_) {
    red_item_ids_ = SplitInts(config_->other_config.red_item_id, "|");
  }
  return *red_item_ids_;
}

// ---- Bosses ----

const GuildBossEntry* GuildData::GetBossListByIndex(int key) const {
  // Keys count from 0, and the signed comparison turns away negative keys before they could index
  // the list.
  if (key < 0 || key >= static_cast<int>(boss_list_.size())) return nullptr;
  return &boss_list_[key];
}

int GuildData::GetBossRewardListByIndex(int key) const {
  if (key < 0 || key >= static_cast<int>(record_list_.size())) return 0;
  return record_list_[key];
}

// Gives the place, from 1, of the first boss without a killer: killers 7, 9, 0 give 3. To read
// that boss with GetBossListByIndex, take 1 off again. All killed, or no list, gives -1.
int GuildData::GetNextBossIndex() const {
  for (int key = 0; key < static_cast<int>(boss_list_.size()); ++key) {
    if (boss_list_[key].killer_roleid == 0) return key + 1;
  }
  return -1;
}

// ---- Emblem ----

const GuildXianshuRow* GuildData::GetXianShuConfig(int level) const {
  return FindRow(xianshu_table_->uplevel_config,
                 [level](const auto& row) { return row.xianshu_level == level; });
}

// Static, so it reads the table itself instead of xianshu_table_; an unknown level gives an empty
// name.
std::string GuildData::GetXianShuName(int level) {
  const auto table = ConfigManager::GetAutoConfig<GuildXianshuTable>();
  const GuildXianshuRow* row = FindRow(
      table->uplevel_config, [level](const auto& entry) { return entry.xianshu_level == level; });
  return row ? row->longhui_name : std::string();
}

// ---- Territory rewards and the siege ----

const GuildLingdiRewardRow* GuildData::GetGuildFuliBangZhu(int rank) const {
  // Row 0 of a rank is kept apart from its other rewards: this finds it, and
  // GetGuildFuliRewardList leaves it out.
  return FindRow(config_->guild_lingdi_reward,
                 [rank](const auto& row) { return row.need_rank == rank && row.seq == 0; });
}

std::map<int, const GuildLingdiRewardRow*> GuildData::GetGuildFuliRewardList(int rank) const {
  std::map<int, const GuildLingdiRewardRow*> rows;
  for (const GuildLingdiRewardRow& row : config_->guild_lingdi_reward) {
    // emplace keeps the first row when a seq occurs twice, and the map puts the rows in order of
    // seq.
    if (row.need_rank == rank && row.seq != 0) rows.emplace(row.seq, &row);
  }
  return rows;
}

// Searches the list without row 0, so a seq of 0 always gives null here.
const GuildLingdiRewardRow* GuildData::GetGuildFuliRewardItem(int rank, int seq) const {
  const auto rows = GetGuildFuliRewardList(rank);
  const auto found = rows.find(seq);
  return found == rows.end() ? nullptr : found->second;
}

// Unlike GetGuildFuliRewardList this includes row 0, and a rank without rows gives nothing rather
// than an empty map.
std::optional<std::map<int, const GuildLingdiRewardRow*>> GuildData::GetGuildAllFuliRewardList(
    int rank) const {
  std::map<int, const GuildLingdiRewardRow*> rows;
  for (const GuildLingdiRewardRow& row : config_->guild_lingdi_reward) {
    if (row.need_rank == rank) rows.emplace(row.seq, &row);
  }
  if (rows.empty()) return std::nullopt;
  return rows;
}

const std::vector<GuildRankClientRow>& GuildData::GetGuildFightCfg() const {
  return siege_table_->guild_rank_client;
}

const GuildRankData* GuildData::GetGuildFightData(int rank) const {
  return FindRow(guild_rank_data_, [rank](const auto& entry) { return entry.rank == rank; });
}

void GuildData::OnGongChengZhanOwnerInfo(int win_guild_id, int64_t chengzhu,
                                         std::vector<GuildSiegeEntry> guild_info) {
  // The push could store its fields and leave the lord's records as they were; the siege page and
  // the lord's figure in the capital would then show the former lord under the new lord's id until
  // the new record came. A change of lord forgets the former one's records instead.
  if (GetGuildGongChengId() != chengzhu) {
    // A repeated push about the same lord does not come here and keeps both records.
    gong_cheng_vo_.reset();
    gong_cheng_airen_vo_.reset();
  }
  // Stored only after the comparison, which needs the former lord's id.
  city_owner_ = CityOwnerInfo{.owner_id = chengzhu, .win_camp = win_guild_id};
  guild_gongcheng_info_ = std::move(guild_info);
}

// The record could be stored as it comes; a late answer about an earlier lord, or an empty one,
// would then show the wrong person as the city's lord. Only the present lord's record is kept.
void GuildData::SetGongChengZhanOwnerVo(const RoleVo& vo) {
  // The test for 0 stands by itself: while the city has no lord, an empty record could otherwise
  // match an id of 0.
  if (vo.role_id == 0 || vo.role_id != GetGuildGongChengId()) return;
  gong_cheng_vo_ = vo;
}

// Copies the siege list into guild_rank_list_ on each call, so it is not const and the stored copy
// is as fresh as the last call. Gives 0 when the player's guild is not in the list or no list has
// come.
int GuildData::MyGuildLingDiRankLevel() {
  guild_rank_list_ = guild_gongcheng_info_.value_or(std::vector<GuildSiegeEntry>{});
  const int own_guild = MainRole().guild_id;
  const GuildSiegeEntry* own = FindRow(
      *guild_rank_list_, [own_guild](const auto& entry) { return entry.guild_id == own_guild; });
  return own ? own->rank : 0;
}

// ---- Merge requests ----

void GuildData::SetGuildCombineReq(int target_guild_id, std::string target_guild_name) {
  combine_req_ = GuildCombineReq{target_guild_id, std::move(target_guild_name)};
}

// ---- Guild battle ----

bool GuildData::GetGuildDissolution(int guild_id) const {
  // The answer is whether the guild stands in any group of the battle ranking; without a ranking
  // it is false for every guild.
  if (!rank_list_) return false;
  for (const auto& group : *rank_list_) {
    for (const GuildBattleRankEntry& entry : group) {
      if (entry.guild_id == guild_id) return true;
    }
  }
  return false;
}

void GuildData::SetGuildBattleMatchInfo(int fight_state,
                                        std::vector<std::vector<GuildBattleMatch>> match_list) {
  guild_fight_state_ = fight_state;
  xmz_match_info_list_ = std::move(match_list);
}

// ---- Day counters ----

void GuildData::SetDaycountIsDayReward(int value) {
  daycount_is_day_reward_ = value;
  Recheck(RemindId::guild_fuli);
  flush_wanted.Emit(TabIndex::TabOf(TabIndex::guild_info));
}

void GuildData::SetDaycountLingDiReward(int64_t mask) {
  daycount_lingdi_reward_.assign(kLingDiFlagCount, 0);
  // Flag 1 is the lowest bit: a mask of 5, binary 101, sets flags 1 and 3 and leaves the others 0.
  // The list is refilled with zeros first, so flags of an earlier mask do not linger.
  for (int flag = 1; flag <= kLingDiFlagCount; ++flag) {
    daycount_lingdi_reward_[flag - 1] = static_cast<int>((mask >> (flag - 1)) & 1);
  }
  Recheck(RemindId::guild_fuli);
  Recheck(RemindId::guild_lingdi_fuli);
  flush_wanted.Emit(TabIndex::TabOf(TabIndex::guild_info));
  flush_wanted.Emit(0);
}

// Flags count from 1 as in the mask, one more than their place in the list; a flag out of range
// reads 0.
int GuildData::LingDiFlag(int flag) const {
  if (flag < 1 || flag > static_cast<int>(daycount_lingdi_reward_.size())) return 0;
  return daycount_lingdi_reward_[flag - 1];
}

// ---- The guild's scenes ----

int GuildData::GetGuildMiJingWave() const {
  int waves = 1;
  for (const GuildFbWaveRow& row : fb_table_->wave_cfg) {
    if (row.guild_level_limit <= GUILDVO.guild_level) waves = row.wave + 1;
  }
  return waves;
}

int GuildData::GetJiuSheDaoFBBoxNum() const {
  return static_cast<int>(
      std::ranges::count(jiushedao_table_->platform, 1, &JiuSheDaoPlatformRow::has_box));
}

// First the ordinary rewards, then the boss's drops, with at most three cells each.
std::pair<std::vector<ItemDataWrapper>, std::vector<ItemDataWrapper>>
GuildData::GetJiuSheDaoFBReward() const {
  constexpr int kCells = 3;
  const auto first_cells = [](const std::map<int, ItemDataWrapper>& items) {
    std::vector<ItemDataWrapper> cells;
    // Only keys 0 to 2 are read, and a missing one leaves no gap: keys 0 and 2 give two cells side
    // by side.
    for (int key = 0; key < kCells; ++key) {
      if (const auto found = items.find(key); found != items.end()) cells.push_back(found->second);
    }
    return cells;
  };
  const JiuSheDaoFubenRow& fuben = jiushedao_table_->fuben;
  return {first_cells(fuben.reward_item), first_cells(fuben.bossdrop_item)};
}

// Null for an unknown zone, which LieKunRules::MonsterAt accepts as a missing zone row.
const CrossLieKunZoneRow* GuildData::GetOneBosscfgByZone(int zone) const {
  return FindRow(liekun_table_->zone, [zone](const auto& row) { return row.zone == zone; });
}

// ---- Cross-server hunting ground ----

LieKunDropOwner GuildData::GetLieKunFbHasOwnFallItem(int monster_id) const {
  // Finds the guild that holds a monster's drop, and whether it is the player's own. Where a
  // monster is listed more than once, the last place decides, even when the shorter guild list has
  // no holder for it.
  const CrossLieKunInfo& info = cross_liekun_info_;
  std::optional<int> holder;
  for (size_t position = 0; position < info.boss_id.size(); ++position) {
    if (info.boss_id[position] != monster_id) continue;
    holder =
        position < info.guild_id.size() ? std::optional(info.guild_id[position]) : std::nullopt;
  }
  if (!holder) return {};
  // The name is looked up in GUILD_INFO_LIST and is empty for a guild that list does not hold; the
  // own-guild flag does not depend on it.
  return {*holder == MainRole().guild_id, GetGuildNameByGuild(*holder)};
}

std::string GuildData::GetGuildNameByGuild(int guild_id) const {
  const GuildListEntry* entry = FindRow(
      GUILD_INFO_LIST.list, [guild_id](const auto& guild) { return guild.guild_id == guild_id; });
  return entry ? entry->guild_name : std::string();
}

// ---- Texts ----

std::optional<std::string> GuildData::FormatLanguage(std::string_view key, int64_t value) {
  if (key.empty()) return std::nullopt;
  const std::optional<std::string> text = Language::Instance().Find("Guild", key);
  if (!text || text->empty()) return std::nullopt;
  return Format(*text, value);
}

// Names only the largest unit that is not 0, rounded down: 90000 seconds are 1500 minutes, 25
// hours and so 1 day. Months count 30 days and years 12 such months, so a year is reached after
// 360 days.
std::string GuildData::FormatTime(int64_t seconds) {
  const int64_t minutes = FloorDiv(seconds, 60);
  const int64_t hours = FloorDiv(minutes, 60);
  const int64_t days = FloorDiv(hours, 24);
  const int64_t months = FloorDiv(days, 30);
  const int64_t years = FloorDiv(months, 12);
  if (years > 0) return Lang("Common", "BeforeXXYear", years);
  if (months > 0) return Lang("Common", "BeforeXXMonth", months);
  if (days > 0) return Lang("Common", "BeforeXXDay", days);
  if (hours > 0) return Lang("Common", "BeforeXXHour", hours);
  // Less than a minute reads as 1. Negative seconds end here too: FloorDiv turns -30 into -1 in
  // every unit, none of which is above 0.
  return Lang("Common", "BeforeXXMinute", std::max<int64_t>(minutes, 1));
}

}  // namespace corvanth
