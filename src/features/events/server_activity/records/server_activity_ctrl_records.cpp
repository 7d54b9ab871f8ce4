// The hall's standings and rebates: the battlefields' winners, the boss hunters, the celebrity
// titles' owners, the seven-day rebate and the exchange frenzy, with their pages, red dot and
// tour stops.

#include <memory>
#include <string_view>

#include "base/format.h"
#include "features/events/server_activity/hall/act_notice_views.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/opening/open_boss_hunter.h"
#include "features/events/server_activity/records/act_battle_zhengba.h"
#include "features/events/server_activity/records/act_celebrity_title_view.h"
#include "features/events/server_activity/records/act_rebate_pages.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "protocol/activity_type.h"
#include "protocol/hall_records.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// The seven-day rebate's cards that may be claimed now.
constexpr std::string_view kSevenDayRemind = "act_sevenday_rebate";
constexpr int kOpeningWeekGroup = 1;

// Makes a maker for the page type. Nothing is built at registration: the lambda captures nothing
// and constructs a new page, owned by the caller, each time it is called.
template <typename Page>
OperatorPageMaker PageOf() {
  return [](const OperatorPageArgs& args) { return std::make_unique<Page>(args); };
}

// Each id here gets its own tour stop in the loop at the end of RegisterHallRecords, so a page is
// added to the tour by adding its id.
constexpr int kTourPages[] = {
    ServerActClientId::BATTLE_ZHENGBA,
    ServerActClientId::BOSS_HUNTER,
    ServerActClientId::CELEBRITY_TITLE,
    ServerActClientId::SEVENDAY_REBATE,
    ServerActClientId::RAND_ACTIVITY_TYPE_CONVERT_CRAZY,
    ServerActClientId::CONSUME_REBATE,
    ServerActClientId::DOUBLE_AWARD,
};

}  // namespace

// Wires the hall's records into the controller: first the mirrors with their redraws, then the
// requests and the red dot, then the event's listing, the pages and the tour. What the connections
// and registrations return is gathered in scope_, so a new one should be added to it in the same
// way.
void ServerActivityCtrl::RegisterHallRecords() {
  ActHallRecordsData& records = data_->hall;
  // Generic in its argument so that one lambda fits the signals of all six mirrors, whose message
  // types differ. The message itself is ignored, as the pages read the mirrors.
  const auto redraw = [this](const auto&) { UpdataViewAndRemind(); };
  RegisterMirror(records.zhengba);
  scope_ += records.zhengba.Connect(redraw);
  RegisterMirror(records.boss_hunter);
  scope_ += records.boss_hunter.Connect(redraw);
  RegisterMirror(records.title_owners);
  scope_ += records.title_owners.Connect(redraw);
  // The one mirror tied to the red dot's key: SevenDayRemindNum counts from the spending, flags
  // and day in this record and from nothing else here.
  RegisterMirror(records.qitian, {kSevenDayRemind});
  scope_ += records.qitian.Connect(redraw);
  RegisterMirror(records.convert_crazy);
  scope_ += records.convert_crazy.Connect(redraw);
  RegisterMirror(records.consume_fanli);
  scope_ += records.consume_fanli.Connect(redraw);
  RegisterProtocol<CSOpenGameBossHunterReq>();
  RegisterProtocol<CSGetTitleOwnerInfo>();
  // The count is worked out anew at each call from the current record, and it is 0 on any day but
  // the claim day.
  scope_ += Remind::Instance().RegisterOneRemind(
      kSevenDayRemind, [this] { return data_->hall.SevenDayRemindNum(); });

  OperatorEvents& events = OperatorEvents::Instance();
  // The opening week's boss hunters are listed once the server has told their ranking.
  scope_ += events.kinds.Register(
      ServerActClientId::BOSS_HUNTER,
      {.is_open =
           [this] {
             return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER) &&
                    data_->hall.boss_hunter.Received();
           },
       .classify = kOpeningWeekGroup});
  // Pages are keyed by sub-view ids, while the event kind above and the tour stops below go by
  // client ids; the two sets are not interchangeable.
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_BATTLE_ZHENGBA, PageOf<ActBattleZhengBa>());
  scope_ += events.pages.Register(ActivitySubViewCfg::OPEN_BOSS_HUNTER, PageOf<OpenBossHunter>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_CELEBRITY_TITLE,
                                  PageOf<ActCelebrityTitleView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::OPEN_SEVENDAY_REBATE,
                                  PageOf<OpenServerreChargeRebateView>());
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_CONVERT_CRAZY, PageOf<ActConvertCrazyView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_CONSUME, PageOf<ActConsumeView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_DOUBLE_AWARD, PageOf<ActDoubleAward>());

  // The id is captured by value because the callbacks outlive the loop. Opening goes to the page
  // of that id, whereas closing shuts the whole view, the same for each stop.
  for (const int act_id : kTourPages) {
    scope_ += Tour::Add(
        Format("ActOpenServerView_%d", act_id), [this, act_id] { OpenOpenserverAt(act_id); }, 0,
        [this] { view_->Close(); });
  }
}

// Carries no parameters. The boss hunters' entry stays unlisted until their record has been
// received, so this request cannot wait for that page to be opened.
void ServerActivityCtrl::SendOpenGameBossHunterReq() const { Send(CSOpenGameBossHunterReq{}); }

// ActCelebrityTitleView sends this from its constructor, so each new page asks afresh.
void ServerActivityCtrl::SendGetTitleOwnerInfo() const { Send(CSGetTitleOwnerInfo{}); }

}  // namespace corvanth
