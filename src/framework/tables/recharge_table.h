#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/tables/table.h"
#include "protocol/common_struct.h"

// The top-up tiers of recharge_auto and the rewards of chongzhireward_auto: what the recharge,
// reward, gift-bag and hundred-yuan windows show, and what the practice server sells and pays.
// The app-store set (rechargeappstore_auto, chongzhirewardappstore_auto) has the same records.

namespace corvanth {

// One top-up tier. Its place in the sheet (from 1) names its first bonus in the top-up record.
struct RechargeTierRow {
  int id = 0;
  int money = 0;  // In the channel's money units: what the payment is asked for.
  int64_t gold = 0;
  int show_ui = 0;           // 1: listed.
  int show_overbalance = 0;  // 1: listed as super value while its first bonus is to be had.
  std::string gold_icon;
  std::string first_r_reward_icon;
  std::string show_word;
  FIELDS(id, money, gold, show_ui, show_overbalance, gold_icon, first_r_reward_icon, show_word)
};

struct RechargeCardRow {
  int id = 0;
  int price = 0;
  std::string description;
  std::string icon;
  FIELDS(id, price, description, icon)
};

struct RechargeTierTable {
  static constexpr TableName kTable{"recharge_auto"};
  std::vector<RechargeTierRow> recharge_list;
  std::vector<RechargeCardRow> card_list;
  FIELDS(recharge_list, card_list)
};

// What the first purchase of the tier whose gold is `chongzhi` adds.
struct RechargeRewardRow {
  int64_t chongzhi = 0;
  int reward_type = 0;  // 2: a tier for the shortcut panel.
  int64_t extra_gold = 0;
  int64_t extra_bind_gold = 0;
  int show_rule = 0;            // 1: the bonus is told as bound gold.
  std::string show_discretion;  // Markup added to the confirmation.
  FIELDS(chongzhi, reward_type, extra_gold, extra_bind_gold, show_rule, show_discretion)
};

// The rewards for topping up again and a third time, the daily first top-up's extra, and the
// hundred-yuan offer.
struct RechargeRewardOtherRow {
  ItemDataWrapper zai_chongzhi_reward_item;
  ItemDataWrapper third_chongzhi_reward_item;
  ItemDataWrapper daily_first_recharge_extra_reward_item;
  int64_t zai_chongzhi_need_chongzhi = 0;
  int64_t third_chongzhi_need_chongzhi = 0;
  int64_t hundred_recharge = 0;  // In gold; the channel is asked for RECHARGE_SCALE times less.
  ItemDataWrapper hundred_gift;  // A gift package.
  FIELDS(zai_chongzhi_reward_item, third_chongzhi_reward_item,
         daily_first_recharge_extra_reward_item, zai_chongzhi_need_chongzhi,
         third_chongzhi_need_chongzhi, hundred_recharge, hundred_gift)
};

struct WeekdayStageRow {
  int day_of_week = 0;  // 0 for Sunday to 6 for Saturday.
  int seq = 0;          // The stage, 0 to 3.
  int64_t need_total_chongzhi = 0;
  ItemDataWrapper reward_item;  // A gift whose contents are the stage's reward.
  FIELDS(day_of_week, seq, need_total_chongzhi, reward_item)
};

// One paid gift bag. Its place in the sheet (from 1) is expected to be its seq, which names its
// pictures and its bought mark in the top-up record.
struct GmGiftBagRow {
  int seq = 0;
  int money = 0;  // In the channel's money units: what the gift payment is asked for.
  ItemDataWrapper reward_item;
  FIELDS(seq, money, reward_item)
};

struct RechargeRewardTable {
  static constexpr TableName kTable{.name = "chongzhireward_auto", .partial = true};
  std::vector<RechargeRewardRow> reward;
  std::vector<RechargeRewardOtherRow> other;
  std::vector<WeekdayStageRow> weekday_total_chongzhi;
  std::vector<GmGiftBagRow> gm_giftbag;
  FIELDS(reward, other, weekday_total_chongzhi, gm_giftbag)
};

}  // namespace corvanth
