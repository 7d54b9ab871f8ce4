#include "features/dungeons/runtime/team_fb_runs.h"

#include "features/dungeons/hall/hall_seams.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "protocol/team_room.h"
#include "world/actors/monster.h"
#include "world/actors/role.h"
#include "world/actors/scene_obj.h"
#include "world/scene/draw_obj.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene.h"
#include "world/scene/scene_doors.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

// How far from the main role the altar's boss is looked for, in tiles.
constexpr int kBossSearchRange = 1000;

bool InScene(SceneType type) {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneType() == type;
}

void ShowFinish(SceneType type, int is_pass, int pass_time, RewardList rewards) {
  CommonPassVo pass = dungeon::FinishRecord(type, is_pass, pass_time);
  if (is_pass == 1) pass.reward_list = std::move(rewards);
  dungeon::OpenFuBenStarView(pass);
}

}  // namespace

TeamFbRuns::TeamFbRuns(FuBenData& data) : data_(data) {
  RegisterProtocol(&TeamFbRuns::OnYsjtTeamFbSceneLogicInfo);
  RegisterProtocol(&TeamFbRuns::OnMgxfTeamFbSceneLogicInfo);
  RegisterProtocol(&TeamFbRuns::OnTeamWujinjitanFbInfo);
  // A maze door asks the server where it leads from the layer the team stands on.
  scope_ +=
      PlaceSeams::Instance().door_actions.Register(DoorType::kTeamDungeonRoom, [this](int door_id) {
        if (const SCMgxfTeamFbSceneLogicInfo* run = data_.GetMgxfTeamFbSceneLogicInfo()) {
          dungeon::SendMgxfTeamFbTouchDoor(run->layer, door_id);
        }
      });
}

void TeamFbRuns::MarkAttr(SceneObj& object, int attr_type) {
  const std::optional<int> effect = FuBenData::GetJiTanAttrEffectId(attr_type);
  if (!effect) return;
  object.GetModel().ChangeLayerResFrameAnim(
      GRQ_SCENE_OBJ, InnerLayerType::AttrEffect, ResPath::GetEffectAnimPath(*effect),
      {.frame_interval = FrameTime::FaZhen, .loops = kEndlessLoops, .position = Vec2{0, 0}});
}

void TeamFbRuns::OnYsjtTeamFbSceneLogicInfo(const SCYsjtTeamFbSceneLogicInfo& msg) {
  data_.OnYsjtTeamFbSceneLogicInfo(msg);
  dungeon::SetOutFbTime(msg.time_out_stamp);
  dungeon::UpdataTaskFollow();
  if (msg.is_finish == 1) {
    ShowFinish(SceneType::TeamFB, msg.is_pass, msg.pass_time_s, data_.GetYsjtTeamFbFinishReward());
  }
  if (msg.scene_type != static_cast<int>(SceneType::TeamFB)) return;
  MarkAltarAttrs(msg);
}

// The boss nearest the main role, then every member, each with its own attribute type.
void TeamFbRuns::MarkAltarAttrs(const SCYsjtTeamFbSceneLogicInfo& run) const {
  Scene* scene = Scene::TryInstance();
  if (scene == nullptr || !scene->HasMainRole()) return;
  if (const std::optional<int> boss_id = data_.GetYsjtTeamFbMonsterId(run.mode)) {
    if (Monster* boss = SelectMinDisMonster(*boss_id, kBossSearchRange)) {
      MarkAttr(*boss, run.boss_attr_type);
    }
  }
  for (const YsjtRoleAttr& member : run.role_attrs) {
    if (Role* role = scene->GetAnyRoleByRoleId(member.role_id)) MarkAttr(*role, member.attr_type);
  }
}

void TeamFbRuns::OnMgxfTeamFbSceneLogicInfo(const SCMgxfTeamFbSceneLogicInfo& msg) {
  data_.OnMgxfTeamFbSceneLogicInfo(msg);
  dungeon::SetOutFbTime(msg.time_out_stamp);
  dungeon::UpdataTaskFollow();
  if (msg.is_finish == 1) {
    ShowFinish(SceneType::MiGongXianFu, msg.is_pass, msg.pass_time_s,
               data_.GetMgxfTeamFbFinishReward());
  }
  if (InScene(SceneType::MiGongXianFu)) {
    GlobalEventSystem::Fire(dungeon::MGXF_TEAM_FB_INFO_CHANGE);
  }
}

// A run that ends before the last wave falls shows the wave reached and its reward, unless the
// day's assist rewards are spent: then there is nothing to show and the player goes straight out.
// A cleared one ends in the win alone, which the role's record opens: building the star panel for
// it as well would stack two result panels on one run, or send the winner out before the win shows.
void TeamFbRuns::OnTeamWujinjitanFbInfo(const SCTeamWujinjitanFbInfo& msg) {
  data_.OnWujinjitanSceneInfo(msg);
  dungeon::SetOutFbTime(msg.time_out_stamp);
  dungeon::UpdataTaskFollow();
  if (msg.is_finish != 1 || msg.is_pass == 1) return;
  CommonPassVo pass = FuBenData::CreateCommonPassVo();
  pass.scene_type = static_cast<int>(SceneType::Wujinjitan);
  pass.is_pass = msg.is_pass;
  pass.reward_list = data_.GetWujinjitanTeamFbFinishReward(RoleData::Vo().role_id);
  pass.tip1 = dungeon::Green(
      Lang("FuBen", "FubenJindu", int64_t{msg.cur_wave} + 1, data_.GetWujinjitanMaxWave() + 1));
  pass.tip2 = pass.reward_list.empty() ? dungeon::NoRewardTip() : Lang("FuBen", "TongGuanReward");
  if (dungeon::Hall().team_fb_assists_left(TEAM_TYPE::WUJINJITAN) > 0)
    return dungeon::OpenFuBenStarView(pass);
  dungeon::SendLeaveFB();
}

}  // namespace corvanth
