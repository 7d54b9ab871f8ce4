#include "practice/features/commerce/recharge_reward.h"

#include <ctime>

#include "base/maths.h"
#include "framework/tables/recharge_reward_tables.h"
#include "framework/tables/recharge_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"

namespace corvanth::practice {
namespace {

constexpr int kFirstTiers = 3;
constexpr int kStages = 4;
constexpr int kFlagBits = 32;
constexpr int64_t kStageShift = 6 * 3600;  // A weekday's stages begin at six in the morning.
constexpr int kProfs = 4;
constexpr int kStarredPlace = 1;  // Of the first tier's rewards, the one that comes with a star.
// The repeat and third rewards' states.
constexpr int kNotReached = 0;
constexpr int kClaimable = 1;
constexpr int kClaimed = 2;
constexpr int kAgainTopUps = 2;
constexpr int kThirdTopUps = 3;

// Claims by bit. The daily tiers count the calendar's day, the stages their own day.
struct RewardState {
  static constexpr std::string_view kSaveName = "recharge_rewards";
  uint32_t first_fetched = 0;  // Bit t: tier t.
  uint32_t daily_fetched = 0;  // Bit seq.
  int daily_day = 0;
  uint32_t days_fetched = 0;  // Bit k: the band's k-th reward for days with a top-up.
  uint32_t stages_fetched = 0;
  int64_t stage_total = 0;
  int stage_day = 0;
  int again_claimed = 0;
  int third_claimed = 0;
  FIELDS(first_fetched, daily_fetched, daily_day, days_fetched, stages_fetched, stage_total,
         stage_day, again_claimed, third_claimed)

  // The veteran has claimed the first tier and the first reward for days with a top-up.
  void Init(Role& role) {
    if (!role.is_veteran) return;
    first_fetched = 1u << 1;
    days_fetched = 1u;
  }
};

// The rows of the level's band, of a sheet grouped by ascending band: the highest band not above
// the level, the first below them all, and none at or above the last, which closes the sheet.
template <typename Row>
std::vector<Row> RowsOfBand(const std::vector<Row>& rows, int level) {
  std::vector<int> bands;
  for (const Row& row : rows) {
    if (bands.empty() || bands.back() != row.role_level) bands.push_back(row.role_level);
  }
  std::vector<Row> of_band;
  for (size_t i = 0; i + 1 < bands.size(); ++i) {
    if (level >= bands[i + 1]) continue;
    for (const Row& row : rows) {
      if (row.role_level == bands[i]) of_band.push_back(row);
    }
    break;
  }
  return of_band;
}

bool Marked(uint32_t flags, int bit) { return HasBit(flags, bit); }
void Mark(uint32_t& flags, int bit) { flags |= 1u << bit; }

}  // namespace

RechargeReward::RechargeReward(Server& server) : Feature(server), stage_day_(StageDay()) {
  On(&RechargeReward::OnFetch);
  On(&RechargeReward::OnFetchAgain);
  // resetrechargerewards: every claim of the role is forgotten, and today's stages start again,
  // so that each reward can be met anew.
  OnGm("resetrechargerewards", [this](Player& player, const GmArguments&) {
    player.State<RewardState>() = RewardState{};
    server_.Db().Save();
    SendRechargeRecord(server_, player);
  });
}

void RechargeReward::OnTick(double) {
  const int day = StageDay();
  if (day == stage_day_) return;
  stage_day_ = day;
  for (Player* player : server_.Players()) SendRechargeRecord(server_, *player);
}

int RechargeReward::StageDay() const {
  const std::time_t moment = std::max<int64_t>(FloorToInt64(server_.Now()) - kStageShift, 0);
  std::tm local{};
  localtime_r(&moment, &local);
  constexpr int kDaysAYear = 400;  // Any number above a year's days keeps the days apart.
  return (local.tm_year * kDaysAYear) + local.tm_yday;
}

int RechargeReward::Weekday() const {
  const std::time_t moment = std::max<int64_t>(FloorToInt64(server_.Now()) - kStageShift, 0);
  std::tm local{};
  localtime_r(&moment, &local);
  return local.tm_wday;
}

namespace {

// The state with the day's claims cleared once their day has passed.
RewardState& StateOf(Player& player, int calendar_day, int stage_day) {
  RewardState& state = player.State<RewardState>();
  if (state.daily_day != calendar_day) state.daily_fetched = 0;
  state.daily_day = calendar_day;
  if (state.stage_day != stage_day) {
    state.stages_fetched = 0;
    state.stage_total = 0;
  }
  state.stage_day = stage_day;
  return state;
}

}  // namespace

void RechargeReward::Fill(Player& player, SCChongZhiInfo& record) {
  const RewardState& state = StateOf(player, Use<Calendar>().OpenDay(), StageDay());
  const auto& other = Table<RechargeRewardTable>().other;
  // The repeat reward is the second top-up's and the third reward the third's, as their windows
  // say: counted in top-ups, whatever each brought.
  const auto reached = [&](int top_ups) {
    return !other.empty() && record.history_recharge_count >= top_ups ? kClaimable : kNotReached;
  };
  record.special_first_chongzhi_fetch_reward_flag = state.first_fetched;
  record.daily_total_recharge_fetch_reward_flag = state.daily_fetched;
  record.daily_total_recharge_total_day_fetch_reward_flag = state.days_fetched;
  record.daily_total_chongzhi_fetch_reward_flag = state.stages_fetched;
  record.diff_wd_chongzhi_value = state.stage_total;
  record.zai_chongzhi_fetch_reward_flag = state.again_claimed ? kClaimed : reached(kAgainTopUps);
  // The third waits for the repeat reward's claim, as its window does.
  record.third_chongzhi_reward_flag = state.third_claimed   ? kClaimed
                                      : state.again_claimed ? reached(kThirdTopUps)
                                                            : kNotReached;
}

void RechargeReward::OnTopUp(Player& player, int64_t gold) {
  StateOf(player, Use<Calendar>().OpenDay(), StageDay()).stage_total += gold;
}

void RechargeReward::OnFetch(Player& player, const CSChongzhiFetchReward& request) {
  const SCChongZhiInfo record = RechargeRecord(server_, player);
  bool paid = false;
  switch (request.type) {
    case RECHARGEREWARD_REQ_TYPE::FIRST_RECHARGE:
      paid = FetchFirst(player, record, request.param);
      break;
    case RECHARGEREWARD_REQ_TYPE::DAILY_TOTAL_RECHARGE:
      paid = FetchDailyTier(player, record, request.param);
      break;
    case RECHARGEREWARD_REQ_TYPE::TOTAL_RECHARGE_DAY:
      paid = FetchDayCount(player, record, request.param);
      break;
    case CHONGZHI_REWARD_TYPE::CHONGZHI_REWARD_TYPE_DIFF_WEEKDAY_TOTAL:
      paid = FetchStage(player, request.param);
      break;
    default:
      break;
  }
  if (!paid) return;
  server_.Db().Save();
  SendRechargeRecord(server_, player);
}

bool RechargeReward::FetchFirst(Player& player, const SCChongZhiInfo& record, int tier) {
  RewardState& state = StateOf(player, Use<Calendar>().OpenDay(), StageDay());
  const auto* row = FindBy(Table<FirstRechargeTable>().first_chongzhi_reward,
                           &FirstRechargeRow::first_chongzhi_type, tier);
  if (!row || tier < 1 || tier > kFirstTiers || Marked(state.first_fetched, tier)) {
    player.Refuse("That first top-up reward cannot be claimed.");
    return false;
  }
  if (record.history_recharge < row->need_total_chongzhi) {
    player.Refuse("Top up more to reach that reward.");
    return false;
  }
  const std::vector<ItemDataWrapper>* lists[kProfs] = {
      &row->reward_item_prof_1, &row->reward_item_prof_2, &row->reward_item_prof_3,
      &row->reward_item_prof_4};
  const auto* list = At(lists, (Use<Roles>().Vo(player).prof % 10) - 1);
  std::vector<ItemDataWrapper> rewards = list ? **list : std::vector<ItemDataWrapper>{};
  if (tier == 1 && rewards.size() > kStarredPlace) {
    rewards[kStarredPlace].has_param = 1;
    rewards[kStarredPlace].param.star_level = 1;
  }
  if (!Use<Bag>().Give(player, rewards)) return false;
  Mark(state.first_fetched, tier);
  return true;
}

bool RechargeReward::FetchDailyTier(Player& player, const SCChongZhiInfo& record, int seq) {
  RewardState& state = StateOf(player, Use<Calendar>().OpenDay(), StageDay());
  const auto band = RowsOfBand(Table<DailyTotalRechargeTable>().daily_total_recharge_reward,
                               Use<Roles>().Vo(player).level);
  const auto* row = FindBy(band, &DailyTotalRechargeRow::seq, seq);
  if (!row || seq < 0 || seq >= kFlagBits || Marked(state.daily_fetched, seq)) {
    player.Refuse("That daily top-up reward cannot be claimed.");
    return false;
  }
  if (record.today_recharge < row->need_recharge_gold) {
    player.Refuse("Top up more today to reach that reward.");
    return false;
  }
  if (!Use<Bag>().Give(player, row->reward_item)) return false;
  Mark(state.daily_fetched, seq);
  return true;
}

bool RechargeReward::FetchDayCount(Player& player, const SCChongZhiInfo& record, int place) {
  RewardState& state = StateOf(player, Use<Calendar>().OpenDay(), StageDay());
  const auto band = RowsOfBand(Table<DailyTotalRechargeTable>().total_recharge_day_reward,
                               Use<Roles>().Vo(player).level);
  const auto* row = At(band, place);
  if (!row || place >= kFlagBits || Marked(state.days_fetched, place)) {
    player.Refuse("That reward for days of topping up cannot be claimed.");
    return false;
  }
  if (record.daily_total_recharge_total_day < row->total_recharge_day) {
    player.Refuse("Top up on more days to reach that reward.");
    return false;
  }
  if (!Use<Bag>().Give(player, {row->reward_item})) return false;
  Mark(state.days_fetched, place);
  return true;
}

bool RechargeReward::FetchStage(Player& player, int stage) {
  RewardState& state = StateOf(player, Use<Calendar>().OpenDay(), StageDay());
  const int weekday = Weekday();
  const auto* row = FindIf(
      Table<RechargeRewardTable>().weekday_total_chongzhi,
      [&](const WeekdayStageRow& row) { return row.day_of_week == weekday && row.seq == stage; });
  if (!row || stage < 0 || stage >= kStages || Marked(state.stages_fetched, stage)) {
    player.Refuse("That stage's reward cannot be claimed.");
    return false;
  }
  if (state.stage_total < row->need_total_chongzhi) {
    player.Refuse("Top up more today to reach that stage.");
    return false;
  }
  if (!Use<Bag>().Give(player, {row->reward_item})) return false;
  Mark(state.stages_fetched, stage);
  return true;
}

// The third reward waits until the repeat one is claimed, as the client's unlock rule has it.
void RechargeReward::OnFetchAgain(Player& player, const CSZaiChongzhiFetchReward& request) {
  RewardState& state = StateOf(player, Use<Calendar>().OpenDay(), StageDay());
  const SCChongZhiInfo record = RechargeRecord(server_, player);
  const auto& other = Table<RechargeRewardTable>().other;
  const bool third = request.is_third == 1;
  const int reward_state =
      third ? record.third_chongzhi_reward_flag : record.zai_chongzhi_fetch_reward_flag;
  if (other.empty() || reward_state != kClaimable || (third && !state.again_claimed)) {
    return player.Refuse("That top-up reward cannot be claimed.");
  }
  const ItemDataWrapper& gift =
      third ? other.front().third_chongzhi_reward_item : other.front().zai_chongzhi_reward_item;
  if (!Use<Bag>().Give(player, {gift})) return;
  (third ? state.third_claimed : state.again_claimed) = 1;
  server_.Db().Save();
  SendRechargeRecord(server_, player);
}

REGISTER_FEATURE(RechargeReward);

}  // namespace corvanth::practice
