/*
 * Turns the server's records of three daily dungeons into task-follow pages and result windows. A
 * weapon or equipment record is stored first and the task-follow panel refreshed after it, because
 * the page builders registered in the constructor read the stored record. An unfinished weapon
 * record also arms a one-second timer, whose callback sends a copy with one more second back
 * through the same handler; a finished record ends that chain. Welfare records aren't stored and
 * go straight to the result step.
 */
#include "features/dungeons/daily/daily_runs.h"

#include <algorithm>

#include "base/timers.h"
#include "features/dungeons/daily/daily_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kWeaponTickSeconds = 1;

template <typename... Args>
std::string Text(std::string_view key, const Args&... args) {
  return Lang("FuBen", key, args...);
}

const Scene* CurrentScene() { return Scene::TryInstance(); }

// Without a scene the answer is Common, so a weapon tick that fires then ends its chain.
SceneType CurrentSceneType() {
  const Scene* scene = CurrentScene();
  return scene != nullptr ? scene->GetSceneType() : SceneType::Common;
}

}  // namespace

DailyRuns::DailyRuns(const DailyData& data) : data_(data) {
  RegisterProtocol(&DailyRuns::OnWeaponFbSceneInfo);
  RegisterProtocol(&DailyRuns::OnEquipFbSceneInfo);
  RegisterProtocol(&DailyRuns::OnWelfareFbSceneInfo);
  scope_ += dungeon::RegisterTaskFollowBuilder(SceneType::WeaponFb, [this] {
    const Scene* scene = CurrentScene();
    return scene != nullptr ? WeaponPage(scene->GetSceneId()) : TaskFollowPages{};
  });
  scope_ += dungeon::RegisterTaskFollowBuilder(SceneType::EquipFb, [this] { return EquipPage(); });
}

void DailyRuns::OnWeaponFbSceneInfo(const SCWeaponFbSceneInfo& msg) {
  peteq_fb_info_ = msg;
  dungeon::UpdataTaskFollow();
  // Dropping the pending tick first keeps a single chain running, and a server record overrides
  // the local count: after 40 the ticks give 41 and 42, and a record saying 45 goes on from 45.
  weapon_tick_.Reset();
  if (msg.is_finish == 1) return ShowResult(SceneType::WeaponFb, msg);
  weapon_tick_ =
      GlobalTimerQuest::AddDelayTimer([this, msg] { TickWeapon(msg); }, kWeaponTickSeconds);
}

// Takes the record by value, since the handler called below replaces weapon_tick_, whose callback
// holds the captured one.
void DailyRuns::TickWeapon(SCWeaponFbSceneInfo msg) {
  if (CurrentSceneType() != SceneType::WeaponFb) return;
  ++msg.pass_time;
  OnWeaponFbSceneInfo(msg);
}

void DailyRuns::OnEquipFbSceneInfo(const SCEquipFbSceneInfo& msg) {
  equip_fb_info_ = msg;
  dungeon::UpdataTaskFollow();
  ShowResult(SceneType::EquipFb, msg);
}

void DailyRuns::OnWelfareFbSceneInfo(const SCWelfareFbSceneInfo& msg) {
  ShowResult(SceneType::WelfareFb, msg);
}

void DailyRuns::ShowResult(SceneType scene_type, const SCDailyFbSceneInfo& msg) const {
  if (msg.is_finish != 1) return;
  CommonPassVo pass = dungeon::FinishRecord(scene_type, msg.is_pass, msg.pass_time);
  // The second tip is kept for one case, a finished run with no rewards to list.
  pass.tip2.clear();
  if (scene_type == SceneType::WeaponFb && msg.is_pass == 1) {
    const Scene* scene = CurrentScene();
    pass.star =
        data_.GetPeteqStarBySceneId(scene != nullptr ? scene->GetSceneId() : 0, msg.pass_time);
  }
  pass.reward_list = dungeon::Records().GetPickRewardList(static_cast<int>(scene_type));
  if (pass.reward_list.empty()) pass.tip2 = dungeon::NoRewardTip();
  dungeon::OpenFuBenStarView(pass);
}

TaskFollowPages DailyRuns::WeaponPage(int scene_id) const {
  if (!peteq_fb_info_) return {};
  const WeaponFbTable::Level* row = data_.GetPeteqLevelCfgBySceneId(scene_id);
  if (row == nullptr) return {};
  const auto clock = [](double seconds) {
    return TimeUtil::FormatSecond(std::max(0.0, seconds), TimeUtil::SecondStyle::kMinutes);
  };
  // Time left is worked out from the server clock at each build, not counted by the tick; past the
  // stamp it turns negative and the clock shows zero.
  const auto left =
      static_cast<double>(peteq_fb_info_->time_out_stamp - TimeCtrl::GetServerSeconds());
  return dungeon::OnePage({{.str = Text("FubenHasTime", clock(left))},
                           {.str = Text("FubenPassTime", clock(peteq_fb_info_->pass_time))},
                           {.str = Text("FubenScore")},
                           {.str = " 3★ " + Text("NTGFB", clock(row->sec_3_star))},
                           {.str = " 2★ " + Text("NTGFB", clock(row->sec_2_star))},
                           {.str = " 1★ " + Text("TGFB")},
                           {}});
}

TaskFollowPages DailyRuns::EquipPage() const {
  if (!equip_fb_info_) return {};
  return dungeon::OnePage({{.str = Text("KillBossText", equip_fb_info_->kill_boss_num)}});
}

}  // namespace corvanth
