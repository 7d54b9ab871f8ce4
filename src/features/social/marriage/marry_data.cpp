/*
 * Answers the marriage windows' questions by joining the config tables with the state last
 * received from the server and the player's own role data. The setters store what a message
 * brings, while the getters build their lists afresh on each call, so callers get sorted copies
 * and the stored order stays as it was. Booked slots and fetched titles are kept as bit words that
 * may still be unset: a slot then reads as unknown and a title as not fetched. Lookups that return
 * a row point into the tables, and give null when nothing fits.
 */
#include "features/social/marriage/marry_data.h"

#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "base/maths.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr int kHhmmHour = 100;
constexpr int kNoBabyNeeded = 2;

// Clock times in the tables are written as hour times 100 plus minutes: 1930 gives 19 * 3600 + 30
// * 60 = 70200 seconds.
int SecondsOfDay(int hhmm) {
  return (hhmm / kHhmmHour) * TimeUtil::kSecondsPerHour +
         (hhmm % kHhmmHour) * TimeUtil::kSecondsPerMinute;
}

// The minutes are padded to two digits and the hour is not, so 905 reads 9:05.
std::string FormatHhmm(int hhmm) { return Format("%d:%02d", hhmm / kHhmmHour, hhmm % kHhmmHour); }

}  // namespace

const MarryTypeRow* MarryData::GetOneMarryCfgByType(int marry_type) const {
  for (const MarryTypeRow& row : table_->marry_cfg) {
    if (row.marry_type == marry_type) return &row;
  }
  return nullptr;
}

// The reverse lookup, from the item a marriage rewards to its type; 0 means that no row rewards
// the item.
int MarryData::GetMarryTypeById(int item_id) const {
  for (const MarryTypeRow& row : table_->marry_cfg) {
    if (row.reward_item.item_id == item_id) return row.marry_type;
  }
  return 0;
}

std::optional<int> MarryData::GetMarryWeddItemIdBySeq(int blessing_type, int seq) const {
  for (const WeddingBlessingRow& row : table_->wedding_blessing) {
    if (row.blessing_type == blessing_type && row.seq == seq) return row.param;
  }
  return std::nullopt;
}

// The first check that fails picks the message, so their order decides what the player is told. On
// success the text is the target's name instead of a reason.
MarryCheck MarryData::CheckCanMarry(const FriendInfo* target, bool level_met) const {
  if (!target) return {false, Lang(kModule, "MarryNoLoverTips")};
  const RoleVo& me = RoleData::Vo();
  const int limit = table_->OtherRow().marry_limit_level;
  // With level_met the target counts as being exactly at the limit, so the level stored in the
  // friend record is not consulted.
  const int theirs = level_met ? limit : target->level;
  if (me.level < limit || theirs < limit) {
    // When both are too low the player's own level is named: with a limit of 50, levels 40 and 45
    // give MarryMyLevelLimit.
    const std::string_view key = me.level < limit ? "MarryMyLevelLimit" : "MarryLoverLevelLimit";
    return {false, Lang(kModule, key, RoleData::GetLevelString(limit))};
  }
  if (target->sex == me.sex) return {false, Lang(kModule, "MarrySexLimit")};
  if (me.lover_uid != 0) return {false, Lang(kModule, "MarryOnlyLimit")};
  if (target->user_id == me.role_id) return {false, Lang(kModule, "MarrySelfLimit")};
  return {true, target->gamename};
}

// The wait is over in the very second it ends, when the difference is 0.
bool MarryData::GetIsCanSeeking() const {
  return seeking->cd_end_time - TimeCtrl::GetServerSeconds() <= 0;
}

std::vector<MarriageSeekingEntry> MarryData::GetMarriageSeekingInfo() const {
  std::vector<MarriageSeekingEntry> board = seeking_board->marriage_seeking_list;
  std::stable_sort(board.begin(), board.end(), [](const auto& a, const auto& b) {
    // Negating is_online puts those online (-1) before those offline (0); within each group the
    // earlier time stamp comes first.
    return std::tuple(-a.is_online, a.time_stamp) < std::tuple(-b.is_online, b.time_stamp);
  });
  return board;
}

void MarryData::SetMateQyValue(const SCQingyuanMateValueSend& message) {
  // A message without the field leaves the last known value standing instead of clearing it.
  if (message.mate_qingyuan_value) mate_qingyuan_value_ = *message.mate_qingyuan_value;
}

const ItemDataWrapper& MarryData::GetRingInfo(int slot) const {
  // Static, because the method returns a reference and a slot without a ring still needs an object
  // that outlives the call.
  static const ItemDataWrapper kEmpty;
  const ItemDataWrapper* ring = At(rings->equip_data_list, slot);
  return ring ? *ring : kEmpty;
}

void MarryData::SetYuYueRoleInfo(const SCQingYuanAllInfo& info) {
  role_info_ = {.marry_type = info.param_ch1,
                .marry_count = info.param_ch2,
                .marry_state = info.param_ch3,
                .param_ch4 = info.param_ch4};
}

// Three answers: -1 while no booking word is held, then 1 for booked and 0 for free, read from the
// bit numbered seq.
int MarryData::GetYuYueListInfo(int seq) const {
  if (!yuyue_word_) return -1;
  return HasBit(static_cast<uint64_t>(*yuyue_word_), seq) ? 1 : 0;
}

const WeddingSlotRow* MarryData::GetYuYueTime(int seq) const {
  const WeddingSlotRow* found = nullptr;
  for (const WeddingSlotRow& row : table_->wedding_yuyue_time) {
    // The loop runs on after a match, so if two rows shared a seq the later one would be returned.
    if (row.seq == seq) found = &row;
  }
  return found;
}

bool MarryData::IsApplyPassed(const WeddingSlotRow& row) {
  const CalendarTime now = TimeCtrl::GetServerTimeFormat();
  const int now_of_day =
      now.hour * TimeUtil::kSecondsPerHour + now.min * TimeUtil::kSecondsPerMinute + now.sec;
  // Strictly less: with an apply_time of 1930 the slot is still open at 19:30:00 and has passed at
  // 19:30:01. Just the time of day is compared, so slots open again after midnight.
  return SecondsOfDay(row.apply_time) < now_of_day;
}

std::vector<YuYueSlot> MarryData::GetMarryYuYueCfg() const {
  std::vector<YuYueSlot> slots;
  for (const WeddingSlotRow& row : table_->wedding_yuyue_time) {
    slots.push_back({.row = row,
                     .is_yuyue = GetYuYueListInfo(row.seq),
                     .yuyue_time = IsApplyPassed(row) ? 1 : 0});
  }
  // Bookable slots first, then booked, free and unknown ones, then by seq. The one ordering the
  // list needs is written here; no general sort by field names is kept beside it, since nothing
  // else orders by fields named at run time.
  std::stable_sort(slots.begin(), slots.end(), [](const YuYueSlot& a, const YuYueSlot& b) {
    // For example, an open booked slot with seq 3 gives (0, -1, 3), an open free one with seq 1
    // gives (0, 0, 1) and a passed booked one with seq 2 gives (1, -1, 2), so they are listed as
    // 3, 1, 2.
    return std::tuple(a.yuyue_time, -a.is_yuyue, a.row.seq) <
           std::tuple(b.yuyue_time, -b.is_yuyue, b.row.seq);
  });
  return slots;
}

std::vector<YuYueSlot> MarryData::GetMarryIsYuYueCfg(int seq) const {
  std::vector<YuYueSlot> slots = GetMarryYuYueCfg();
  // Brings the asked slot to the front and keeps the others in their order; a seq that is not in
  // the list changes nothing.
  std::stable_partition(slots.begin(), slots.end(),
                        [seq](const YuYueSlot& slot) { return slot.row.seq == seq; });
  return slots;
}

const WeddingLivenessRow* MarryData::GetHunYanCfgByReDu(int liveness) const {
  const std::vector<WeddingLivenessRow>& rows = table_->wedding_liveness;
  for (const WeddingLivenessRow& row : rows) {
    // Finds the next threshold still to be reached, which relies on rows in rising order. With
    // thresholds 100 and 200, a liveness of 100 gives the row of 200, and 250 falls through to the
    // last row.
    if (row.liveness_var > liveness) return &row;
  }
  return rows.empty() ? nullptr : &rows.back();
}

WeddingSceneCfg MarryData::GetWeedingSceneCfg() const {
  const std::vector<WeddingLivenessRow>& liveness = table_->wedding_liveness;
  return {
      .gather_rb_id = table_->OtherRow().gather_rb_id,
      .every_turn_gather_limit = liveness.empty() ? 0 : liveness.front().every_turn_gather_limit,
      .gather_id = table_->hunyan_cfg.gather_id,
      .gather_max = table_->hunyan_cfg.gather_max};
}

const IntimacyLevelRow* MarryData::GetIntimacyLevelByIntimacy(int intimacy) const {
  const std::vector<IntimacyLevelRow>& rows = friends_->team_intimacy_buff;
  for (size_t k = 0; k < rows.size(); ++k) {
    // Finds the highest level already reached, again on rising rows. With thresholds 100 and 300,
    // 99 gives null, 100 to 299 the first row, and 300 or more the last.
    if (rows[k].intimacy > intimacy) return k == 0 ? nullptr : &rows[k - 1];
  }
  return rows.empty() ? nullptr : &rows.back();
}

std::vector<MarryTitle> MarryData::GetMarryTitleCfg(const std::vector<FriendInfo>& friends) const {
  const int64_t lover = RoleData::Vo().lover_uid;
  // Stays 0 when the lover is not in the friend list, so titles that need intimacy are then not
  // met.
  int intimacy = 0;
  for (const FriendInfo& friend_info : friends) {
    if (friend_info.user_id == lover) intimacy = friend_info.intimacy;
  }
  std::vector<MarryTitle> titles;
  int position = 0;
  for (const LoverTitleRow& row : table_->lover_title) {
    // The bit number is the row's place in the table, so it has to be read before the sort below,
    // and moving rows in the table would shift the flags.
    const bool fetched = title_word_ && HasBit(static_cast<uint64_t>(*title_word_), position);
    titles.push_back({.row = row, .intimacy = intimacy, .title_flag = fetched ? 1 : 0});
    ++position;
  }
  std::stable_sort(titles.begin(), titles.end(), [](const MarryTitle& a, const MarryTitle& b) {
    // Titles not yet fetched come first, then lower baby ids; equal ones keep the table's order.
    return std::tuple(a.title_flag, a.row.baby_id) < std::tuple(b.title_flag, b.row.baby_id);
  });
  return titles;
}

int MarryData::GetMarryTitleRemind(const std::vector<FriendInfo>& friends) const {
  for (const MarryTitle& title : GetMarryTitleCfg(friends)) {
    if (IsTitleMet(title)) return 1;
  }
  return 0;
}

bool MarryData::IsTitleBabyActive(const LoverTitleRow& row) const {
  // A baby_limit of 2 marks a title that asks for no baby; other values are passed on as the first
  // key of the baby lookup.
  if (row.baby_limit == kNoBabyNeeded) return true;
  return babies.IsActive(row.baby_limit, row.baby_id);
}

std::string MarryData::TitleBabyName(const LoverTitleRow& row) const {
  const BabyNameRow* name = babies.GetBabyNameCfg(row.baby_limit, row.baby_id);
  return name ? name->baby_name : "";
}

bool MarryData::IsTitleMet(const MarryTitle& title) const {
  // Reaching a required level or intimacy exactly is enough. A fetched title no longer counts as
  // met, which is what lets the title reminder go out.
  return title.title_flag == 0 && TitleRingLevel() >= title.row.need_equip_level &&
         title.intimacy >= title.row.need_intimacy && IsTitleBabyActive(title.row);
}

std::string MarryData::FormatSlot(const WeddingSlotRow& row) {
  return FormatHhmm(row.begin_time) + "-" + FormatHhmm(row.end_time);
}

}  // namespace corvanth
