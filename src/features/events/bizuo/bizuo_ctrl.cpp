#include "features/events/bizuo/bizuo_ctrl.h"

#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/activity/activity_data.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/objects/object_services.h"

namespace corvanth {
namespace {

// Among the things to do, before the events.
constexpr int kHudIconOrder = 50;
constexpr int kDailyTaskLevel = 52;
constexpr int kGuildTaskLevel = 44;
constexpr int kEscortNpc = 180;
constexpr std::string_view kHallModule = "activity_hall";

const BiZuoData& Data() { return BiZuoCtrl::Instance().Data(); }

void CloseWindow() { BiZuoCtrl::Instance().Close(); }

// A work item of the hall: in at once while the activity is open, else the hall's tab.
void JoinThroughHall(int activity_type) {
  const std::optional<ActivityHallRow> row =
      ActIvityHallCtrl::Instance().Data().GetActivityCfgByType(activity_type);
  const int level = row ? row->level : 0;
  if (RoleData::Level() < level) {
    SysMsgCtrl::ErrorRemind(Lang("Activity", "KuFuLevelTis", level));
    return;
  }
  if (ActivityData::Instance().GetActivityIsOpen(activity_type)) {
    ActivityData::SendActivityEnterReq(activity_type);
    CloseWindow();
    return;
  }
  BiZuoCtrl::Instance().View().Open(BiZuoView::kBAH);
}

void GoToPlace(const BiZuoWorkItem& item) {
  const std::optional<BiZuoPlace> place = Data().GetOpenViewByIndex(item.index);
  if (!place) return;
  // The server's record names no activity, so the hall's tab is where such work ends.
  if (place->module_name == kHallModule) return JoinThroughHall(0);
  BiZuoCtrl::Instance().SetViewTipsFlag(false);
  FunOpen::Instance().OpenViewByName(place->module_name, place->tab);
  CloseWindow();
}

}  // namespace

BiZuoCtrl::BiZuoCtrl() {
  RegisterProtocol<CSDailyWorkOperaReq>();
  RegisterProtocol(&BiZuoCtrl::OnBiZuoAllInfo);
  RegisterProtocol(&BiZuoCtrl::OnBiZuoWorkInfo);
  RegisterProtocol(&BiZuoCtrl::OnSwordImageChange);
  // Checked only when a message asks for it.
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::bizuo_level_up,
                                                 [this] { return CheckLevelUpRemind(); });
  // A new role level opens and closes kinds of work, and may reorder them.
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this] {
    data_.UpdateBiZuoInfo();
    view_.Flush(BiZuoView::kBB);
  });
  // A whole day's counter list redraws the open window once it is stored; a single counter's
  // update leaves it as drawn.
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE, [this](int counter_id) {
    if (counter_id == kAnyDayCounter) Flush();
  });
  // An escort cart rides the mount of the image that its owner won by daily work.
  scope_ += ObjectServices::Instance().daily_work_mount.Provide(
      [this](int image_id) { return data_.GetBiZuoEffect(image_id); });
  AddRoutes();
  AddTourStops();
  scope_ += Hud::AddIcon({.name = MainuiIconName::BiZuo,
                          .area = HudIconArea::kTop,
                          .order = kHudIconOrder,
                          .route = GuideModuleName::BiZuo,
                          .remind_ids = {RemindId::bizuo_level_up}});
}

void BiZuoCtrl::AddRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::BiZuo,
                                 [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ += router.RegisterRoute(
      GuideModuleName::Daily,
      [this](std::optional<int>, const RouteParams&) { Open(BiZuoView::kBB); });
  scope_ += router.RegisterRoute(
      GuideModuleName::ActIvityHall,
      [this](std::optional<int>, const RouteParams&) { Open(BiZuoView::kBAH); });
  // No control opens the level-up view; its route lets the console and scripts reach it.
  scope_ += router.RegisterRoute(up_view_.Name(), up_view_);
}

void BiZuoCtrl::AddTourStops() {
  scope_ += Tour::Add(view_);
  scope_ += Tour::Add(find_view_);
  scope_ += Tour::Add(up_view_);
  scope_ += Tour::Add(activity_desc_view_, [this] {
    const std::vector<HallActivity> today = data_.GetActivityHallCfg();
    OpenActivityDesc(today.empty() ? HallActivity{} : today.front());
  });
}

void BiZuoCtrl::DoWork(const BiZuoWorkItem& item) {
  if (item.index == BIZUO_TYPE::RI_CHANG) {
    if (RoleData::Level() < kDailyTaskLevel) {
      SysMsgCtrl::ErrorRemind(Lang("BiZuo", "DailyTip"));
      return;
    }
    TaskCtrl::DoDailyTask(&CloseWindow);
    TaskChains& chains = TaskGuide::Instance().Chains();
    chains.SetIsOpenAutoDailyTask(true);
    chains.SetIsAutoDialyTasking(true);
    return;
  }
  if (item.index == BIZUO_TYPE::HU_SONG) {
    TaskCtrl::Instance().go_to_npc(kEscortNpc);
    return;
  }
  if (item.index == BIZUO_TYPE::XIAN_MENG) {
    if (RoleData::Vo().guild_id <= 0) return SysMsgCtrl::ErrorRemind(Lang("Chat", "NoGuild"));
    if (RoleData::Level() < kGuildTaskLevel) {
      SysMsgCtrl::ErrorRemind(Lang("BiZuo", "GuildTip"));
      return;
    }
    TaskCtrl::DoXianMengTask(&CloseWindow);
    return;
  }
  GoToPlace(item);
}

void BiZuoCtrl::SendBiZuoOperate(DAILY_WORK_OPERA_REQ_TYPE opera_type, int sword_type, int level,
                                 int is_charge, int find_type, int find_all) {
  Send(CSDailyWorkOperaReq{.opera_type = opera_type,
                           .sword_type = sword_type,
                           .level = level,
                           .is_charge = is_charge,
                           .find_type = find_type,
                           .find_all = find_all});
}

void BiZuoCtrl::Open(std::optional<int> tab) { view_.Open(tab); }

void BiZuoCtrl::Flush() {
  if (view_.IsOpen()) view_.Flush(kEveryTab, BiZuoView::kFlushFrame);
}

void BiZuoCtrl::SetViewTipsFlag(bool flag) {
  view_.SetTipsFlag(flag);
  Flush();
}

void BiZuoCtrl::OpenActivityDesc(const HallActivity& row) {
  activity_desc_view_.SetData(row);
  activity_desc_view_.Open();
}

int BiZuoCtrl::CheckLevelUpRemind() const {
  if (data_.GetIsCanFind()) return 1;
  return data_.CanLevelUpRemind();
}

void BiZuoCtrl::OnBiZuoAllInfo(const SCDailyWorkAllInfo& message) {
  data_.SetAllInfo(message);
  if (view_.IsOpen()) {
    view_.Flush(BiZuoView::kBB);
    view_.Flush(kEveryTab, BiZuoView::kFlushFrame);
  }
  if (find_view_.IsOpen()) find_view_.Flush();
  Remind::Instance().DoRemind(RemindId::bizuo_level_up);
}

// Only the level panel is redrawn; the request waits while the window is closed.
void BiZuoCtrl::OnBiZuoWorkInfo(const SCDailyWorkLevelInfo& message) {
  data_.SetLevelInfo(message);
  view_.Flush(BiZuoView::kBB, BiZuoView::kFlushUpLevel);
  Remind::Instance().DoRemind(RemindId::bizuo_level_up);
}

REGISTER_CONTROLLER(BiZuoCtrl);

}  // namespace corvanth
