/*
 * Wires the server activity's draw pages into the program. RegisterDrawPages registers makers for
 * the pages, ties server records and results to the data they feed, and registers the reminder
 * counts read from that data. A record is kept as state and its arrival renews a reminder, while a
 * result is passed on as a signal and not stored here. The callbacks collected in scope_ capture
 * the controller, so they must not outlive it.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "features/events/server_activity/draws/act_crazy_high_view.h"
#include "features/events/server_activity/draws/act_gobal_xunbao_view.h"
#include "features/events/server_activity/draws/act_lucky_draw_view.h"
#include "features/events/server_activity/draws/act_lucky_roll_views.h"
#include "features/events/server_activity/draws/act_online_lottery_view.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr int kOpeningWeekGroup = 1;

// Gives a maker that captures nothing, so the page is built only when the maker is called, with
// the arguments of that call.
template <typename Page>
OperatorPageMaker MakerOf() {
  return [](const OperatorPageArgs& args) { return std::make_unique<Page>(args); };
}

// The tour's pictures of the draws' pages, each by its page class.
constexpr std::array<std::pair<std::string_view, int>, 11> kTourPages = {{
    {"ActLuckyRollCoinPage", ServerActClientId::LUCKY_ROLL_COIN},
    {"ActLuckyRollGoldPage", ServerActClientId::LUCKY_ROLL_GOLD},
    {"ActCrazyHighPage", ServerActClientId::CRAZY_HIGH},
    {"ActDailyOnlineLotteryPage", ServerActClientId::ONLINE_LOTTERY},
    {"ActLotteryDrawPage", ServerActClientId::LUCKY_DRAW},
    {"ActGobalXunbaoPage", ServerActClientId::GOBAL_XUNBAO},
    {"ActDailyRankWelfarePage", ServerActClientId::RAND_DAILY_CONSUME_RANK},
    {"ActCsaDailyRankPage", ServerActClientId::DAILY_CHONGZHI_RANK},
    {"ActDoubleExpPage", ServerActClientId::RAND_ACTIVITY_TYPE_EXP_DOUBLE},
    {"ActDoubleDropPage", ServerActClientId::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP},
    {"ActKillBossPage", ServerActClientId::RAND_KILL_BOSS},
}};

// A number whose digits all show and whose reward waits, or a digit that may be rolled now.
int LuckyRollRemindNum(const ServerActivityData& data, int kind) {
  const std::optional<RollMoneyData> record = data.GetRollMoneyDataList(kind);
  // The empty check must come before back(), which needs at least one digit. A claimed reward ends
  // the reminder whatever the digits say.
  if (!record || record->is_gotten || record->number_data_list.empty()) return 0;
  // The last digit stands for the whole number, so the digits must open in order for this to mean
  // that all show.
  if (record->number_data_list.back().is_open) return 1;
  // One digit that may be rolled is enough, since the dot needs only 0 or 1.
  for (const LuckyRollDigit& digit : record->number_data_list) {
    if (digit.is_canroll) return 1;
  }
  return 0;
}

// The red dot that the two numbers share: either may be claimed or rolled.
int LuckyRollRemindNum(const ServerActivityData& data) {
  using namespace RollMoneyEnum;
  // The larger of two values that are 0 or 1 means either one: 0 and 1 give 1, where a sum could
  // reach 2.
  return std::max(LuckyRollRemindNum(data, ROLL_MONEY_OPERA_TYPE_ROLL_COIN),
                  LuckyRollRemindNum(data, ROLL_MONEY_OPERA_TYPE_ROLL_GOLD));
}

}  // namespace

void ServerActivityCtrl::RegisterDrawPages() {
  OperatorEvents& events = OperatorEvents::Instance();
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_LUCKY_ROLL_COIN,
                                  MakerOf<ActLuckyRollCoinView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_LUCKY_ROLL_GOLD,
                                  MakerOf<ActLuckyRollGoldView>());
  // The lucky numbers run in the opening week, listed once the server has sent them. They share
  // one red dot, and each button lights for its own number only.
  using namespace RollMoneyEnum;
  for (const auto& [act_id, kind] :
       {std::pair{ServerActClientId::LUCKY_ROLL_COIN, ROLL_MONEY_OPERA_TYPE_ROLL_COIN},
        std::pair{ServerActClientId::LUCKY_ROLL_GOLD, ROLL_MONEY_OPERA_TYPE_ROLL_GOLD}}) {
    // Each kind is copied into its lambda as roll, since the lambda outlives the loop's own
    // variables.
    scope_ += events.kinds.Register(
        act_id,
        {.is_open =
             [this] {
               // Both must hold: an open event without a roll_money record keeps the entry closed.
               return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER) &&
                      data_->roll_money.Received();
             },
         .remind_id = std::string(RemindId::act_lucky_roll),
         .remind_num = [this, roll = kind] { return LuckyRollRemindNum(*data_, roll); },
         .classify = kOpeningWeekGroup});
  }
  Remind& remind = Remind::Instance();
  // The shared dot uses the overload without a kind, unlike remind_num above, which asks about one
  // number.
  scope_ += remind.RegisterOneRemind(RemindId::act_lucky_roll,
                                     [this] { return LuckyRollRemindNum(*data_); });
  scope_ += data_->roll_money.Connect(
      [](const SCRollMoneyInfo&) { Remind::Instance().DoRemind(RemindId::act_lucky_roll); });
  // The pattern for the records below: the mirror is registered with its reminder id, and a
  // separate subscriber refreshes the view.
  RegisterMirror(data_->draws.crazy_high, {RemindId::act_crazy_high});
  scope_ +=
      data_->draws.crazy_high.Connect([this](const SCRACrazyHighInfo&) { UpdataViewAndRemind(); });
  RegisterMirror(data_->draws.online_lottery, {RemindId::act_online_lottery});
  scope_ += data_->draws.online_lottery.Connect([this](const SCRADailyOnlineLotteryInfo&) {
    // The arrival time is written before the refresh, so that whatever the refresh reads finds the
    // stamp of this record and not of the one before it.
    data_->draws.online_lottery_at = TimeCtrl::GetServerTime();
    UpdataViewAndRemind();
  });
  // Each result reaches the ring once; the info that follows it redraws the counts.
  RegisterProtocol<SCRADailyOnlineLotteryResult>(
      [this](const SCRADailyOnlineLotteryResult& result) {
        // The slot goes out as sent and is not stored here; RotationEffects tests its range and
        // stops the ring for one outside it.
        data_->draws.online_lottery_drawn.Emit(result.slot);
      });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_CRAZY_HIGH, MakerOf<ActCrazyHighView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_ONLINE_LOTTERY,
                                  MakerOf<ActDailyOnlineLotteryView>());
  scope_ += remind.RegisterOneRemind(RemindId::act_crazy_high,
                                     [this] { return data_->draws.GetCrazyHighRemindNum(); });
  scope_ += remind.RegisterOneRemind(RemindId::act_online_lottery,
                                     [this] { return data_->draws.GetOnlineLotteryRemindNum(); });
  // The record and the result travel apart: the first refreshes the view and the dot, the second
  // only emits the cell.
  RegisterMirror(data_->draws.lucky_draw, {RemindId::act_lucky_draw});
  scope_ +=
      data_->draws.lucky_draw.Connect([this](const SCRALuckyDrawInfo&) { UpdataViewAndRemind(); });
  // Each result reaches the page once, as sent; the page checks the cell.
  RegisterProtocol<SCRALuckyDrawResult>([this](const SCRALuckyDrawResult& result) {
    data_->draws.lucky_draw_drawn.Emit(result.value);
  });
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_LUCKY_DRAW, MakerOf<ActLotteryDrawView>());
  scope_ += remind.RegisterOneRemind(RemindId::act_lucky_draw,
                                     [this] { return data_->draws.GetLuckyDrawRemindNum(); });
  RegisterMirror(data_->xunbao.info, {RemindId::act_gobal_xunbao});
  scope_ += data_->xunbao.info.Connect(
      [this](const SCRANationalCelebrationInfo&) { UpdataViewAndRemind(); });
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_GOBAL_XUNBAO, MakerOf<ActGobalXunbaoView>());
  scope_ += remind.RegisterOneRemind(RemindId::act_gobal_xunbao,
                                     [this] { return data_->xunbao.GetRemindNum(); });
  for (const auto& [stop, act_id] : kTourPages) {
    // The id is copied because the callback runs after the loop has moved on. The last callback
    // closes view_, the whole window rather than the one page.
    scope_ += Tour::Add(
        std::string(stop), [this, id = act_id] { OpenOpenserverAt(id); }, 0,
        [this] { view_->Close(); });
  }
}

}  // namespace corvanth
