/*
 * Runs the zone's main window, where a row of buttons picks one task and the matching page shows
 * its places, bosses, flag or buildings. SelectTypeBtn stores the choice, fills in the shared
 * detail area and flushes; OnFlush then refreshes the buttons, shows the chosen page and fills
 * that page alone. What is shown comes from the zone data and its tables, while requests and other
 * windows go through the controller. Taps on places end in FlyThere, which sends the role off and
 * closes the window, except on the brick page, where the controller is given a guild's building.
 */
#include "features/events/neutral_zone/neutral_zone_view.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/events/neutral_zone/neutral_zone_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_consts.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kStampZOrder = 1000;
constexpr int kButtonFontSize = 30;
constexpr int kProgressFontSize = 24;
constexpr int kDescFontSize = 20;
constexpr int kFlagFontSize = 20;
// The scene table's row for type 0 holds the place the join button leads to; the selectable tasks
// count from 1.
constexpr int kEntryPointTask = 0;
constexpr int kFlagPlace = 1;

std::string White(std::string_view text, int size) {
  return HtmlTool::GetHtml(text, COLOR3B::WHITE, size);
}

// Language keys end in a number: "TaskName" and 2 give "TaskName2". FlushPlaceNames passes a place
// number here instead of a task type.
std::string TaskKey(std::string_view key, int task_type) { return Format("%s%d", key, task_type); }

// These two tasks describe their progress by state, where the others show a count.
bool IsCarryingTask(int task_type) {
  return task_type == NEUTRAL_TASK_TYPE_TOUZHU || task_type == NEUTRAL_TASK_TYPE_MIAOYU;
}

// Negative once the time has passed. A time of 0, which the data gives for a boss the server did
// not name, therefore counts as long past.
double SecondsUntil(int64_t server_time) {
  return static_cast<double>(server_time) - TimeCtrl::GetServerTime();
}

}  // namespace

NeutralZoneView::NeutralZoneView(const NeutralZoneData& data)
    : XuiBaseView({.name = "NeutralZoneView",
                   .view_name = std::string(GuideModuleName::NeutralZone),
                   .title = Lang("NeutralZone", "Title"),
                   .config_tab = {{"neutralzone_ui_cfg", 1},
                                  {"neutralzone_ui_cfg", "layout_icon_1"},
                                  {"neutralzone_ui_cfg", "layout_icon_2"},
                                  {"neutralzone_ui_cfg", "layout_icon_3"},
                                  {"neutralzone_ui_cfg", "layout_icon_4"},
                                  {"neutralzone_ui_cfg", "layout_icon_5"}},
                   .texture_path_list = {"res/xui/neutralzone.png"},
                   .is_modal = true}),
      data_(data) {}

NeutralZoneView::~NeutralZoneView() = default;

const BaseCell* NeutralZoneView::RewardCell(int index) const {
  // Indexes run from 0 to 2, and anything else gives null instead of reading past the array.
  if (index < 0 || index >= NeutralZoneData::kRewardCells) return nullptr;
  return task_reward_cell_[static_cast<size_t>(index)].Get();
}

void NeutralZoneView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& stamp = GetNode("img_all_reward");
  stamp.SetZOrder(kStampZOrder);
  // The stamp stays hidden until ShowTaskDetail finds a finished task. Its high z order keeps it
  // above the reward cells created next.
  stamp.SetVisible(false);
  CreateRewardCells();
  BindControls();
  SelectTypeBtn(select_type_btn_);
}

void NeutralZoneView::CreateRewardCells() {
  for (int i = 0; i < NeutralZoneData::kRewardCells; ++i) {
    BaseCell& cell = Place<BaseCell>(Format("ph_reward_cell_%d", i));
    cell.SetName(Format("cell_reward_%d", i));
    cell.SetIsShowTips(true);
    task_reward_cell_[static_cast<size_t>(i)] = cell;
  }
}

void NeutralZoneView::BindControls() {
  for (int task = 1; task <= kTaskCount; ++task) {
    OnClick(Format("layout_select_btn_%d", task), [this, task] { SelectTypeBtn(task); });
    // The flag page has one picture with a name of its own, bound after the loop.
    if (task == NEUTRAL_TASK_TYPE_KANQI) continue;
    for (int place = 1; place <= NeutralZoneData::kPlaces; ++place) {
      // The pages reuse the same child names, so the path must start with the page: task 2 and
      // place 3 give "layout_icon_2/btn_img_icon_3".
      const std::string name = Format("layout_icon_%d/btn_img_icon_%d", task, place);
      if (FindNode(name) == nullptr) continue;  // The brick page has a building per enemy.
      OnClick(name, [this, task, place] { OnBtnImgIconHandler(task, place); });
    }
  }
  OnClick("layout_icon_3/btn_img_kanqi", [this] { OnBtnImgKanQiHandler(); });
  OnClick("layout_btn_log", [] { NeutralZoneCtrl::Instance().LogOpen(); });
  OnClick("layout_btn_gold_log", [] { NeutralZoneCtrl::Instance().GoldLogOpen(); });
  OnClick("btn_miaoyu_buff", [] { NeutralZoneCtrl::Instance().BuffOpen(); });
  OnClick("layout_btn_join", [this] { OnBtnJoinHandler(); });
  OnClick("btn_tips", [] {
    DescTip::SetContent(Lang("NeutralZone", "ContentTips"), Lang("NeutralZone", "TitleTips"));
  });
}

void NeutralZoneView::ShowIndexCallBack(int) {
  // The flush does not wait for the reply; it shows the area as last known.
  NeutralZoneCtrl::SendNeutralAreaInfoReq();
  Flush();
}

void NeutralZoneView::ReleaseCallBack() {
  // The countdowns would otherwise go on ticking after the window's nodes are released.
  for (Token& timer : boss_timers_) timer.Reset();
  for (Handle<BaseCell>& cell : task_reward_cell_) cell = {};
}

void NeutralZoneView::SelectTypeBtn(int task_type) {
  // An unknown type falls back to this task, so the value stored below is one that has a button
  // and a page.
  if (task_type < 1 || task_type > kTaskCount) task_type = NEUTRAL_TASK_TYPE_JIAOFEI;
  select_type_btn_ = task_type;
  // The choice is stored before this check, so a type picked before the window has loaded is kept,
  // and LoadCallBack passes it in again.
  if (!IsLoaded()) return;
  for (int task = 1; task <= kTaskCount; ++task) {
    const char* picture = task == task_type ? "btn_200_select" : "btn_200";
    Image(Format("img_select_btn_%d", task)).SetPicture(ResPath::GetNeutralZone(picture));
  }
  if (const NeutralTaskCfgRow* row = data_.GetNeutralTaskCfgByTaskType(task_type)) {
    ShowTaskDetail(*row);
  }
  // The boss and flag pages show area state that changes on the server, so choosing one asks for
  // it anew.
  if (task_type == NEUTRAL_TASK_TYPE_LIEMO || task_type == NEUTRAL_TASK_TYPE_KANQI) {
    NeutralZoneCtrl::SendNeutralAreaInfoReq();
  }
  const std::string join =
      Lang("NeutralZone", "OpenTimerTxt") + Lang("NeutralZone", TaskKey("TaskName", task_type));
  Rich("rich_join_txt").Set(White(join, kProgressFontSize));
  Flush();
}

void NeutralZoneView::ShowTaskDetail(const NeutralTaskCfgRow& row) {
  const int task_type = row.task_type;
  const NeutralTaskItem* task = data_.GetNeutralTaskInfoByTaskType(task_type);
  // The progress line and the stamp need the server's count for this task. The description and
  // rewards below come from tables and are set either way.
  if (task != nullptr && task->param) {
    const bool done = data_.IsTaskDone(task_type);
    GetNode("img_all_reward").SetVisible(done);
    const std::string text = done ? Lang("NeutralZone", "YiWanCheng") : ProgressText(row, *task);
    Rich("rich_task_progress").Set(White(text, kProgressFontSize));
  }
  // Find is used here because it can report a missing key; a task without a description then gets
  // an empty text.
  const std::optional<std::string> desc =
      Language::Instance().Find("NeutralZone", TaskKey("TaskDes", task_type));
  Rich("rich_task_des").Set(White(desc.value_or(""), kDescFontSize));
  ShowRewards(row);
}

std::string NeutralZoneView::ProgressText(const NeutralTaskCfgRow& row,
                                          const NeutralTaskItem& task) const {
  const int state = task.task_state.value_or(0);
  // Carrying tasks have one wording for each state and no numbers; a state outside the three gives
  // an empty line.
  if (IsCarryingTask(row.task_type)) {
    switch (state) {
      case CAN_ACCEPT:
        return Lang("NeutralZone", "NoOpen");
      case ACCEPT_PROCESS:
        return Lang("NeutralZone", "NotYunShuIng");
      case COMMIT:
        return Lang("NeutralZone", "YunShuIng");
      default:
        return {};
    }
  }
  if (state == CAN_ACCEPT) return Lang("NeutralZone", "NoOpen");
  // The count so far comes first and the row's target second: a param of 4 against a row param of
  // 10 passes 4, then 10.
  return Lang("NeutralZone", TaskKey("TaskProgress", row.task_type), task.param.value_or(0),
              row.param);
}

void NeutralZoneView::ShowRewards(const NeutralTaskCfgRow& row) {
  const int level = RoleData::Level();
  for (size_t i = 0; i < task_reward_cell_.size(); ++i) {
    BaseCell* cell = task_reward_cell_[i].Get();
    if (cell == nullptr) continue;
    // A row with two rewards fills cells 0 and 1 and hides cell 2. Rewards beyond the last cell
    // are not shown.
    const bool shown = i < row.reward_item.size();
    cell->SetVisible(shown);
    if (shown) cell->SetData(data_.ShownReward(row.reward_item[i], row.task_type, level));
  }
}

void NeutralZoneView::OnFlush(const FlushRequests&, int) {
  FlushTaskButtons();
  for (int task = 1; task <= kTaskCount; ++task) {
    GetNode(Format("layout_icon_%d", task)).SetVisible(task == select_type_btn_);
  }
  GetNode("btn_miaoyu_buff").SetVisible(select_type_btn_ == NEUTRAL_TASK_TYPE_MIAOYU);
  FlushPage();
}

void NeutralZoneView::FlushTaskButtons() {
  for (int task_type = 1; task_type <= kTaskCount; ++task_type) {
    const NeutralTaskCfgRow* row = data_.GetNeutralTaskCfgByTaskType(task_type);
    const NeutralTaskItem* task = data_.GetNeutralTaskInfoByTaskType(task_type);
    // A button is left as it is until its table row, its task and today's count are all there; the
    // count is dereferenced below.
    if (row == nullptr || task == nullptr || !task->day_count) continue;
    const std::string name =
        Lang("NeutralZone", TaskKey("BtnName", task_type), *task->day_count, row->day_count_max);
    Rich(Format("rich_btn_name_%d", task_type)).Set(White(name, kButtonFontSize));
    GetNode(Format("img_yiwancheng_%d", task_type)).SetVisible(data_.IsTaskDone(task_type));
  }
}

// Pages other than the chosen one are hidden, so their contents wait until they are picked and
// flushed.
void NeutralZoneView::FlushPage() {
  switch (select_type_btn_) {
    case NEUTRAL_TASK_TYPE_JIAOFEI:
      return FlushPlaceNames(NEUTRAL_TASK_TYPE_JIAOFEI, "JiaoFeiDianTxt");
    case NEUTRAL_TASK_TYPE_LIEMO:
      return FlushBosses();
    case NEUTRAL_TASK_TYPE_KANQI:
      return FlushFlag();
    case NEUTRAL_TASK_TYPE_TOUZHU:
      return FlushPlaceNames(NEUTRAL_TASK_TYPE_TOUZHU, "TouZhuDianTxt");
    case NEUTRAL_TASK_TYPE_MIAOYU:
      return FlushBuildings();
    default:
      return;
  }
}

Node* NeutralZoneView::PageNode(int task_type, std::string_view name) const {
  // Null when the page lacks the node. Callers put the result through dynamic_cast, which passes
  // null on, so one check covers both a missing node and one of another type.
  return FindNode(Format("layout_icon_%d/%s", task_type, name));
}

void NeutralZoneView::FlushPlaceNames(int task_type, std::string_view key) {
  for (int place = 1; place <= NeutralZoneData::kPlaces; ++place) {
    if (auto* label = dynamic_cast<Label*>(PageNode(task_type, Format("lbl_timer_%d", place)))) {
      // These labels hold fixed place names despite their timer names; place 2 of "JiaoFeiDianTxt"
      // reads the key "JiaoFeiDianTxt2".
      label->Set(Lang("NeutralZone", TaskKey(key, place)));
    }
  }
}

// Each boss counts down to its refresh, then reads as refreshed in green.
void NeutralZoneView::FlushBosses() {
  for (int boss = 1; boss <= NeutralZoneData::kBossCount; ++boss) {
    auto* timer =
        dynamic_cast<Label*>(PageNode(NEUTRAL_TASK_TYPE_LIEMO, Format("lbl_timer_%d", boss)));
    auto* hp =
        dynamic_cast<Label*>(PageNode(NEUTRAL_TASK_TYPE_LIEMO, Format("lbl_boss_hp_%d", boss)));
    if (hp != nullptr) {
      hp->Set(Lang("NeutralZone", "SurplusHp") + Format("%d%%", data_.GetBossHpPer(boss)));
    }
    if (timer == nullptr) continue;
    // The callbacks copy this handle instead of the raw pointer and check it at each call, so a
    // tick that comes after the label is gone does nothing.
    Handle<Label> label = *timer;
    const auto refreshed = [label] {
      if (Label* alive = label.Get()) alive->Set(Lang("NeutralZone", "HasRefresh"), COLOR3B::GREEN);
    };
    const int64_t refresh_time = data_.GetNextBossRefreshTime(boss);
    const double left = SecondsUntil(refresh_time);
    // Bosses count from 1 and the tokens from 0.
    Token& token = boss_timers_[static_cast<size_t>(boss - 1)];
    // Dropped before either outcome: an older countdown would go on writing red times over the new
    // text, even over the green one.
    token.Reset();
    if (left <= 0) {
      refreshed();
      continue;
    }
    timer->Set(TimeUtil::FormatSecond2Str(left), COLOR3B::RED);
    token = CountDownManager::AddCountDown(
        Format("neutralzone_timer%d", boss),
        {.total_time = left,
         .interval = 1,
         .on_update =
             [label, refresh_time](double, double) {
               if (Label* alive = label.Get()) {
                 // The countdown only sets the pace; the time shown is worked out again from the
                 // server clock.
                 alive->Set(TimeUtil::FormatSecond2Str(SecondsUntil(refresh_time)), COLOR3B::RED);
               }
             },
         .on_complete = refreshed});
  }
}

// Health other than 0 means the flag still stands and shows the percentage. At 0 the page names
// the guild that brought it down, or the player when no guild name was given.
void NeutralZoneView::FlushFlag() {
  const int hp = data_.GetFlagHpPer();
  std::string text;
  if (hp != 0) {
    text =
        HtmlTool::GetHtml(Lang("NeutralZone", "QiZhiSurplusHp", hp), COLOR3B::GREEN, kFlagFontSize);
  } else if (!data_.GetFlagSkillGuildName().empty()) {
    // Names go into marked-up text, so they are escaped first; otherwise markup characters in a
    // name would be read as tags.
    const std::string guild = EscapeMarkup(data_.GetFlagSkillGuildName());
    text = White(Lang("NeutralZone", "KillGuildName", guild), kFlagFontSize);
  } else {
    const std::string user = EscapeMarkup(data_.GetFlagSkillUserName());
    text = White(Lang("NeutralZone", "KillUserName", user), kFlagFontSize);
  }
  if (auto* rich = dynamic_cast<RichText*>(PageNode(NEUTRAL_TASK_TYPE_KANQI, "rich_kanqi"))) {
    rich->Set(text);
  }
  const int64_t refresh = data_.GetNextFlagRefreshTime();
  std::string when = Lang("NeutralZone", "HasRefresh");
  // A refresh time of 0 keeps the refreshed wording. Any other is shown as a clock time, padded to
  // two digits, such as 09:05.
  if (refresh != 0) {
    const CalendarTime at = TimeUtil::ToCalendar(static_cast<double>(refresh));
    when = Format("%02d:%02d", at.hour, at.min);
  }
  if (auto* label = dynamic_cast<Label*>(PageNode(NEUTRAL_TASK_TYPE_KANQI, "lbl_flag_refresh"))) {
    label->Set(when);
  }
}

void NeutralZoneView::FlushBuildings() {
  const std::vector<NeutralBuilding> enemies = data_.GetEenemyBuilding(RoleData::Vo().guild_id);
  for (size_t k = 0; k < enemies.size(); ++k) {
    const NeutralBuilding& building = enemies[k];
    // Labels count from 1 and the list from 0, so the first enemy building fills
    // "lbl_miaoyu_name_1" and "lbl_timer_1".
    const int shown = static_cast<int>(k) + 1;
    auto* name = dynamic_cast<Label*>(
        PageNode(NEUTRAL_TASK_TYPE_MIAOYU, Format("lbl_miaoyu_name_%d", shown)));
    auto* bricks =
        dynamic_cast<Label*>(PageNode(NEUTRAL_TASK_TYPE_MIAOYU, Format("lbl_timer_%d", shown)));
    if (name != nullptr) {
      // A building without a guild id above 0 belongs to no guild and gets the public building's
      // name.
      name->Set(building.guild_id > 0 ? building.guild_name
                                      : Lang("NeutralZone", "PublicBuilding"));
    }
    if (bricks != nullptr) bricks->Set(Lang("NeutralZone", "BrickRemainNum", building.brick_num));
  }
}

void NeutralZoneView::OnBtnImgIconHandler(int task_type, int place) {
  // Brick pictures stand for buildings, not table places. This must use the same list and order as
  // FlushBuildings, so that place 1 leads to the building named first; a place past the end of the
  // list is ignored.
  if (task_type == NEUTRAL_TASK_TYPE_MIAOYU) {
    const std::vector<NeutralBuilding> enemies = data_.GetEenemyBuilding(RoleData::Vo().guild_id);
    if (place >= 1 && place <= static_cast<int>(enemies.size())) {
      NeutralZoneCtrl::Instance().GotoBuilding(enemies[static_cast<size_t>(place - 1)].guild_id);
    }
    return;
  }
  const NeutralSceneRow* row = data_.GetNeutralSceneCfgByTaskType(task_type);
  if (row == nullptr) return;
  const NeutralPlace there = NeutralZoneData::PlaceOf(*row, place);
  // For an unset place no flight starts and the window stays open.
  if (there.IsSet()) FlyThere(there);
}

void NeutralZoneView::OnBtnImgKanQiHandler() {
  if (const NeutralSceneRow* row = data_.GetNeutralSceneCfgByTaskType(NEUTRAL_TASK_TYPE_KANQI)) {
    FlyThere(NeutralZoneData::PlaceOf(*row, kFlagPlace));
  }
}

void NeutralZoneView::OnBtnJoinHandler() {
  // The entry place does not depend on the selected task, though the text by the button names that
  // task.
  if (const NeutralSceneRow* row = data_.GetNeutralSceneCfgByTaskType(kEntryPointTask)) {
    FlyThere(NeutralZoneData::PlaceOf(*row, kFlagPlace));
  }
}

void NeutralZoneView::FlyThere(const NeutralPlace& place) {
  Scene::Instance().GetSceneLogic().FlyToPos(place.tile, place.scene_id, SceneObjType::Unknown,
                                             false);
  // Closing comes with the flight, so the window does not cover the scene the role is sent to.
  Close();
}

}  // namespace corvanth
