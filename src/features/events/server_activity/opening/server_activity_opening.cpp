// The opening week's own pages of the events hall: the daily shop, the group buys, the investment
// plans, the guild founding rewards and the merged server's login gifts.

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "features/events/server_activity/combine/act_login_view.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/opening/act_group_buying_view.h"
#include "features/events/server_activity/opening/act_investplan_view.h"
#include "features/events/server_activity/opening/open_every_day_shop.h"
#include "features/events/server_activity/opening/open_first_group_buying.h"
#include "features/events/server_activity/opening/open_inneglectable.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/events/server_activity/server_activity_seams.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kOpeningWeekGroup = 1;  // The classify of the week's buttons.

// The ids that RemindOpeningWeek refreshes together. RegisterOpeningWeek gives each of them its
// counting function, so the two lists must be kept in step.
constexpr std::array<std::string_view, 6> kOpeningReminds = {
    RemindId::act_everyday_shop, RemindId::act_first_group_buy, RemindId::invest_plan,
    RemindId::act_create_guild,  RemindId::act_group_buying,    RemindId::csa_login_gift};

// Wraps a page class as a factory that builds a new page from the args at each call and gives it
// to the caller.
template <typename Page>
OperatorPageMaker MakerOf() {
  return [](const OperatorPageArgs& args) { return std::make_unique<Page>(args); };
}

// The tour's pictures of the week's pages, each by its page class.
constexpr std::array<std::pair<std::string_view, int>, 5> kTourPages = {{
    {"OpenEveryDayShopPage", ServerActClientId::EVERYDAY_SHOP},
    {"OpenFirstGroupBuyingPage", ServerActClientId::FIRST_GROUP_BUYING},
    {"ActInvestplanPage", ServerActClientId::INVEST_PLAN},
    {"OpenInneglectablePage", ServerActClientId::CREATE_GUILD},
    {"ActGroupBuyingPage", ServerActClientId::GROUP_BUYING},
}};

bool OpeningWeekRuns() {
  return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER);
}

// Something is left to buy today.
int ShopRemindNum(const ServerActivityData& data) {
  // Once the shop has been seen the reminder stays off, even with goods left. The server's record
  // is needed too, since the bought counts mean nothing before it.
  if (data.EveryDayShopSeen() || !OpeningWeekRuns() || !data.GetOpenServerData()) return 0;
  const std::vector<DailyLimitBuyRow>& rows = data.GetEveryDayShopList();
  for (size_t k = 0; k < rows.size(); ++k) {
    // The bought counts are asked for by a number that starts at 1, while the rows start at 0. A
    // good with no count is taken as not bought yet.
    const int bought = data.GetEveryDayShopBuyNum(static_cast<int>(k) + 1).value_or(0);
    // The first good below its limit settles it, so the result is 0 or 1 and not a number of
    // goods. With a limit of 3, two bought gives 1; three bought moves on to the next row.
    if (bought < rows[k].limit_buy) return 1;
  }
  return 0;
}

// Adds up the entries marked with an effect over all the tabs, which come from the page class's
// own TabsOf. Tabs with 1 and 2 such entries give 3.
int FirstGroupBuyRemindNum(const ServerActivityData& data) {
  if (!OpeningWeekRuns()) return 0;
  int count = 0;
  for (const int need : OpenFirstGroupBuying::TabsOf(data.GetGroupBuyReward())) {
    for (const GroupBuyEntry& entry : data.GetCurrentActivityDataList(need)) {
      count += entry.effect ? 1 : 0;
    }
  }
  return count;
}

// Counts the tiers whose reward can be fetched now, each asked for by its seq and not by its place
// in the table.
int GroupBuyingRemindNum(const ServerActivityData& data) {
  int count = 0;
  for (const GroupBuyRow& tier : data.opening.GetGroupBuyRows()) {
    count += data.GetRewardIsCanGet(ServerActClientId::GROUP_BUYING, tier.seq) ? 1 : 0;
  }
  return count;
}

// Today's gift, not yet fetched, at a level that may fetch it.
int LoginGiftRemindNum() {
  const std::optional<ActLoginGiftData> data =
      ServerActivitySeams::Instance().login_gift_data(ServerActClientId::COMBINE_LOGIN_GIFT);
  // The data is empty when the seam has nothing to give, which means no reminder. The minimum
  // level itself is enough: with a min_level of 50, level 49 gives 0 and level 50 goes on.
  if (!data || RoleData::Level() < data->min_level) return 0;
  for (const CombineLoginGiftRow& gift : data->login_gift_cfg) {
    // Only gifts of the current login day count: on login day 3 an unfetched gift of day 2 lights
    // nothing. A fetched gift does not end the search, as a further row may match the same day.
    if (gift.combine_days == data->login_days && !LoginGiftFetched(*data, gift.seq)) return 1;
  }
  return 0;
}

}  // namespace

// Registers the week's pages, when the hall lists them, their reminders and their tour stops.
// Pages and listings are separate: the first are keyed by sub-view, the second by activity id, and
// a page needs both to be shown in the hall by this controller's listing.
void ServerActivityCtrl::RegisterOpeningWeek() {
  seams_ = std::make_unique<ServerActivitySeams>();
  RegisterMirror(data_->opening.guild_founding, {RemindId::act_create_guild});
  OperatorEvents& events = OperatorEvents::Instance();
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::OPEN_EVERYDAY_SHOP, MakerOf<OpenEveryDayShop>());
  scope_ += events.pages.Register(ActivitySubViewCfg::OPEN_FIRST_GROUP_BUYING,
                                  MakerOf<OpenFirstGroupBuying>());
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_INVEST_PLAN, MakerOf<ActInvestplanView>());
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_GROUP_BUYING, MakerOf<ActGroupBuyingView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_LOGIN_VIEW, MakerOf<ActLoginView>());
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::OPEN_INNEGLECTABLE, MakerOf<OpenInneglectable>());
  // The week's pages are listed once the server has sent what they show.
  const auto week_page = [](int act_id, std::function<bool()> received) {
    // The received test is copied into is_open, so it outlives this call, and it is asked only
    // while the opening week runs. The classify equals kOpeningWeekGroup, the group by which
    // OpenOpenserverAt counts places.
    return OperatorEvents::Instance().kinds.Register(
        act_id, {.is_open = [received] { return OpeningWeekRuns() && received(); }, .classify = 1});
  };
  const auto week_record = [this] { return data_->GetOpenServerData() != nullptr; };
  scope_ += week_page(ServerActClientId::EVERYDAY_SHOP, week_record);
  scope_ += week_page(ServerActClientId::FIRST_GROUP_BUYING, week_record);
  // The investment plans and the guild founding each come in a message of their own, so each waits
  // for that message and not for the week's common record.
  scope_ +=
      week_page(ServerActClientId::INVEST_PLAN, [this] { return data_->invest_plan.Received(); });
  scope_ += week_page(ServerActClientId::CREATE_GUILD,
                      [this] { return data_->opening.guild_founding.Received(); });
  // The login gifts are listed while the merged server's celebration has them open.
  scope_ += events.kinds.Register(
      ServerActClientId::COMBINE_LOGIN_GIFT,
      {.is_open =
           [this] {
             // Both halves are needed: the celebration must show the gifts, and something must
             // provide the login data that LoginGiftRemindNum reads as well.
             return data_->combine.IsSubActivityShown(ServerActClientId::COMBINE_LOGIN_GIFT) &&
                    ServerActivitySeams::Instance().login_gift_data.Provided();
           },
       .remind_id = std::string(RemindId::csa_login_gift),
       .classify = 1});
  Remind& remind = Remind::Instance();
  scope_ += remind.RegisterOneRemind(RemindId::act_everyday_shop,
                                     [this] { return ShopRemindNum(*data_); });
  scope_ += remind.RegisterOneRemind(RemindId::act_first_group_buy,
                                     [this] { return FirstGroupBuyRemindNum(*data_); });
  scope_ += remind.RegisterOneRemind(RemindId::invest_plan,
                                     [this] { return data_->GetInvestPlanRemindNum(); });
  scope_ += remind.RegisterOneRemind(RemindId::act_create_guild,
                                     [this] { return data_->opening.GetCreateGuildRemindNum(); });
  scope_ += remind.RegisterOneRemind(RemindId::act_group_buying,
                                     [this] { return GroupBuyingRemindNum(*data_); });
  scope_ += remind.RegisterOneRemind(RemindId::csa_login_gift, [] { return LoginGiftRemindNum(); });
  for (const auto& [stop, act_id] : kTourPages) {
    // The id is copied by an init capture, because the stop runs long after the loop's binding is
    // gone. The last function closes the hall again.
    scope_ += Tour::Add(
        std::string(stop), [this, id = act_id] { OpenOpenserverAt(id); }, 0,
        [this] { view_->Close(); });
  }
  // Either message can change both a page and its reminder, so both are updated together when it
  // arrives.
  scope_ += data_->invest_plan.Connect([this](const SCTouzijihuaInfo&) { UpdataViewAndRemind(); });
  scope_ += data_->opening.guild_founding.Connect(
      [this](const SCOpenGameGuildFoundingInfo&) { UpdataViewAndRemind(); });
}

// Opens the hall at an activity by working out its place among the shown buttons. An activity that
// is not shown today opens the hall without a chosen place.
void ServerActivityCtrl::OpenOpenserverAt(int act_id) {
  const std::vector<ClientActivityRow> rows = data_->GetShowOpenActList();
  std::vector<ClientActivityRow> group;
  for (const ClientActivityRow& row : rows) {
    // While the week runs the hall's places count within the week's group only, so other rows are
    // left out. Outside it every shown row is kept.
    if (!OpeningWeekRuns() || row.classify == kOpeningWeekGroup) group.push_back(row);
  }
  const auto found = std::ranges::find(group, act_id, &ClientActivityRow::id);
  if (found == group.end()) return OpenOpenserverView();
  // The hall counts places from 1: an activity found at index 2 of the group is opened as place 3.
  OpenOpenserverView(kOpeningWeekGroup, static_cast<int>(found - group.begin()) + 1);
}

void ServerActivityCtrl::RemindOpeningWeek() const {
  Remind& remind = Remind::Instance();
  for (const std::string_view id : kOpeningReminds) remind.DoRemind(id);
}

// Checks a purchase from the most final obstacle to the one most easily mended, and stops at the
// first that fails, so the player gets one answer at a time. Nothing is sent before the player
// confirms.
void ServerActivityCtrl::ClickBuyTouZiJiHua(bool plan_zero) {
  const int plan = plan_zero ? 0 : 1;
  const std::optional<TouZiJiHuaInfo> info = data_->opening.GetTouZiJiHuaInfo();
  // A plan already active ends the click without a word. If the plans' record has not arrived,
  // this test is passed over and the later ones decide.
  if (info && (plan_zero ? info->active_plan_0 : info->active_plan_1) == 1) return;
  const std::optional<InvestPlanPrice> price = data_->opening.GetPlanPrice(plan);
  if (!price) return;
  const RoleVo& role = RoleData::Vo();
  // A level equal to the need is enough, here and in the role level test below: a need of 4
  // refuses VIP 3 and lets VIP 4 through.
  if (role.vip_level < price->need_vip_lv) {
    return SysMsgCtrl::ErrorRemind(Lang("OpenServer", "InvestPlanVip", price->need_vip_lv));
  }
  if (role.level < price->need_role_lv) {
    return SysMsgCtrl::ErrorRemind(Lang("OpenServer", "InvestPlanLevel", price->need_role_lv));
  }
  // Too little gold leads to the recharge window in place of the question, so the confirmation is
  // only asked of a role that could pay at that moment.
  if (!RoleData::GetIsEnoughUseGold(price->price)) {
    return UiInstanceMgr::Instance().ShowChongZhiView();
  }
  // The plan's number is copied into the callback, which runs after this method has returned.
  // Keeping the alert in plan_alert_ ties the question to the controller.
  plan_alert_ = Alert::Ask({.text = Lang("OpenServer", "InvestPlanBuy", price->price),
                            .on_ok = [this, plan] { SendTouzijihuaActive(plan); }});
}

}  // namespace corvanth
