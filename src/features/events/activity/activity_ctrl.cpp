/*
 * Turns the server's activity messages into registry records, notices and entry windows. A status
 * goes from OnActivityStatus to HearStatus, which tells a real change from a repeat, and a change
 * is stored before Announce writes its texts and opens a card. OpenPopView is the shared way in
 * for routes, other features and automatic cards. A quiet period after coming back from a cross
 * server holds back the automatic cards until Update ends it. The monster invasion count-down runs
 * beside this, driven by its notice, by entering the scene and by its own timer.
 */
#include "features/events/activity/activity_ctrl.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/runner.h"
#include "base/status.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/events/day_activity/day_activity_windows.h"
#include "features/guidance/story/story.h"
#include "features/social/chat/chat_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace ACTIVITY_TYPE;

constexpr std::string_view kNoticeHead = "{showpos;2}";
// The closed-beta event is named by the language table, not by its row.
constexpr int kCloseBetaRow = 1026;
// An invasion this close before the activity's own switch shows no count-down.
constexpr int64_t kInvadeBeforeSwitchSeconds = 60;
// With more than this left, the wait is checked again after kInvadeRecheckSeconds; from here down
// the scene's count-down takes over.
constexpr int64_t kInvadeCountDownSeconds = 20;
constexpr double kInvadeRecheckSeconds = 1;

// Home-server activities, and those of cross servers, pop up their entry card.
bool IsPopKind(int type) {
  return type < OPEN_SERVER || ActivitySeams::Instance().is_cross_server_kind(type);
}

// The operator's event windows tell nothing in chat; random events do again.
bool IsToldInChat(int type) {
  // The range from OPEN_SERVER up to just below Act_Roller is silent; Act_Roller itself is told.
  const bool chat_range = type < OPEN_SERVER || type >= Act_Roller;
  return chat_range && type != QINGTIE && type != RAND_WEEKEND_BOSS;
}

// Without a role the level is 0, so a row that asks for level 1 or more does not pass.
int RoleLevel() {
  const RoleData* role = RoleData::TryInstance();
  return role ? role->GetRoleLevel().level : 0;
}

bool LevelPasses(const DailyActivityRow& row) { return RoleLevel() >= row.level; }

}  // namespace

ActivityCtrl::ActivityCtrl() : windows_(std::make_unique<DayActivityWindows>(daily_)) {
  RegisterProtocol(&ActivityCtrl::OnActivityStatus);
  RegisterProtocol(&ActivityCtrl::OnActivityRoomStatusAck);
  RegisterProtocol(&ActivityCtrl::OnCrossRandActivityStatus);
  RegisterProtocol(&ActivityCtrl::OnMonsterInvadeTimeNotice);
  RegisterProtocol<CSActivityRoomStatusReq>();
  RegisterProtocol<CSActivityEnterReq>();
  scope_ += Runner::AddRunObj([this](double now, double) { Update(now); });

  LogicSeams& logic = LogicSeams::Instance();
  // An unknown activity and one without a switch time both give no value, so a reader cannot tell
  // them apart.
  scope_ += logic.activity_next_time.Provide([this](int type) -> std::optional<double> {
    const std::optional<ActivityStatus> record = data_.GetActivityStatuByType(type);
    if (!record || !record->next_time) return std::nullopt;
    return static_cast<double>(*record->next_time);
  });
  // A notice that came while the player was elsewhere was only stored, so entering the scene has
  // to start the count-down.
  scope_ += logic.open_world_entered.Connect([this](int scene_id) {
    if (scene_id == kMonsterInvadeSceneId) UpdataMonsterInvadeCountDown();
  });
  scope_ += logic.open_world_left.Connect([this] { CloseMonsterInvadeCountDown(); });

  // The router is made after this controller.
  scope_ += GlobalTimerQuest::AddDelayTimer([this] { AddRoutes(); }, 0);
}

void ActivityCtrl::AddRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::CommonActivity,
                                 [this](std::optional<int>, const RouteParams& params) {
                                   // The parameter is text; one that does not parse as a number
                                   // opens nothing.
                                   const std::optional<int> type = ParseInt(params.open_param);
                                   if (type) OpenPopView(*type);
                                 });
  // The daily activity window: only a route names it.
  windows_->Install();
}

// The registered callbacks use this object's members, so the registrations end before the members
// are destroyed.
ActivityCtrl::~ActivityCtrl() {
  EndRegistrations();
  cross_server_flag_invalid_time_ = 0;
}

void ActivityCtrl::OpenActDescView(const DailyActShowRow& row) { windows_->OpenActDescView(row); }

// The room is dropped here, since the registry's request takes only the type.
void ActivityCtrl::SendActivityEnterReq(int activity_type, int /*room_index*/) {
  ActivityData::SendActivityEnterReq(activity_type);
}

void ActivityCtrl::SendActivityRoomStatusReq(int activity_type) {
  ActivityData::SendActivityRoomStatusReq(activity_type);
}

// ---- Statuses ----

void ActivityCtrl::OnActivityStatus(const SCActivityStatus& message) {
  const std::optional<ACTIVITY_STATUS> status = ToActivityStatus(message.status);
  if (!status) {
    WarningLog("ActivityCtrl: activity %d has no status %d", message.activity_type, message.status);
    return;
  }
  HearStatus(message.activity_type, *status, message);
}

void ActivityCtrl::HearStatus(int type, ACTIVITY_STATUS status, const SCActivityStatus& message) {
  // Each status heard while the flag is up moves the end of the quiet period: statuses at seconds
  // 10 and 12 make it end kBackFromCrossQuietSeconds after 12, not after 10.
  if (ActivitySeams::Instance().back_from_cross_forbids_pop) {
    cross_server_flag_invalid_time_ = Status::NowTime() + kBackFromCrossQuietSeconds;
  }
  Log("ActivityCtrl:OnActivityStatus-->>%s %s", ActivityData::GetActivityName(type),
      ActivityData::GetActivityStatusName(status));

  // A status told again, or a first one that says closed: the record stays as it was.
  const std::optional<ActivityStatus> known = data_.GetActivityStatuByType(type);
  if ((known && known->status == status) || (!known && status == ACTIVITY_STATUS::CLOSE)) {
    const DailyActivityRow* row = data_.GetActivityCfgByType(type);
    // A repeated OPEN can still bring up the entry card, but it writes no text, because Announce
    // is not reached.
    if (status == ACTIVITY_STATUS::OPEN && IsPopKind(type) && row && LevelPasses(*row) &&
        !IsPopForbidden()) {
      OpenPopView(type, true);
    }
    return;
  }

  if (type == ZHUXIE || type == CHAOSWAR) SendActivityRoomStatusReq(type);
  // STANDY leaves the flag at its last value; only OPEN and CLOSE decide it.
  if (type == OPEN_SERVER && status != ACTIVITY_STATUS::STANDY) {
    is_open_server_open_ = status == ACTIVITY_STATUS::OPEN;
  }
  data_.SetActivityStatus({.type = type,
                           .status = status,
                           .next_time = message.next_status_switch_time,
                           .start_time = message.param_1,
                           .end_time = message.param_2,
                           .open_type = message.open_type});
  // The guild's reminder reads the registry.
  if (type == KF_LIEKUN) Remind::Instance().DoRemind(RemindId::guild_liekun);
  // While the book still has rewards, the registry is put back to OPEN though is_open_server_open_
  // is already false. The two then differ on purpose of this branch, and a later CLOSE counts as a
  // change again.
  if (type == OPEN_SERVER && status == ACTIVITY_STATUS::CLOSE &&
      ActivitySeams::Instance().open_server_book_has_rewards()) {
    data_.SetActivityStatus(OPEN_SERVER, ACTIVITY_STATUS::OPEN);
  }
  // Announce gets the status the server sent, so a close is told as a close even when the record
  // was just reopened.
  Announce(type, status);
}

// Only an announced close brings the player home: a first close, a role below the row's level, a
// type without a row and the weekend boss leave it where it is.
void ActivityCtrl::ReturnFromCrossActivity(int type) const {
  // 0 means there is no last cross activity; any other value must match the closing type, so the
  // end of a different activity moves nobody.
  const int last_cross_type = ActivitySeams::Instance().last_cross_type();
  if (last_cross_type != 0 && type == last_cross_type) LogicSeams::Instance().connect_back();
}

void ActivityCtrl::Announce(int type, ACTIVITY_STATUS status) {
  const DailyActivityRow* row = data_.GetActivityCfgByType(type);
  // Leaving here skips everything below: the texts, the return home, the room request and the
  // entry card.
  if (!row || type == RAND_WEEKEND_BOSS || !LevelPasses(*row)) return;
  const std::string name = row->act_type == kCloseBetaRow ? Lang("Common", "CloseBeta") : row->name;
  std::string text(kNoticeHead);
  switch (status) {
    case ACTIVITY_STATUS::CLOSE:
      // A close has no rolling text; it appears in chat alone, if the type is told there.
      text += name + Lang("Activity", "HuoDongYiGuanBi");
      ReturnFromCrossActivity(type);
      break;
    case ACTIVITY_STATUS::STANDY:
      text += name + Lang("Activity", "ActivityPrepare");
      SysMsgCtrl::RollingEffect(text, GUNDONGYOUXIAN::ACTIVITY_TYPE);
      break;
    case ACTIVITY_STATUS::OPEN:
      text += name + Lang("Activity", "ActivityStart");
      SysMsgCtrl::RollingEffect(text, GUNDONGYOUXIAN::ACTIVITY_TYPE);
      if (type == ACTIVITY_PAOKU) SendActivityRoomStatusReq(type);
      // HUNYAN and GUILD_ANSWER still get their start texts, but no card from here.
      if (IsPopKind(type) && type != HUNYAN && type != GUILD_ANSWER && !IsPopForbidden()) {
        OpenPopView(type, true);
      }
      break;
  }
  // Rolling texts and cards are already out by now, so this holds back only the chat line.
  if (!IsToldInChat(type)) return;
  chat::AddSystemMsg(text);
}

// On a cross server no entry opens, and the statuses that the cross server tells on arrival would
// each bring up its refusal, though the player asked for nothing: the pop-up is skipped there.
bool ActivityCtrl::IsPopForbidden() const {
  return ActivitySeams::Instance().back_from_cross_forbids_pop || IS_ON_CROSSSERVER();
}

void ActivityCtrl::Update(double now) {
  // A time of 0 means no quiet period is being counted. The flag then stays as it is until
  // HearStatus sets an end.
  if (cross_server_flag_invalid_time_ <= 0 || cross_server_flag_invalid_time_ > now) return;
  ActivitySeams::Instance().back_from_cross_forbids_pop = false;
  cross_server_flag_invalid_time_ = 0;
}

void ActivityCtrl::OnActivityRoomStatusAck(const SCActivityRoomStatusAck& message) {
  data_.SetRoomStatusList(message.activity_type, message.room_user_max, message.room_status_list);
}

void ActivityCtrl::OnCrossRandActivityStatus(const SCCrossRandActivityStatus& message) {
  // These statuses have their own record: they bring no notice and no card, and an unknown status
  // is dropped without a log.
  const std::optional<ACTIVITY_STATUS> status = ToActivityStatus(message.status);
  if (!status) return;
  Log("ActivityCtrl:OnActivityStatus-->>%s %s",
      ActivityData::GetActivityName(message.activity_type),
      ActivityData::GetActivityStatusName(*status));
  data_.SetCrossRandActivityStatus(message.activity_type, *status, message.begin_time,
                                   message.end_time);
}

// ---- Entry points ----

void ActivityCtrl::OpenPopView(int activity_type, bool is_pop) {
  // Checked before the row is looked up, so the refusal also answers types that have no row.
  if (IS_ON_CROSSSERVER()) {
    SysMsgCtrl::ErrorRemind(Lang("Common", "OnCrossServerTip"));
    return;
  }
  ActivitySeams& seams = ActivitySeams::Instance();
  // The cross-server duel and trio open their own windows; every other activity goes by its row.
  if (activity_type == KF_ONEVONE || activity_type == KF_PVP) {
    // With no window registered for the type, nothing opens and the row is not tried instead.
    if (const auto* open_window = seams.entry_windows.Find(activity_type)) (*open_window)();
    return;
  }
  const DailyActivityRow* row = data_.GetActivityCfgByType(activity_type);
  if (!row) return;
  // A row that names another panel goes to the router even for a pop-up; is_pop matters only for
  // rows of the hall.
  if (row->open_panel_name != GuideModuleName::ActIvityHall) {
    FunOpen::Instance().OpenViewNameByCfg(row->open_panel_name);
    return;
  }
  if (!is_pop) {
    seams.open_hall(activity_type);
    return;
  }
  // The card comes unasked, so it is kept out of special scenes and stories. Opening the hall
  // itself has no such limit.
  const Story* story = Story::TryInstance();
  const bool in_story = story && story->GetIsStoring();
  if (Scene::Instance().GetSceneType() == SceneType::Common && !in_story) {
    seams.open_hall_card(activity_type);
  }
}

// ---- Monster invasion ----

void ActivityCtrl::OnMonsterInvadeTimeNotice(const SCMonsterInvadeTimeNotice& message) {
  // Stored wherever the player is, as the scene's entry handler reads it later.
  data_.SetNextMonsterInvadeTime(message.next_monster_invade_time);
  if (Scene::Instance().GetSceneId() == kMonsterInvadeSceneId) UpdataMonsterInvadeCountDown();
}

void ActivityCtrl::UpdataMonsterInvadeCountDown() {
  const std::optional<ActivityStatus> invasion = data_.GetActivityStatuByType(MONSTER_INVADE);
  if (!invasion || invasion->status != ACTIVITY_STATUS::OPEN) return;
  // The notice, the scene entry and the timer all lead here; dropping the earlier wait keeps a
  // single one pending.
  monster_invade_delay_.Reset();
  const int64_t invade_time = data_.GetNextMonsterInvadeTime();
  const int64_t now = FloorToInt64(TimeCtrl::GetServerTime());
  const int64_t left = std::max<int64_t>(0, invade_time - now);
  // A missing switch time becomes 0, which puts it before the invasion and so closes the
  // count-down below.
  const int64_t switch_time = invasion->next_time.value_or(0);
  // With the invasion at 1000 and the switch at 1100, the gap of 100 passes: at 970 there are 30
  // seconds left and the check repeats, at 980 the count-down shows 20. A switch at 1050 leaves a
  // gap of 50, and none is shown.
  if (switch_time - invade_time < kInvadeBeforeSwitchSeconds || left == 0) {
    UiInstanceMgr::Instance().CloseSceneNormalCountDown();
    return;
  }
  if (left <= kInvadeCountDownSeconds) {
    UiInstanceMgr::Instance().ShowSceneNormalCountDown(static_cast<double>(left),
                                                       SCENE_NOR_CD_TYPE::MONSTER_INVADE);
    return;
  }
  // The next check reads the record and the clock afresh, so times that changed meanwhile are
  // taken up.
  monster_invade_delay_ = GlobalTimerQuest::AddDelayTimer(
      [this] { UpdataMonsterInvadeCountDown(); }, kInvadeRecheckSeconds);
}

// The pending check has to go too: it does not look at the scene, so it would bring the count-down
// back after the player has left.
void ActivityCtrl::CloseMonsterInvadeCountDown() {
  UiInstanceMgr::Instance().CloseSceneNormalCountDown();
  monster_invade_delay_.Reset();
}

REGISTER_CONTROLLER(ActivityCtrl);

}  // namespace corvanth
