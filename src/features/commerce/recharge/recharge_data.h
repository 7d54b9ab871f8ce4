#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/invest_plan_table.h"
#include "framework/tables/recharge_table.h"
#include "framework/tables/table.h"
#include "framework/tables/vip_table.h"
#include "protocol/recharge.h"

namespace corvanth {

// What an investment plan costs, in gold, and who may buy it.
struct InvestPlanOffer {
  int64_t price = 0;
  int need_vip_lv = 0;
  int need_role_lv = 0;
  int multiple = 0;
};

// The month card as the model keeps it: `day` is its current day, -1 until a card was seen active.
struct MonthCardRecord {
  int64_t time = 0;
  int next_reward_day_idx = 0;
  int day = -1;
};

// The kinds of a top-up list entry.
enum class RechargeItemType { NORMAL = 1, REWARD = 2, CARD = 3, CHAOZHI = 4 };

// A tier that the shortcut panel may offer: `key` is the tier's id, `is_reward` whether the first
// bonus that stands for it is still to be had.
struct FirstRewardCandidate {
  bool is_reward = false;
  int key = 0;
  bool operator==(const FirstRewardCandidate&) const = default;
};

// The heading of a VIP level above the ordinary ones: its picture and the level's number among the
// higher ranks.
struct VipRankTitle {
  std::string picture;
  int number = 0;
};

struct RechargeEntry {
  int id = 0;
  int money = 0;
  RechargeItemType type = RechargeItemType::NORMAL;
  bool is_mouth_card_day = false;
  bool operator==(const RechargeEntry&) const = default;
};

// The tier tables chosen for this package and the questions asked of the role's top-up record,
// which the money path keeps.
class RechargeData : public Singleton<RechargeData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[RechargeData] Attemp to create a singleton twice !";

  // The tier whose money buys the month card.
  static constexpr int kMonthCardMoney = 18;
  // A first bonus has a bit of the record's flag word for the first 32 places only.
  static constexpr int kFlagBits = 32;

  RechargeData();

  // The operator's recharge switch, readable before any model exists.
  static bool IsOpenRecharge();

  const std::vector<RechargeTierRow>& Tiers() const { return tiers_->recharge_list; }
  // 0 before the server's first record.
  int64_t GetHistoryRecharge() const;
  int64_t GetTodayRecharge() const;
  // No "today's top-up as shown" is offered, which would read the whole history during a role's
  // first seven days: the welfare model that knows those days is not part of this client, and no
  // window asks for the figure.
  // The gold of the first tier at that price, or 0.
  int64_t GetRechargeGoldByMoney(int money) const;
  // Keeps the first-bonus marks of a record that carries them.
  void KeepFirstRewardFlag(const SCChongZhiInfo& record);
  // True while the first bonus of the tier at that place (from 1) is still to be had; nothing for
  // a place that has no tier, or before the first record that carries the marks.
  std::optional<bool> GetIsFirstReward(int place) const;
  const RechargeTierRow* GetFirstReward(int tier_id) const;
  const RechargeRewardRow* GetExtraReward(int64_t gold) const;
  // The shortcut panel's candidates: for each place p whose reward row (the p-th) is marked for the
  // panel, the tier after it, offered while the bonus of place p is still to be had. Empty until
  // a record carried the first-bonus marks.
  std::vector<FirstRewardCandidate> GetFirstRewardList() const;
  // The tiers that the shortcut panel shows, in order.
  std::vector<const RechargeTierRow*> GetCheckTiers() const;
  // The listed tiers, the month-card tier first and then by price.
  std::vector<RechargeEntry> GetShowList() const;
  // The tier row of a gold entry; null for a card entry or a tier that is gone.
  const RechargeTierRow* GetData(const RechargeEntry& entry) const;
  const RechargeCardRow* GetCardData(const RechargeEntry& entry) const;
  // The place (from 1) of the tier with that id, if there is one.
  std::optional<int> PlaceOf(int tier_id) const;

  // ---- VIP pictures ----

  // The shining title of VIP levels 19 to 24; nothing for any other level.
  static std::optional<std::string> GetVipLevelRes(int vip_level);
  // For a level above 18, the heading of the higher ranks; nothing for the others.
  static std::optional<VipRankTitle> GetImgVipPrivilegeTitleRes(int vip_level);

  // The privileges of a VIP level, from the level's place in the VIP table (level 0 first), each
  // backslash and "n" that the table writes turned into a line break; empty for a level the table
  // does not hold.
  std::string GetRechargeVipLevelDesc(int vip_level) const;

  // Using a VIP card shows what it buys: the window's VIP tab. Nothing for other items.
  static void UseVipCardOpenVip(int item_id);

  // ---- The month card ----

  Mirror<SCMonthCardInfo> month_card;
  // Counts the card's day from the local midnight of its activation; only when a record arrives.
  void SetMonthCardDay();
  const MonthCardRecord& GetMouthCardDay() const { return month_card_day_; }
  // 1 while an active month card has its reward of today to fetch.
  int GetChongZhiRemindNum() const;

  // ---- The investment cards, types 0 and 1 ----

  // A table price divided by this is the money that the channel is asked for.
  static constexpr int kRechargeScale = 10;

  Mirror<SCInvestCardInfo> invest_cards;
  // The card's day rows, in day order; a row's place from 0 is its day.
  std::vector<InvestCardDayRow> GetMouthCardCfg(int card_type) const;
  // -1 while the card is not bought, and before the server's first word.
  int GetMonthCardState(int card_type) const;
  // Whether the reward of that day (from 0) is fetched. A day past the flag word's bits is not.
  // The plain rule asks by day number n from 1 (bit n - 1); here the day keeps the base that the
  // messages and the card's rows give it, so no caller converts.
  bool IsDayFetched(int card_type, int day) const;
  // Whether the bought card's run has come to that day (from 0). A day past the flag word's bits
  // can never be marked fetched, so it never counts as come, and is never offered.
  bool IsDayReached(int card_type, int day) const;
  // A bought card's day from 0 to its day index that has a row and is not fetched.
  std::optional<int> FirstClaimableDay(int card_type) const;
  // The card's price in the channel's money, if the table has one.
  std::optional<int> CardMoney(int card_type) const;
  bool GetLoginCardRemindNum() const;
  // Nothing for a plan type (0 to 2) that the table does not sell.
  std::optional<InvestPlanOffer> PlanOffer(int plan_type) const;
  int GetCardRemindNum() const;

 private:
  std::shared_ptr<const RechargeTierTable> tiers_;
  std::shared_ptr<const RechargeRewardTable> rewards_;
  Table<InvestPlanTable> plans_;
  Table<VipTable> vip_;
  MonthCardRecord month_card_day_;
  std::optional<uint32_t> first_reward_flag_;
};

}  // namespace corvanth
