/*
 * Shows the tasks in hand as a list and turns a tap into a journey or a feature's own action.
 * Changes of the tasks, the role's level or its team lead to Redraw, which builds the whole list
 * anew with ListEntries instead of patching single rows. A tap and the guide's finger both go
 * through Follow, so they behave alike. The team's bonus is kept in TaskWindows and not in the
 * panel, so it can arrive before the panel exists.
 */
#include "features/guidance/tasks/task_follow.h"

#include "base/text.h"
#include "features/guidance/tasks/task_follow_seams.h"
#include "features/guidance/tasks/task_guide.h"
#include "features/guidance/tasks/task_windows.h"
#include "features/hud/hud_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/tables/scene_list.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/society/society_data.h"
#include "player/task/task_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/text/markup.h"
#include "world/actors/main_role.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using namespace GameEnum;

// The list is only as high as its rows, so that taps below them reach the world.
constexpr float kRowPitch = 86;
// Rows beyond these scroll; the panel shows none cut in half.
constexpr int kWholeRows = 4;
constexpr float kMostHeight = kRowPitch * kWholeRows;
// The caption and tag of the team's line, after those of the task types.
constexpr int kTeamLineType = 8;

// A node counts as shown when it and its ancestors are all visible. The null above the root ends
// the climb with true, so a null node passes as well.
bool IsShownInTree(const Node* node) {
  return !node || (node->IsVisible() && IsShownInTree(node->Parent()));
}

}  // namespace

TaskFollow::TaskFollow() : LayoutPanel("task_ui_cfg", "layout_task_follow") {
  SetName("TaskFollow");
  list_ = Place<ListView<Entry>>("ph_task", DrawEntry);
  list_->SetSelectCallBack([this](const Entry& entry, int) {
    list_->CancelSelect();
    Follow(entry);
  });

  const auto redraw = [this] { Redraw(); };
  GetScope() += TaskData::Instance().NotifyDataChangeCallBack(redraw);
  GetScope() += TaskData::Instance().NotifyListChangeCallBack(redraw);
  GetScope() += RoleData::Instance().NotifyAttrChange(&RoleVo::level, redraw);
  GetScope() += GlobalEventSystem::Bind(OtherEventType::TEAM_INFO_CHANGE, redraw);
  // The callbacks above report changes alone, so the first list has to be drawn here.
  Redraw();
}

bool TaskFollow::GetVisible() {
  const TaskFollow* panel = hud::GetPart<TaskFollow>();
  return panel && IsShownInTree(panel) && !hud::IsTaskFollowHiding();
}

std::optional<GuideTarget> TaskFollow::GetGuideUI() {
  // A role that finds its way on its own, or fights by itself, needs no finger to send it.
  const Scene* scene = Scene::TryInstance();
  if (scene != nullptr && scene->GetSceneLogic().GetIsGuaiJiing()) return {};
  if (scene != nullptr && scene->HasMainRole()) {
    const MainRole& hero = scene->GetMainRole();
    if (hero.IsMove() && hero.IsAutoMove()) return {};
  }
  const TaskFollow* panel = hud::GetPart<TaskFollow>();
  BaseRender<Entry>* row = panel ? panel->list_->GetItemAt(1) : nullptr;
  if (!row) return {};
  // The action copies the entry, so it still works after a redraw has given the row other data.
  return GuideTarget{.node = *row, .action = [entry = row->GetData()] { Follow(entry); }};
}

void TaskFollow::UpdateTaskListView() {
  // Without a panel nothing is lost: its constructor draws the current state when it is built.
  if (TaskFollow* panel = hud::GetPart<TaskFollow>()) panel->Redraw();
}

void TaskFollowSeams::Redraw() { TaskFollow::UpdateTaskListView(); }

void TaskFollow::GetTeamExp(int percent) { TaskWindows::Instance().team_exp_per = percent; }

Token TaskFollow::FollowTeamBonus() {
  return GlobalEventSystem::Bind(RoleEventType::EXP_EXTRA_CHANGE,
                                 [](const SCRoleExpExtraPer& bonus) {
                                   // Bonuses of other types come by the same event and must not
                                   // overwrite the team's percentage.
                                   if (bonus.exp_extra_type != ExpExtraType::kTeam) return;
                                   GetTeamExp(bonus.exp_extra_per);
                                   OnTeamDataChange();
                                 });
}

std::optional<TaskFollow::Entry> TaskFollow::TeamLine() {
  const int percent = TaskWindows::Instance().team_exp_per;
  if (percent <= 0 || !SocietyData::Instance().GetIsInTeam()) return std::nullopt;
  return Entry{.task_type = kTeamLineType,
               .name = Lang("TaskFollow", "TeamBonus"),
               .desc = Lang("TaskFollow", "TeamBonusDesc", percent),
               .on_tap = [] { FunOpen::Instance().OpenViewByName(GuideModuleName::NewTeam); }};
}

std::vector<TaskFollow::Entry> TaskFollow::ListEntries() {
  const TaskData& tasks = TaskData::Instance();
  std::vector<Entry> entries;
  for (const TaskConfig* task : tasks.GetActiveTasks()) {
    const bool wants_npc = tasks.GetTaskStatus(task->task_id) != TASK_STATUS_ACCEPT_PROCESS;
    entries.push_back(
        {task->task_id, task->task_type, wants_npc, task->task_name, tasks.GetTaskDesc(*task)});
  }
  // The errands that features add come after the tasks.
  if (const TaskFollowSeams* seams = TaskFollowSeams::TryInstance()) {
    seams->follow_lines.ForEach([&entries](const auto& line_of) {
      if (std::optional<FollowLine> line = line_of()) {
        entries.push_back({.task_type = line->task_type,
                           .name = std::move(line->name),
                           .desc = std::move(line->desc),
                           .on_tap = std::move(line->on_tap)});
      }
    });
  }
  const std::optional<VirtualGuajiTask> spot = TaskData::GetVirtualGuajiTask();
  const auto scene = spot ? Config_scenelist(spot->scene_id) : std::nullopt;
  // The hunting ground is offered while no main task is active. A spot whose scene has no table
  // entry is left out, as it could not be named.
  if (scene && !tasks.GetOneActiveTask(TASK_TYPE_ZHU)) {
    // The description is drawn as rich text, so the scene's name is escaped lest its characters be
    // read as markup. The task_id stays 0, which sends Follow to hunting.
    entries.push_back({.task_type = TASK_TYPE_GUAJI,
                       .name = Lang("TaskFollow", "Hunt"),
                       .desc = Lang("TaskFollow", "HuntAt", EscapeMarkup(scene->name))});
  }
  // Second, where it is in sight without taking the first line, at which the guide points.
  if (std::optional<Entry> team = TeamLine()) {
    // With three entries the team goes in at index 1 and the old second line moves to index 2.
    // With none it goes in at 0, as index 1 would lie past the end.
    entries.insert(entries.begin() + std::min<ptrdiff_t>(1, std::ssize(entries)), std::move(*team));
  }
  return entries;
}

void TaskFollow::DrawEntry(RenderNode& row, const Entry& entry) {
  row.Text("lbl_type").Set(Lang("TaskFollow", Format("Type%d", entry.task_type)));
  row.Text("lbl_name").Set(entry.name);
  row.Rich("rich_desc").Set(entry.desc);
  row.Image("img_tag").SetPicture(Format("res/xui/task/tag_%d.png", entry.task_type));
  row.Show("img_ready", entry.wants_npc);
}

void TaskFollow::Follow(const Entry& entry) {
  // Clearing comes first: done later, it would wipe out the journey that on_tap or TaskCtrl has
  // just begun.
  Scene::Instance().ClearAllOperate();
  if (entry.on_tap) return entry.on_tap();
  const TaskConfig* task = TaskData::Instance().GetTaskConfig(entry.task_id);
  // The main task then goes on by itself, and must not lure the role away from any other.
  if (task && task->task_type == TASK_TYPE_ZHU) {
    TaskGuide::Instance().StartGame();
  } else {
    TaskGuide::Instance().SetXinShouTasking(false);
  }
  // An id without a task configuration, such as the hunting line's 0, sends the role hunting.
  task ? TaskCtrl::OperateFollowTask(*task) : TaskCtrl::GuaJiGetMonster();
}

void TaskFollow::Redraw() {
  std::vector<Entry> entries = ListEntries();
  // Two entries make the list 172 high; six would need 516 and are capped at 344.
  const float height = std::min(kMostHeight, kRowPitch * static_cast<float>(entries.size()));
  const float width = ContentSize().width;
  list_->SetContentSize({width, height});
  // Held by its top edge at kMostHeight, a short list hangs from the top and leaves the free space
  // below it.
  list_->SetAnchor({0, 1});
  list_->SetPosition({0, kMostHeight});
  list_->SetDataList(std::move(entries));
}

}  // namespace corvanth
