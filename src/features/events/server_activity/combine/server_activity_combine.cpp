// The merged server's celebration in the events hall: its records, the pages of its
// sub-activities, its red dots and the lucky buy's reads of it.

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "base/timers.h"
#include "features/events/server_activity/combine/act_combine_exchange_views.h"
#include "features/events/server_activity/combine/act_hot_sell_view.h"
#include "features/events/server_activity/hall/act_common_views.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_api.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/events/server_activity/server_activity_mirrors.h"
#include "features/events/server_activity/server_activity_seams.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kCombineGroup = 1;  // Listed beside the opening week's buttons.

// The pages that the celebration's buttons open, each a stop of the tour.
// How long a tour stop gives the merge that it asks for to arrive and fill its page, and how
// long, of that, the page waits after the hall first lists it.
constexpr double kTourMergeSeconds = 1.5;
constexpr double kTourSettleSeconds = 0.5;

constexpr std::array<std::pair<std::string_view, int>, 9> kCombineTourPages = {{
    {"ActCombineConsumePage", ServerActClientId::CS_TYPE_CONSUME},
    {"ActCombineGuildBattlePage", ServerActClientId::CS_GUILD_BATTLE1},
    {"ActCombineDoubleExpPage", ServerActClientId::CS_TYPE_DOUBLE_EXP},
    {"ActCombineLuckyBuyPage", ServerActClientId::CS_LIMIT_BUY},
    {"ActCombineRechargeRankPage", ServerActClientId::CS_RECHARGE_RANK},
    {"ActCombineExchangePage", ServerActClientId::CS_COLLECT_WORD},
    {"ActHeFuGroupBuyingPage", ServerActClientId::CS_GROUP_BUY},
    {"ActHotSellPage", ServerActClientId::CS_RECHARGE_CHOU},
    {"ActCombineLoginPage", ServerActClientId::CS_LOGIN_REWARD},
}};

// The sub-activities with a page, less the login gift, whose button the opening week lists.
constexpr std::array<int, 10> kSubActivityPages = {
    ServerActClientId::CS_COLLECT_WORD,    ServerActClientId::CS_TYPE_CONSUME,
    ServerActClientId::CS_TYPE_DOUBLE_EXP, ServerActClientId::CS_GUILD_BATTLE1,
    ServerActClientId::CS_GUILD_BATTLE2,   ServerActClientId::CS_LIMIT_BUY,
    ServerActClientId::CS_FB_DOUBLE,       ServerActClientId::CS_RECHARGE_RANK,
    ServerActClientId::CS_RECHARGE_CHOU,   ServerActClientId::CS_PANIC_BUY};

template <typename Page>
OperatorPageMaker PageOf() {
  return [](const OperatorPageArgs& args) { return std::make_unique<Page>(args); };
}

}  // namespace

void ServerActivityCtrl::RegisterCombine() {
  ActCombineData& combine = data_->combine;
  combine.send_opera = [this](int sub_type, int param_1) {
    SendCSARoleOperaReq(sub_type, param_1);
  };
  combine.send_group_buy_fetch = [](int seq) { Send(CSCSAGroupBuyFetch{.seq = seq}); };
  RegisterMirror(combine.activity_info, {RemindId::lucky_buy});
  RegisterMirror(combine.role_info,
                 {RemindId::act_hotsell, RemindId::act_consume_gift, RemindId::lucky_buy,
                  RemindId::csa_login_gift, RemindId::cs_login_gift});
  scope_ +=
      combine.activity_info.Connect([this](const SCCSAActivityInfo&) { UpdataViewAndRemind(); });
  scope_ += combine.role_info.Connect([this](const SCCSARoleInfo&) { OnCombineRoleInfo(); });
  RegisterProtocol(&ServerActivityCtrl::OnCombineSubActivityState);
  RegisterProtocol(&ServerActivityCtrl::OnCombineRollResult);
  RegisterProtocol<CSCSAQueryActivityInfo>();
  RegisterProtocol<CSCSARoleOperaReq>();
  RegisterProtocol<CSCSAGroupBuyFetch>();
  scope_ += seams_->login_gift_data.Provide(
      [this](int act_id) { return data_->combine.GetActLoginGiftData(act_id); });
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::cs_login_gift, [this] {
    return data_->combine.GetLoginGiftItemRemind(ServerActClientId::CS_LOGIN_REWARD);
  });

  OperatorEvents& events = OperatorEvents::Instance();
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_COMMON_ONE, PageOf<ActCommonOneView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_COMMON_TWO, PageOf<ActCommonTwoView>());
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_COMMON_THREE, PageOf<ActCommonThreeView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_COMBINE_EXCHANGE,
                                  PageOf<Act_Combine_ExchangeView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_HEFU_GROUP_BUYING,
                                  PageOf<ActHeFuGroupBuyingView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_HOT_SELL, PageOf<ActHotSellView>());
  for (const int act_id : kSubActivityPages) {
    scope_ += events.kinds.Register(
        act_id, {.is_open = [this, act_id] { return data_->combine.IsSubActivityShown(act_id); },
                 .classify = kCombineGroup});
  }
  // The group buy runs with the celebration while the day has rewards.
  scope_ += events.kinds.Register(
      ServerActClientId::CS_GROUP_BUY,
      {.is_open =
           [this] {
             return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER) &&
                    !data_->combine.GetGroupBuyReward().empty();
           },
       .classify = kCombineGroup});
  // The names pop-up is one window for all ranking pages, held here for the controller's life.
  // Were each ranking page to make it and the last one made to own it, deleting any of the cached
  // pages would take it away from the others, and their names lines would open nothing after.
  combine_names_ = std::make_unique<ActCommonTreeListView>();
  scope_ += Tour::Add(*combine_names_, [this] {
    const std::optional<CombineRankPage> page =
        data_->combine.GetCommonTreeViewData(ServerActClientId::CS_RECHARGE_RANK);
    if (page && !page->entries.empty()) {
      const CombineRankEntry& best = *std::ranges::max_element(
          page->entries, {}, [](const CombineRankEntry& entry) { return entry.role_list.size(); });
      combine_names_->SetData(best.role_list, best.top_text);
    }
    combine_names_->Open();
  });
  // The celebration's pages are listed only on a merged server. On one that is not merged yet, a
  // stop asks for a merge a day old (a command that only a test server obeys: a live one refuses
  // it and the stop shows nothing), opens its page once the hall lists it, and at its close
  // undoes the merge, so that the stops after it find the server as it was.
  for (const auto& [stop, act_id] : kCombineTourPages) {
    scope_ += Tour::Add(
        std::string(stop),
        [this, id = act_id] {
          if (ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER)) {
            return OpenOpenserverAt(id);
          }
          tour_combine_page_ = id;
          tour_merged_ = true;
          SysMsgCtrl::SendGmCommand("mergeday", "1");
        },
        kTourMergeSeconds,
        [this] {
          tour_combine_page_.reset();
          tour_page_delay_.Reset();
          view_->Close();
          if (std::exchange(tour_merged_, false)) SysMsgCtrl::SendGmCommand("mergeday", "0");
        });
  }
}

// The merge's records come one after another, and each may list more buttons ahead of the page's
// own: the page opens once they have had a moment to land, so that its button is found where the
// hall finally lists it.
void ServerActivityCtrl::OpenTourCombinePage() {
  if (!tour_combine_page_ || tour_page_delay_.Active()) return;
  const std::vector<ClientActivityRow> rows = data_->GetShowOpenActList();
  if (std::ranges::find(rows, *tour_combine_page_, &ClientActivityRow::id) == rows.end()) return;
  tour_page_delay_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (tour_combine_page_) OpenOpenserverAt(*std::exchange(tour_combine_page_, std::nullopt));
      },
      kTourSettleSeconds);
}

// Which buttons the hall lists follows the states, and the day that the role's record names.
void ServerActivityCtrl::OnCombineSubActivityState(const SCCSASubActivityState& msg) {
  data_->combine.SetCombineSubActivityState(msg);
  view_->UpdateBtnList();
  UpdataViewAndRemind();
}

void ServerActivityCtrl::OnCombineRollResult(const SCCSARollResult& result) {
  data_->combine.combine_roll_result = result.ret_seq;
  view_->RefreshView(ActHotSellView::RollResultParam(result.ret_seq));
}

// The word collection's items light its red dot as they come into the bag, from the first record.
void ServerActivityCtrl::OnCombineRoleInfo() {
  if (std::exchange(data_->combine.is_first_remind, false)) {
    const std::vector<int> items = data_->combine.GetActZiTieExchangeRemindList();
    if (!items.empty()) {
      word_triggers_ = Remind::Instance().RegisterOneItemRemind(items, RemindId::act_collection);
    }
  }
  const int day = data_->combine.role_info->combine_server_days;
  if (std::exchange(combine_day_, day) != day) view_->UpdateBtnList();
  UpdataViewAndRemind();
}

void ServerActivityCtrl::SendCSARoleOperaReq(int sub_type, int param_1) const {
  Send(CSCSARoleOperaReq{.sub_type = sub_type, .param_1 = param_1});
}

void ServerActivityCtrl::SendCSAQueryActivityInfo() const { Send(CSCSAQueryActivityInfo{}); }

// ---- What the lucky buy reads ----

namespace server_activity {

const Mirror<SCCSAActivityInfo>& CombineActivityInfo() {
  return ServerActivityData::Instance().combine.activity_info;
}

const Mirror<SCCSARoleInfo>& CombineRoleInfo() {
  return ServerActivityData::Instance().combine.role_info;
}

LuckyBuyOther GetLuckyBuyOther() {
  const CombineOtherRow other =
      ServerActivityData::Instance().combine.GetCombineActivityOtherConfig();
  return {.cost_gold = other.cloud_buy_cost_gold, .total_times = other.cloud_buy_total_times};
}

std::vector<LuckyBuyPrize> GetLuckyBuyCommonCfg(int batch) {
  std::vector<LuckyBuyPrize> prizes;
  for (const CloudBuyRow& row :
       ServerActivityData::Instance().combine.GetLuckyBuyCommonCfg(batch)) {
    prizes.push_back({.seq = row.seq, .reward_item = row.reward_item});
  }
  return prizes;
}

std::vector<LuckyBuyPrize> GetLuckyBuySpecialCfg(int batch) {
  std::vector<LuckyBuyPrize> prizes;
  for (const CloudBuyRow& row :
       ServerActivityData::Instance().combine.GetLuckyBuySpecialCfg(batch)) {
    prizes.push_back({.seq = row.seq, .reward_item = row.reward_item});
  }
  return prizes;
}

std::vector<CloudBuyRecord> GetLuckyBuyRank() {
  return ServerActivityData::Instance().combine.GetLuckyBuyRank();
}

void SetLuckyBuySeen() {
  ServerActivityData::Instance().combine.SetLuckyBuySeen(true);
  Remind::Instance().DoRemind(RemindId::lucky_buy);
}

void SendCSARoleOperaReq(int sub_type, int param_1) {
  ServerActivityCtrl::Instance().SendCSARoleOperaReq(sub_type, param_1);
}

void SendCSAQueryActivityInfo() { ServerActivityCtrl::Instance().SendCSAQueryActivityInfo(); }

}  // namespace server_activity
}  // namespace corvanth
