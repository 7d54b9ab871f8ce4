#pragma once

#include <memory>
#include <optional>

#include "framework/base_controller.h"
#include "protocol/combine_server.h"
#include "protocol/cornucopia.h"
#include "protocol/server_activity.h"
#include "protocol/tomorrow_reward.h"
#include "protocol/want_money.h"

namespace corvanth {

class ActAddUpRechargeView;
class ActCommonTreeListView;
class ActCloseBetaData;
class ActCloseBetaView;
class OpenServerCompetitionRankView;
struct RouteParams;
class ActOpenServerView;
class ActIWantGoldView;
class ServerActivityData;
class ServerActivitySeams;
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
  // The router's way in: refused with a word while no event of the operator's is on.
  void OpenRandomActivities();
  // Opens the hall at the button of that client activity, or as it stands without one.
  void OpenOpenserverAt(int act_id);

  void SendOpenGameActivityInfoReq() const;
  void SendRollMoneyOperaReq(int opera_type) const;
  // The claim of one reward tier of a client activity, through its random activity.
  void SendGetReward(int act_id, int reward_seq) const;
  void SendRandActivityOperaReq(const CSRandActivityOperaReq& request) const;
  // The recharge draw's record, and the draw of the tier that the record names.
  void SendTotalChongzhiWantMoneyFetchInfo() const;
  void SendTotalChongzhiWantMoneyFetchReward(int reward_state) const;
  void SendConvertActivityRewardReq(int act_id, int seq) const;
  void DiscountBuyReq(const DiscountGoods& goods) const;
  void SendOpenGameActivityFetchReward(int reward_type, int param) const;
  void OnCSOpenGameExchangeReq(int index) const;
  void SendCloseBetaActivityOperaReq(const CSCloseBetaActivityOperaReq& request) const;
  void SendTouzijihuaActive(int plan_type) const;
  void SetFetchTouZiJiHuaReward(int plan_type, int seq) const;
  // Buys the hall's plan 0 (true) or 1 once the role confirms the price; what the role lacks is
  // told instead.
  void ClickBuyTouZiJiHua(bool plan_zero);
  // Redraws the hall's page and counts the events' red dots again.
  void UpdataViewAndRemind();

  // ---- The opening week's races ----

  OpenServerCompetitionRankView& recharge_rank_view();
  // The route "open_server_rank": the ranking of the type that the route's `op` names.
  void OpenRechargeRankView(std::optional<int> tab, const RouteParams& params);
  void OpenMarryScheduleView();
  void OpenCornucopiaView();
  const ActIWantGoldView& cornucopia_view() const { return *cornucopia_view_; }
  void OpenActRankGetListView(int act_id, int min_rank, int max_rank);

  // ---- The merged server's celebration ----

  // A role operation of a sub-activity (CSActSubType): a reward row's seq, or 1 for one draw.
  void SendCSARoleOperaReq(int sub_type, int param_1 = 0) const;
  void SendCSAQueryActivityInfo() const;
  // The one pop-up of a ranking bracket's names, which every ranking page opens. The controller
  // owns it rather than each ranking page making its own and the last made being the one reached:
  // there, closing any ranking page cleared the pop-up for all, and the names line of every page
  // still open stopped answering.
  ActCommonTreeListView& CombineNameList() { return *combine_names_; }
  // ---- The hall's standings and rebates ----

  void SendOpenGameBossHunterReq() const;
  void SendGetTitleOwnerInfo() const;
  // ---- The closed test ----

  void OpenCloseBetaView();
  ActCloseBetaView& close_beta_view();

 private:
  void SendActOpera(int act_id, int opera_type, int param) const;
  void RegisterReminders();
  void RegisterPages();
  void RegisterMenuEntry();
  // The character and rank windows at the line that today's opening race is about.
  void RegisterAdvancedRoutes();
  void OnRandActivityRewardInfo(const SCRandActivityRewardInfo& info);
  void OnCornucopiaRollResult(const SCRACornucopiaRollResult& result);
  void OnActivityChange(const ActivityChange& change);
  void OnDiscountInfo();
  int CollectRemindNum() const;
  // The opening week's shop, group buys, plans, guild founding rewards and login gifts.
  void RegisterOpeningWeek();
  void RemindOpeningWeek() const;

  std::unique_ptr<ServerActivityData> data_;
  std::unique_ptr<ActOpenServerView> view_;
  std::unique_ptr<ActAddUpRechargeView> add_up_view_;
  std::unique_ptr<ServerActivitySeams> seams_;
  Token plan_alert_;
  std::optional<bool> discount_open_;  // Whether the sale ran at its last record.

  // The cornucopia's own window, its HUD icon and its tour stop.
  void RegisterCornucopia();
  std::unique_ptr<ActIWantGoldView> cornucopia_view_;

  // The races' pages, windows, routes, red dots and tour stops.
  struct RaceWindows;
  void RegisterRaces();
  void RefreshRaceReminds() const;
  std::shared_ptr<RaceWindows> race_windows_;  // Made and ended where its type is whole.

  // The celebration's records, pages, red dots and tour stops.
  void RegisterCombine();
  void OnCombineSubActivityState(const SCCSASubActivityState& msg);
  void OnCombineRollResult(const SCCSARollResult& result);
  void OnCombineRoleInfo();
  Token word_triggers_;  // The word collection's items, registered with the first role record.
  std::optional<int> combine_day_;  // The merged day of the role's last record.
  std::unique_ptr<ActCommonTreeListView> combine_names_;
  // A tour stop's page of the celebration, opened a moment after the hall first lists it.
  void OpenTourCombinePage();
  std::optional<int> tour_combine_page_;
  Token tour_page_delay_;
  bool tour_merged_ = false;  // The stop asked for the merge, and undoes it at its close.
  // The winners', hunters' and title owners' pages, the rebates' and the exchange frenzy's.
  void RegisterHallRecords();
  // The closed test's model, window, pages, red dots and route.
  void RegisterCloseBeta();
  std::unique_ptr<ActCloseBetaData> close_beta_data_;
  std::unique_ptr<ActCloseBetaView> close_beta_view_;

  // The pages of the random activities that show in the hall: the tomorrow reward's wheel and
  // the login gifts.
  void RegisterRandPages();
  void OnTomorrowRollResult(const SCRATomorrowRewardRollResult& result);
  // The double periods of double experience and double drops, which the dungeons ask about.
  void RegisterDoubleGain();
  void OnVersionActivityStatus(const SCRandActivityVersionStatus& record);
  // The draws' pages: lucky rolls, wheels, rings and the points that earn them.
  void RegisterDrawPages();
  // The recharge draw, the link pages, the notices and the monster-drop synthesis.
  void RegisterLinkPages();
  void RegisterPaidPageRoutes();
  void OnWantMoneyDrawResult(const SCRATotalChongzhiWantMoneyDrawResult& result);
};

}  // namespace corvanth
