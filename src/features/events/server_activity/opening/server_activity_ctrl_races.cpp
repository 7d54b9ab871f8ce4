// The opening week's races and the ranked random activities: their pages in the hall, the
// windows they open, and how the hall lists the races by the open-server calendar.

#include <memory>
#include <optional>

#include "base/format.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/opening/act_married_view.h"
#include "features/events/server_activity/opening/open_server_competition_view.h"
#include "features/events/server_activity/opening/open_server_race_pages.h"
#include "features/events/server_activity/ranks/act_rank_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/guide_module_name.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/windows/tour.h"

namespace corvanth {

// Holds the race windows by value in one block, defined here so that the class's header need not
// know their types. RegisterRaces creates it; the methods below that open a window follow
// race_windows_ without a null check, so they may run only after that.
struct ServerActivityCtrl::RaceWindows {
  OpenServerCompetitionRankView recharge_rank;
  MarryScheduleView marry_schedule;
  ActRankGetListView rank_get_list;
};

namespace {

// Wraps a page class as a factory: each call of the result builds a new Page from the args and
// hands its ownership to the caller. Page needs a constructor that takes OperatorPageArgs.
template <typename Page>
OperatorPageMaker Maker() {
  return [](const OperatorPageArgs& args) { return std::make_unique<Page>(args); };
}

// The race rows that the calendar lists: each runs on the days of its race, once the server has
// told the role's record of the races. The arena and the wedding titles run all the week.
struct CalendarRow {
  int act_id;
  // Empty means that the row belongs to no race, so the calendar does not ask IsRaceOn for it.
  std::optional<int> rush_type;
};

// RegisterRaces turns each row into one entry of the events' kinds, so a further race is listed by
// adding its row here. Its page is registered separately, by sub-view.
constexpr CalendarRow kCalendarRows[] = {
    {ServerActClientId::OPEN_SERVER_GUILD_CONTEND, RUSH_TYPE::RUSH_TYPE_GUILD_CONTEND},
    {ServerActClientId::OPEN_SERVER_LOVERS, RUSH_TYPE::RUSH_TYPE_LOVERS},
    {ServerActClientId::OPEN_SERVER_RUSH_LEVEL, RUSH_TYPE::RUSH_TYPE_LEVEL},
    {ServerActClientId::OPEN_SERVER_RUSH_RECHARGE, RUSH_TYPE::RUSH_TYPE_RECHARGE},
    {ServerActClientId::OPEN_SERVER_RUSH_MOUNT, RUSH_TYPE::RUSH_TYPE_MOUNT},
    {ServerActClientId::OPEN_SERVER_RUSH_LINGCHONG, RUSH_TYPE::RUSH_TYPE_LINGCHONG},
    {ServerActClientId::OPEN_SERVER_RUSH_FIGHT_MOUNT, RUSH_TYPE::RUSH_TYPE_FIGHT_MOUNT},
    {ServerActClientId::OPEN_SERVER_RUSH_GEM, RUSH_TYPE::RUSH_TYPE_GEM},
    {ServerActClientId::OPEN_SERVER_JJC, std::nullopt},
    {ServerActClientId::OPEN_SERVER_MARRIED, std::nullopt},
};

// The tour's stops on the pages: the hall at each page that runs today.
constexpr int kTourPages[] = {
    ServerActClientId::OPEN_SERVER_GUILD_CONTEND, ServerActClientId::OPEN_SERVER_LOVERS,
    ServerActClientId::OPEN_SERVER_JJC,           ServerActClientId::OPEN_SERVER_MARRIED,
    ServerActClientId::ACT_CONSUME_RANK,          ServerActClientId::ACT_RECHARGE_GIFT,
    ServerActClientId::OPEN_SERVER_RUSH_RECHARGE,
};

}  // namespace

// Hooks the races into the hall, the reminders, the window routes, the ranking and the tour. Each
// registration goes into scope_, which ties it to this controller; that matters because the
// callbacks capture this.
void ServerActivityCtrl::RegisterRaces() {
  // Must come first: the tour stops below are given references to the windows inside this block.
  race_windows_ = std::make_shared<RaceWindows>();
  OperatorEvents& events = OperatorEvents::Instance();
  scope_ += events.pages.Register(ActivitySubViewCfg::OPEN_SERVER_GUILD_CONTEND,
                                  Maker<GuildContendtitionView>());
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::OPEN_SERVER_LOVERS, Maker<OpenServerLovers>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_JJC, Maker<ActJjcView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::OPEN_SERVER_COMPETITION,
                                  Maker<OpenServerCompetitionView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_RANK, Maker<ActRankView>());
  scope_ +=
      events.pages.Register(ActivitySubViewCfg::ACT_RECHARGE_GIFT, Maker<ActRechargeGiftView>());
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_MARRIED, Maker<ActMarriedView>());
  for (const CalendarRow& row : kCalendarRows) {
    // The client's row is read once, here, so the classify is fixed at registration; an activity
    // without a row gets 0. Whether the row is open is worked out anew at each call of is_open.
    const ClientActivityRow* client = data_->GetClientActCfg(row.act_id);
    // Three tests in turn: the opening activity is open, the server's record has arrived, and the
    // race is on. For the arena the type is empty, so the first two decide; for the level race
    // IsRaceOn must also hold for RUSH_TYPE_LEVEL. The type is copied into the lambda, which
    // outlives the loop.
    const auto is_open = [this, type = row.rush_type] {
      if (!ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER)) return false;
      return data_->GetOpenServerData() && (!type || data_->races.IsRaceOn(*type));
    };
    scope_ += events.kinds.Register(
        row.act_id, {.is_open = is_open, .classify = client ? client->classify : 0});
  }
  Remind& remind = Remind::Instance();
  // Gives 1 while today has a race that the role has not yet seen. Without the server's record the
  // race counts as 0, which means no race and no reminder.
  scope_ += remind.RegisterOneRemind(RemindId::act_open_server_rush, [this] {
    const SCOpenGameActivityInfo* info = data_->GetOpenServerData();
    const int race = info ? info->oga_today_rush_type : 0;
    return race != 0 && !data_->races.IsCompetitionSeen(race) ? 1 : 0;
  });
  scope_ += remind.RegisterOneRemind(RemindId::act_open_server_lovers, [this] {
    return data_->GetOpenServerData() && data_->races.GetLoginLoversRemind() ? 1 : 0;
  });
  // Lit only between the grant and the fetch: type 2 with flag 0 gives 1, while type 2 with flag
  // 1, or type 0, gives 0.
  scope_ += remind.RegisterOneRemind(RemindId::act_guild_contend, [this] {
    const SCOpenGameActivityInfo* info = data_->GetOpenServerData();
    return info && info->oga_guild_battle_reward_type > 0 && info->oga_guild_battle_reward_flag == 0
               ? 1
               : 0;
  });
  scope_ += remind.RegisterOneRemind(RemindId::act_recharge_gift, [this] {
    return data_->GetRewardIsCanGet(ServerActClientId::ACT_RECHARGE_GIFT, 0) ? 1 : 0;
  });
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::OpenServerRank,
      [this](std::optional<int> tab, RouteParams params) { OpenRechargeRankView(tab, params); });
  // A list the ranking shows can come again while it is open, asked by another window.
  scope_ += Ranks::Instance().list_arrived.Connect([this](RankKey key) {
    // The window's rank type is read when the list arrives, so the test follows the latest
    // SetRankType. Lists of another kind or type are ignored.
    if (key.kind == RankKind::Person && key.type == race_windows_->recharge_rank.RankType()) {
      OpenServerCompetitionView::OnFlushRankData();
    }
  });
  scope_ += Tour::Add(race_windows_->recharge_rank, [this] {
    OpenRechargeRankView({}, {.open_param = "OGA_DAY_CHONGZHI_RANK"});
  });
  scope_ += Tour::Add(race_windows_->marry_schedule, [this] { OpenMarryScheduleView(); });
  scope_ += Tour::Add(race_windows_->rank_get_list, [this] {
    OpenActRankGetListView(ServerActClientId::ACT_CONSUME_RANK, 5, 10);
  });
  for (const int act_id : kTourPages) {
    // Turns an activity id into its place among the hall's buttons, counted from 1. The list is
    // fetched when the stop runs, so it matches that day. If the activity is not listed, the loop
    // ends and nothing opens.
    scope_ += Tour::Add(Format("ActOpenServerView_%d", act_id), [this, act_id] {
      const std::vector<ClientActivityRow> shown = data_->GetShowOpenActList();
      const ClientActivityRow* row = data_->GetClientActCfg(act_id);
      if (!row) return;
      int position = 0;
      const bool grouped = ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER);
      for (const ClientActivityRow& listed : shown) {
        // During the opening week places are counted within one classify. With listed classifies
        // 1, 2, 1 and the wanted page last, the place is 2; outside the week every row counts and
        // it is 3.
        if (grouped && listed.classify != row->classify) continue;
        ++position;
        if (listed.id == act_id) return OpenOpenserverView(row->classify, position);
      }
    });
  }
}

// Names the same four reminders that RegisterRaces registers; one added there must be added here
// too, or this refresh passes it by.
void ServerActivityCtrl::RefreshRaceReminds() const {
  Remind& remind = Remind::Instance();
  for (const std::string_view id :
       {RemindId::act_open_server_rush, RemindId::act_open_server_lovers,
        RemindId::act_guild_contend, RemindId::act_recharge_gift}) {
    remind.DoRemind(id);
  }
}

// The reference points into the block that RegisterRaces made and stays valid only as long as that
// block.
OpenServerCompetitionRankView& ServerActivityCtrl::recharge_rank_view() {
  return race_windows_->recharge_rank;
}

// The rank type is set before the window opens, so that it opens on the list asked for. The
// ranking's arrival handler compares against this same type.
void ServerActivityCtrl::OpenRechargeRankView(std::optional<int>, const RouteParams& params) {
  race_windows_->recharge_rank.SetRankType(params.open_param);
  race_windows_->recharge_rank.Open();
}

void ServerActivityCtrl::OpenMarryScheduleView() { race_windows_->marry_schedule.Open(); }

void ServerActivityCtrl::OpenActRankGetListView(int act_id, int min_rank, int max_rank) {
  race_windows_->rank_get_list.OpenList(act_id, min_rank, max_rank);
}

}  // namespace corvanth
