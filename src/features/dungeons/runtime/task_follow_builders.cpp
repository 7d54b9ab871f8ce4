/*
 * Builds the text pages of the task-follow panel for seven scene types from the records that
 * FuBenData holds. Register ties each scene type to one builder, and each call reads the records
 * afresh, so a page is as current as the last message stored there. The builders change nothing;
 * they format lines and wrap them with OnePage. Where a record may be absent, a builder either
 * shows a zero or returns no pages at all.
 */
#include "features/dungeons/runtime/task_follow_builders.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/map/map_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Coin waves past this are the last.
constexpr int kCoinLastWave = 4;
// The team experience page's two reward cells, the opener's and the assist's, side by side
// above the bottom line, which names them.
constexpr int kOpenerRewardX = 20;
constexpr int kAssistRewardX = 120;
constexpr int kRewardCellY = 50;
// Empty lines that keep the reward cells' room.
constexpr int kRewardCellLines = 3;

std::string Text(std::string_view key) { return Lang("FuBen", key); }

template <typename... Args>
std::string Text(std::string_view key, const Args&... args) {
  return Lang("FuBen", key, args...);
}

using dungeon::OnePage;

TaskFollowText Emphasis(std::string text, std::optional<int64_t> timer = std::nullopt) {
  return dungeon::EmphasisLine(std::move(text), timer);
}

}  // namespace

TaskFollowBuilders::TaskFollowBuilders(const FuBenData& data) : data_(data) {}

void TaskFollowBuilders::Register(Scope& scope) const {
  const auto add = [&](SceneType type, TaskFollowPages (TaskFollowBuilders::*build)() const) {
    // The stored callback captures this object, so it must outlive the scope that holds the
    // registrations.
    scope += dungeon::RegisterTaskFollowBuilder(type, [this, build] { return (this->*build)(); });
  };
  add(SceneType::StoryFB, &TaskFollowBuilders::GetStoryFbSceneTaskInfo);
  add(SceneType::ExpFb, &TaskFollowBuilders::GetExpFbSceneTaskInfo);
  add(SceneType::CoinFb, &TaskFollowBuilders::GetCoinFbSceneTaskInfo);
  add(SceneType::TeamFB, &TaskFollowBuilders::GetYsjtTeamFbSceneTaskInfo);
  add(SceneType::MiGongXianFu, &TaskFollowBuilders::GetMgxfTeamFbSceneTaskInfo);
  add(SceneType::Wujinjitan, &TaskFollowBuilders::GetWujinjitanSceneTaskInfo);
  add(SceneType::DaBaoFb, &TaskFollowBuilders::GetFbDaBaoSceneTaskInfo);
}

TaskFollowPages TaskFollowBuilders::GetStoryFbSceneTaskInfo() const {
  return OnePage({{.str = Text("KillBossText", data_.GetFbSceneLogicInfo().kill_boss_num)}});
}

TaskFollowPages TaskFollowBuilders::GetExpFbSceneTaskInfo() const {
  const SCFBSceneLogicInfo& info = data_.GetFbSceneLogicInfo();
  // The difference is taken in 64 bits and held at 0 or above before it is narrowed: 23 kills out
  // of 20 show 0 left, not -3.
  const int left = ClampToInt(
      std::max<int64_t>(0, int64_t{info.total_allmonster_num} - info.kill_allmonster_num));
  return OnePage({{.str = Text("CurLeftMonster", left)}, {.str = Text("KillAllToNext")}});
}

TaskFollowPages TaskFollowBuilders::GetCoinFbSceneTaskInfo() const {
  const SCFBSceneLogicInfo& info = data_.GetFbSceneLogicInfo();
  std::vector<TaskFollowText> lines = {{.str = Text("CurWaveNumber", info.param1)},
                                       {.str = Text("NextMonsterTime")}};
  // Wave 5 already shows the last-wave text. Up to wave 4 the line is a bare "%s" with param2 as
  // its timer, so the time left fills it.
  if (info.param1 > kCoinLastWave) {
    lines.push_back(Emphasis(Text("LastWave")));
  } else {
    lines.push_back(Emphasis("%s", info.param2));
  }
  return OnePage(std::move(lines));
}

TaskFollowPages TaskFollowBuilders::GetYsjtTeamFbSceneTaskInfo() const {
  const SCYsjtTeamFbSceneLogicInfo* run = data_.GetTeamFbSceneLogicInfo();
  // Before the first record arrives the page still shows, with 0 kills.
  return OnePage({{.str = Text("KillBossText", run != nullptr ? run->kill_boss_num : 0)}});
}

// Each of the maze's two bosses is one to slay: the hidden one behind a hidden door, and the last.
TaskFollowPages TaskFollowBuilders::GetMgxfTeamFbSceneTaskInfo() const {
  const SCMgxfTeamFbSceneLogicInfo* run = data_.GetMgxfTeamFbSceneLogicInfo();
  // Unlike the altar's page, this one stays empty until a record has come.
  if (run == nullptr) return {};
  return OnePage({{.str = Text("HiddenChapterBoss", run->kill_hide_boos_num, 1)},
                  {.str = Text("FinalBoss", run->kill_end_boss_num, 1)},
                  {.str = Text("KillHiddenDesc")}});
}

TaskFollowPages TaskFollowBuilders::GetWujinjitanSceneTaskInfo() const {
  const SCTeamWujinjitanFbInfo* run = data_.GetWujinjitanSceneInfo();
  if (run == nullptr) return {};
  // A wave with no configured row has no rewards to show, so the whole page is left out; the code
  // below relies on the row.
  const WujinjitanWaveRow* row = data_.GetWujinjitanWaveCfg(run->cur_wave);
  if (row == nullptr) return {};
  // Waves count from 0 and are shown from 1: wave 0 with a highest wave of 9 reads as 1 and 10.
  // The current wave is widened first so that adding 1 cannot overflow an int.
  std::vector<TaskFollowText> lines = {
      {.str = Text("LayerHasTime"),
       .alg = RichHAlignment::HA_LEFT,
       .timer = run->cur_wave_finish_time},
      {.str = Text("FubenJindu", int64_t{run->cur_wave} + 1, data_.GetWujinjitanMaxWave() + 1)},
      {.str = Text("CurLeftMonster", run->wave_remain_monster_num)},
      {.str = Text("PassLayerReward")}};
  // At 32 units a line, these three keep 96 units free between the reward heading and the line
  // that names the cells.
  lines.insert(lines.end(), kRewardCellLines, TaskFollowText{});
  lines.push_back({.str = Text("OpenerAndAssist")});
  TaskFollowPages pages = OnePage(std::move(lines));
  // The cells are placed by coordinates, not by the text, so adding or removing lines above calls
  // for checking these positions and the empty lines together.
  pages.front().item_t = {
      {.x = kOpenerRewardX, .y = kRewardCellY, .item_data = row->open_reward},
      {.x = kAssistRewardX, .y = kRewardCellY, .item_data = row->assist_reward}};
  return pages;
}

TaskFollowPages TaskFollowBuilders::GetFbDaBaoSceneTaskInfo() const {
  // Without map data the end counts as 0, which the server clock has long passed, so the page
  // shows no time left. With an end of 100 and a clock at 40.2, the 59.8 seconds left show as 60.
  const MapData* map = MapData::TryInstance();
  const double end = map != nullptr ? map->GetServerTime() : 0;
  // Rounded up, so that a stay shows its whole length on entry and 0 only once it is spent.
  const double left = std::max(0.0, std::ceil(end - TimeCtrl::GetServerTime()));
  return OnePage({{.str = Text("FubenHasTime", TimeUtil::FormatSecond2HMS(left))}});
}

}  // namespace corvanth
