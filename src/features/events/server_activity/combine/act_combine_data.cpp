/*
 * Answers what the hall asks about the merged server's celebration by joining three sources: the
 * config table, the records and states that the server last sent, and the clock with the activity
 * registry. Pages ask by client id, which is mapped to the server's sub-activity type, or to a
 * sheet through the client row's big_type. Times are computed from the moment of the merge or from
 * the celebration's start. Results are worked out afresh on each call, and an absent row or record
 * mostly gives an empty value, zero or null.
 */
#include "features/events/server_activity/combine/act_combine_data.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

constexpr int64_t kDaySeconds = 86400;
// Table times are written as hour times 100 plus minute, so 2130 divides into hour 21 and leaves
// minute 30.
constexpr int kHhmm = 100;
constexpr size_t kHotSellPrizes = 8;
constexpr int kWordSlotsCounted = 4;  // The word collection's dot reads the first four slots.

// The hall's client id of each sub-activity that has a page.
constexpr std::array<std::pair<int, int>, 11> kActIdToSubType = {{
    {ServerActClientId::CS_LOGIN_REWARD, CSActSubType::CSA_SUB_TYPE_LOGIN_REWARD},
    {ServerActClientId::CS_COLLECT_WORD, CSActSubType::CSA_SUB_TYPE_COLLECT_WORD},
    {ServerActClientId::CS_TYPE_CONSUME, CSActSubType::CSA_SUB_TYPE_CONSUME},
    {ServerActClientId::CS_TYPE_DOUBLE_EXP, CSActSubType::CSA_SUB_TYPE_DOUBLE_EXP},
    {ServerActClientId::CS_GUILD_BATTLE1, CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE1},
    {ServerActClientId::CS_GUILD_BATTLE2, CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE2},
    {ServerActClientId::CS_PANIC_BUY, CSActSubType::CSA_SUB_TYPE_PANIC_BUY},
    {ServerActClientId::CS_LIMIT_BUY, CSActSubType::CSA_SUB_TYPE_LIMIT_BUY},
    {ServerActClientId::CS_FB_DOUBLE, CSActSubType::CSA_SUB_TYPE_FB_DOUBLE},
    {ServerActClientId::CS_RECHARGE_RANK, CSActSubType::CSA_SUB_TYPE_RECHARGE_RANK},
    {ServerActClientId::CS_RECHARGE_CHOU, CSActSubType::CSA_SUB_TYPE_RECHARGE_CHOU},
}};

// Copies the first `count` entries, with the count held between 0 and the list's length. The
// negative case is cut off before the cast, since -1 as a size_t would be huge and would let the
// whole list through. A count of 12 on a list of 10 gives 10 entries.
template <typename T>
std::vector<T> ValidHead(const std::vector<T>& list, int count) {
  const size_t valid = std::min(static_cast<size_t>(std::max(0, count)), list.size());
  return {list.begin(), list.begin() + static_cast<ptrdiff_t>(valid)};
}

}  // namespace

// ---- States ----

// A sub-activity that the server has open but the table switches off is finished for the hall.
// Once no page of the celebration is left, the celebration closes on the client.
void ActCombineData::SetCombineSubActivityState(const SCCSASubActivityState& msg) {
  // Stored before anything else, because IsSubActivityShown below reads this list; it is kept even
  // when the celebration is not open and the method returns early.
  state_list_ = msg.sub_activity_state_list;
  ActivityData& registry = ActivityData::Instance();
  if (!registry.GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER)) return;
  const bool any_shown = std::ranges::any_of(
      kActIdToSubType, [this](const auto& entry) { return IsSubActivityShown(entry.first); });
  if (any_shown) return;
  WarningLog(
      "BUG ACTIVITY_TYPE.COMBINE_SERVER-->> the merged-server celebration is open, but not one of "
      "its sub-activities is");
  registry.SetActivityStatus(ACTIVITY_TYPE::COMBINE_SERVER, ACTIVITY_STATUS::CLOSE);
}

int ActCombineData::SubActivityState(int sub_type) const {
  // A type beyond the end of the list, or any type before the first message, reads as NO_START.
  const int* state = At(state_list_, sub_type);
  return state ? *state : CSActState::NO_START;
}

bool ActCombineData::IsSubActivityShown(int act_id) const {
  const std::optional<int> sub_type = SubTypeOf(act_id);
  if (!sub_type || !ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER)) {
    return false;
  }
  // A sub-activity without a time row is not switched off: the server's state alone decides then.
  // With a row, is_open must be 1, so a row with 0 hides the page even while the server reports
  // OPEN.
  const CombineActTimeRow* row = GetCombineActTimeConfig(*sub_type);
  const bool switched_off = row && row->is_open != 1;
  return SubActivityState(*sub_type) == CSActState::OPEN && !switched_off;
}

std::optional<int> ActCombineData::GetActIdBySubType(int sub_type) {
  for (const auto& [act_id, type] : kActIdToSubType) {
    if (type == sub_type) return act_id;
  }
  return std::nullopt;
}

std::optional<int> ActCombineData::SubTypeOf(int act_id) {
  for (const auto& [id, type] : kActIdToSubType) {
    if (id == act_id) return type;
  }
  return std::nullopt;
}

// ---- Table ----

CombineOtherRow ActCombineData::GetCombineActivityOtherConfig() const {
  return table_->other.empty() ? CombineOtherRow{} : table_->other.front();
}

const CombineActTimeRow* ActCombineData::GetCombineActTimeConfig(int sub_type) const {
  const std::vector<CombineActTimeRow>& rows = table_->activity_time;
  // Searches from the back, so the last of several rows for one type wins. The pointer leads into
  // the table itself and is not a copy.
  const auto last =
      std::ranges::find(rows.rbegin(), rows.rend(), sub_type, &CombineActTimeRow::sub_type);
  return last == rows.rend() ? nullptr : &*last;
}

std::string ActCombineData::GetCombineServerName(int sub_type) const {
  const std::vector<CombineActTimeRow>& rows = table_->activity_time;
  // Searches from the front, unlike GetCombineActTimeConfig: with two rows for one type, the name
  // comes from the first and the times from the last.
  const auto first = std::ranges::find(rows, sub_type, &CombineActTimeRow::sub_type);
  return first == rows.end() ? std::string() : first->name;
}

const ClientActivityRow* ActCombineData::ClientRow(int act_id) const {
  return data_.GetClientActCfg(act_id);
}

const std::vector<CombineRewardRow>* ActCombineData::RewardSheetOf(int act_id) const {
  // Two steps: the client row supplies big_type, and the table resolves that name to a sheet. Null
  // means that either step failed, so callers test once.
  const ClientActivityRow* row = ClientRow(act_id);
  return row ? table_->RewardSheet(row->big_type) : nullptr;
}

const std::vector<CombineItemRow>* ActCombineData::ItemSheetOf(int act_id) const {
  const ClientActivityRow* row = ClientRow(act_id);
  return row ? table_->ItemSheet(row->big_type) : nullptr;
}

std::vector<ItemDataWrapper> ActCombineData::GetCombineRankItemData(int sub_type) const {
  const auto row =
      std::ranges::find(table_->rank_reward, sub_type, &CombineRankRewardRow::sub_type);
  if (row == table_->rank_reward.end()) return {};
  std::vector<ItemDataWrapper> items;
  for (const auto* item : {&row->reward_item_1, &row->reward_item_2, &row->reward_item_3}) {
    // The limit counts the items taken, not the slots looked at. With rank_limit 2 and an empty
    // first slot, the second and third items are returned; a limit of 0 returns none.
    if (static_cast<int>(items.size()) >= row->rank_limit) break;
    if (*item) items.push_back(**item);
  }
  return items;
}

CombineWinnerRewards ActCombineData::GetChengZhuReward() const {
  const CombineOtherRow other = GetCombineActivityOtherConfig();
  return {.winner = other.gcz_chengzhu_reward, .camp = other.gcz_camp_reward};
}

CombineWinnerRewards ActCombineData::GetMengZhuReward() const {
  const CombineOtherRow other = GetCombineActivityOtherConfig();
  return {.winner = other.xmz_mengzhu_reward, .camp = other.xmz_camp_reward};
}

std::vector<CombineRewardRow> ActCombineData::GetGroupBuyReward() const {
  std::vector<CombineRewardRow> rows;
  // The role's merged day is unknown until its record arrives, so no row can be today's before
  // that.
  if (!role_info.Received()) return rows;
  for (const CombineRewardRow& row : table_->csa_firstchongzhi_groupbuy) {
    if (row.combine_server_day == role_info->combine_server_days) rows.push_back(row);
  }
  return rows;
}

std::vector<CombineGroupBuyEntry> ActCombineData::GetGroupBuyEntries(int need_person) const {
  std::vector<CombineGroupBuyEntry> entries;
  // GetGroupBuyReward is empty before the role's record arrives, so the loop body reads role_info
  // only once it is there.
  for (const CombineRewardRow& row : GetGroupBuyReward()) {
    if (row.groupbuy_active_need_person != need_person) continue;
    const bool fetched = bit::Flag(role_info->csa_first_chongzhi_groupbuy_fetch_flag, row.seq);
    // The count is the whole server's, while the fetched flag is the role's own. With a need of 10
    // and 12 first top-ups, a row can be claimed until its bit is set; with 9 it cannot, whatever
    // the bit says.
    const bool enough = activity_info->csa_first_charge_person_num >= need_person;
    entries.push_back({.row = row, .fetched = fetched, .can_get = enough && !fetched});
  }
  return entries;
}

std::vector<CombineItemRow> ActCombineData::GetHotSellCfg(int act_id) const {
  const std::vector<CombineItemRow>* sheet = ItemSheetOf(act_id);
  if (!sheet) return {};
  // The smaller of the two sizes is taken so that a sheet with fewer than eight rows is copied
  // whole and not read past its end.
  return {sheet->begin(),
          sheet->begin() + static_cast<ptrdiff_t>(std::min(kHotSellPrizes, sheet->size()))};
}

int ActCombineData::GetLuckyBuyVipCfg() const {
  const int vip = RoleData::Vo().vip_level;
  // The level must match a row exactly; there is no fallback to a lower one. Level 5 with rows
  // only for 4 and 6 gives 0.
  const auto row = std::ranges::find(table_->cloud_buy_times, vip, &CloudBuyTimesRow::vip_level);
  return row == table_->cloud_buy_times.end() ? 0 : row->buy_times;
}

std::vector<FirstRechargeDrawRecord> ActCombineData::GetHotSellWinnerList() const {
  return ValidHead(activity_info->first_recharge_draw_record_list,
                   activity_info->first_recharge_draw_recoard_count);
}

std::vector<CloudBuyRecord> ActCombineData::GetLuckyBuyRank() const {
  return ValidHead(activity_info->role_cloud_buy_record_list,
                   activity_info->cloud_buy_record_count);
}

std::vector<CloudBuyRow> ActCombineData::GetLuckyBuyCommonCfg(int batch) const {
  return RowsOfBatch(table_->cloud_buy_item, batch);
}

std::vector<CloudBuyRow> ActCombineData::GetLuckyBuySpecialCfg(int batch) const {
  return RowsOfBatch(table_->cloud_buy_flush, batch);
}

// The server day on which the celebration began (a part day counts whole) fixes the day group:
// the first row not before it, and the rows of that same day after it.
std::vector<CloudBuyRow> ActCombineData::RowsOfBatch(const std::vector<CloudBuyRow>& sheet,
                                                     int batch) const {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::COMBINE_SERVER);
  // Without a known start no day group can be chosen, so no row is returned.
  if (!status || !status->start_time) return {};
  const int64_t since_start =
      SaturatingSub(*status->start_time, TimeCtrl::GetServerRealStartTime());
  // Rounds up to whole days: 172800 seconds give day 2, and 172801 give day 3. The floor forms
  // keep this right below zero too, where -1 second gives day 0.
  const int64_t start_day =
      FloorDiv(since_start, kDaySeconds) + (FloorMod(since_start, kDaySeconds) == 0 ? 0 : 1);
  // Relies on the sheet being in ascending order of opengame_day. With groups for days 3, 7 and
  // 14, a start on day 5 picks 7; a start after day 14 finds no group and the result is empty.
  const auto group = std::ranges::find_if(
      sheet, [&](const CloudBuyRow& row) { return row.opengame_day >= start_day; });
  std::vector<CloudBuyRow> rows;
  // Runs to the end of the sheet and tests the day on each row, so rows of the group need not
  // stand together. When no group was found the loop does not run, and `group` is not
  // dereferenced.
  for (auto row = group; row != sheet.end(); ++row) {
    if (row->opengame_day == group->opengame_day && row->batch == batch) rows.push_back(*row);
  }
  return rows;
}

std::vector<int> ActCombineData::GetActZiTieExchangeRemindList() const {
  std::vector<int> ids;
  const std::vector<CombineItemRow>* sheet = ItemSheetOf(ServerActClientId::CS_COLLECT_WORD);
  if (!sheet) return ids;
  for (const CombineItemRow& row : *sheet) {
    const std::array<int, kWordSlotsCounted> slots = {row.item_id_1, row.item_id_2, row.item_id_3,
                                                      row.item_id_4};
    for (const int id : slots) {
      // An id of 0 marks an unused slot. The linear search drops repeats while keeping the order
      // in which the items first appear.
      if (id != 0 && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
  }
  return ids;
}

// ---- Times ----

int64_t ActCombineData::GetCombineActEndTime(int sub_type) const {
  const CombineActTimeRow* row = GetCombineActTimeConfig(sub_type);
  const std::optional<int64_t> merged = TimeCtrl::GetServerRealCombineTime();
  if (!row || !merged || *merged <= 0) return 0;
  // Day 1 is the day of the merge, hence the minus one. The days are added first and the result is
  // then cut to midnight, so the hour of the merge drops out. Merged on a Monday at 15:00 with
  // end_day 3 and end_time 2130, this reaches Wednesday 15:00, then Wednesday 00:00, and the end
  // is Wednesday 21:30.
  const int64_t end_day = *merged + (static_cast<int64_t>(row->end_day) - 1) * kDaySeconds;
  const int64_t midnight = TimeCtrl::NowDayTimeStart(static_cast<double>(end_day));
  return midnight + static_cast<int64_t>(row->end_time / kHhmm) * 3600 +
         static_cast<int64_t>(row->end_time % kHhmm) * 60;
}

std::optional<ActivityLeftTime> ActCombineData::GetCombineActTimeLeft(int sub_type) const {
  const int64_t end = GetCombineActEndTime(sub_type);
  // The plain rule would answer zero time left here, which the hall's time line reads as a
  // sub-activity that had just ended: without its row or a merge the end is unknown, not past.
  if (end == 0) return std::nullopt;
  const int64_t seconds = std::max<int64_t>(0, end - TimeCtrl::GetServerSeconds());
  const TimeSpan span = TimeUtil::Format2TableDHM(static_cast<double>(seconds));
  return ActivityLeftTime{.day = span.day, .hour = span.hour, .min = span.min};
}

std::optional<int64_t> ActCombineData::GetCombineServerDay() const {
  const std::optional<int64_t> merged = TimeCtrl::GetServerRealCombineTime();
  if (!merged || *merged <= 0) return std::nullopt;
  // Counts full 24-hour spans from the moment of the merge, not calendar days: 86399 seconds give
  // 0 and 86400 give 1. A merge time still ahead of the server's clock gives a negative number.
  return FloorDiv(SaturatingSub(TimeCtrl::GetServerSeconds(), *merged), kDaySeconds);
}

std::optional<std::variant<ActivityLeftTime, std::string>> ActCombineData::GetCombineActOpenTime(
    int act_type, int day) const {
  const DailyActivityRow* row = ActivityData::Instance().Config().GetActivityConfig(act_type);
  const std::optional<int64_t> merged = TimeCtrl::GetServerRealCombineTime();
  if (!row || !merged || *merged <= 0) return std::nullopt;
  // "20:00-20:30": the opening is the hour and minute before the dash.
  const std::string_view start =
      std::string_view(row->open_time).substr(0, row->open_time.find('-'));
  // Without a colon the minute stays empty, and the method answers none instead of assuming a full
  // hour. An open_time without a dash is still read, as the whole text is then the start.
  const size_t colon = start.find(':');
  const std::optional<int> hour = ParseInt(start.substr(0, colon));
  const std::optional<int> minute =
      colon == std::string_view::npos ? std::nullopt : ParseInt(start.substr(colon + 1));
  if (!hour || !minute) return std::nullopt;
  const int64_t date = *merged + (static_cast<int64_t>(day) - 1) * kDaySeconds;
  const int64_t opening = TimeCtrl::NowDayTimeStart(static_cast<double>(date)) +
                          int64_t{*hour} * 3600 + int64_t{*minute} * 60;
  const int64_t left = opening - TimeCtrl::GetServerSeconds();
  // At the very second of the opening nothing is left, so the answer changes from a time to a
  // status name there.
  if (left > 0) {
    const TimeSpan span = TimeUtil::Format2TableDHM(static_cast<double>(left));
    return ActivityLeftTime{.day = span.day, .hour = span.hour, .min = span.min};
  }
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(act_type);
  if (!status) return Lang("OpenServer", "RollActivityEnd");
  return ActivityData::GetActivityStatusName(status->status);
}

// ---- Flags and red dots ----

std::optional<bit::FlagList> ActCombineData::FetchedFlags(int act_id) const {
  // No record is kept apart from no flags set: an empty result means unknown, whereas a word of
  // zeros means that nothing has been fetched.
  if (!role_info.Received()) return std::nullopt;
  const SCCSARoleInfo& info = *role_info;
  using namespace ServerActClientId;
  if (act_id == CS_GUILD_BATTLE1) return bit::d2b(info.csa_guild_battle_reward_flag1);
  if (act_id == CS_GUILD_BATTLE2) return bit::d2b(info.csa_guild_battle_reward_flag2);
  if (act_id == CS_LOGIN_REWARD) return bit::d2b(info.csa_login_gift_fecth_reward_flag);
  if (act_id == CS_TYPE_CONSUME) return bit::d2b(info.csa_total_consume_fetch_reward_flag);
  return std::nullopt;
}

int ActCombineData::GetLoginGiftItemRemind(int act_id) const {
  const std::vector<CombineRewardRow>* sheet = RewardSheetOf(act_id);
  const std::optional<bit::FlagList> flags = FetchedFlags(act_id);
  // Flags are present only once the role's record has arrived, so this check also guards the read
  // of role_info below.
  if (!sheet || !flags) return 0;
  const auto today =
      std::ranges::find(*sheet, role_info->combine_server_days, &CombineRewardRow::combine_days);
  if (today == sheet->end()) return 0;
  // The list runs from the high bit down, so a gift with seq 3 is looked up at entry 29. A zero
  // there means it is not fetched yet and the dot shows.
  return bit::Entry(*flags, bit::kFlagBits - today->seq) == 0 ? 1 : 0;
}

}  // namespace corvanth
