/*
 * Turns the server's close beta record, the role's state and the reward tables into what the pages
 * draw: single rewards, and lists of tiers with their claimed and claimable states. Each reward
 * carries a callback that only sends the claim, so a claim shows here once the server's record has
 * changed. The remind numbers are counted from the same builders as the pages, so a change to a
 * claim rule reaches both.
 */
#include "features/events/server_activity/close_beta/act_close_beta_data.h"

#include <algorithm>

#include "base/maths.h"
#include "base/text.h"
#include "base/xml_util.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/common_struct.h"

namespace corvanth {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int kOtherKey = 1;

// param_1 carries the tier's seq for the listed rewards; the single rewards leave it at 0.
void Send(int opera_type, int param_1 = 0) {
  ServerActivityCtrl::Instance().SendCloseBetaActivityOperaReq(
      {.opera_type = opera_type, .param_1 = param_1});
}

// Wraps an amount of gold as an unbound item, so that gold rewards travel in the same fields as
// real items.
ItemDataWrapper Gold(int64_t amount) {
  return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_GOLD, .num = amount, .is_bind = 0};
}

// An index outside 0 to 31 reads as a clear bit, so such a tier counts as unclaimed or not joined.
bool Bit(int64_t flags, int index) { return index >= 0 && index < 32 && HasBit(flags, index); }

// The line of a reward row: each name of `limit` fills its limit_value_N tag, then the role's
// value fills cur_value.
std::string Describe(const ClientActivityRow& page,
                     const std::function<std::string(const std::string&)>& value_of,
                     const std::string& current) {
  std::string text = page.item_desc;
  // An empty limit yields no names, and then only cur_value is filled.
  const std::vector<std::string> names =
      page.limit.empty() ? std::vector<std::string>{} : Split(page.limit, ",");
  for (size_t n = 0; n < names.size(); ++n) {
    // The tags count from 1: with a limit of "need_level,reward_gold" the level fills
    // limit_value_1 and the gold limit_value_2.
    text =
        XmlUtil::RelaceTagContent(text, "limit_value_" + std::to_string(n + 1), value_of(names[n]));
  }
  return XmlUtil::RelaceTagContent(text, "cur_value", current);
}

// Unclaimed lines first, each group by seq.
void SortByClaimed(std::vector<ActRewardRecord>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const ActRewardRecord& a, const ActRewardRecord& b) {
                     // A missing flag sorts as unclaimed. With seq 0 claimed out of 0, 1 and 2,
                     // the order becomes 1, 2, 0.
                     const bool a_got = a.is_geted.value_or(false);
                     const bool b_got = b.is_geted.value_or(false);
                     if (a_got != b_got) return !a_got;
                     return a.reward_seq < b.reward_seq;
                   });
}

}  // namespace

ActCloseBetaData::ActCloseBetaData(ServerActivityData& data) : data_(data) {}

std::vector<ClientActivityRow> ActCloseBetaData::GetShowOpenActList(bool sort) const {
  std::vector<ClientActivityRow> rows;
  for (const auto& [id, row] : data_.GetClientActList()) {
    if (row.open_type != ACTIVITY_TYPE::CLOSE_BETA || IsUnrunClientActivity(id)) continue;
    // Rows are kept once per id, and the first one met wins.
    const bool taken = std::ranges::any_of(
        rows, [id = id](const ClientActivityRow& kept) { return kept.id == id; });
    if (!taken) rows.push_back(row);
  }
  if (sort) {
    // The sort is stable, so rows of equal order keep the order of the client list.
    std::ranges::stable_sort(rows, {}, &ClientActivityRow::order);
  }
  return rows;
}

const CloseBetaFbRow* ActCloseBetaData::GetChallengeClientCfg(int fb_type) const {
  const auto found = table_->fb_reward_client_config.find(fb_type);
  return found == table_->fb_reward_client_config.end() ? nullptr : &found->second;
}

// nullopt means that the activity has no single reward, as opposed to one that cannot be claimed
// yet.
std::optional<CloseBetaSingleReward> ActCloseBetaData::GetSingleRewardInfo(int act_id) const {
  using namespace ServerActClientId;
  if (act_id == FC_GUILD_REWARD) return GetGuildRewardInfo();
  if (act_id == FC_MARRY_REWARD) return GetMarryRewardInfo();
  if (act_id == FC_LOGIN_REWARD) return GetLoginRewardInfo();
  return std::nullopt;
}

CloseBetaSingleReward ActCloseBetaData::GetGuildRewardInfo() const {
  // If the sheet lacks this row, the reward is still returned, with an empty item.
  const auto other = table_->other.find(kOtherKey);
  // This stays true after the claim, as does the marriage reward's flag, so a reader has to look
  // at is_gotten as well.
  return {.is_can_get = RoleData::Vo().guild_id != 0,
          .is_gotten = Record().has_fetch_guild_reward == 1,
          .item_data = other == table_->other.end() ? ItemDataWrapper{} : other->second.guild_item,
          .bind_callback = [] { Send(CBA_OPERA_TYPE::FETCH_GUILD_REWARD); }};
}

CloseBetaSingleReward ActCloseBetaData::GetMarryRewardInfo() const {
  const auto other = table_->other.find(kOtherKey);
  // Any recorded marriage time is enough; whether the role is still married is not checked.
  return {.is_can_get = RoleData::Vo().last_marry_time > 0,
          .is_gotten = Record().has_fetch_marry_reward == 1,
          .item_data = other == table_->other.end() ? ItemDataWrapper{} : other->second.marry_item,
          .bind_callback = [] { Send(CBA_OPERA_TYPE::FETCH_MARRY_REWARD); }};
}

// Before the first record the reward is neither claimable nor gotten.
CloseBetaSingleReward ActCloseBetaData::GetLoginRewardInfo() const {
  const bool received = data_.close_beta_info.Received();
  const SCCloseBetaActivityInfo& record = Record();
  int64_t gold = 0;
  const auto& rows = table_->login_reward;
  // The row is matched by its day field, not by the table's key. On a sheet of days 1 to 7, a
  // ninth login day matches nothing and takes the gold of the last row.
  const auto day = std::ranges::find_if(rows, [&record](const auto& entry) {
    return entry.second.logn_day == record.total_login_days;
  });
  if (day != rows.end()) {
    gold = day->second.reward_gold;
  } else if (!rows.empty()) {
    gold = rows.rbegin()->second.reward_gold;  // Past the sheet: its last day.
  }
  // Both flags need the received test: without it, a 0 in a record not yet filled would read as a
  // reward waiting to be claimed.
  return {.is_can_get = received && record.has_fetch_login_reward == 0,
          .is_gotten = received && record.has_fetch_login_reward == 1,
          .item_data = Gold(gold),
          .bind_callback = [] { Send(CBA_OPERA_TYPE::FETCH_LOING_REWARD); }};
}

// nullopt stands for an activity without a list or without its client row; an empty list means
// that the page exists but has no tiers to show.
std::optional<std::vector<ActRewardRecord>> ActCloseBetaData::GetActRewardList(int act_id) const {
  using namespace ServerActClientId;
  if (act_id == FC_LEVEL_REWARD) return GetUpLevelRewardList(act_id);
  if (act_id == FC_ONLINE_REWARD) return GetOnlineRewardList(act_id);
  if (act_id == FC_CHALLENGE_REWARD) return GetChallengeRewardList(act_id);
  if (act_id == FC_ACTIVITY_REWARD) return GetActivityRewardList(act_id);
  return std::nullopt;
}

std::optional<std::vector<ActRewardRecord>> ActCloseBetaData::GetUpLevelRewardList(
    int act_id) const {
  const ClientActivityRow* page = data_.GetClientActCfg(act_id);
  if (!page) return std::nullopt;
  const int level = RoleData::Instance().GetRoleLevel().level;
  std::vector<ActRewardRecord> list;
  for (const auto& [key, row] : table_->uplevel_reward) {
    // The claimed bit is looked up by the table's key while the claim sends row.seq, so the two
    // have to agree in the sheet.
    const bool claimed = Bit(Record().fetch_uplevel_reward_flag, key);
    const auto value_of = [&row](const std::string& name) {
      if (name == "need_level") return RoleData::GetLevelString(row.need_level);
      if (name == "seq") return std::to_string(row.seq);
      if (name == "reward_gold") return std::to_string(row.reward_gold);
      // A name that is not known here fills its tag with "0" instead of leaving it open.
      return std::string("0");
    };
    const int seq = row.seq;
    // Reaching the level exactly is enough: a role at 50 can claim a tier that needs 50. A claimed
    // tier is never claimable, which lets CountClaimable look at is_can_get alone.
    list.push_back({.act_id = act_id,
                    .reward_seq = seq,
                    .is_geted = claimed,
                    .is_can_get = !claimed && row.need_level <= level,
                    .reward_type = page->get_type,
                    .instruction = Describe(*page, value_of, std::to_string(level)),
                    .item_list = {Gold(row.reward_gold)},
                    .item_func = [seq] { Send(CBA_OPERA_TYPE::FETCH_UPLEVEL_REWARD, seq); }});
  }
  SortByClaimed(list);
  return list;
}

std::optional<std::vector<ActRewardRecord>> ActCloseBetaData::GetOnlineRewardList(
    int act_id) const {
  const ClientActivityRow* page = data_.GetClientActCfg(act_id);
  if (!page) return std::nullopt;
  // This is the time held in the server's record. Nothing here advances it, so a tier opens only
  // once the record itself has reached the time needed.
  const int64_t online = Record().online_time;
  std::vector<ActRewardRecord> list;
  for (const auto& [key, row] : table_->online_time_s_reward) {
    const bool claimed = Bit(Record().has_fetch_online_reward, key);
    // Every value of this page reads as a time.
    const auto value_of = [&row](const std::string& name) {
      if (name == "need_online_time_s") return GetFormatTimeStr(row.need_online_time_s);
      if (name == "seq") return GetFormatTimeStr(row.seq);
      if (name == "reward_gold") return GetFormatTimeStr(row.reward_gold);
      return GetFormatTimeStr(0);
    };
    const int seq = row.seq;
    list.push_back({.act_id = act_id,
                    .reward_seq = seq,
                    .is_geted = claimed,
                    .is_can_get = !claimed && row.need_online_time_s <= online,
                    .reward_type = page->get_type,
                    .instruction = Describe(*page, value_of, GetFormatTimeStr(online)),
                    .item_list = {Gold(row.reward_gold)},
                    .item_func = [seq] { Send(CBA_OPERA_TYPE::FETCH_ONLINE_REWARD, seq); }});
  }
  SortByClaimed(list);
  return list;
}

// In key order, and only the activities held today.
std::optional<std::vector<ActRewardRecord>> ActCloseBetaData::GetActivityRewardList(
    int act_id) const {
  const ClientActivityRow* page = data_.GetClientActCfg(act_id);
  if (!page) return std::nullopt;
  const ActivityData& activities = ActivityData::Instance();
  std::vector<ActRewardRecord> list;
  for (const auto& [key, row] : table_->join_activity_reward) {
    // A tier whose activity is not held today is left out altogether, so it does not count towards
    // the remind number either.
    if (!activities.GetActivityIsInToday(row.activity_type)) continue;
    // Both bits are read by seq here, not by the table's key. The joined bit comes from the
    // server's record and alone decides whether an unclaimed tier can be claimed.
    const bool claimed = Bit(Record().fetch_activity_reward_flag, row.seq);
    const bool joined = Bit(Record().join_activity_flag, row.seq);
    const int seq = row.seq;
    list.push_back({.act_id = act_id,
                    .reward_seq = seq,
                    .is_geted = claimed,
                    .is_can_get = !claimed && joined,
                    .reward_type = page->get_type,
                    .instruction = Lang("Activity", "JoinActCanGet",
                                        ActivityData::GetActivityName(row.activity_type)),
                    .item_list = {Gold(row.reward_gold)},
                    .item_func = [seq] { Send(CBA_OPERA_TYPE::FETCH_JOIN_ACTIVITY_REWARD, seq); }});
  }
  return list;
}

std::optional<std::vector<ActRewardRecord>> ActCloseBetaData::GetChallengeRewardList(
    int act_id) const {
  // The client row is still checked, so a missing page gives nullopt as in the other lists.
  if (!data_.GetClientActCfg(act_id)) return std::nullopt;
  return std::vector<ActRewardRecord>{};
}

std::optional<std::string> ActCloseBetaData::GetCloseBetaCurValue(int act_id, bool as_text) const {
  if (act_id == ServerActClientId::FC_LEVEL_REWARD) {
    const int level = RoleData::Instance().GetRoleLevel().level;
    // as_text matters for the level only; the online time below comes back as time text either
    // way.
    return as_text ? RoleData::GetLevelString(level) : std::to_string(level);
  }
  if (act_id == ServerActClientId::FC_ONLINE_REWARD) return GetFormatTimeStr(Record().online_time);
  return std::nullopt;
}

std::string ActCloseBetaData::GetFormatTimeStr(int64_t seconds) {
  // A negative time is treated as 0 and reads as less than a minute.
  const int64_t clamped = std::max<int64_t>(seconds, 0);
  // The text has hours and minutes only. Whole days are folded into the hours (a day and an hour
  // read "25 h") rather than dropped, which would show a day and an hour online as one hour.
  const int64_t hours = clamped / kHour;
  // Leftover seconds are dropped: 90061 seconds are 25 hours, 1 minute and 1 second, and the text
  // names 25 hours and 1 minute.
  const int64_t minutes = clamped % kHour / kMinute;
  std::string text;
  // A part that is zero is left out, so 7200 names hours only and 45 falls through to the "less
  // than one minute" text.
  if (hours != 0) text += Lang("OpenServer", "TimeHour", ClampToInt(hours));
  if (minutes != 0) text += Lang("OpenServer", "TimeMin", ClampToInt(minutes));
  return text.empty() ? Lang("OpenServer", "LessOneMin") : text;
}

int ActCloseBetaData::CountClaimable(const std::optional<std::vector<ActRewardRecord>>& list) {
  // A page without a list has nothing to claim, so callers can pass a builder's result straight
  // in.
  if (!list) return 0;
  return static_cast<int>(std::ranges::count_if(
      *list, [](const ActRewardRecord& record) { return record.is_can_get; }));
}

int ActCloseBetaData::CountSingle(const CloseBetaSingleReward& reward) {
  // Both flags are needed because the guild and marriage rewards stay claimable by their own rule
  // after they are fetched.
  return reward.is_can_get && !reward.is_gotten ? 1 : 0;
}

// Each call rebuilds the list or reward behind the id from the current data, so the number is only
// as fresh as the call. An unknown id gives 0.
int ActCloseBetaData::GetRemindNum(std::string_view remind_id) const {
  using namespace ServerActClientId;
  if (remind_id == RemindId::fc_level_reward) {
    return CountClaimable(GetUpLevelRewardList(FC_LEVEL_REWARD));
  }
  if (remind_id == RemindId::fc_online_reward) {
    return CountClaimable(GetOnlineRewardList(FC_ONLINE_REWARD));
  }
  if (remind_id == RemindId::fc_challenge_reward) return 0;  // The page is off.
  if (remind_id == RemindId::fc_activity_reward) {
    return CountClaimable(GetActivityRewardList(FC_ACTIVITY_REWARD));
  }
  if (remind_id == RemindId::fc_join_guid_reward) return CountSingle(GetGuildRewardInfo());
  if (remind_id == RemindId::fc_marry_reward) return CountSingle(GetMarryRewardInfo());
  if (remind_id == RemindId::fc_login_reward) return CountSingle(GetLoginRewardInfo());
  return 0;
}

const std::vector<std::string_view>& ActCloseBetaData::RemindIds() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. An id added here also needs its branch in GetRemindNum, or its number stays 0.
  static const std::vector<std::string_view> ids = {
      RemindId::fc_level_reward,    RemindId::fc_online_reward,    RemindId::fc_challenge_reward,
      RemindId::fc_activity_reward, RemindId::fc_join_guid_reward, RemindId::fc_marry_reward,
      RemindId::fc_login_reward};
  return ids;
}

}  // namespace corvanth
