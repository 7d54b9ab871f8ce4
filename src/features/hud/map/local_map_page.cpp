/*
 * Runs the local map page: the scene's picture with its marks, the list of people, monsters and
 * doors, and the panel for changing line. OnFlush rebuilds marks and list from a fresh
 * LocalMapEntries, and the events bound in LoadCallBack and ShowIndexCallBack mostly just ask for
 * that flush. Team-mates go their own way: a timer sends requests, and the TEAM_MEMBER_POS event
 * brings the places to OnFlushTeamMemberPos. Choosing a row or tapping the picture hands the
 * journey to the scene, and the end of the walk, or a flight by shoe, clears the chosen row and
 * the drawn path.
 */
#include "features/hud/map/local_map_page.h"

#include <numeric>

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/hud/map/map_ctrl.h"
#include "features/hud/map/map_picture_panel.h"
#include "features/hud/map/map_seams.h"
#include "features/hud/map/map_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/tables/scene_config.h"
#include "framework/util/common_data_manager.h"
#include "player/activity/activity_data.h"
#include "player/task/task_data.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/actor_events.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/party_seams.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

constexpr double kTeamPollSeconds = 0.5;
constexpr double kSlideSeconds = 0.2;
constexpr float kLineRowHeight = 57;
// Caps the rows at 9.1 * 57 = 518.7 high; from ten lines on, the rest is reached by scrolling.
constexpr float kMostLineRows = 9.1;
// Against the height of the rows shown: the list is a little shorter, its plate and the panel
// a little taller, and the panel starts this much further down than the rows are high.
constexpr float kLineListTrim = 5;
constexpr float kLinePlateGrowth = 22;
constexpr float kLinePanelGrowth = 25;
constexpr float kLineSlideExtra = 5;
constexpr int kCrowdedBossScenes[] = {111, 114};
constexpr Color kDoorColor = Color::Rgb(0x9fe8ff);
constexpr Color kMonsterColor = Color::Rgb(0xffd0b8);
constexpr Color kTeamColor = Color::Rgb(0x72e06a);
constexpr float kClosedArrowTurn = -90;
constexpr float kTaskFlagRise = 18;  // Over the person's own mark.

std::string PictureOf(SceneObjType type) {
  if (type == SceneObjType::Npc) return ResPath::GetMap("npc");
  if (type == SceneObjType::Monster) return ResPath::GetMap("monster");
  return ResPath::GetMap(type == SceneObjType::Door ? "door" : "gather");
}

// Builds the scene's marks in a fixed order, with the task flags in a pass of their own after all
// the others. A flag is a second mark on the person's tile, so someone in a task appears in the
// list twice.
std::vector<MapMarker> MarkersOf(const LocalMapEntries& entries, int scene_id) {
  std::vector<MapMarker> markers;
  const auto add = [&](const MapEntry& entry, std::string label = {}, Color color = kWhite,
                       bool beside = false) {
    markers.push_back({entry.tile, PictureOf(entry.type), std::move(label), color, false, beside});
  };
  for (const MapEntry& gather : entries.gathers) add(gather);
  for (const MapEntry& npc : entries.npcs) add(npc);
  for (const MapEntry& monster : entries.monsters) {
    // A monster at level 30 is labelled "(lv30)"; one without a level gets an empty label.
    add(monster, monster.level ? Format("(lv%d)", *monster.level) : "", kMonsterColor, true);
  }
  for (const MapEntry& door : entries.doors) add(door, door.name, kDoorColor);
  for (const TilePos& point : entries.invasion_points) {
    markers.push_back({point, ResPath::GetMainui("btn_monsterinvade")});
  }
  for (const MapEntry& npc : entries.npcs) {
    if (npc.is_in_task) {
      markers.push_back(
          {.tile = npc.tile, .picture = ResPath::GetMap("role_flag"), .rise = kTaskFlagRise});
    }
  }
  // Handlers registered on the seam are called with the full list on each flush, before it goes to
  // the picture.
  MapSeams::Instance().markers.CallAll(scene_id, markers);
  return markers;
}

// The header is itself a MapEntry with just a type and a name, which is why DrawRow can draw both
// kinds of row from one type.
AccordionGroup<MapEntry> Group(std::string_view title, SceneObjType type,
                               std::vector<MapEntry> entries) {
  return {{.type = type, .name = Lang("Map", title)}, std::move(entries)};
}

// A header's arrow points down while its group is open and turns a quarter back while closed; the
// chosen entry stands on the lit row in white.
void DrawRow(AccordionItemRender<MapEntry>& row, const MapEntry& entry) {
  if (!row.IsChild()) {
    row.Image("img_kind").SetPicture(PictureOf(entry.type));
    row.GetNode("img_arrow").SetRotation(row.IsExpanded() ? 0 : kClosedArrowTurn);
    return row.Text("lbl_group").Set(entry.name);
  }
  const bool chosen = row.IsSelect();
  row.Image("img_row_bg").SetPicture(ResPath::GetCommon(chosen ? "img9_123" : "img9_121"));
  row.Text("lbl_name").SetColor(chosen ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
  row.Text("lbl_name").Set(entry.name);
  row.Text("lbl_level").Set(entry.level ? Lang("Map", "level", *entry.level) : "");
  row.Show("img_task", entry.is_in_task);
}

// Sends the role to the chosen entry within the present scene. The cache tells the scene what is
// sought there, so it is filled in before FlyToPos; the old operation is cleared before that, not
// after.
void OnListSelectEven(const MapEntry& entry, AccordionPlace) {
  Scene& scene = Scene::Instance();
  scene.ClearAllOperate();
  MoveToPosCache& cache = scene.GetMoveToPosCache();
  cache.target_obj_type = entry.type;
  cache.target_cfg_id = entry.id;
  // In these scenes a monster's entry also sets a random range, so that arrivals need not all
  // share one tile.
  if (entry.type == SceneObjType::Monster && Contains(kCrowdedBossScenes, scene.GetSceneId())) {
    cache.fly_random_range = COMMON_CONSTS::FLY_BOSS_RANDOM_RANGE;
  }
  scene.GetSceneLogic().FlyToPos(entry.tile, scene.GetSceneId(), entry.type, false);
}

// Walks to a tapped tile. A scene type that forbids it answers with a message, while a tile that
// is blocked or in a jump path is passed over silently, unless the map is set to ignore blocks.
void WalkTo(TilePos tile) {
  Scene& scene = Scene::Instance();
  if (scene.GetSceneType() == SceneType::JIUSHEDAO_FB) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "SceneCanNotAutoMove"));
  }
  const GameMapHelper& map = HandleGameMapHandler();
  if (!map.GetIsIgnoreBlock() && (map.GetIsBlockZone(tile) || map.GetIsInJumpPathZone(tile)))
    return;
  scene.ClearAllOperate();
  scene.GetMainRole().DoMoveOperate(tile, 1, {}, true);
}

// A party comes first; without one, only a Kf_PVP scene has a side to ask about. Otherwise nothing
// is sent and the poll's tick does nothing.
void SendTeamMemberPosReq() {
  Scene& scene = Scene::Instance();
  if (PartySeams::Instance().team_index()) {
    Scene::SendReqTeamMemberPos();
  } else if (scene.GetSceneType() == SceneType::Kf_PVP) {
    Scene::SendMultiuserChallengeReqSideMemberPos();
  }
}

void OnClickGuaJi() {
  BaseSceneLogic& logic = Scene::Instance().GetSceneLogic();
  // The button calls this on touch and again on click, so one tap can arrive twice; the test makes
  // the second call do nothing.
  if (logic.GetGuaiJiType() != GUAI_JI_TYPE::MONSTER) logic.SetGuaiJi(GUAI_JI_TYPE::MONSTER);
}

std::string LineName(int line) {
  return line == 0 ? "" : Lang("Common", "SceneLine", CommonDataManager::GetDaXie(line));
}

}  // namespace

MapMarker MapMarker::Boss(TilePos tile, std::string_view name, int level) {
  // The level is shown from 2 up: level 30 adds " lv.30" to the name, while 0 and 1 leave the name
  // alone.
  const std::string label = level > 1 ? Format("%s lv.%d", name, level) : std::string(name);
  return {.tile = tile, .picture = ResPath::GetMap("monster"), .label = label};
}

// Places the picture and the list first, because the handlers below use both without a test. What
// is bound here lasts until release, so it also runs while the page is hidden.
void LocalMapPage::LoadCallBack() {
  picture_ =
      Place<MapPicturePanel>("ph_img_bg", WalkTo, [this] { fly_shoe_.ClickFlyShoeHandler(); });
  list_ = Place<Accordion<MapEntry>>("ph_list", DrawRow);
  list_->SetSelectCallBack(OnListSelectEven);
  // A flight by shoe ends the walk that the lit row and the drawn path belong to.
  UntilRelease() += fly_shoe_.Leaving().Connect([this] {
    list_->CancelSelectState();
    picture_->ClearWalkPath();
  });
  // Any touch on it starts the hunt, as soon as the finger comes down.
  GetNode("btn_goto_guaji").SetOnTouch([](const Touch&) { OnClickGuaJi(); });
  OnClick("btn_goto_guaji", OnClickGuaJi);
  // The switch between the two pages stays hidden: the tabs do its work.
  Show("layout_map_change", false);
  OnClick("layout_map_change", [this] {
    Window().ChangeToIndex(Window().GetShowIndex() == MapView::kLocalPage ? MapView::kWorldPage
                                                                          : MapView::kLocalPage);
  });
  PlaceLines();
  // The end of a walk clears its row and its line even while the window is closed, so that no
  // stale choice is lit when it opens again.
  UntilRelease() += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] {
    list_->CancelSelectState();
    picture_->ClearWalkPath();
  });
  UntilRelease() +=
      GlobalEventSystem::Bind(SceneEventType::TEAM_MEMBER_POS,
                              [this](const auto& members) { OnFlushTeamMemberPos(members); });
  // Whatever the loading screen covered, the team-mates' places from before it are stale.
  UntilRelease() += GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] {
    picture_->ShowTeam({});
    Flush();
  });
  UntilRelease() += ActivityData::Instance().NotifyActChangeCallback([this](const auto& change) {
    // Elsewhere the invasion adds no marks, so its start or end would change nothing on this map.
    const bool invaded = Scene::Instance().GetSceneId() == kMonsterInvadeScene;
    if (invaded && change.activity_type == ACTIVITY_TYPE::MONSTER_INVADE) Flush();
  });
}

void LocalMapPage::ShowIndexCallBack() {
  // Places from an earlier showing may be out of date; the marks stay off until the next answer.
  picture_->ShowTeam({});
  // The poll goes on over the world page too, until the window closes.
  if (!team_poll_.Active()) {
    team_poll_ = GlobalTimerQuest::AddRunQuest(SendTeamMemberPosReq, kTeamPollSeconds);
  }
  // Bound afresh at each showing and dropped on hiding, unlike the handlers of LoadCallBack.
  Scope& shown = UntilHidden();
  shown += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE,
                                   [this] { picture_->FollowMainRole(); });
  // Only a change that can move a task mark redraws: a task that comes, goes or is met, or a new
  // one on offer. Progress alone moves none.
  TaskData& tasks = TaskData::Instance();
  shown += tasks.NotifyDataChangeCallBack([this, &tasks](int task_id, int reason) {
    const TaskInfo* task = tasks.GetTaskInfo(task_id);
    if (reason != GameEnum::DATALIST_CHANGE_REASON_UPDATE || (task && task->is_complete)) Flush();
  });
  shown += tasks.NotifyListChangeCallBack([this](TaskListChangeReason reason) {
    if (reason == TASK_LIST_CHANGE_REASON_CANACCEPT) Flush();
  });
}

void LocalMapPage::CloseCallBack() { team_poll_.Reset(); }

// A question that is still open is left in place; only a closed one is thrown away.
void LocalMapPage::ReleaseCallBack() { fly_shoe_.ReleaseQuestion(); }

void LocalMapPage::OnFlush(const FlushRequests&) {
  const SceneConfig* scene = Scene::Instance().GetSceneConfig();
  if (!scene) return;
  Text("lbl_scene_name").Set(scene->name);
  FlushLines();

  const LocalMapEntries entries = LocalMapEntries::Of(*scene);
  picture_->ShowScene(scene->id, MarkersOf(entries, scene->id));
  // Gathers and invasion points are marked on the picture but have no group in the list.
  list_->SetData({Group("npc", SceneObjType::Npc, entries.npcs),
                  Group("monster", SceneObjType::Monster, entries.monsters),
                  Group("door", SceneObjType::Door, entries.doors)});
  // Stores the new id and compares the old one in a single step. A redraw of the same scene ends
  // here, so a task change keeps the chosen row and the team's marks; the first flush always goes
  // on, unless a scene had id 0.
  if (std::exchange(scene_id_, scene->id) == scene->id) return;
  // Another scene's entries are other rows: the old choice goes, and the group the player had
  // open stays open.
  picture_->ShowTeam({});
  list_->CancelSelectState();
}

// Each answer replaces all the team's marks, so someone missing from it disappears and an empty
// one clears them.
void LocalMapPage::OnFlushTeamMemberPos(const std::vector<TeamMemberPos>& members) {
  std::vector<MapMarker> markers;
  for (const TeamMemberPos& member : members) {
    markers.push_back({{member.pos_x, member.pos_y},
                       ResPath::GetMap("teamate_pos"),
                       member.role_name,
                       kTeamColor,
                       true});
  }
  picture_->ShowTeam(markers);
}

// ---- Lines ----

void LocalMapPage::PlaceLines() {
  lines_ = Place<ListView<int>>("ph_lines", [](RenderNode& row, const int& line) {
    row.Text("lbl_line").Set(LineName(line));
  });
  lines_->SetSelectCallBack([this](const int& line, int) {
    // Closing writes the current line on the button before the request goes out, so the label does
    // not run ahead of the switch.
    ShowLines(false);
    MapCtrl::SendSwitchSceneLineReq(line);
  });
  OnClick("layout_open_list", [this] { ShowLines(!are_lines_open_); });
}

void LocalMapPage::FlushLines() {
  // Scene types for which the seam says that the line is kept get no button, so the panel cannot
  // be opened from there.
  Show("layout_open_list", !MapSeams::Instance().keeps_line(Scene::Instance().GetSceneType()));
  Text("lbl_scene_line_name").Set(LineName(data_.GetRoleCurLine()));
}

// Slides the line panel up from below its edge, or back down and out of sight. Opening measures
// everything anew from the number of lines; closing reuses the distance stored by the last
// opening.
void LocalMapPage::ShowLines(bool open) {
  using namespace actions;
  are_lines_open_ = open;
  GetNode("img_branch_line_flag").SetRotation(open ? -180 : 0);
  Node& panel = GetNode("layout_lines");
  // A closing slide still under way ends in Hide, which would make a panel that has just been
  // reopened vanish.
  panel.StopAllActions();
  if (!open) {
    Text("lbl_scene_line_name").Set(LineName(data_.GetRoleCurLine()));
    return panel.RunAction(Sequence({MoveTo(kSlideSeconds, {0, -lines_slide_}), Hide()}));
  }

  FlushLines();
  // The first line lies lowest, next to the button.
  std::vector<int> lines(data_.GetMapMaxLineNum());
  // Filled from the back, so three lines give 3, 2, 1 from top to bottom.
  std::iota(lines.rbegin(), lines.rend(), 1);
  const float width = panel.ContentSize().width;
  // Three lines make 3 * 57 = 171: the list is then 166 high, the plate 193 and the panel 196, and
  // the slide starts 176 down.
  const float shown = std::min(static_cast<float>(lines.size()), kMostLineRows) * kLineRowHeight;
  // With no lines the trim alone would give a height of -5, hence the floor at zero.
  lines_->SetFrame({Vec2{}, Size{width, std::max(0.0F, shown - kLineListTrim)}});
  lines_->SetDataList(std::move(lines));
  lines_->JumpToBottom();

  GetNode("img_lines_bg").SetFrame({Vec2{}, Size{width, shown + kLinePlateGrowth}});
  lines_slide_ = shown + kLineSlideExtra;
  panel.SetAnchor(kAnchorBottomLeft);
  // The panel is put at its start position before it is made visible, so it is not seen in its old
  // place first.
  panel.SetFrame({Vec2{0, -lines_slide_}, Size{width, shown + kLinePanelGrowth}});
  panel.SetVisible(true);
  panel.RunAction(MoveTo(kSlideSeconds, {}));
}

}  // namespace corvanth
