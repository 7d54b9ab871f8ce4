/*
 * Hooks the gold ingot draw, the month card, the super VIP and the other link pages into the
 * client. RegisterLinkPages is the entry point: it subscribes to the records behind the pages,
 * adds the ingot draw's remind count, registers a maker for each page and ends with the guide
 * routes and the tour entries. Nearly all that these registrations return goes into scope_, as
 * their callbacks capture the controller. A draw result takes another path: it is passed straight
 * on as a signal.
 */
#include "base/format.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/events/server_activity/draws/act_goldingot_view.h"
#include "features/events/server_activity/hall/act_info_views.h"
#include "features/events/server_activity/hall/act_link_views.h"
#include "features/events/server_activity/hall/act_mster_drop.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "protocol/want_money.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kGoldIngotRemind = "act_gold_ingot";

// Gives a maker without captures that builds a Page only when it is called, so registering makes
// no page. Page needs a constructor that takes OperatorPageArgs.
template <typename Page>
OperatorPageMaker PageOf() {
  return [](const OperatorPageArgs& args) { return std::make_unique<Page>(args); };
}

constexpr int kTourPages[] = {
    ServerActClientId::GOLD_INGOT_DRAW, ServerActClientId::MOLONG_LINK,
    ServerActClientId::MONTH_CARD,      ServerActClientId::CHAOJI_VIP,
    ServerActClientId::FISHING,         ServerActClientId::MONSTER_DROP,
};

// While top-ups are switched off, the paid pages refuse and say why.
bool RefusedWhileRechargeIsOff() {
  // True tells the caller to stop. The message is raised here as well, so this belongs after the
  // checks that should end quietly.
  if (recharge::IsOpenRecharge()) return false;
  SysMsgCtrl::ErrorRemind(Lang("OpenServer", "NotOpenCloseBeta"));
  return true;
}

}  // namespace

// The month card and the super VIP are pages of this window: their routes lead there.
void ServerActivityCtrl::RegisterPaidPageRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::MonthCard, [this] {
    // The free version is tested first and ends without a word; in the other order it could also
    // raise the recharge message.
    if (IS_FREE_VERSION() || RefusedWhileRechargeIsOff()) return;
    OpenOpenserverAt(ServerActClientId::MONTH_CARD);
  });
  scope_ += router.RegisterRoute(GuideModuleName::SuperVip, [this] {
    if (RefusedWhileRechargeIsOff()) return;
    OpenOpenserverAt(ServerActClientId::CHAOJI_VIP);
  });
}

void ServerActivityCtrl::RegisterLinkPages() {
  ActWantMoneyData& ingots = data_->ingots;
  RegisterMirror(ingots.want_money, {kGoldIngotRemind});
  scope_ += ingots.want_money.Connect(
      [this](const SCRATotalChongzhiWantMoneyInfo&) { UpdataViewAndRemind(); });
  RegisterProtocol(&ServerActivityCtrl::OnWantMoneyDrawResult);
  // The count is read from data_ at each call, so no copy here can go stale.
  scope_ += Remind::Instance().RegisterOneRemind(
      kGoldIngotRemind, [this] { return data_->ingots.GetWantGoldRemindNum(); });
  // The month card's page follows the card's record.
  scope_ += recharge::FollowMonthCard([this] { UpdataViewAndRemind(); });

  OperatorEvents& events = OperatorEvents::Instance();
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_GOLD_INGOT, PageOf<ActGoldingotView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_MOLONG, PageOf<ActMoLongView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_MONTH_CARD, PageOf<ActMonthCardView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_CHAOJI_VIP, PageOf<ActChaoJiVipView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_FISHING, PageOf<ActFishingView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_MSTER_DROP, PageOf<ActMsterDrop>());

  RegisterPaidPageRoutes();
  for (const int act_id : kTourPages) {
    // act_id is captured by value because the loop variable ends with its pass. An id of 7 would
    // give the entry ActOpenServerView_7. The last callback closes the whole window, whichever
    // page it was opened at.
    scope_ += Tour::Add(
        Format("ActOpenServerView_%d", act_id), [this, act_id] { OpenOpenserverAt(act_id); }, 0,
        [this] { view_->Close(); });
  }
}

// Each paid draw is told once; the page that sent it reveals it.
void ServerActivityCtrl::OnWantMoneyDrawResult(const SCRATotalChongzhiWantMoneyDrawResult& result) {
  // Only the amount is passed on; the handler keeps nothing and refreshes no page.
  data_->ingots.want_money_drawn.Emit(result.get_gold_bind);
}

}  // namespace corvanth
