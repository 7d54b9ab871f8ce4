#pragma once

#include <memory>
#include <optional>

#include "framework/base_controller.h"
#include "protocol/cornucopia.h"
#include "protocol/server_activity.h"

namespace corvanth {

class ActAddUpRechargeView;
class ActOpenServerView;
class ServerActivityData;
struct ActivityChange;
struct DiscountGoods;

// The operator's events: keeps their model from the server's replies, sends their requests, and
// owns the events hall, which it keeps current as the model changes.
class ServerActivityCtrl : public BaseController, public Singleton<ServerActivityCtrl> {
 public:
  ServerActivityCtrl();
  ~ServerActivityCtrl() override;

  ServerActivityData& Data() { return *data_; }
  ActOpenServerView& server_activity_view() { return *view_; }

  // Opens the hall at a button group and position, when given.
  void OpenOpenserverView(std::optional<int> classify = {}, std::optional<int> index = {});

  void SendOpenGameActivityInfoReq() const;
  void SendRollMoneyOperaReq(int opera_type) const;
  // The claim of one reward tier of a client activity, through its random activity.
  void SendGetReward(int act_id, int reward_seq) const;
  void SendRandActivityOperaReq(const CSRandActivityOperaReq& request) const;
  void SendConvertActivityRewardReq(int act_id, int seq) const;
  void DiscountBuyReq(const DiscountGoods& goods) const;
  void SendOpenGameActivityFetchReward(int reward_type, int param) const;
  void OnCSOpenGameExchangeReq(int index) const;
  void SendCloseBetaActivityOperaReq(const CSCloseBetaActivityOperaReq& request) const;
  void SendTouzijihuaActive(int plan_type) const;
  void SetFetchTouZiJiHuaReward(int plan_type, int seq) const;
  // Redraws the hall's page and counts the events' red dots again.
  void UpdataViewAndRemind();

 private:
  void SendActOpera(int act_id, int opera_type, int param) const;
  void RegisterReminders();
  void RegisterPages();
  void RegisterMenuEntry();
  void OnRandActivityRewardInfo(const SCRandActivityRewardInfo& info);
  void OnCornucopiaRollResult(const SCRACornucopiaRollResult& result);
  void OnActivityChange(const ActivityChange& change);
  void OnDiscountInfo();
  int CollectRemindNum() const;

  std::unique_ptr<ServerActivityData> data_;
  std::unique_ptr<ActOpenServerView> view_;
  std::unique_ptr<ActAddUpRechargeView> add_up_view_;
};

}  // namespace corvanth
