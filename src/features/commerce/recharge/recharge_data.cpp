/*
 * Answers questions about top-up tiers, first bonuses, the month card, the investment cards and
 * the plans, from config tables and the last server records. The constructor picks one of two
 * table sets, and the tier methods read from it. Tiers are addressed in two ways that must not be
 * mixed: by id, or by place, which counts from 1 in table order and selects the bit of the
 * first-bonus marks. KeepFirstRewardFlag and SetMonthCardDay store what later calls read, so they
 * have to run when their records arrive.
 */
#include "features/commerce/recharge/recharge_data.h"

#include <algorithm>

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "player/vip/vip_data.h"

namespace corvanth {
namespace {

constexpr TableName kStoreTiers{"recharge_auto"};
// Of these tables this reads the tiers' bonuses only; the reward model reads the rest.
constexpr TableName kStoreRewards{.name = "chongzhireward_auto", .partial = true};
constexpr TableName kAppStoreTiers{"rechargeappstore_auto"};
constexpr TableName kAppStoreRewards{.name = "chongzhirewardappstore_auto", .partial = true};
constexpr int kForceStore = 1;
constexpr int kForceAppStore = 2;
constexpr int64_t kDaySeconds = 86400;
constexpr int kCardTypes[] = {0, 1};
// The log-in reminder of the investment cards lasts for the server's first week.
constexpr int kCardOfferDays = 7;
// A reward row of this type marks a tier for the shortcut panel.
constexpr int kCheckRewardType = 2;
// The panel has room for this many tiers; with more, it is not shown.
constexpr size_t kMostCheckTiers = 3;
// VIP levels past the ordinary ones have pictures of their own.
constexpr int kLastOrdinaryVipLevel = 18;
constexpr int kTopVipLevel = 24;

// A forced value of 1 or 2 decides alone. With any other value, or none, the set follows the agent
// id: one that starts with a small "i" gets the app store tables.
bool UsesAppStoreSet() {
  const GlobalConfig& config = GLOBAL_CONFIG();
  const int enforce = config.param_list.is_enforce_cfg.value_or(0);
  if (enforce == kForceStore) return false;
  if (enforce == kForceAppStore) return true;
  return config.package_info.config.agent_id.starts_with('i');
}

}  // namespace

// Both tables must come from the same set, because GetFirstRewardList pairs a tier with its reward
// row by place.
RechargeData::RechargeData() {
  const bool app_store = UsesAppStoreSet();
  tiers_ = ConfigManager::GetConfig<RechargeTierTable>(app_store ? kAppStoreTiers : kStoreTiers);
  rewards_ =
      ConfigManager::GetConfig<RechargeRewardTable>(app_store ? kAppStoreRewards : kStoreRewards);
}

bool RechargeData::IsOpenRecharge() { return GLOBAL_CONFIG().param_list.switch_list.open_chongzhi; }

int64_t RechargeData::GetHistoryRecharge() const {
  return MoneyPath::HistoryRecharge().value_or(0);
}

int64_t RechargeData::GetTodayRecharge() const {
  const Mirror<SCChongZhiInfo>& record = MoneyPath::Record();
  // The record is read only once it has been received; before that today's total is 0.
  return record.Received() ? record->today_recharge : 0;
}

int64_t RechargeData::GetRechargeGoldByMoney(int money) const {
  const RechargeTierRow* tier = FindBy(Tiers(), &RechargeTierRow::money, money);
  return tier ? tier->gold : 0;
}

// A record without the marks leaves the last kept ones in place, so the first-bonus answers do not
// fall back to unknown.
void RechargeData::KeepFirstRewardFlag(const SCChongZhiInfo& record) {
  if (record.reward_flag) first_reward_flag_ = record.reward_flag;
}

// A clear bit means that the bonus is still to be had: with marks 0b101, places 1 and 3 are used
// up and place 2 gives true. Nothing is returned while the marks are unknown or when the place is
// outside the table.
std::optional<bool> RechargeData::GetIsFirstReward(int place) const {
  if (!first_reward_flag_ || place < 1 || place > std::ssize(Tiers())) return std::nullopt;
  // A place past the last bit has no mark to read, so it counts as having no first bonus.
  if (place > kFlagBits) return false;
  return !HasBit(*first_reward_flag_, place - 1);
}

const RechargeTierRow* RechargeData::GetFirstReward(int tier_id) const {
  return FindBy(Tiers(), &RechargeTierRow::id, tier_id);
}

// Matches the gold amount exactly; an amount between two rows finds nothing.
const RechargeRewardRow* RechargeData::GetExtraReward(int64_t gold) const {
  return FindBy(rewards_->reward, &RechargeRewardRow::chongzhi, gold);
}

std::vector<FirstRewardCandidate> RechargeData::GetFirstRewardList() const {
  std::vector<FirstRewardCandidate> candidates;
  // The candidates are the places of the first-bonus marks: none before a record carried them.
  if (!first_reward_flag_) return candidates;
  for (int place = 1; place <= std::ssize(Tiers()); ++place) {
    const RechargeRewardRow* reward = At(rewards_->reward, place - 1);
    if (!reward || reward->reward_type != kCheckRewardType) continue;
    // The key is one above the place, so place 1 gives key 2, and GetCheckTiers looks that key up
    // as a tier id.
    candidates.push_back({.is_reward = GetIsFirstReward(place).value_or(false), .key = place + 1});
  }
  return candidates;
}

// The pointers lead into the tier table and are not owned by the caller. A candidate is dropped
// when no tier has its key or its bonus is used.
std::vector<const RechargeTierRow*> RechargeData::GetCheckTiers() const {
  std::vector<const RechargeTierRow*> tiers;
  for (const FirstRewardCandidate& candidate : GetFirstRewardList()) {
    const RechargeTierRow* tier = GetFirstReward(candidate.key);
    if (tier && candidate.is_reward) tiers.push_back(tier);
  }
  // Too many tiers empty the list instead of cutting it to three, and the panel hides on an empty
  // list.
  if (tiers.size() > kMostCheckTiers) tiers.clear();
  return tiers;
}

std::optional<std::string> RechargeData::GetVipLevelRes(int vip_level) {
  if (vip_level <= kLastOrdinaryVipLevel || vip_level > kTopVipLevel) return std::nullopt;
  // Level 19 has the plain name; 20 to 24 add the digits 2 to 6.
  const int rank = vip_level - kLastOrdinaryVipLevel;
  return ResPath::GetVipResPath(rank == 1 ? std::string("vip_shine_font_title")
                                          : Format("vip_shine_font_title%d", rank));
}

std::string RechargeData::GetRechargeVipLevelDesc(int vip_level) const {
  // The level itself is the index, so the table's first row belongs to level 0.
  const VipUpLevelRow* row = At(vip_->uplevel, vip_level);
  // The table writes a line break as a backslash and an n, two characters that become one real
  // break here.
  return row ? ReplaceAll(row->desc, "\\n", "\n") : "";
}

void RechargeData::UseVipCardOpenVip(int item_id) {
  if (!VipData::Instance().IsVipCard(item_id)) return;
  FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge, TabIndex::recharge_vip);
}

// Level 19 gives number 1. Unlike GetVipLevelRes, this has no upper limit.
std::optional<VipRankTitle> RechargeData::GetImgVipPrivilegeTitleRes(int vip_level) {
  if (vip_level <= kLastOrdinaryVipLevel) return std::nullopt;
  return VipRankTitle{.picture = ResPath::GetVipResPath("vip_privilege_title3"),
                      .number = vip_level - kLastOrdinaryVipLevel};
}

std::vector<RechargeEntry> RechargeData::GetShowList() const {
  std::vector<RechargeEntry> entries;
  for (int place = 1; place <= std::ssize(Tiers()); ++place) {
    const RechargeTierRow& tier = Tiers()[place - 1];
    if (tier.show_ui != 1) continue;
    // While the marks are unknown this is false, so every tier is listed as NORMAL.
    const bool first = GetIsFirstReward(place).value_or(false);
    RechargeItemType type = RechargeItemType::NORMAL;
    if (first && tier.show_overbalance == 1) {
      // This type wins over REWARD when a tier qualifies for both.
      type = RechargeItemType::CHAOZHI;
    } else if (first && GetExtraReward(tier.gold)) {
      type = RechargeItemType::REWARD;
    }
    entries.push_back({.id = tier.id,
                       .money = tier.money,
                       .type = type,
                       .is_mouth_card_day = tier.money == kMonthCardMoney});
  }
  // The month card's tier comes first whatever its price, then the rest from cheap to dear. The
  // stable sort keeps table order between equal prices.
  std::ranges::stable_sort(entries, [](const RechargeEntry& a, const RechargeEntry& b) {
    if (a.is_mouth_card_day != b.is_mouth_card_day) return a.is_mouth_card_day;
    return a.money < b.money;
  });
  return entries;
}

// A CARD entry's id belongs to the separate card list, so it is refused here; the same number
// could match an unrelated tier. GetCardData refuses the other types in turn.
const RechargeTierRow* RechargeData::GetData(const RechargeEntry& entry) const {
  if (entry.type == RechargeItemType::CARD) return nullptr;
  return GetFirstReward(entry.id);
}

const RechargeCardRow* RechargeData::GetCardData(const RechargeEntry& entry) const {
  if (entry.type != RechargeItemType::CARD) return nullptr;
  return FindBy(tiers_->card_list, &RechargeCardRow::id, entry.id);
}

// Turns an id into the place that GetIsFirstReward expects; the first tier gives 1.
std::optional<int> RechargeData::PlaceOf(int tier_id) const {
  const auto found = std::ranges::find(Tiers(), tier_id, &RechargeTierRow::id);
  if (found == Tiers().end()) return std::nullopt;
  return static_cast<int>(found - Tiers().begin()) + 1;
}

void RechargeData::SetMonthCardDay() {
  month_card_day_.time = month_card->active_timestamp;
  month_card_day_.next_reward_day_idx = month_card->next_reward_day_idx;
  // Without a running card `day` keeps its old value, which does no harm because
  // GetChongZhiRemindNum checks `time` first.
  if (month_card->active_timestamp <= 0) return;
  const int64_t midnight =
      TimeCtrl::NowDayTimeStart(static_cast<double>(month_card->active_timestamp));
  // Days are counted from the midnight before activation, not in spans of 24 hours. A card
  // activated at 23:00 is on day 1 at 01:00 the next night: 25 hours are 90000 seconds, and 90000
  // / 86400 rounds down to 1.
  month_card_day_.day =
      static_cast<int>(FloorDiv(TimeCtrl::GetServerSeconds() - midnight, kDaySeconds));
}

// Gives 1 when the next reward to fetch is today's, else 0.
int RechargeData::GetChongZhiRemindNum() const {
  return month_card_day_.time > 0 && month_card_day_.next_reward_day_idx == month_card_day_.day;
}

std::vector<InvestCardDayRow> RechargeData::GetMouthCardCfg(int card_type) const {
  std::vector<InvestCardDayRow> rows;
  for (const InvestCardDayRow& row : plans_->invest_card) {
    if (row.card_type == card_type) rows.push_back(row);
  }
  return rows;
}

// The result is -1 before any record, which makes every day count as not reached. Any type other
// than 0 reads card 1.
int RechargeData::GetMonthCardState(int card_type) const {
  if (!invest_cards.Received()) return -1;
  return card_type == 0 ? invest_cards->card_0_day_index : invest_cards->card_1_day_index;
}

bool RechargeData::IsDayFetched(int card_type, int day) const {
  if (!invest_cards.Received()) return false;
  const uint32_t flags = card_type == 0 ? invest_cards->fetch_card_0_reward_flag
                                        : invest_cards->fetch_card_1_reward_flag;
  return HasBit(flags, day);
}

bool RechargeData::IsDayReached(int card_type, int day) const {
  // The limit of kFlagBits keeps IsDayFetched from testing a bit that the flags do not have.
  return day >= 0 && day < kFlagBits && day <= GetMonthCardState(card_type);
}

// Only days that the card's table gives a reward for count: a day index past the card's last day
// would otherwise keep the dot lit for a reward that does not exist and can never be fetched.
std::optional<int> RechargeData::FirstClaimableDay(int card_type) const {
  const int64_t rows = std::ssize(GetMouthCardCfg(card_type));
  // Walks up from day 0, so the earliest reward left is found: with day index 3 and days 0 and 1
  // fetched, it returns 2.
  for (int day = 0; day < rows && IsDayReached(card_type, day); ++day) {
    if (!IsDayFetched(card_type, day)) return day;
  }
  return std::nullopt;
}

std::optional<int> RechargeData::CardMoney(int card_type) const {
  if (plans_->other.empty()) return std::nullopt;
  const InvestPlanTable::Other& other = plans_->other.front();
  const int price = card_type == 0 ? other.invest_card_0_price : other.invest_card_1_price;
  if (price <= 0) return std::nullopt;
  // Whole-number division, so a remainder is dropped.
  return price / kRechargeScale;
}

std::optional<InvestPlanOffer> RechargeData::PlanOffer(int plan_type) const {
  if (plans_->other.empty()) return std::nullopt;
  const InvestPlanTable::Other& o = plans_->other.front();
  const InvestPlanOffer offers[] = {
      {o.plan_0_price, o.plan_0_need_vip_lv, o.plan_0_need_role_lv, o.plan_0_multiple},
      {o.plan_1_price, o.plan_1_need_vip_lv, o.plan_1_need_role_lv, o.plan_1_multiple},
      {o.plan_2_price, o.plan_2_need_vip_lv, o.plan_2_need_role_lv, o.plan_2_multiple}};
  // The range is checked before the price is read, so a type outside 0 to 2 never indexes the
  // array. A price of 0 or less means that the plan is not offered.
  if (plan_type < 0 || plan_type >= std::ssize(offers) || offers[plan_type].price <= 0) {
    return std::nullopt;
  }
  return offers[plan_type];
}

bool RechargeData::GetLoginCardRemindNum() const {
  // GetMonthCardState also gives -1 when no record has come, so the next line asks for a received
  // record before it trusts this.
  const bool unbought = GetMonthCardState(0) == -1 || GetMonthCardState(1) == -1;
  return invest_cards.Received() && unbought && TimeCtrl::GetCurOpenServerDay() <= kCardOfferDays &&
         RoleData::Instance().GetDayFirstLoginFlag();
}

int RechargeData::GetCardRemindNum() const {
  if (GetLoginCardRemindNum()) return 1;
  for (const int card_type : kCardTypes) {
    // Tests whether a day was found, not its number, so day 0 lights the dot too.
    if (FirstClaimableDay(card_type)) return 1;
  }
  return 0;
}

}  // namespace corvanth
