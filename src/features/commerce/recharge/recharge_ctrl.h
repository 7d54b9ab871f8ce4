#pragma once

#include <memory>
#include <optional>

#include "features/commerce/recharge/recharge_api.h"
#include "features/commerce/recharge/recharge_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class RechargeCheckView;
class RechargeView;

// The hub of paying for gold: the recharge window, and the one payment call with its refusals.
class RechargeCtrl : public BaseController, public Singleton<RechargeCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[RechargeCtrl] Attemp to create a singleton twice !";

  RechargeCtrl();
  ~RechargeCtrl() override;

  void Open(std::optional<recharge::RechargeTab> tab = std::nullopt);
  void Flush(recharge::RechargeTab tab);
  // The shortcut panel: just above the window of that z-order, or above everything open.
  void CheckOpen(std::optional<int> above_z_order = std::nullopt);
  void CheckClose();
  bool CheckIsOpen() const;
  // Redraws the panel while it is open.
  void CheckFlush();
  // Pays for the top-up tier at that price.
  void Recharge(int money) { Pay(PayKind::kGold, money); }
  const RechargeData& Data() const { return data_; }
  void Pay(PayKind kind, int money, int param = 0);
  // False, with the refusal told to the player, on a cross server, with top-ups off, or before
  // the role's record and the channel are there; a gift bag's payment as any other.
  static bool CanPay(int money);
  // The role's record is there and the channel takes payments; told to the player when not.
  static bool HasPayingRole(int money);
  static void SendBuyInvestCard(int card_type);
  static void SendFetchInvestCardReward(int card_type, int day);
  static void SendMonthCardFetchDayReward();

 private:
  void OnRecord();
  void PlugInSuperVipGift();

  RechargeData data_;
  std::unique_ptr<RechargeView> view_;
  std::unique_ptr<RechargeCheckView> check_view_;
  // The lifetime top-up that the last record told, to tell the player what a new one brings.
  std::optional<int64_t> told_history_;
  // The top-up count that the last record told, 0 before any: a change asks after the super-VIP
  // gift.
  int told_count_ = 0;
};

}  // namespace corvanth
