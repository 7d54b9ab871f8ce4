/*
 * Runs the mini-game's window between the feed and the figures on the arena. A touch goes to the
 * figure, whose kill comes back through SendKillMonsterReq to the feed and the replay. Grids
 * travel the other way: while the window is open a timer calls ReplayStep, which takes one queued
 * grid at a time and either plays line effects or gives the monsters their types. OnFlush compares
 * server time with the game's end to start the countdown, show or hide the monsters and set the
 * start button.
 */
#include "features/events/hot_spring/game/hot_spring_san_xiao_view.h"

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/input/touch.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/events/hot_spring/game/hot_spring_game_feed.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr Vec2 kFigureStart{200, 380};
constexpr Vec2 kFigureAfterGame{220, 380};
constexpr float kMonsterBelowMarker = 10;
constexpr int kGridColumns = 3;
constexpr int kLineEffect = 7074;
constexpr int kHitEffect = 1201;
constexpr int kEffectZOrder = 1000;
constexpr double kEffectFrameSeconds = 0.15;
constexpr float kFlatLineStretch = 2;
// The soul button opens the meridian window at its soul-training page. The router takes a tab
// value whole and keeps its thousands; a bare 53 named no page and left the player on the first.
constexpr int kYuHunTab = TabIndex::meridian_yuhun_soul;
constexpr int kStartGame = 1;
constexpr int kReportKill = 0;

SanXiaoReplay::Notices ReplayNotices() {
  return {.chain = Lang("Common", "ContinueEliminate"),
          .two_lines = Lang("Common", "DoubleEliminate"),
          .three_lines = Lang("Common", "ThreeEliminate")};
}

}  // namespace

// The feed is held by reference and must outlive the window.
HotSpringSanXiaoView::HotSpringSanXiaoView(HotSpringGameFeed& feed)
    : XuiBaseView({.name = "HotSpringSanXiaoView",
                   .title = Lang("HotSpringGame", "Title"),
                   .config_tab = {{"hot_spring_game_ui_cfg", "layout_sanxiao"}},
                   .texture_path_list = {"res/xui/maze.png"},
                   .is_modal = true}),
      feed_(feed),
      replay_(ReplayNotices()) {}

HotSpringSanXiaoView::~HotSpringSanXiaoView() = default;

void HotSpringSanXiaoView::LoadCallBack(int, int loaded_times) {
  // Only the title is tied to the first load; the monsters are built anew on each load, the figure
  // only when none is held.
  if (loaded_times == 1) CreateTopTitle(ResPath::GetMazeResPath("t_hotspring"));
  Node& arena = GetNode("layout_scene");
  arena.SetTouchEnabled(true);
  arena.SetOnTouch([this](const Touch& touch) { OnArenaTouch(touch); });
  OnClick("btn_start_game", [this] { OnStartGame(); });
  OnClick("btn_yuhun",
          [] { FunOpen::Instance().OpenViewByName(GuideModuleName::Meridian, kYuHunTab); });
  MakeMonsters();
  if (!hot_role_) {
    // The callbacks capture `this`, which holds because the window owns the figure and drops it in
    // ReleaseCallBack.
    hot_role_ = std::make_unique<HotRole>(
        arena, HotRole::Events{.on_kill = [this](int index) { SendKillMonsterReq(index); },
                               .on_hit =
                                   [this](Vec2 at) {
                                     CreateOnceEffect(kHitEffect, at, kEffectZOrder,
                                                      kEffectFrameSeconds);
                                   }});
    hot_role_->SetPosition(kFigureStart);
  }
  // Has to be read before the count of games left means anything, as the field starts at 0.
  game_day_max_times_ = SanXiaoRules::GameDayMaxTimes(*table_);
}

void HotSpringSanXiaoView::MakeMonsters() {
  Node& arena = GetNode("layout_scene");
  for (int cell = 1; cell <= kSanXiaoCells; ++cell) {
    // Markers are numbered by row and column from 1: cell 6 gives row 2, column 3, and is stored
    // at index 5.
    const int row = (cell - 1) / kGridColumns + 1;
    const int column = (cell - 1) % kGridColumns + 1;
    const Vec2 marker = GetNode(Format("img_pos_%d_%d", row, column)).Position();
    // The assignment below destroys the old monster, so the figure must let go of it first.
    if (hot_role_ && hot_monster_list_[cell - 1]) hot_role_->Forget(*hot_monster_list_[cell - 1]);
    hot_monster_list_[cell - 1] = std::make_unique<HotMonster>(
        arena, *table_, cell - 1, marker - Vec2{0, kMonsterBelowMarker});
  }
  // Takes the latest grid, not the queue, so rebuilt monsters get their types without waiting for
  // a replay.
  if (!feed_.GetHotspringMonsterList().empty()) ApplyGrid(feed_.GetHotspringMonsterList());
}

void HotSpringSanXiaoView::OpenCallBack() {
  Flush();
  if (!timer_quest_.Active()) {
    timer_quest_ = GlobalTimerQuest::AddRunQuest([this] { ReplayStep(); }, kReplayInterval);
  }
}

// Without the timer, grids wait in the feed's queue until the window opens again; the countdown is
// left alone.
void HotSpringSanXiaoView::CloseCallBack(CloseReason) { timer_quest_.Reset(); }

void HotSpringSanXiaoView::ReleaseCallBack() {
  // Cleared so that a flush after the next load can start the countdown again.
  is_in_countdown_ = false;
  count_down_.Reset();
  CountDownManager::RemoveCountDown(kCountDown);
  // The figure goes before the monsters because it may still point at one of them.
  hot_role_.reset();
  for (auto& monster : hot_monster_list_) monster.reset();
}

HotMonster* HotSpringSanXiaoView::Monster(int index) const {
  if (index < 0 || index >= kSanXiaoCells) return nullptr;
  return hot_monster_list_[index].get();
}

// Can be negative: a limit of 3 with 5 played gives -2, which OnFlush shows as 0 and OnStartGame
// refuses.
int HotSpringSanXiaoView::LeftGames() const {
  // Worked out wide, as the server's count of games played can be anything.
  return ClampToInt(int64_t{game_day_max_times_} - feed_.Record().play_times);
}

void HotSpringSanXiaoView::OnFlush(const FlushRequests&, int) {
  const HotSpringGameRecord& record = feed_.Record();
  const double now = TimeCtrl::GetServerTime();
  const auto end = static_cast<double>(feed_.GetEndTime());
  Text("label_total_score").Set(Format("%d", record.total_score));
  Text("label_today_score").Set(Format("%d", record.got_score));
  Text("label_left_num").Set(Format("%d", LeftGames() > 0 ? LeftGames() : 0));
  // The flag keeps repeated flushes during a game from starting the countdown over.
  if (!is_in_countdown_ && now < end) {
    StartCountDown(end);
    SetModelVisible(true);
    Button("btn_start_game").SetEnabled(false);
  }
  const bool has_games = record.play_times < game_day_max_times_;
  // An end time of 0, the record's default, also lands here: the monsters hide and the button
  // follows the games left.
  if (end < now) {
    Button("btn_start_game").SetEnabled(has_games);
    SetModelVisible(false);
  }
}

void HotSpringSanXiaoView::StartCountDown(double end_time) {
  count_down_.Reset();
  CountDownManager::RemoveCountDown(kCountDown);
  is_in_countdown_ = true;
  const auto tick = [this](double elapsed, double total) {
    // At zero the label is left to OnCountDownEnd, which writes the final text.
    const double remaining = total - elapsed;
    if (remaining > 0) Text("label_left_time").Set(TimeUtil::FormatSecond2HMS(remaining));
  };
  // An end at 1000 with server time 940 counts 60 seconds.
  const double total = end_time - TimeCtrl::GetServerTime();
  // Fills the label at once instead of waiting for the first update.
  tick(0, total);
  count_down_ = CountDownManager::AddCountDown(
      kCountDown, {.total_time = total, .interval = 1, .on_update = tick, .on_complete = [this] {
                     OnCountDownEnd();
                   }});
}

void HotSpringSanXiaoView::OnCountDownEnd() {
  Text("label_left_time").Set("00:00:00");
  SetModelVisible(false);
  // Lets the next flush with a later end time start a new countdown.
  is_in_countdown_ = false;
  Button("btn_start_game").SetEnabled(true);
  if (hot_role_) hot_role_->SetPosition(kFigureAfterGame);
  SysMsgCtrl::ErrorRemind(Lang("Common", "GameOver"));
  replay_.ResetCounts();
}

// A press without games left does nothing.
void HotSpringSanXiaoView::OnStartGame() {
  if (LeftGames() <= 0) return;
  // This only asks; the countdown starts once a flush finds a record whose end lies ahead.
  feed_.SendGameReq(kStartGame, 0);
  SysMsgCtrl::ErrorRemind(Lang("Common", "GameStart"));
}

void HotSpringSanXiaoView::SendKillMonsterReq(int index) {
  feed_.SendGameReq(kReportKill, index);
  replay_.KillSent();
}

void HotSpringSanXiaoView::OnArenaTouch(const Touch& touch) {
  // Acts on the release alone, so one tap gives one order.
  if (touch.phase != TouchPhase::kEnded || !hot_role_) return;
  const Vec2 point = GetNode("layout_scene").ConvertFromScreen(touch.location);
  for (auto& monster : hot_monster_list_) {
    // Where figures overlap, the lowest cell wins. Hidden monsters fail IsClick, so a touch
    // between games just walks the figure.
    if (monster && monster->IsClick(point)) return hot_role_->DoAtk(*monster);
  }
  hot_role_->DoMove(point);
}

void HotSpringSanXiaoView::SetModelVisible(bool visible) {
  for (auto& monster : hot_monster_list_) {
    if (monster) monster->SetVisible(visible);
  }
}

void HotSpringSanXiaoView::ReplayStep() {
  // Checked before the pop, so a grid that comes during the hold stays queued instead of being
  // lost.
  if (Status::NowTime() < next_pop_time_) return;
  const std::optional<SanXiaoGrid> grid = feed_.PopMonsterList();
  if (!grid) return;
  const SanXiaoReplayStep step = replay_.Step(*grid);
  // A skipped grid has already left the queue; the one behind it waits for the next call.
  if (step.skipped) return;
  // The plain rule hands even the empty text of a single line to the floating notice, which
  // would float a blank plate; an empty notice floats nothing.
  if (!step.notice.empty()) SysMsgCtrl::ErrorRemind(step.notice);
  if (step.has_zeros) {
    // With a 0.5 second hold and a timer interval of 0.05, about ten calls pass before the next
    // grid is taken.
    next_pop_time_ = Status::NowTime() + kClearHold;
    return PlayLineEffects(*grid);
  }
  ApplyGrid(*grid);
}

// The cleared cells keep their looks until a full grid comes.
void HotSpringSanXiaoView::ApplyGrid(const SanXiaoGrid& grid) {
  // Bounded by both sizes: a short grid leaves the remaining monsters as they are, and extra cells
  // are ignored.
  for (size_t i = 0; i < grid.size() && i < hot_monster_list_.size(); ++i) {
    HotMonster* monster = hot_monster_list_[i].get();
    if (monster && grid[i] != monster->GetMonsterType()) monster->SetMonsterType(grid[i]);
  }
}

void HotSpringSanXiaoView::PlayLineEffects(const SanXiaoGrid& grid) {
  for (const SanXiaoLineEffect& line : GetEffectList(grid)) {
    // Lines number their cells from 1, monsters from 0.
    const HotMonster* monster = Monster(line.index - 1);
    if (monster == nullptr) continue;
    Node* effect =
        CreateOnceEffect(kLineEffect, monster->GetPosition(), kEffectZOrder, kEffectFrameSeconds);
    if (effect == nullptr) continue;
    effect->SetRotation(static_cast<float>(line.rotation_angle));
    // Only a line at angle 0 is stretched, to twice its width.
    if (line.rotation_angle == 0) effect->SetScale(Vec2{kFlatLineStretch, 1});
  }
}

Node* HotSpringSanXiaoView::CreateOnceEffect(int effect_id, Vec2 position, int z_order,
                                             double frame_seconds, int loops,
                                             std::function<void()> on_end) {
  // Gives null when the layout is not there, which callers have to check.
  Node* arena = FindNode("layout_scene");
  if (arena == nullptr) return nullptr;
  // The end callback is made before the sprite is placed, so it finds it through this shared
  // handle, filled in last. A handle rather than a pointer lets the callback see that the sprite
  // has already gone.
  auto self = std::make_shared<Handle<AnimateSprite>>();
  // It goes once it has played, and the callback runs first.
  auto sprite = RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(effect_id),
                                             {.frame_interval = frame_seconds, .loops = loops},
                                             [self, on_end] {
                                               if (on_end) on_end();
                                               if (AnimateSprite* done = self->Get())
                                                 done->RemoveFromParent();
                                             });
  AnimateSprite& placed = arena->AddChild(std::move(sprite), z_order);
  placed.SetPosition(position);
  *self = placed;
  // The sprite removes itself after playing, so the pointer is for immediate setup and must not be
  // kept.
  return &placed;
}

}  // namespace corvanth
