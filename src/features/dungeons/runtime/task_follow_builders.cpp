#include "features/dungeons/runtime/task_follow_builders.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_ctrl.h"
#include "features/hud/map/map_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/society/society_data.h"
#include "protocol/activity_type.h"
#include "ui/notices/system_hint.h"
#include "ui/text/markup.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kEmphasisPoints = 20;
// Coin waves past this are the last.
constexpr int kCoinLastWave = 4;
// The tower-defence run always has five waves.
constexpr std::string_view kTowerWaves = "/ 5";
constexpr int kTowerSpacerLines = 4;
constexpr const char* kTowerBarImage = "img9_159";
constexpr int kTowerBarX = 120;
constexpr int kTowerBarY = 125;
constexpr int kTowerButtonX = 120;
constexpr int kTowerButtonY = 90;
constexpr int kTowerCheckX = 40;
constexpr int kTowerCheckY = 42;

std::string Text(std::string_view key) { return Lang("FuBen", key); }

template <typename... Args>
std::string Text(std::string_view key, const Args&... args) {
  return Lang("FuBen", key, args...);
}

TaskFollowPages OnePage(std::vector<TaskFollowText> lines) {
  TaskFollowPage page;
  page.text_t = std::move(lines);
  return {std::move(page)};
}

// The yellow, centred line that a count-down or the last wave takes.
TaskFollowText Emphasis(std::string text, std::optional<int64_t> timer = std::nullopt) {
  return {.str = HtmlTool::GetHtml(text, COLOR3B::YELLOW, kEmphasisPoints),
          .alg = RichHAlignment::HA_CENTER,
          .timer = timer};
}

TaskFollowText Blank() { return {}; }

int64_t ServerNow() { return TimeCtrl::GetServerSeconds(); }

}  // namespace

TaskFollowBuilders::TaskFollowBuilders(const FuBenData& data) : data_(data) {}

void TaskFollowBuilders::Register(FuBenCtrl& ctrl, Scope& scope) const {
  const auto add = [&](SceneType type, TaskFollowPages (TaskFollowBuilders::*build)() const) {
    scope += ctrl.RegisterTaskFollowBuilder(type, [this, build] { return (this->*build)(); });
  };
  add(SceneType::StoryFB, &TaskFollowBuilders::GetStoryFbSceneTaskInfo);
  add(SceneType::ExpFb, &TaskFollowBuilders::GetExpFbSceneTaskInfo);
  add(SceneType::CoinFb, &TaskFollowBuilders::GetCoinFbSceneTaskInfo);
  add(SceneType::TeamFB, &TaskFollowBuilders::GetYsjtTeamFbSceneTaskInfo);
  add(SceneType::TowerDefend, &TaskFollowBuilders::GetTowerDefendTaskInfo);
  add(SceneType::EquipFb, &TaskFollowBuilders::GetEquipFbSceneTaskInfo);
  add(SceneType::DaBaoFb, &TaskFollowBuilders::GetFbDaBaoSceneTaskInfo);
  add(SceneType::FarmHunting, &TaskFollowBuilders::GetFarmhountingSceneTaskInfo);
  scope += ctrl.RegisterTaskFollowBuilder(SceneType::WeaponFb, [this] {
    const Scene* scene = Scene::TryInstance();
    return scene != nullptr ? GetPeteqFbSceneTaskInfo(scene->GetSceneId()) : TaskFollowPages{};
  });
}

TaskFollowPages TaskFollowBuilders::GetStoryFbSceneTaskInfo() const {
  return OnePage({{.str = Text("KillBossText", data_.GetFbSceneLogicInfo().kill_boss_num)}});
}

TaskFollowPages TaskFollowBuilders::GetExpFbSceneTaskInfo() const {
  const SCFBSceneLogicInfo& info = data_.GetFbSceneLogicInfo();
  const int left = ClampToInt(
      std::max<int64_t>(0, int64_t{info.total_allmonster_num} - info.kill_allmonster_num));
  return OnePage({{.str = Text("CurLeftMonster", left)}, {.str = Text("KillAllToNext")}});
}

TaskFollowPages TaskFollowBuilders::GetCoinFbSceneTaskInfo() const {
  const SCFBSceneLogicInfo& info = data_.GetFbSceneLogicInfo();
  std::vector<TaskFollowText> lines = {{.str = Text("CurWaveNumber", info.param1)},
                                       {.str = Text("NextMonsterTime")}};
  if (info.param1 > kCoinLastWave) {
    lines.push_back(Emphasis(Text("LastWave")));
  } else {
    lines.push_back(Emphasis("%s", info.param2));
  }
  return OnePage(std::move(lines));
}

TaskFollowPages TaskFollowBuilders::GetYsjtTeamFbSceneTaskInfo() const {
  return OnePage({{.str = Text("KillBossText", data_.GetFbSceneLogicInfo().kill_boss_num)}});
}

TaskFollowPages TaskFollowBuilders::GetTowerDefendTaskInfo() const {
  return TowerPage(kTowerWaves, [] { dungeon::SendTeamTowerDefendNextWave(); });
}

TaskFollowPages TaskFollowBuilders::GetTeamTowerDefendTaskInfo(int wave_total) const {
  return TowerPage(Format("/ %d", wave_total), [] { OnTeamTowerDefendNextWave(); });
}

void TaskFollowBuilders::OnTeamTowerDefendNextWave() {
  const SocietyData* society = SocietyData::TryInstance();
  if (society != nullptr && society->GetIsTeamLeader()) {
    return dungeon::SendTeamTowerDefendNextWave();
  }
  SystemHint::FloatingLabel(Lang("ManyTower", "NoLeaderTips2"));
}

TaskFollowPages TaskFollowBuilders::TowerPage(std::string_view waves,
                                              std::function<void()> next_wave) const {
  const SCTowerDefendInfo& info = data_.GetTowerDefendInfo();
  const int64_t whole = info.life_tower_left_maxhp;
  const int percent = whole > 0 ? static_cast<int>(info.life_tower_left_hp * 100 / whole) : 0;
  TaskFollowPage page;
  page.text_t = {{.str = Text("CurWaveNumber", Format("%d%s", int64_t{info.curr_wave} + 1, waves))},
                 {.str = Text("KillWaveNumber", Format("%d%s", info.clear_wave_count, waves))},
                 {.str = Text("NextMonsterTime")},
                 Emphasis("%s", info.next_wave_refresh_time),
                 {.str = Text("TowerBlood")}};
  page.text_t.insert(page.text_t.end(), kTowerSpacerLines, Blank());
  TaskFollowBar bar{.p = kTowerBarImage, .x = kTowerBarX, .y = kTowerBarY};
  bar.txt = Format("%d%%", percent);
  bar.per = percent;
  page.prog_t = {bar};
  page.btns_t = {{.x = kTowerButtonX,
                  .y = kTowerButtonY,
                  .txt = Text("RefreshNow"),
                  .func = std::move(next_wave)}};
  page.check_t = {{.x = kTowerCheckX,
                   .y = kTowerCheckY,
                   .txt = Text("AutoRefresh"),
                   .def_sec = data_.TeamTowerAutoRefresh(),
                   .func = [](bool on) { dungeon::SetTeamTowerAutoRefresh(on); }}};
  return {std::move(page)};
}

TaskFollowPages TaskFollowBuilders::GetPeteqFbSceneTaskInfo(int scene_id) const {
  const std::optional<SCDailyFbSceneInfo>& info = data_.GetPeteqFbInfo();
  if (!info) return {};
  const std::optional<PeteqLevelStars> stars = peteq_level_cfg(scene_id);
  if (!stars) return {};
  const auto clock = [](double seconds) {
    return TimeUtil::FormatSecond(std::max(0.0, seconds), TimeUtil::SecondStyle::kMinutes);
  };
  const auto left = static_cast<double>(info->time_out_stamp - ServerNow());
  return OnePage({{.str = Text("FubenHasTime", clock(left))},
                  {.str = Text("FubenPassTime", clock(info->pass_time))},
                  {.str = Text("FubenScore")},
                  {.str = " 3★ " + Text("NTGFB", clock(stars->sec_3_star))},
                  {.str = " 2★ " + Text("NTGFB", clock(stars->sec_2_star))},
                  {.str = " 1★ " + Text("TGFB")},
                  Blank()});
}

TaskFollowPages TaskFollowBuilders::GetEquipFbSceneTaskInfo() const {
  const std::optional<SCDailyFbSceneInfo>& info = data_.GetEquipFbInfo();
  if (!info) return {};
  return OnePage({{.str = Text("KillBossText", info->kill_boss_num)}});
}

TaskFollowPages TaskFollowBuilders::GetFbDaBaoSceneTaskInfo() const {
  const MapData* map = MapData::TryInstance();
  const double end = map != nullptr ? map->GetServerTime() : 0;
  // Rounded up, so that a stay shows its whole length on entry and 0 only once it is spent.
  const double left = std::max(0.0, std::ceil(end - TimeCtrl::GetServerTime()));
  return OnePage({{.str = Text("FubenHasTime", TimeUtil::FormatSecond2HMS(left))}});
}

TaskFollowPages TaskFollowBuilders::GetFarmhountingSceneTaskInfo() const {
  std::optional<int64_t> next_time;
  if (const ActivityData* activity = ActivityData::TryInstance()) {
    if (const auto status = activity->GetActivityStatuByType(ACTIVITY_TYPE::KF_FARMHUNTING)) {
      next_time = status->next_time;
    }
  }
  return OnePage({{.str = Text("Farmhounting_countdown")},
                  Emphasis("%s", next_time.value_or(0)),
                  {.str = Text("Label_score", data_.GetFarmScore())},
                  {.str = Text("Label_left_get_score_times", data_.GetFarmLeftScoreTimes())}});
}

}  // namespace corvanth
