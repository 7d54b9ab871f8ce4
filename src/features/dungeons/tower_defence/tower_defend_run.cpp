/*
 * Keeps the latest team-tower record from the server and drives what follows from it. Each record
 * is stored first, may trigger the request for the next wave, then refreshes the energy panel and
 * the task list, and opens the result view when the run has finished. The task pages are built
 * from the stored record, with the wave total and the button's action supplied by the caller. The
 * automatic request and the checkbox share one flag.
 */
#include "features/dungeons/tower_defence/tower_defend_run.h"

#include "base/format.h"
#include "features/dungeons/tower_defence/tower_defence_api.h"
#include "features/hud/hud.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/society/society_data.h"
#include "ui/notices/system_hint.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The life-tower run always has five waves.
constexpr std::string_view kTowerWaves = "/ 5";
constexpr int kSpacerLines = 4;
constexpr const char* kBarImage = "img9_159";
constexpr int kBarX = 120;
constexpr int kBarY = 125;
constexpr int kButtonX = 120;
constexpr int kButtonY = 90;
constexpr int kCheckX = 40;
constexpr int kCheckY = 42;
// After a finished run the dungeon icon counts down this long to the kick-out.
constexpr double kIconSeconds = 20;

std::string Text(std::string_view key) { return Lang("FuBen", key); }

bool InTowerScene() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneType() == SceneType::TowerDefend;
}

// Only a team leader's press sends the request; other players, or a client without society data,
// get the hint instead.
void TeamTowerNextWave() {
  const SocietyData* society = SocietyData::TryInstance();
  if (society != nullptr && society->GetIsTeamLeader()) {
    return dungeon::SendTeamTowerDefendNextWave();
  }
  SystemHint::FloatingLabel(Lang("ManyTower", "NoLeaderTips2"));
}

}  // namespace

TowerDefendRun::TowerDefendRun() {
  RegisterProtocol(&TowerDefendRun::OnTowerDefendInfo);
  // The builder captures this object, so its registration is held in the run's scope and must not
  // outlast it.
  scope_ +=
      dungeon::RegisterTaskFollowBuilder(SceneType::TowerDefend, [this] { return TowerPage(); });
}

void TowerDefendRun::OnTowerDefendInfo(const SCTowerDefendInfo& msg) {
  // Stored before the refreshes below, because the energy panel and the task page read this copy
  // and not the message.
  fb_tower_defend_info_ = msg;
  // The current wave counts from 0 and the cleared ones from 1: wave 2 with 3 cleared means all
  // sent waves are done. Widening to 64 bits keeps the addition from overflowing.
  const bool all_cleared = int64_t{msg.curr_wave} + 1 == msg.clear_wave_count;
  // The next wave is asked for once per cleared wave, not at every record that still says so:
  // the record comes again while the ask is on its way (energy, the tower's health), and each
  // further ask would call one more wave than the player chose.
  if (!msg.is_finish && team_tower_auto_reflesh_ && all_cleared && asked_wave_ != msg.curr_wave) {
    asked_wave_ = msg.curr_wave;
    dungeon::SendTeamTowerDefendNextWave();
  }
  // Forgets the last request, so a new run that first asks at the same wave number is not taken
  // for a repeat.
  if (msg.is_finish) asked_wave_.reset();
  dungeon::Panels().Flush(ScenePanelName::kTowerDown);
  dungeon::UpdataTaskFollow();
  ShowResult(msg);
}

void TowerDefendRun::ShowResult(const SCTowerDefendInfo& msg) const {
  if (msg.is_finish != 1) return;
  CommonPassVo pass = dungeon::FinishRecord(SceneType::TowerDefend, msg.is_pass, msg.pass_time_s);
  // The drops are filled in for a pass alone; a failed run still opens the result view, without
  // this list.
  if (msg.is_pass == 1) pass.reward_list = msg.pick_drop_list;
  dungeon::OpenFuBenStarView(pass);
  if (InTowerScene()) Hud::CountDownDungeonIcon(TimeCtrl::GetServerTime() + kIconSeconds);
}

TaskFollowPages TowerDefendRun::TowerPage() const {
  return Page(kTowerWaves, [] { dungeon::SendTeamTowerDefendNextWave(); });
}

TaskFollowPages TowerDefendRun::TeamTowerPage(int wave_total) const {
  return Page(Format("/ %d", wave_total), [] { TeamTowerNextWave(); });
}

TaskFollowPages TowerDefendRun::Page(std::string_view waves,
                                     std::function<void()> next_wave) const {
  // The division rounds down, so 999 of 1000 shows 99%. A maximum of 0 or less gives 0% instead of
  // a division by zero.
  const int64_t whole = fb_tower_defend_info_.life_tower_left_maxhp;
  const int percent =
      whole > 0 ? static_cast<int>(fb_tower_defend_info_.life_tower_left_hp * 100 / whole) : 0;
  TaskFollowPage page;
  page.text_t = {{.str = Lang("FuBen", "CurWaveNumber",
                              Format("%d%s", int64_t{fb_tower_defend_info_.curr_wave} + 1, waves))},
                 {.str = Lang("FuBen", "KillWaveNumber",
                              Format("%d%s", fb_tower_defend_info_.clear_wave_count, waves))},
                 {.str = Text("NextMonsterTime")},
                 dungeon::EmphasisLine("%s", fb_tower_defend_info_.next_wave_refresh_time),
                 {.str = Text("TowerBlood")}};
  // Empty lines follow the five written ones, making nine in all.
  page.text_t.insert(page.text_t.end(), kSpacerLines, TaskFollowText{});
  TaskFollowBar bar{.p = kBarImage, .x = kBarX, .y = kBarY};
  bar.txt = Format("%d%%", percent);
  bar.per = percent;
  page.prog_t = {bar};
  page.btns_t = {
      {.x = kButtonX, .y = kButtonY, .txt = Text("RefreshNow"), .func = std::move(next_wave)}};
  // The box starts from the current flag and reports a change through the feature's free function,
  // so the callback holds no pointer to this run and does nothing once the feature has stopped.
  page.check_t = {{.x = kCheckX,
                   .y = kCheckY,
                   .txt = Text("AutoRefresh"),
                   .def_sec = team_tower_auto_reflesh_,
                   .func = [](bool on) { tower_defence::SetTeamTowerAutoRefresh(on); }}};
  return {std::move(page)};
}

}  // namespace corvanth
