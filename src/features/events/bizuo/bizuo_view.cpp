/*
 * Builds the three-tab daily-work window and handles what belongs to its frame: the offline-rest
 * time, the button that adds to it, the opening sound and the tutorial's lookups. The pages do
 * their own drawing, but the work page receives this window and keeps its browsing state here. The
 * hint flag is held here too, and passed on to the work page when that page exists. The
 * mount-fight request of the controller is also defined here, and it is sent only after checks on
 * the scene and the role's level.
 */
#include "features/events/bizuo/bizuo_view.h"

#include "base/text.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "features/events/bizuo/bizuo_hall_page.h"
#include "features/events/bizuo/bizuo_week_page.h"
#include "features/events/bizuo/bizuo_work_page.h"
#include "features/growth/offline_rest/offline_rest_api.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/guide/guide_targets.h"
#include "player/items/bag_ctrl.h"
#include "player/items/item_data.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "ui/controls/tabbar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kTabPicture = "toggle_115";

// The constants are written out in the header, so these checks stop the build if the shared tab
// values ever move away from them.
static_assert(BiZuoView::kBB == TabIndex::TabOf(TabIndex::bizuo_bizuo));
static_assert(BiZuoView::kBAH == TabIndex::TabOf(TabIndex::bizuo_act_hall));
static_assert(BiZuoView::kBTT == TabIndex::TabOf(TabIndex::bizuo_time_table));

TabSpec BiZuoTab(int index, PageFactory page, std::string_view record,
                 std::string_view remind_id = {}) {
  // The index serves twice, as the tab's number and as the place of its label in the language
  // table, so renumbering a tab also changes its label.
  return {.index = index,
          .label = LangAt("BiZuo", "TabGrop", index),
          .page = std::move(page),
          .config_tab = {{"bizuo_ui_cfg", std::string(record)}},
          .remind_id = std::string(remind_id)};
}

// One item uses at once; several open the window that uses as many as asked.
bool UseOfflineItem(int item_id) {
  const int64_t held = ItemData::Instance().GetItemNumInBagById(item_id);
  if (held <= 0) return false;
  if (held == 1) {
    BagCtrl::Instance().SendUseItem(ItemData::Instance().GetItemIndex(item_id), 1);
  } else {
    BiZuoCtrl::Instance().open_offline_use(item_id);
  }
  return true;
}

}  // namespace

// The tabs are handed to the base class before this class's own members are initialised, so
// nothing that runs during base construction may read them through the pointer given to the work
// page.
BiZuoView::BiZuoView()
    : TabbedView(
          {.view_name = std::string(GuideModuleName::BiZuo),
           .title = Lang("BiZuo", "Title"),
           .config_tab = {{"bizuo_ui_cfg", "layout_bizuo_frame"}},
           .texture_path_list = {"res/xui/bizuo.png", "res/xui/advanced.png",
                                 "res/xui/activity_hall.png", "res/xui/achievement.png"},
           .def_index = kBB,
           .is_modal = true},
          {BiZuoTab(kBB, PageOf<BiZuoWorkPage>(this), "layout_bizuo", RemindId::bizuo_level_up),
           BiZuoTab(kBAH, PageOf<BiZuoHallPage>(), "layout_activity_hall"),
           BiZuoTab(kBTT, PageOf<BiZuoWeekPage>(), "layout_week_calendar")}) {}

// The flag is stored first because the work page may not exist yet; when that page loads, it reads
// the stored value through TipsShown.
void BiZuoView::SetTipsFlag(bool flag) {
  tips_shown_ = flag;
  if (BiZuoWorkPage* page = FindPage<BiZuoWorkPage>(kBB)) page->ShowTips(flag);
}

void BiZuoView::LoadCallBack(int, int loaded_times) {
  // The controls and the guide registration are set up on the first load only; a later call would
  // repeat them.
  if (loaded_times > 1) return;
  CreateTopTitle(WorkPicture("", "t_bizuo_title"));
  if (Tabbar* tabbar = GetTabbar()) tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
  OnClick("btn_add_time", &BiZuoView::OnAddTime);
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::BiZuo, std::bind_front(&BiZuoView::GetGuideUiCallBack, this));
}

void BiZuoView::OpenCallBack() {
  // The frame sounds the opening itself; daily work adds its own sound, unless a tutorial runs.
  AudioManager& audio = AudioManager::Instance();
  const FunctionGuide* guide = FunctionGuide::TryInstance();
  if (guide == nullptr || !guide->GetIsGuideing()) {
    audio.PlayOtherEffect(&AudioOtherRow::Bizuo, AudioInterval::Ui);
  }
}

void BiZuoView::CloseCallBack(CloseReason reason) {
  // A close by the system leaves a running tutorial alone; any other reason stops the one tied to
  // this window.
  if (reason != CloseReason::kSystem) {
    if (FunctionGuide* guide = FunctionGuide::TryInstance()) {
      guide->StopGuideByModuleName(GuideModuleName::BiZuo);
    }
  }
  SetTipsFlag(false);
}

// Whatever the key and the tab, the frame's time is drawn again.
void BiZuoView::OnFlush(const FlushRequests&, int) {
  const int64_t held = BiZuoCtrl::Instance().offline_rest_time();
  Text("lbl_off_line_time").Set(Lang("BiZuo", "OfflineTime", offline_rest::TimeText(held)));
}

void BiZuoView::OnAddTime() {
  // The limit of 72000 seconds is 20 hours, and at or above it no item is used.
  if (BiZuoCtrl::Instance().offline_rest_time() >= kOfflineTotalTime) {
    SysMsgCtrl::ErrorRemind(Lang("OfflineRest", "OfflineTimeFull"));
    return;
  }
  // The two-hour item is tried first, and the five-hour one only when the bag has none of it. With
  // neither held, the event below names the five-hour item.
  if (UseOfflineItem(kTwoHourOfflineItem) || UseOfflineItem(kFiveHourOfflineItem)) return;
  GlobalEventSystem::Fire(KnapsackEventType::KNAPSACK_LECK_ITEM, kFiveHourOfflineItem, 1);
}

// Without parameters the answer is the end-of-guide mark. Otherwise the first one must be a whole
// number, the work item counted from 0; bad text or a work page not yet built gives no target.
std::optional<GuideTarget> BiZuoView::GetGuideUiCallBack(std::string_view,
                                                         const std::vector<std::string>& params) {
  if (params.empty()) return GuideTarget{.kind = GuideTarget::Kind::EndGuideFlag};
  BiZuoWorkPage* page = FindPage<BiZuoWorkPage>(kBB);
  const std::optional<int> item = ParseInt(params.front());
  if (page == nullptr || !item) return std::nullopt;
  return page->GuideItem(*item);
}

// Nothing is asked while the main role is changing mounts, or below the riding level.
void BiZuoCtrl::FightMountGoonReq(int flag) const {
  const Scene* scene = Scene::TryInstance();
  // With no scene or no main role the mount check is passed over, and only the level can still
  // hold the request back.
  if (scene != nullptr && scene->HasMainRole() && scene->GetMainRole().IsInMountChange()) return;
  if (RoleData::Level() < data_.GetFightMountOpenLevel()) return;
  SendBiZuoOperate(DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_IS_CHARGE, 0, 0, flag);
}

}  // namespace corvanth
