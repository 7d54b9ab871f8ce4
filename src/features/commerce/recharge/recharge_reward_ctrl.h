#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "base/seam.h"
#include "base/token.h"
#include "framework/base_controller.h"
#include "player/unlock/route.h"

namespace corvanth {

class RechargeRewardAgainView;
class RechargeRewardDailyView;
class RechargeRewardThirdView;
class RechargeRewardView;
class TotalRechargeRewardView;

// The windows of the recharge rewards, each answered from its own file once it exists; until then
// a route that would open one says that it is coming.
struct RechargeRewardWindows {
  Seam<void()> open_first_recharge{"open_first_recharge"};
  Seam<void()> open_daily_recharge{"open_daily_recharge"};
  Seam<void()> open_again_recharge{"open_again_recharge"};
  Seam<void()> open_third_recharge{"open_third_recharge"};
  Seam<void()> open_total_recharge{"open_total_recharge"};
};

// The recharge rewards: their routes, HUD icons, red dots and claims. The rewards' state is the
// server's top-up record; a claim gets no answer of its own, and the next record carries it.
class RechargeRewardCtrl : public BaseController, public Singleton<RechargeRewardCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[RechargeRewardCtrl] Attemp to create a singleton twice !";

  RechargeRewardCtrl();
  ~RechargeRewardCtrl() override;

  // Nothing on a cross server. A link's open_param (1 to 3) chooses the tier to show, kept even
  // when the window then stays shut because the HUD has no first-recharge icon.
  void Open(const RouteParams& params = {});
  void OpenDailyRechargeView();
  void OpenAgainRechargeView();
  void OpenThirdRechargeView();
  void OpenTotalRechargeView();
  // The tier that a link asked the first-recharge window to show, until the window takes it.
  std::optional<int> TakeSelectedTier() { return std::exchange(selected_tier_, std::nullopt); }

  // The hint below the first-recharge icon: visible false takes it down. At level 30 or 52, in an
  // ordinary scene, with the window shut and the highest tier not yet topped up, it goes up for
  // ten seconds.
  struct TipsVisibility {
    std::optional<bool> visible;
    std::optional<int> level;
  };
  void FlushFirstRechargeTipsVisible(const TipsVisibility& asked);
  bool IsFirstRechargeTipUp() const { return first_recharge_tip_.Active(); }
  // The hint beside the top-up icon that points to the bonus of a second top-up: up for ten
  // seconds, one at a time, while the second listed tier still gives its first bonus. No screen of
  // the client asks for it yet; it is here for the one that will.
  void FlushDoubleRechargeTipsVisible();
  bool IsDoubleRechargeTipUp() const { return double_recharge_tip_.Active(); }

  // type: of RECHARGEREWARD_REQ_TYPE or CHONGZHI_REWARD_TYPE.
  static void SendChongzhiFetchReward(int type, int param, int param2 = 0);
  // The repeat reward, or the third with is_third 1.
  static void SendZaiChongzhiFetchReward(int is_third = 0);

  RechargeRewardWindows windows;

 private:
  void RegisterRoutes();
  void RegisterIcons();
  void AnswerWindows();
  static void Recount();
  // The first-recharge and daily icons call for attention while a reward waits on them, from
  // each record until their window is opened.
  void UpdateRechargeEffect();
  void ShowAttention(std::string_view icon, bool shown);
  bool& Attention(std::string_view icon);

  bool first_charge_attention_ = false;
  bool daily_recharge_attention_ = false;
  std::optional<int> selected_tier_;
  Token first_recharge_tip_;
  Token first_recharge_tip_end_;
  Token double_recharge_tip_;
  Token double_recharge_tip_end_;
  Token level_tip_delay_;
  std::unique_ptr<RechargeRewardView> view_;
  std::unique_ptr<RechargeRewardDailyView> daily_recharge_view_;
  std::unique_ptr<RechargeRewardAgainView> again_recharge_view_;
  std::unique_ptr<RechargeRewardThirdView> third_recharge_view_;
  std::unique_ptr<TotalRechargeRewardView> total_recharge_view_;
};

}  // namespace corvanth
