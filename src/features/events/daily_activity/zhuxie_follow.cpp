/*
 * Shows the demon-slaying tasks and the boss's return time in a HUD panel with two tabs, and walks
 * the role to either. The owner builds the panel once and then refreshes it; a refresh sorts the
 * table's tasks by the server's progress, may click the first row for the player and asks for the
 * reward of finished tasks. Progress is read anew from DailyActivityData each time, so the model
 * must be updated before a refresh. The row clicked last is remembered in AutoAcceptTaskIndex,
 * which decides whether the next refresh clicks by itself.
 */
#include "features/events/daily_activity/zhuxie_follow.h"

#include "base/count_down_manager.h"
#include "base/text.h"
#include "base/timers.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/task/task_data.h"
#include "protocol/scene_vo.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"
#include "world/actors/monster.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

constexpr double kAutoWalkDelay = 0.2;
constexpr int kFaint = 100;
constexpr int kOpaque = 255;
constexpr Color kTaskBlue{172, 225, 255};
constexpr int kBossTab = 2;
constexpr int kTaskTab = 1;
constexpr size_t kBossRewards = 3;

DailyActivityData& Model() { return DailyActivityData::Instance(); }

// The server's progress, or none.
ZhuxieTaskInfo ProgressOf(int task_id) {
  // A task without a record gets a blank one that carries just its id, so callers need no null
  // check.
  const ZhuxieTaskInfo* info = Model().GetOneZhuXieTaskInfo(task_id);
  return info ? *info : ZhuxieTaskInfo{.task_id = task_id};
}

BaseSceneLogic& Logic() { return Scene::Instance().GetSceneLogic(); }

// Whether the object is one the task asks for: a monster or a gather object of the task's id.
bool IsTaskTarget(const SceneObj* target, int param_id) {
  if (const auto* monster = dynamic_cast<const Monster*>(target)) {
    return monster->GetMonsterId() == param_id;
  }
  // The type is tested before the cast, because only a gather object's data may be read as a
  // GatherVo. A null target fails here too, having already failed the dynamic_cast.
  return target != nullptr && target->GetType() == SceneObjType::GatherObj &&
         static_cast<const GatherVo&>(target->GetVo()).gather_id == param_id;
}

}  // namespace

// ---- A task row ----

void ZhuXieFollowTask::CreateChild() {
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i] = Place<BaseCell>(Format("ph_reward_%d", i));
  AddClickEventListener([this] { OnClick(); });
}

bool ZhuXieFollowTask::HasFetchReward() const {
  return ProgressOf(GetData().task_id).is_fetch_reward != 0;
}

// By the amount the table needs, where the sort goes by the server's.
bool ZhuXieFollowTask::IsTaskCanComplete() const {
  // A claimed task no longer counts as completable, however high its progress: 10 of 10 passes
  // only until the reward is fetched.
  const ZhuxieTaskInfo progress = ProgressOf(GetData().task_id);
  return progress.is_fetch_reward == 0 && GetData().param_max_value <= progress.param_value;
}

void ZhuXieFollowTask::OnFlush() {
  const ZhuXieTaskRow& row = GetData();
  const ZhuxieTaskInfo progress = ProgressOf(row.task_id);
  const bool claimed = HasFetchReward();
  const bool finished = row.param_max_value <= progress.param_value;
  // Rewards depend on the role's level; a level without a row gives an empty list, and the loop
  // below then clears the cells.
  const ZhuXieTaskRewardRow reward = Model().GetZhuxieTaskReward(row.task_id);
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (i < reward.item.size()) {
      cells_[i]->SetData(reward.item[i]);
    } else {
      // A row can be given another task, so cells beyond the new reward list must drop what they
      // showed before.
      cells_[i]->ClearData();
    }
  }
  // Claimed is tested first, since a claimed task usually has its full count as well and would
  // otherwise read as merely finished.
  const int status = claimed ? 4 : finished ? 3 : 2;
  const auto tint = [claimed](Color color) { return claimed ? COLOR3B::GRAY : color; };
  // Names from the table are escaped before colouring, so that characters in them are not taken
  // for markup.
  Rich("rich_title")
      .Set(Colored(EscapeMarkup(row.item_name), tint(COLOR3B::GREEN)) + " " +
           Colored(LangAt("Task", "task_status", status), tint(COLOR3B::YELLOW)));
  const std::string count = Format("(%d/%d)", progress.param_value, row.param_max_value);
  Rich("rich_desc")
      .Set(Colored(EscapeMarkup(row.task_name), tint(kTaskBlue)) + " " +
           Colored(count, tint(finished ? COLOR3B::YELLOW : COLOR3B::RED)));
}

void ZhuXieFollowTask::AutoCompleteTask() const {
  DailyActivityProtocols::SendZhuXieFetchTaskReward(GetData().task_id);
}

void ZhuXieFollowTask::OnClick() {
  // An empty or claimed row ignores the click and leaves the remembered index as it was.
  if (!HasData() || HasFetchReward()) return;
  if (IsTaskCanComplete()) {
    AutoCompleteTask();
  } else if (GetData().task_type != static_cast<int>(ZhuXieFollow::Task_Type::Role)) {
    // The row may show another task by then.
    auto_walk_ =
        GlobalTimerQuest::AddDelayTimer([row = GetData()] { AutoFindTarget(row); }, kAutoWalkDelay);
  }
  // Set for Role tasks as well, which neither claim nor walk. AutoAcceptTask acts only while this
  // is 1, so clicking the third row stops later refreshes from sending the role off to the first.
  ZhuXieFollow::AutoAcceptTaskIndex = GetIndex();
}

// Tries three goals in turn: the object already targeted if it fits the task, then the nearest
// fitting monster or gather object, then the position in the table.
void ZhuXieFollowTask::AutoFindTarget(const ZhuXieTaskRow& row) {
  Scene& scene = Scene::Instance();
  scene.ClearAllOperate();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  SceneObj* target = hud::GetTargetObj();
  if (!IsTaskTarget(target, row.param_id)) target = nullptr;
  const auto kind = static_cast<SceneObjType>(row.event);
  if (!target && kind == SceneObjType::Monster) target = SelectMinDisMonster(row.param_id);
  if (!target && kind == SceneObjType::GatherObj) target = SelectMinDisGather(row.param_id);
  // Filled before the branch, because the walk to an object and the walk to a position both need
  // to carry the task.
  cache.task_id = row.task_id;
  cache.target_cfg_id = row.param_id;
  if (target) {
    cache.target_obj_id = target->GetObjId();
    cache.target_obj = *target;
    hud::SetTargetObj(target);
    Logic().SelectTargetObj(*target, true);
    return;
  }
  // A negative coordinate means that the task has no place to walk to, so with no object found the
  // role stays put.
  if (row.x < 0 || row.y < 0) return;
  cache.SetTile({row.x, row.y});
  cache.target_obj_type = kind;
  Logic().MoveToPos({row.x, row.y}, BaseSceneLogic::GetTargetPosDistance(kind), true);
}

// ---- The boss block ----

ZhuXieFollowBoss::ZhuXieFollowBoss() : LayoutPanel("activity_ui_cfg", "layout_zhuxie_boss") {
  SetOnClick([] { WalkToBoss(); });
}

// The countdown's callbacks hold this block's pointer, so the count must end before the block
// does.
ZhuXieFollowBoss::~ZhuXieFollowBoss() { ClearCD(); }

void ZhuXieFollowBoss::ClearCD() { count_down_.Reset(); }

void ZhuXieFollowBoss::OnFlush() {
  // Each flush starts a new count, and the old one has to stop first or both would write to the
  // same label.
  ClearCD();
  const ZhuXieOtherRow& boss = Model().GetZhuXieOther();
  // An unknown monster leaves the label's text as it is.
  if (const std::string name = DailyActivityData::MonsterName(boss.boss_id); !name.empty()) {
    Text("lbl_boss_name").Set(name);
  }
  const double next = static_cast<double>(Model().GetOneZhuXieBossInfo().next_boss_refresh_time);
  const double left = next - TimeCtrl::GetServerTime();
  // A refresh time already past shows the boss as ready without the question that CompleteCallBack
  // asks; the model's default of 0 ends here too.
  if (left <= 0) return Text("lbl_boss_time").Set(Lang("TaskFollow", "CanKill"));
  count_down_ = CountDownManager::AddCountDown(
      Format("ZhuXieFollowBoss%d", 1),
      {.total_time = left,
       .on_update = [this](double elapsed, double total) { UpdateCallBack(elapsed, total); },
       .on_complete = [this] { CompleteCallBack(); }});
  // Fills the label at once instead of leaving it to the first tick.
  UpdateCallBack(0, left);
}

void ZhuXieFollowBoss::UpdateCallBack(double elapsed, double total) {
  // Both are cut to whole seconds before subtracting: of 90.7 in total, 0.9 elapsed shows 90 and
  // 1.2 elapsed shows 89.
  const double left = std::floor(total) - std::floor(elapsed);
  // Minutes and seconds, the minutes running on past the hour: "62:03".
  Text("lbl_boss_time").Set(TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kMinutes));
}

void ZhuXieFollowBoss::CompleteCallBack() {
  ClearCD();
  Text("lbl_boss_time").Set(Lang("TaskFollow", "CanKill"));
  alert_ = Alert::Ask({.text = Lang("FuBen", "BossUpdateTip"), .on_ok = [] { WalkToBoss(); }});
}

// Goes by the boss's position in the table and does not look for the monster in the scene, so it
// starts the same walk whether or not the boss has returned.
void ZhuXieFollowBoss::WalkToBoss() {
  const ZhuXieOtherRow& boss = Model().GetZhuXieOther();
  Scene& scene = Scene::Instance();
  scene.ClearAllOperate();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.target_obj_type = SceneObjType::Monster;
  cache.target_obj_id = boss.boss_id;
  cache.SetTile({boss.boss_x, boss.boss_y});
  Logic().MoveToPos({boss.boss_x, boss.boss_y},
                    BaseSceneLogic::GetTargetPosDistance(SceneObjType::Monster), true);
}

// ---- The panel ----

ZhuXieFollowPanel::ZhuXieFollowPanel(std::function<void()> on_hide)
    : LayoutPanel("activity_ui_cfg", "layout_zhuxie_follow") {
  // The plain rule keeps the task list still under a finger. Our rows, two lines of words beside
  // two reward cells, let the panel show two and a half of the vale's four tasks, so a still list
  // would hide the last ones (claimed tasks sort last) for the whole stay: the list scrolls.
  list_ = Place<ListView<ZhuXieFollowTask>>("ph_task_list");
  boss_ = Place<ZhuXieFollowBoss>("ph_boss");
  for (size_t i = 0; i < kBossRewards; ++i) {
    BaseCell& cell = Place<BaseCell>(Format("ph_boss_reward_%d", i));
    // Rewards are numbered from 1 and cells from 0, so cell 0 takes reward 1; a missing reward
    // leaves its cell without data.
    if (const ZhuXieShowRewardRow* row = Model().GetZhuxieBossReward(static_cast<int>(i) + 1)) {
      cell.SetData({.item_id = row->item_id, .num = 1});
    }
    // Only the first is there to be looked into.
    if (i > 0) {
      cell.SetIsShowTips(false);
      cell.SetEventEnabled(false);
    }
    boss_cells_[i] = cell;
  }
  OnClick("btn_tab_task", [this] { OnClickTask(); });
  OnClick("btn_tab_boss", [this] { OnClickBoss(); });
  OnClick("btn_left", std::move(on_hide));
  UpdateBossListView();
  // Opened last, once the boss block and its cells are in place, so that they start hidden behind
  // the task tab.
  OnClickTask();
}

void ZhuXieFollowPanel::OnClickTask() {
  OnClickBarBtn(kTaskTab);
  list_->SetVisible(true);
  SetBossListVisible(false);
}

void ZhuXieFollowPanel::OnClickBoss() {
  OnClickBarBtn(kBossTab);
  list_->SetVisible(false);
  SetBossListVisible(true);
}

void ZhuXieFollowPanel::OnClickBarBtn(int tab) {
  const bool boss_tab = tab == kBossTab;
  GetNode("btn_tab_task").SetOpacity(boss_tab ? kFaint : kOpaque);
  GetNode("btn_tab_boss").SetOpacity(boss_tab ? kOpaque : kFaint);
  // The reward cells belong to the panel and not to the boss block, so hiding the block would not
  // hide them.
  for (const Handle<BaseCell>& cell : boss_cells_) {
    if (cell) cell->SetVisible(boss_tab);
  }
}

void ZhuXieFollowPanel::SetBossListVisible(bool visible) {
  boss_->SetVisible(false);
  if (visible) boss_->SetVisible(true);
}

bool ZhuXieFollowPanel::GetBossVisible() const {
  const ZhuXieFollowBoss* boss = boss_.Get();
  return boss != nullptr && boss->IsVisible();
}

// Finds the row by task id, since sorting separates list positions from table order. It only
// redraws: the row keeps its place until the next full refresh.
void ZhuXieFollowPanel::UpdateOneTaskItem(int task_id) {
  for (ZhuXieFollowTask* row : list_->GetItems()) {
    if (row->HasData() && row->GetData().task_id == task_id) row->Flush();
  }
}

// Finished and unclaimed first, then unfinished, then claimed; each in table order. A task that the
// server has not mentioned counts as finished: it needs 0 of 0.
std::vector<ZhuXieTaskRow> ZhuXieFollowPanel::SortTask() const {
  std::vector<ZhuXieTaskRow> groups[3];
  for (const ZhuXieTaskRow& row : Model().GetZhuXieTaskList()) {
    const ZhuxieTaskInfo progress = ProgressOf(row.task_id);
    const bool claimed = progress.is_fetch_reward != 0;
    const bool finished = progress.max_value <= progress.param_value;
    // Claimed wins over finished: 5 of 5 unclaimed goes to group 0, 3 of 5 to group 1, and 5 of 5
    // claimed to group 2.
    groups[claimed ? 2 : finished ? 0 : 1].push_back(row);
  }
  std::vector<ZhuXieTaskRow> sorted;
  for (auto& group : groups) sorted.insert(sorted.end(), group.begin(), group.end());
  return sorted;
}

// The sorted list must be set before the two automatic steps, as both read their tasks from it.
void ZhuXieFollowPanel::UpdateTaskListView() {
  TaskData::Instance().UpdateCanAcceptListByDefine();
  list_->SetDataList(SortTask());
  list_->JumpToIndex(1);
  AutoAcceptTask();
  AutoCompleteTasks();
}

void ZhuXieFollowPanel::AutoAcceptTask() {
  if (ZhuXieFollow::AutoAcceptTaskIndex != 1) return;
  const ZhuXieTaskRow* first = list_->GetData(1);
  // Claimed tasks sort last, so a claimed first row means that every task is claimed and nothing
  // is left to start.
  if (!first || ProgressOf(first->task_id).is_fetch_reward != 0) return;
  if (ZhuXieFollowTask* row = list_->GetItemAt(1)) row->OnClick();
}

// Applies the same test as IsTaskCanComplete, but to the list's data and not its row views, so it
// does not depend on which rows exist on screen.
void ZhuXieFollowPanel::AutoCompleteTasks() {
  for (const ZhuXieTaskRow& row : list_->GetDataList()) {
    const ZhuxieTaskInfo progress = ProgressOf(row.task_id);
    if (progress.is_fetch_reward == 0 && row.param_max_value <= progress.param_value) {
      DailyActivityProtocols::SendZhuXieFetchTaskReward(row.task_id);
    }
  }
}

// ---- The owner ----

void ZhuXieFollow::Init() {
  // A repeated call leaves a built panel alone and does not refresh it.
  if (IsBuilt()) return;
  MainuiMultiLayout* built = slide_.Build("ZhuXieFollow", kSize, kFromTop);
  if (built == nullptr) return;
  // The show button waits level with the panel's top, on the HUD's own layer.
  slide_.AddShowButton(
      slide_.PanelCornerOnHud(),
      {.name = "btn_zhuxie_show", .picture = ResPath::GetMainui("task_btn_right")});
  ZhuXieFollowPanel& panel =
      built->TextureLayout().Add<ZhuXieFollowPanel>([this] { OnClickLeft(); });
  panel.SetAnchor({0, 0});
  panel.SetPosition({0, 0});
  // Has to be set before the flush, which returns early while this handle is empty.
  panel_ = panel;
  FlushZhuXieFollowView();
}

void ZhuXieFollow::DestroyTaskView() {
  slide_.Release();
  // Emptied along with the slide, so that later updates find no panel and do nothing.
  panel_ = {};
}

bool ZhuXieFollow::GetBossVisible() const {
  const ZhuXieFollowPanel* panel = panel_.Get();
  // Answers false, without touching the panel, before Init and after DestroyTaskView.
  return IsBuilt() && panel != nullptr && panel->GetBossVisible();
}

void ZhuXieFollow::UpdateOneTaskItem(int task_id) {
  if (ZhuXieFollowPanel* panel = panel_.Get(); IsBuilt() && panel != nullptr) {
    panel->UpdateOneTaskItem(task_id);
  }
}

void ZhuXieFollow::FlushZhuXieFollowView() {
  ZhuXieFollowPanel* panel = panel_.Get();
  if (!IsBuilt() || panel == nullptr) return;
  panel->UpdateTaskListView();
  panel->UpdateBossListView();
}

}  // namespace corvanth
