/*
 * Connects the neutral zone's server messages, windows, routes and red dot around one data model.
 * A message is stored in the model first, and then the window that reads it is flushed; the area
 * state goes through a mirror that the main window follows. Task changes also update what a role
 * carries, and may send the player's own role on to a hand-in point. Windows open through named
 * routes, tour entries or the open methods here, while the cheering window follows scene changes.
 */
#include "features/events/neutral_zone/neutral_zone_ctrl.h"

#include <string>

#include "base/format.h"
#include "base/text.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/events/neutral_zone/neutral_zone_buff_view.h"
#include "features/events/neutral_zone/neutral_zone_icon_views.h"
#include "features/events/neutral_zone/neutral_zone_log_views.h"
#include "features/events/neutral_zone/neutral_zone_notice_view.h"
#include "features/events/neutral_zone/neutral_zone_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/scene_events.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/role.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_consts.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kTitleFontSize = 26;
constexpr int kLineFontSize = 24;

// Routes of the windows that only the zone opens; the console's route opens them anywhere.
constexpr std::string_view kLogRoute = "neutral_zone_log";
constexpr std::string_view kGoldLogRoute = "neutral_zone_gold_log";
constexpr std::string_view kNoticeRoute = "neutral_zone_notice";
constexpr std::string_view kBuffRoute = "neutral_zone_buff";
constexpr std::string_view kGuideRoute = "neutral_zone_guide";
constexpr std::string_view kGuWuRoute = "neutral_zone_guwu";

// Uses TryInstance because the question may come while there is no scene; the answer is then
// false.
bool InNeutralScene() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneId() == COMMON_CONSTS::NEUTRAL_SCENE_ID;
}

std::string Yellow(std::string_view text, int size) {
  return HtmlTool::GetHtml(text, COLOR3B::YELLOW, size);
}

}  // namespace

// Several windows keep a reference to data_, so it has to stay declared before them. Registration
// comes last because it already uses the finished windows: the area mirror is tied to *view_, and
// the tour entries take the windows themselves.
NeutralZoneCtrl::NeutralZoneCtrl()
    : view_(std::make_unique<NeutralZoneView>(data_)),
      log_view_(std::make_unique<NeutralZoneLogView>(data_)),
      gold_log_view_(std::make_unique<NeutralZoneGoldLogView>(data_)),
      notice_view_(std::make_unique<NeutralZoneNoticeView>()),
      guide_view_(std::make_unique<NeutralZoneGuideView>()),
      buff_view_(std::make_unique<NeutralZoneBuffView>(data_)),
      guwu_view_(std::make_unique<NeutralZoneGuWuView>()) {
  RegisterMessages();
  RegisterWindows();
  // The red dot system calls back for the count, so the handlers here only need to ask for a
  // recount with DoRemind.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::neutralzone, [this] { return CheckNeutralZoneRemind(RemindId::neutralzone); });
  scope_ += Bind(OtherEventType::PASS_DAY, [this] { DayChange(); });
  scope_ += Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                 [this](SceneType, SceneType) { OnSceneChangeComplete(); });
}

// The windows go in the order they were made, and the model after them: the windows read it, so
// ending it first would leave them reading a model that is gone.
NeutralZoneCtrl::~NeutralZoneCtrl() {
  view_.reset();
  log_view_.reset();
  gold_log_view_.reset();
  notice_view_.reset();
  guide_view_.reset();
  buff_view_.reset();
  guwu_view_.reset();
}

void NeutralZoneCtrl::RegisterMessages() {
  RegisterProtocol<CSNeutralTaskCommit>();
  RegisterProtocol<CSNeutralAreaInfoReq>();
  RegisterProtocol<CSNeutralFetchBuildingBuff>();
  RegisterProtocol<CSNeutralKillBossNewsReq>();
  RegisterProtocol(&NeutralZoneCtrl::OnNeutralTaskInfo);
  RegisterProtocol(&NeutralZoneCtrl::OnNutralTaskChange);
  RegisterMirror(data_.area);
  // The area info has no handler of its own among these; the main window follows the mirror
  // instead. This needs view_ to exist already.
  scope_ += data_.area.Follow(*view_);
  RegisterProtocol(&NeutralZoneCtrl::OnNeutralTaskRewardNotice);
  RegisterProtocol(&NeutralZoneCtrl::OnShenZhuangDropRecord);
  RegisterProtocol(&NeutralZoneCtrl::OnNeutralKillBossNewsList);
}

void NeutralZoneCtrl::RegisterWindows() {
  FunOpen& routes = FunOpen::Instance();
  // "neutral_zone##op=3" opens the window on task 3.
  scope_ += routes.RegisterRoute(
      GuideModuleName::NeutralZone,
      [this](std::optional<int>, const RouteParams& params) { Open(ParseInt(params.open_param)); });
  // Adapts a plain open function to the route signature and drops the arguments, so these windows
  // ignore any route parameters.
  const auto route = [&](std::string_view name, std::function<void()> open) {
    // The handler keeps its own copy of open, since it's called long after this function and its
    // locals are gone.
    scope_ +=
        routes.RegisterRoute(name, [open](std::optional<int>, const RouteParams&) { open(); });
  };
  route(kLogRoute, [this] { LogOpen(); });
  route(kGoldLogRoute, [this] { GoldLogOpen(); });
  route(kNoticeRoute, [this] { NoticeOpen(); });
  route(kBuffRoute, [this] { BuffOpen(); });
  route(kGuideRoute, [this] {
    // This route carries no task type, so one is set before the guide opens.
    guide_view_->SetTaskType(NEUTRAL_TASK_TYPE_TOUZHU);
    guide_view_->Open();
  });
  route(kGuWuRoute, [this] { guwu_view_->Open(); });
  // The main window once for each of its task pages.
  scope_ += Tour::Add(*view_, [this] { Open(NEUTRAL_TASK_TYPE_JIAOFEI); });
  // The task pages share one window, so their tour entries need a way to close it that isn't tied
  // to a window passed to Tour::Add.
  const auto close_main = [this] { view_->Close(CloseReason::kSystem); };
  // Starts at the second task because the entry above already covers the first. Each page needs
  // its own name, and task is captured by value so that every entry keeps its own page.
  for (int task = NEUTRAL_TASK_TYPE_LIEMO; task <= NEUTRAL_TASK_TYPE_MIAOYU; ++task) {
    scope_ += Tour::Add(
        Format("NeutralZoneView_task_%d", task), [this, task] { Open(task); }, 0, close_main);
  }
  scope_ += Tour::Add(*log_view_, [this] { LogOpen(); });
  scope_ += Tour::Add(*gold_log_view_, [this] { GoldLogOpen(); });
  // From the opening day on, the notice gives way to the zone's window at once.
  scope_ += Tour::Add(
      "NeutralZoneNoticeView", [this] { NoticeOpen(); }, 0, close_main);
  scope_ += Tour::Add(*buff_view_, [this] { BuffOpen(); });
  scope_ += Tour::Add(*guide_view_, [this] { guide_view_->Open(); });
  scope_ += Tour::Add(*guwu_view_, [this] { guwu_view_->Open(); });
}

void NeutralZoneCtrl::Open(std::optional<int> task_type) {
  // The page is chosen before the window opens; without a task type the window's current choice is
  // left alone.
  if (task_type) view_->SelectTypeBtn(*task_type);
  view_->Open();
}

void NeutralZoneCtrl::LogOpen() { log_view_->Open(); }
void NeutralZoneCtrl::GoldLogOpen() { gold_log_view_->Open(); }
void NeutralZoneCtrl::NoticeOpen() { notice_view_->Open(); }
void NeutralZoneCtrl::BuffOpen() { buff_view_->Open(); }

void NeutralZoneCtrl::SendNeutralTaskCommit(int task_type, int param) {
  Send(CSNeutralTaskCommit{.task_type = task_type, .param = param});
}

void NeutralZoneCtrl::SendNeutralAreaInfoReq() { Send(CSNeutralAreaInfoReq{}); }
void NeutralZoneCtrl::SendNeutralFetchBuildingBuff() { Send(CSNeutralFetchBuildingBuff{}); }
void NeutralZoneCtrl::SendNeutralKillBossNewsReq() { Send(CSNeutralKillBossNewsReq{}); }

int NeutralZoneCtrl::CheckNeutralZoneRemind(std::string_view remind_id) const {
  // An id other than the zone's own counts as 0.
  return remind_id == RemindId::neutralzone ? data_.GetNeutralZoneRemind() : 0;
}

// Only asks for a recount: the stored day counts stay as they are until the server sends new task
// info.
void NeutralZoneCtrl::DayChange() { Remind::Instance().DoRemind(RemindId::neutralzone); }

// Runs after every completed scene change, so the window opens on entering the zone and closes in
// any other scene.
void NeutralZoneCtrl::OnSceneChangeComplete() {
  if (InNeutralScene()) {
    guwu_view_->Open();
  } else {
    guwu_view_->Close();
  }
}

void NeutralZoneCtrl::GotoCommintTouzhu() {
  Scene::Instance().GetSceneLogic().FlyToNpc(COMMON_CONSTS::NPC_TOUZHU_ID);
}

// A guild that isn't in the building list, or a role without one, is led to the last building
// slot, because GetBuildingIndex falls back to it.
void NeutralZoneCtrl::GotoCommintBrick() { GotoBuilding(RoleData::Vo().guild_id); }

void NeutralZoneCtrl::GotoBuilding(int guild_id) {
  const NeutralBuildingPos pos = data_.GetBuildingXY(guild_id);
  // GetBuildingXY reports a building it can't find as an empty position, so zero coordinates mean
  // there is nowhere to go.
  if (pos.x <= 0 || pos.y <= 0) return;
  Scene& scene = Scene::Instance();
  // A reference, so the lines below write into the scene's own cache. It is emptied first so that
  // nothing from an earlier trip mixes with the new target, and filled before the flight starts.
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache = {};
  cache.target_cfg_id = pos.gather_id;
  cache.target_obj_type = SceneObjType::GatherObj;
  // Keeping the pending operations keeps the target through the flight.
  scene.GetSceneLogic().FlyToPos({pos.x, pos.y}, COMMON_CONSTS::NEUTRAL_SCENE_ID,
                                 SceneObjType::GatherObj, false);
}

void NeutralZoneCtrl::OnNeutralTaskInfo(const SCNeutralTaskInfo& info) {
  // Stored first, because the flush, the guide and the red dot count all read the model.
  data_.SetNeutralTaskInfo(info);
  view_->Flush();
  ShowHandInGuide();
  Remind::Instance().DoRemind(RemindId::neutralzone);
}

void NeutralZoneCtrl::ShowHandInGuide() {
  // Closed first in every case: with nothing to hand in the guide stays closed, and otherwise it
  // opens afresh for the task found, even if it was showing another.
  guide_view_->Close();
  const int task_type = data_.TaskToHandIn();
  if (task_type == 0) return;
  guide_view_->SetTaskType(task_type);
  guide_view_->Open();
}

void NeutralZoneCtrl::OnNutralTaskChange(const SCNutralTaskChange& change) {
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr) return;
  // The cast gives null both for an object that isn't in the scene and for one that isn't a role;
  // either way the change is dropped.
  auto* role = dynamic_cast<Role*>(scene->Objects().Find(ObjSide::kServer, change.obj_id));
  if (role == nullptr) return;
  // Messages and trips are for the player's own role only; the carried item below is updated for
  // any role in the scene.
  if (role->IsMainRole()) {
    if (change.reason == NEUTRAL_TASK_CHANGE_BRICK_GATHERED) {
      // For a gathered brick, param is the brick's colour, which picks the word put into the
      // message.
      const std::string color = LangAt("NeutralZone", "BrickGatherColor", change.param);
      SysMsgCtrl::ErrorRemind(Lang("NeutralZone", "BrickGatherSucc", color));
      GotoCommintBrick();
    } else if (change.reason == NEUTRAL_TASK_CHANGE_PIG_STOLEN) {
      GotoCommintTouzhu();
    }
  }
  // The param is stored as the colour carried, and a value of 0 makes UpdateSpecialTopEffect fall
  // through to the brick or remove the icon. It must be stored before that call, which reads it
  // back from the role.
  if (change.task_type == NEUTRAL_TASK_TYPE_TOUZHU) {
    role->SetRoleVoValue(&RoleVo::steal_pig_color, change.param);
    role->RefreshAnimation();
    UpdateSpecialTopEffect(*role);
  } else if (change.task_type == NEUTRAL_TASK_TYPE_MIAOYU) {
    // Unlike the pig, a brick changes only the icon, so the animation isn't refreshed.
    role->SetRoleVoValue(&RoleVo::brick_color, change.param);
    UpdateSpecialTopEffect(*role);
  }
}

// What a role carries shows above its head in its colour; a pig goes before a brick.
void NeutralZoneCtrl::UpdateSpecialTopEffect(Role& role) {
  // For example, pig colour 2 with brick colour 3 gives "nz_pig_2"; once the pig colour is 0 the
  // same role gets "nz_brick_3", and with both at 0 the icon goes.
  const RoleVo& vo = role.GetVo();
  if (vo.steal_pig_color > 0) return role.SetSpecialIcon(Format("nz_pig_%d", vo.steal_pig_color));
  if (vo.brick_color > 0) return role.SetSpecialIcon(Format("nz_brick_%d", vo.brick_color));
  role.RemoveSpecialIcon();
}

void NeutralZoneCtrl::OnNeutralTaskRewardNotice(const SCNeutralTaskRewardNotice& notice) {
  // The reward is shown in the dungeon result window, filled in as a passed run. A notice without
  // an item list shows an empty one.
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.is_pass = 1;
  pass.reward_list = notice.reward_item_list.value_or(RewardList{});
  const std::string title =
      notice.task_type ? Lang("NeutralZone", Format("TaskRewardName%d", *notice.task_type)) : "";
  // A notice without a task type leaves the title text empty.
  pass.tip1 = Yellow(title, kTitleFontSize);
  pass.tip2 = Yellow(Lang("NeutralZone", "GetExp", notice.reward_exp), kLineFontSize);
  // There is one line for both kinds, and shengwang goes first: with 50 shengwang and 20 honor
  // only the 50 is shown. With neither above 0 the line isn't set.
  if (notice.reward_shengwang > 0) {
    pass.tip3 =
        Yellow(Lang("NeutralZone", "GetRewardShengwang", notice.reward_shengwang), kLineFontSize);
  } else if (notice.reward_honor > 0) {
    pass.tip3 = Yellow(Lang("NeutralZone", "GetRewardHonor", notice.reward_honor), kLineFontSize);
  }
  dungeon::OpenFuBenStarView(pass);
}

void NeutralZoneCtrl::OnShenZhuangDropRecord(const SCShenZhuangDropRecord& message) {
  AvatarManager& avatars = AvatarManager::Instance();
  // Each record names two roles, and the avatar keys of both are registered before the flush, so
  // the log can find them when it draws.
  for (const ShenZhuangDropRecordItem& record : message.record_list) {
    avatars.SetAvatarKey(record.getter_role_id, record.getter_avatar_key_big,
                         record.getter_avatar_key_small);
    avatars.SetAvatarKey(record.misser_role_id, record.misser_avatar_key_big,
                         record.misser_avatar_key_small);
  }
  data_.SetShenZhuangDropRecord(message.record_list);
  log_view_->Flush();
}

void NeutralZoneCtrl::OnNeutralKillBossNewsList(const SCNeutralKillBossNewsList& message) {
  AvatarManager& avatars = AvatarManager::Instance();
  // As with the drop records, the avatar keys go in before the list is stored and its window
  // flushed.
  for (const NeutralKillBossNews& news : message.news_list) {
    avatars.SetAvatarKey(news.uid, news.avatar_key_big, news.avatar_key_small);
  }
  data_.SetNeutralKillBossNewsList(message.news_list);
  gold_log_view_->Flush();
}

REGISTER_CONTROLLER(NeutralZoneCtrl);

}  // namespace corvanth
