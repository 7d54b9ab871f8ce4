/*
 * Answers what the hall's pages, red dots and other features ask about the operator's events, by
 * joining the fixed tables with the server's latest records. A client activity's id leads to its
 * row, the row's open_type to the cached reward record and its big_type to the reward tiers, and
 * GetActivityItemDataList brings the three together for a page. Most getters work out their result
 * anew on each call, so they follow the records without upkeep. Where a record has not arrived,
 * many return an empty optional, so that "not known yet" stays apart from "no" or zero.
 */
#include "features/events/server_activity/server_activity_data.h"

#include <algorithm>

#include "base/bit.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "features/social/rank/rank_api.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"

namespace corvanth {
namespace {

// The ranking that a client activity shows its places from; none for an event without one.
std::optional<RankKey> ActRankKey(int act_id) {
  // Each of these events borrows the list of a personal ranking; both asking for the list and
  // reading it go through this choice, so they cannot disagree about which list is meant.
  if (act_id == ServerActClientId::RAND_DAILY_CONSUME_RANK) {
    return RankKey{RankKind::Person, PersonRankType::RaDayConsumeNum};
  }
  if (act_id == ServerActClientId::DAILY_CHONGZHI_RANK) {
    return RankKey{RankKind::Person, PersonRankType::RaDayChongzhiNum};
  }
  if (act_id == ServerActClientId::ACT_CONSUME_RANK) {
    return RankKey{RankKind::Person, PersonRankType::RkConsumeGold};
  }
  return std::nullopt;
}

}  // namespace

// Prepares two things that stay fixed: the rows by id, and the exchange sheet recast as ordinary
// reward tiers so that GetActRewardListByActId can serve it like any other event's.
ServerActivityData::ServerActivityData() {
  for (const ClientActivityRow& row : table_->client_activity_list) rows_.emplace(row.id, row);
  for (size_t k = 0; k < convert_table_->plates_convert.size(); ++k) {
    const ConvertRow& row = convert_table_->plates_convert[k];
    // The tier's seq is its position in the sheet, which GetConvertCfg and the server's exchange
    // records are indexed by too; reordering the tiers alone would break that link.
    RandRewardRow tier{.seq = static_cast<int>(k), .reward_item = {row.reward_item}};
    // Each kind of item once, however many of its slots it fills.
    for (const ItemDataWrapper& stuff : row.Stuff()) {
      // Slots holding items 101, 101 and 205 give the list 101, 205, so the page names each item a
      // single time.
      if (!Contains(tier.need_item, stuff.item_id)) tier.need_item.push_back(stuff.item_id);
    }
    convert_tiers_.push_back(std::move(tier));
  }
}

const ConvertRow* ServerActivityData::GetConvertCfg(int reward_seq) const {
  return At(convert_table_->plates_convert, reward_seq);
}

// Nothing when either the row or the server's count is absent. The floor keeps the answer from
// going negative: a limit of 5 with 2 made leaves 3, and with 7 made leaves 0.
std::optional<int> ServerActivityData::GetConvertTimesLeft(int reward_seq) const {
  const ConvertRow* row = GetConvertCfg(reward_seq);
  const ActivityConvertRecord* made = At(GetActivityConvertInfo(), reward_seq);
  if (!row || !made) return std::nullopt;
  return std::max(0, row->limit_times - made->times);
}

const ClientActivityRow* ServerActivityData::GetClientActCfg(int act_id) const {
  const auto found = rows_.find(act_id);
  return found == rows_.end() ? nullptr : &found->second;
}

// An event with a registered kind is judged by that kind alone, and the activity's own status is
// not asked. A kind registered without an is_open test counts as shut.
bool ServerActivityData::IsActOpen(const ClientActivityRow& row) const {
  if (const OperatorEventKind* kind = OperatorEvents::Instance().kinds.Find(row.id)) {
    return kind->is_open && kind->is_open();
  }
  if (!ActivityData::Instance().GetActivityIsOpen(row.open_type)) return false;
  // The sale runs while one of the role's phases does.
  if (row.id == ServerActClientId::DISCOUNT_ONSELL1) return discount.GetIsDiscountOpen();
  return true;
}

std::vector<ClientActivityRow> ServerActivityData::GetShowOpenActList() const {
  std::vector<ClientActivityRow> shown;
  for (const auto& [id, row] : rows_) {
    // The closed test's pages have a window of their own.
    if (row.open_type == ACTIVITY_TYPE::CLOSE_BETA || IsUnrunClientActivity(id)) continue;
    // An event that has ended is still listed while its id is in closing_, which keeps the page
    // that the player is looking at from vanishing.
    if (IsActOpen(row) || closing_.contains(id)) shown.push_back(row);
  }
  // Stable, so rows with the same order value keep the order in which the loop met them and the
  // buttons do not swap places between calls.
  std::ranges::stable_sort(shown, {}, &ClientActivityRow::order);
  return shown;
}

// The cache is keyed by activity type. A record left behind after its event ended would go on
// answering for tiers and claims if the same type opened again.
void ServerActivityData::CleanUpFinishAct() {
  std::erase_if(reward_cache_, [](const auto& entry) {
    return !ActivityData::Instance().GetActivityIsOpen(entry.first);
  });
}

std::optional<ActivityLeftTime> ServerActivityData::GetActivityLeftTime(int open_type,
                                                                        int get_type) {
  // The merged server's celebration keeps its own times for each sub-activity; get_type is used
  // only on this path.
  if (open_type == ACTIVITY_TYPE::COMBINE_SERVER) {
    return Instance().combine.GetCombineActTimeLeft(get_type);
  }
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(open_type);
  if (!status || status->status != ACTIVITY_STATUS::OPEN || !status->next_time) return {};
  // next_time is a moment in server seconds, not a length. One that has just passed counts as zero
  // rather than negative; 93780 seconds left come out as 1 day, 2 hours and 3 minutes.
  const int64_t seconds = std::max<int64_t>(0, *status->next_time - TimeCtrl::GetServerSeconds());
  const TimeSpan span = TimeUtil::Format2TableDHM(static_cast<double>(seconds));
  return ActivityLeftTime{.day = span.day, .hour = span.hour, .min = span.min};
}

std::string ServerActivityData::LeftTimeText(const std::optional<ActivityLeftTime>& left) {
  return left ? Lang("Common", "TimeStr", left->day, left->hour, left->min) : std::string();
}

// The result points into tables that this model holds, so callers read it and do not free it. It
// may be null, which is not the same as an event with an empty list of tiers.
const std::vector<RandRewardRow>* ServerActivityData::GetActRewardListByActId(int act_id) const {
  if (act_id == ServerActClientId::TUPU_EXCHANGE) return &convert_tiers_;
  const ClientActivityRow* row = GetClientActCfg(act_id);
  return row ? rand_table_->Sheet(row->big_type) : nullptr;
}

// Looks for the tier by its seq and not by its position, as the two need not agree in a sheet. An
// unknown event and an unknown tier both give an empty list.
std::vector<ItemDataWrapper> ServerActivityData::GetShowRewardOneItem(int act_id,
                                                                      int reward_seq) const {
  const std::vector<RandRewardRow>* rows = GetActRewardListByActId(act_id);
  if (!rows) return {};
  for (const RandRewardRow& row : *rows) {
    if (row.seq == reward_seq) return row.reward_item;
  }
  return {};
}

// Client activities with the same open_type share one record, because the server sends it for the
// type and not for the client's id.
const SCRandActivityRewardInfo* ServerActivityData::GetCacheActRewardData(int act_id) const {
  const ClientActivityRow* row = GetClientActCfg(act_id);
  if (!row) return nullptr;
  const auto found = reward_cache_.find(row->open_type);
  return found == reward_cache_.end() ? nullptr : &found->second;
}

// Replaces the type's former record whole, so a pointer from GetCacheActRewardData should be read
// at once: what it points to changes with the next record.
void ServerActivityData::SetCacheActRewardData(const SCRandActivityRewardInfo& info) {
  reward_cache_[info.rand_activity_type] = info;
}

// ---- The double periods ----

namespace {

bool IsDoubleKind(int type) {
  return type == ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_EXP_DOUBLE ||
         type == ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP;
}

}  // namespace

std::optional<VersionActivityStatus> ServerActivityData::GetVersionActivityNowStatus(
    int type) const {
  const auto found = version_status_.find(type);
  if (found == version_status_.end()) return std::nullopt;
  return found->second;
}

void ServerActivityData::SetVersionActivityNowStatus(const SCRandActivityVersionStatus& record) {
  // The raw number is checked before it is stored. With an unknown status or another type of
  // activity the record is logged and dropped, and the period known before stays in force.
  const std::optional<ACTIVITY_STATUS> status = ToActivityStatus(record.status);
  if (!IsDoubleKind(record.rand_activity_type) || !status) {
    WarningLog("ServerActivityData: no double period %d of status %d", record.rand_activity_type,
               record.status);
    return;
  }
  version_status_[record.rand_activity_type] = {.status = *status,
                                                .next_status_time = record.next_status_time};
}

// Joins two events: the period says whether drops are doubled, and the boss hunt's reward record
// says for which kinds. Nothing is returned if either is missing, so callers must tell that from
// an empty list, which means an open period that names no kind.
std::optional<std::vector<int>> ServerActivityData::DoubledDropKinds() const {
  const std::optional<VersionActivityStatus> period =
      GetVersionActivityNowStatus(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP);
  if (!period || period->status != ACTIVITY_STATUS::OPEN) return std::nullopt;
  const SCRandActivityRewardInfo* hunt = GetCacheActRewardData(ServerActClientId::RAND_KILL_BOSS);
  if (!hunt) return std::nullopt;
  return hunt->cur_value_t.fb_open_list;
}

bool ServerActivityData::IsDoubleExpVersionOpen() const {
  const std::optional<VersionActivityStatus> period =
      GetVersionActivityNowStatus(ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_EXP_DOUBLE);
  return period && period->status == ACTIVITY_STATUS::OPEN;
}

// By the way the flags are read here, a bit in can_reward_flag means that the tier has been
// claimed. Empty means that no record is there yet.
std::optional<bool> ServerActivityData::GetRewardIsGeted(int act_id, int reward_seq) const {
  const SCRandActivityRewardInfo* info = GetCacheActRewardData(act_id);
  if (!info) return std::nullopt;
  return bit::Flag(info->can_reward_flag, reward_seq);
}

// Needs the tier's bit in reward_flag and no bit in can_reward_flag. With bits 1 and 2 in the
// first and bit 1 in the second, tier 1 is claimed, tier 2 can be claimed, and tier 0 is neither.
bool ServerActivityData::GetRewardIsCanGet(int act_id, int reward_seq) const {
  const SCRandActivityRewardInfo* info = GetCacheActRewardData(act_id);
  return info && bit::Flag(info->reward_flag, reward_seq) &&
         !bit::Flag(info->can_reward_flag, reward_seq);
}

std::optional<int64_t> ServerActivityData::GetCurrentValue(int act_id) const {
  const SCRandActivityRewardInfo* info = GetCacheActRewardData(act_id);
  if (!info) return std::nullopt;
  return info->cur_value;
}

// For events with one reward: it shows the first item of the first tier and reads the flags at seq
// 0. Without a tier, an item or a record there is nothing to show, so the page needs a single
// check.
std::optional<SingleRewardInfo> ServerActivityData::GetSingleRewardInfo(int act_id) const {
  constexpr int kOnlyTier = 0;
  const std::vector<RandRewardRow>* tiers = GetActRewardListByActId(act_id);
  const std::optional<bool> gotten = GetRewardIsGeted(act_id, kOnlyTier);
  if (!tiers || tiers->empty() || tiers->front().reward_item.empty() || !gotten) {
    return std::nullopt;
  }
  return SingleRewardInfo{.item_data = tiers->front().reward_item.front(),
                          .is_can_get = GetRewardIsCanGet(act_id, kOnlyTier),
                          .is_gotten = *gotten};
}

std::vector<ActRewardRecord> ServerActivityData::GetActivityItemDataList(int act_id) const {
  const ClientActivityRow* row = GetClientActCfg(act_id);
  const std::vector<RandRewardRow>* tiers = GetActRewardListByActId(act_id);
  if (!row || !tiers) return {};
  // A "#" in the text gives each tier its own button title: "A#B" over three tiers yields A, B and
  // an empty title. Text without a "#" is used whole for every tier.
  const std::vector<std::string> titles = Split(row->item_btn, "#");
  std::vector<ActRewardRecord> records;
  for (size_t i = 0; i < tiers->size(); ++i) {
    const RandRewardRow& tier = (*tiers)[i];
    std::string names;
    for (const int id : tier.need_item) {
      // An item that the catalogue lacks is left out of the names instead of failing the tier. The
      // joined names then fill the limit_value_1 tag of the description.
      if (const ItemConfig* item = ItemData::GetItemConfig(id)) names += item->name + " ";
    }
    records.push_back(
        {.act_id = act_id,
         .reward_seq = tier.seq,
         .is_geted = GetRewardIsGeted(act_id, tier.seq),
         .is_can_get = GetRewardIsCanGet(act_id, tier.seq),
         .reward_type = row->get_type,
         .instruction = XmlUtil::RelaceTagContent(row->item_desc, "limit_value_1", names),
         .btn_name =
             titles.size() > 1 ? (i < titles.size() ? titles[i] : std::string()) : row->item_btn,
         .item_list = tier.reward_item});  // Each row shows as many as it has cells.
  }
  return records;
}

// Places count from 1, so place 3 reads lines[2]; the test for less than 1 comes before the cast,
// where a negative place would turn into a huge index.
std::optional<ActRankHolder> ServerActivityData::GetRankListData(int act_id, int place) {
  const std::optional<RankKey> key = ActRankKey(act_id);
  if (!key || place < 1) return std::nullopt;
  const std::vector<RankLine> lines = RankApi::Lines(*key);
  if (static_cast<size_t>(place) > lines.size()) return std::nullopt;
  const RankLine& line = lines[static_cast<size_t>(place) - 1];
  ActRankHolder holder{.user_name = line.user_name,
                       .camp = line.camp,
                       .role_id = line.user_id,
                       .rank_value = line.rank_value};
  // The place in the line itself is kept apart from the position asked for. When the line has none
  // above zero, rank_index stays unset and the caller sees that the holder is unranked.
  if (line.place > 0) holder.rank_index = line.place;
  return holder;
}

void ServerActivityData::AskRankList(int act_id) {
  if (const std::optional<RankKey> key = ActRankKey(act_id)) RankApi::AskList(*key);
}

// Translates today's race into the view type that the advanced routes look up. The -1 stands both
// for a record not yet received and for a race without a line of its own.
int ServerActivityData::GetOpenServerAdvancedType() const {
  const SCOpenGameActivityInfo* info = GetOpenServerData();
  if (!info) return -1;
  switch (info->oga_today_rush_type) {
    case RUSH_TYPE::RUSH_TYPE_MOUNT:
      return static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_MOUNT);
    case RUSH_TYPE::RUSH_TYPE_LINGCHONG:
      return static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_LINGCHONG);
    default:
      return -1;
  }
}

std::optional<RollMoneyData> ServerActivityData::GetRollMoneyDataList(int kind) const {
  if (!roll_money.Received()) return std::nullopt;
  const bool gold = kind == RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD;
  if (!gold && kind != RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_COIN) return std::nullopt;
  const RollMoneyRecord& record = gold ? roll_money->gold : roll_money->coin;
  RollMoneyData data{.is_gotten = record.is_gotten != 0,
                     .today_degree = record.today_degree,
                     .total_need_degree = record.total_need_degree};
  // Only the gold roll can offer a digit here; the coin roll's digits are listed with the same
  // fields but with both roll marks left off. The degree may equal the need: 50 of 50 is enough.
  const bool may_roll = gold && !data.is_gotten && record.today_degree >= record.total_need_degree;
  bool next_found = false;
  for (size_t k = 0; k < record.numbers.size(); ++k) {
    const int number = record.numbers[k];
    // A digit outside 0 to 9 is one the server has not revealed.
    LuckyRollDigit digit{.is_open = number >= 0 && number <= 9,
                         .number = number >= 0 && number <= 9 ? number : -1,
                         .index = static_cast<int>(k)};
    // Digits are revealed from the front, one at a time. For 7, -1, -1 the second digit takes the
    // roll mark if a roll is allowed, and the third waits; the flag is set even when no roll is
    // allowed, so the mark cannot slip to a later digit.
    if (!digit.is_open && !next_found) {
      next_found = true;
      digit.is_canroll = may_roll;
      digit.has_oppertunity = may_roll;
    }
    data.number_data_list.push_back(digit);
  }
  return data;
}

// Positions count from 1, so position 1 reads entry 0. Once the record is there, a position beyond
// its list or a negative count reads as 0 bought.
std::optional<int> ServerActivityData::GetEveryDayShopBuyNum(int position) const {
  const SCOpenGameActivityInfo* info = GetOpenServerData();
  if (!info) return std::nullopt;
  const int* bought = At(info->oga_daily_limit_buy_times, position - 1);
  return bought ? std::max(0, *bought) : 0;
}

bit::FlagList ServerActivityData::GetBuyRewardFlag() const {
  const SCOpenGameActivityInfo* info = GetOpenServerData();
  // Before the record arrives the flags are made from 0, so every reward reads as not fetched.
  return bit::d2b(info ? info->oga_group_buy_fetch_flag : 0);
}

std::vector<GroupBuyEntry> ServerActivityData::GetCurrentActivityDataList(int need_person) const {
  const SCOpenGameActivityInfo* info = GetOpenServerData();
  const bit::FlagList flags = GetBuyRewardFlag();
  std::vector<GroupBuyEntry> tab;
  for (const GroupBuyRow& row : GetGroupBuyReward()) {
    if (row.groupbuy_active_need_person != need_person) continue;
    // The list is read from its far end: seq 1 is the entry at kFlagBits - 1, and each higher seq
    // is one entry earlier.
    const bool fetched = bit::Entry(flags, bit::kFlagBits - row.seq) == 1;
    // Without the record the rows are still listed, only with nothing to claim, so the page can
    // show its rewards before the server answers.
    const bool enough = info && info->oga_first_charge_person_num >= need_person;
    tab.push_back({.row = row, .effect = enough && !fetched, .fetched = fetched});
  }
  return tab;
}

bool ServerActivityData::GetGroupBuyingTitleFlag(int need_person) const {
  return std::ranges::any_of(GetCurrentActivityDataList(need_person),
                             [](const GroupBuyEntry& entry) { return entry.effect; });
}

std::vector<server_activity::InvestPlanRow> ServerActivityData::GetInvestPlanCfg(
    int plan_type) const {
  std::vector<server_activity::InvestPlanRow> rows;
  for (const InvestPlanSlotRow& row : invest_plans_->plan) {
    if (row.type != plan_type) continue;
    rows.push_back({.type = row.type,
                    .seq = row.seq,
                    .need_level = row.need_level,
                    .reward_gold = row.reward_gold,
                    .reward_gold_bind = row.reward_gold_bind});
  }
  // The rows are put in slot order here, so the sheet may mix plans and slots freely.
  std::ranges::sort(rows, {}, &server_activity::InvestPlanRow::seq);
  return rows;
}

// A dot, not a count: it returns at the first reward that a bought plan owes. The position in
// plan_bought is the plan's type. At level 60, with slot 1 claimed and slot 2 needing level 60,
// the answer is 1; at level 59 it is 0.
int ServerActivityData::GetInvestPlanRemindNum() const {
  if (!invest_plan.Received()) return 0;
  const int level = RoleData::Vo().level;
  for (size_t type = 0; type < invest_plan->plan_bought.size(); ++type) {
    if (invest_plan->plan_bought[type] != 1) continue;
    const uint32_t* fetched = At(invest_plan->fetch_flags, static_cast<int64_t>(type));
    for (const server_activity::InvestPlanRow& row : GetInvestPlanCfg(static_cast<int>(type))) {
      // A bought plan with no entry in fetch_flags counts as having claimed nothing.
      const bool claimed = fetched && HasBit(*fetched, row.seq);
      if (!claimed && row.need_level <= level) return 1;
    }
  }
  return 0;
}

std::vector<server_activity::CornucopiaCell> ServerActivityData::GetIWGRollerCfg() const {
  // A copy, since the table is shared and must keep its own order. The result drops seq, so a
  // cell's position in it is its place on the wheel.
  std::vector<CornucopiaCellRow> rows = cornucopia_table_->cornucopia_roller;
  std::ranges::sort(rows, {}, &CornucopiaCellRow::seq);
  std::vector<server_activity::CornucopiaCell> cells;
  for (const CornucopiaCellRow& row : rows) cells.push_back({.reward_rate = row.reward_rate});
  return cells;
}

std::optional<int64_t> ServerActivityData::GetIwgChargeByLun(int lun) const {
  for (const CornucopiaLunRow& row : cornucopia_table_->cornucopia_lun) {
    if (row.lun == lun) return row.need_put_gold;
  }
  return std::nullopt;
}

int ServerActivityData::GetCounucopiaRemindNum() const {
  if (!cornucopia.Received() ||
      !ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::RAND_CORNUCOPIA)) {
    return 0;
  }
  const std::optional<int64_t> stake = GetIwgChargeByLun(cornucopia->reward_lun);
  // All must hold: the stage exists with a stake of at least 1, the top-ups reach it and the gold
  // is in hand. With a stake of 500, top-ups of 500 and only 400 gold left, the dot stays out.
  const bool may = stake && *stake >= 1 && cornucopia->history_chongzhi >= *stake &&
                   RoleData::GetIsEnoughUseGold(*stake);
  return may ? 1 : 0;
}

}  // namespace corvanth
