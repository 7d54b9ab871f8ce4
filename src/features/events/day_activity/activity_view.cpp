/*
 * Registers the pages of the daily activity window from the activity table, finds the table data
 * behind a page index and keeps the count on the task tab. AddPages gives every title of the table
 * a tab in the bar and adds hidden pages for group details, task chains and single activities.
 * GetCurRow and GetCurGroup turn an index back into table data, so they must agree with the
 * indexes that AddPages hands out. The listener for reminders lives from the first page shown
 * until the window closes.
 */
#include "features/events/day_activity/activity_view.h"

#include <functional>

#include "base/maths.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/activity_daily_page.h"
#include "features/events/day_activity/activity_daily_task_page.h"
#include "features/events/day_activity/activity_group_page.h"
#include "features/events/day_activity/activity_huan_page.h"
#include "features/events/day_activity/activity_picture_page.h"
#include "features/events/day_activity/activity_task_hub_page.h"
#include "features/events/day_activity/task_chain_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/guide/guide_targets.h"
#include "player/remind/remind.h"
#include "player/task/task_data.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"

namespace corvanth {
namespace {

using namespace ActivityViewIndex;

// The pages are known by their tabs' numbers.
static_assert(Task == TabIndex::TabOf(TabIndex::dayact_task));
// Renumbering one side alone stops the build here, where it would otherwise lead a tab's number to
// another page.
static_assert(Chaoswar == TabIndex::TabOf(TabIndex::dayact_chaoswar));
static_assert(XiuXian == TabIndex::TabOf(TabIndex::dayact_xiuxian));
static_assert(Zhuxie == TabIndex::TabOf(TabIndex::dayact_zhuxie));
static_assert(Camp == TabIndex::TabOf(TabIndex::dayact_camp));
static_assert(Cross == TabIndex::TabOf(TabIndex::dayact_cross));
static_assert(QunXianDou == TabIndex::TabOf(TabIndex::dayact_qxld));
static_assert(HuanTask == TabIndex::TabOf(TabIndex::dayact_huan));
static_assert(DailyTask == TabIndex::TabOf(TabIndex::dayact_renwu));
static_assert(GuiTask == TabIndex::TabOf(TabIndex::dayact_zhuagui));
static_assert(HuSong == TabIndex::TabOf(TabIndex::dayact_husong));
static_assert(HuiZhan == TabIndex::TabOf(TabIndex::dayact_huizhan));
static_assert(Swim == TabIndex::TabOf(TabIndex::dayact_swim));
static_assert(Siege == TabIndex::TabOf(TabIndex::dayact_siege_battle));
static_assert(Honorhalls == TabIndex::TabOf(TabIndex::dayact_honorhalls));
static_assert(KfPVP == TabIndex::TabOf(TabIndex::dayact_kfpvp));
static_assert(Xiongshou == TabIndex::TabOf(TabIndex::dayact_xiongshou));
static_assert(Statue == TabIndex::TabOf(TabIndex::dayact_guardstatue));
static_assert(ShuiJing == TabIndex::TabOf(TabIndex::dayact_kfsj));
static_assert(kffarmhounting == TabIndex::TabOf(TabIndex::dayact_kffarmhounting));

constexpr Size kContentSize{940, 580};

// The activity each page of its own shows; the tabs find theirs by their place.
constexpr std::pair<int, int> kPageActTypes[] = {
    {GuiTask, Day_Act_Type::ZhuaGui},
    {HuSong, Day_Act_Type::HuSong},
    {HuiZhan, Day_Act_Type::HuiZhan},
    {Swim, Day_Act_Type::Swim},
    {Siege, Day_Act_Type::GongCheng},
    {Honorhalls, Day_Act_Type::KfHonorhalls},
    {KfPVP, Day_Act_Type::KfPvp},
    {Xiongshou, Day_Act_Type::Xiongshou},
    {Statue, Day_Act_Type::GuardStatue},
    {ShuiJing, Day_Act_Type::KfShuiJing},
    {kffarmhounting, Day_Act_Type::Kffarmhounting},
};

// The picture pages that open from the hub or from outside the bar.
constexpr int kPicturePages[] = {GuiTask, HuSong,    HuiZhan, Swim,     Siege,         Honorhalls,
                                 KfPVP,   Xiongshou, Statue,  ShuiJing, kffarmhounting};

constexpr std::string_view kTabPicture = "btn_129";
constexpr float kTabGap = 6;

// Null while the table doesn't exist; the callers check for that.
DailyActivityData* ShowTable() { return DailyActivityData::TryInstance(); }

// A tab with exactly one row of the Nor kind shows that activity directly as a picture page. With
// more rows, or a single row of another kind, it becomes a group page with cells.
bool IsOwnRow(const DailyActTab& tab) {
  return tab.rows.size() == 1 && tab.rows.front().big_type == Day_Act_BigType::Nor;
}

std::vector<LayoutEntry> Layout(std::string_view record) {
  return {{std::string(ActivityView::kLayouts), std::string(record)}};
}

}  // namespace

// Gives nothing for the tabs and the detail pages, whose rows are found by place instead.
std::optional<int> ActivityViewIndex::ActTypeOfPage(int index) {
  for (const auto& [page, act_type] : kPageActTypes) {
    if (page == index) return act_type;
  }
  return std::nullopt;
}

// No pages are passed to the base here: AddPages supplies them, as they depend on the table.
// `chains` is kept by reference and must outlive the window.
ActivityView::ActivityView(TaskChainData& chains)
    : TabbedView({.view_name = std::string(GuideModuleName::DayActivity),
                  .title = Lang("DayActivity", "Title"),
                  .size = kContentSize,
                  .def_index = Task,
                  .is_modal = true},
                 {}),
      chains_(chains) {}

void ActivityView::AddPages(Scope& scope) {
  DailyActivityData* table = ShowTable();
  // Without the table not even the fixed pages are added.
  if (!table) return;
  const std::string name = GetViewName();
  const std::vector<std::string> titles = table->GetActTabStringList();
  const auto add = [&](int index, std::string label, PageFactory page, std::string_view record,
                       bool in_bar) {
    // The registration is handed to `scope`, which thus decides how long the page stays
    // registered.
    scope += TabRegistry::AddPage(name, {.index = index,
                                         .label = std::move(label),
                                         .page = std::move(page),
                                         .config_tab = Layout(record)});
    // A page outside the bar is registered like the others and can be reached by its index; only
    // its toggle is hidden.
    if (!in_bar) SetToggleVisible(index, false);
  };

  // Tabs count from 1 and titles from 0: tab 1 takes titles[0]. The task tab is picked by number
  // before its rows are looked at. A title without a group still gets a group page, with no detail
  // pages behind it.
  for (int tab = 1; tab <= static_cast<int>(titles.size()); ++tab) {
    const DailyActTab* group = table->GetActDataByIndex(tab);
    const std::string& label = titles[static_cast<size_t>(tab - 1)];
    if (tab == Task) {
      add(tab, label, PageOf<ActivityTaskHubPage>(this), "layout_task", true);
    } else if (group && IsOwnRow(*group)) {
      add(tab, label, PageOf<ActivityPicturePage>(this), "layout_picture", true);
    } else {
      add(tab, label, PageOf<ActivityGroupPage>(this), "layout_panel_daily2", true);
      // A cell of a group leads to its activity's picture page. Left without a page of its own,
      // the detail index would show the window empty under its lit tab.
      const int cells = group ? static_cast<int>(group->rows.size()) : 0;
      // GetCurRow splits a detail index back into tab and cell by kDetailBase, so a group must
      // have fewer than kDetailBase rows or its cells would run into the next tab.
      for (int cell = 0; cell < cells; ++cell) {
        add(DetailIndex(tab, cell), label, PageOf<ActivityPicturePage>(this), "layout_picture",
            false);
      }
    }
  }
  add(HuanTask, Lang("DayActivity", "RingTask"), PageOf<ActivityHuanPage>(this),
      "layout_daily_huan", false);
  add(DailyTask, Lang("DayActivity", "DailyTask"), PageOf<ActivityDailyTaskPage>(this),
      "layout_panel_task", false);
  // The first title is used only if there is one, since front() on an empty vector is undefined.
  add(DailyAct, titles.empty() ? std::string() : titles.front(), PageOf<ActivityDailyPage>(this),
      "layout_panel_daily", false);
  add(HuanJing, Lang("DayActivity", "HuanJing"), PageOf<ActivityPicturePage>(this),
      "layout_picture", false);
  for (const int page : kPicturePages) {
    // The row is needed just for the label; a page whose activity isn't in the table is still
    // registered, with an empty label.
    const DailyActShowRow* row = GetCurRow(page);
    add(page, row ? row->act_name : std::string(), PageOf<ActivityPicturePage>(this),
        "layout_picture", false);
  }
}

// The kinds of index are tried in order: detail page, page of a fixed activity, then tab. The
// pointer leads into the table's data, so callers must not keep it beyond the table's life.
const DailyActShowRow* ActivityView::GetCurRow(int index) {
  DailyActivityData* table = ShowTable();
  if (!table) return nullptr;
  if (IsDetail(index)) {
    // The quotient is the tab and the remainder the cell, counted from 0: cell 0 of a group is its
    // first row.
    const DailyActTab* group = table->GetActDataByIndex(index / kDetailBase);
    return group ? At(group->rows, int64_t{index % kDetailBase}) : nullptr;
  }
  if (const std::optional<int> act_type = ActTypeOfPage(index)) {
    return table->GetActDataByActType(*act_type);
  }
  const DailyActTab* tab = table->GetActDataByIndex(index);
  // A tab with several activities has no single current row and gives null; GetCurGroup returns
  // its whole list.
  return tab && IsOwnRow(*tab) ? &tab->rows.front() : nullptr;
}

const DailyActTab* ActivityView::GetCurGroup(int index) {
  DailyActivityData* table = ShowTable();
  // Detail pages and the pages numbered above the tabs have no group, so callers must expect null.
  if (!table || IsDetail(index) || index > kTabCount) return nullptr;
  return table->GetActDataByIndex(index);
}

int ActivityView::TaskTabRemindNum() const {
  const TaskData* tasks = TaskData::TryInstance();
  const int daily_left = tasks ? tasks->GetTaskRemainTimes(GameEnum::TASK_TYPE_RI) : 0;
  // Added in 64 bits and then clamped, so that two large counts can't overflow an int. Missing
  // task data counts as 0.
  return ClampToInt(int64_t{daily_left} + activities::Daily()->GetPaohuanRemind());
}

// ---- Callbacks ----

void ActivityView::LoadCallBack(int, int loaded_times) {
  // The bar's settings come before the check on the load count, so they are applied on every load.
  if (Tabbar* tabbar = GetTabbar()) {
    // The task tab counts what is left to do in figures, not with a bare dot.
    tabbar->ShowRemindCount(Task);
    tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
    tabbar->SetSpaceInterval(kTabGap);
  }
  // The title and the tutorial registration belong to the first load only; repeating them would
  // add both a second time.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWord("t_open_server2"));
  // The tutorials find every control of the window by its name: nothing needs a lookup.
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::Activity,
      [](std::string_view, const GuideTargets::Params&) -> std::optional<GuideTarget> {
        return std::nullopt;
      });
}

void ActivityView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  DailyActivityProtocols::SendGetYaoShouGuangChangState();
  DailyActivityProtocols::SendGetSuoYaoTaState();
}

void ActivityView::ShowIndexCallBack(int index) {
  // These two are the activities that the picture page enters through a room, so the state of
  // their rooms is asked for as soon as the tab is shown.
  if (index == Zhuxie) activities::SendActivityRoomStatusReq(ACTIVITY_TYPE::ZHUXIE);
  if (index == Chaoswar) activities::SendActivityRoomStatusReq(ACTIVITY_TYPE::CHAOSWAR);
  // Sent before the listener check below, so that every change of page is announced and not just
  // the first after opening.
  shown.Emit(index);
  // This runs again on each change of page; one subscription is enough for as long as the window
  // is open.
  if (remind_listener_.Active()) return;
  remind_listener_ = Remind::Instance().NotifyOneRemindChange(
      [this](const std::string& id, int count) { ActRemindChangeCallback(id, count); });
}

// The callback uses `this`, so it ends with the window's closing. The reset also makes the
// listener inactive, which lets the next opening subscribe again.
void ActivityView::CloseCallBack(CloseReason) { remind_listener_.Reset(); }

// The pages' own redraws follow; the bar lights the tab that a detail page belongs to.
void ActivityView::OnFlush(const FlushRequests&, int) {
  if (Tabbar* tabbar = GetTabbar()) tabbar->ChangeToIndex(TabOfPage(GetShowIndex()));
}

void ActivityView::ActRemindChangeCallback(const std::string& remind_id, int) {
  if (!GetTabbar()) return;
  // Both chains share the one number on the task tab, so the count that came with the change isn't
  // used and the sum is taken again: 3 daily tasks and a ring count of 2 show 5.
  if (remind_id != RemindId::daily_task && remind_id != RemindId::daily_huan) return;
  SetRemindNumByIndex(Task, TaskTabRemindNum());
}

}  // namespace corvanth
