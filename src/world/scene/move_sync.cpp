#include "world/scene/move_sync.h"

#include "base/random.h"
#include "base/status.h"
#include "base/timers.h"
#include "framework/net_delay.h"
#include "protocol/actor.h"
#include "ui/render_unit.h"
#include "world/actors/main_role.h"
#include "world/scene/scene.h"
#include "world/scene/scene_effects.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

using namespace MOVE_MODE;

// Seconds: what the network's delay becomes when no echo came within Delay_Type::Nomal.
constexpr double kLostEchoDelay = 10;
constexpr int kSnapTiles = 8;
constexpr int kFarResetTiles = 15;
// Tiles: more than any map is wide. The plain rule would walk any distance that the message
// names, and a corrupt one would send the figure off the map for good.
constexpr double kLongestMove = 10'000;

constexpr std::string_view ActionChongfengType[] = {SceneObjState::Atk, SceneObjState::Atk2};

Character* FindCharacter(const Scene& scene, int obj_id) {
  SceneObj* object = scene.GetObjectByObjId(obj_id);
  return object && object->IsCharacter() ? static_cast<Character*>(object) : nullptr;
}

bool IsFarOff(TilePos a, TilePos b) {
  return std::abs(int64_t{a.x} - b.x) >= kSnapTiles || std::abs(int64_t{a.y} - b.y) >= kSnapTiles;
}

// The role, and those of its followers that fly with it.
void ForEachFlier(Role& role, void (Character::*action)()) {
  Character* const fliers[] = {&role, role.GetPetObj(), role.GetShenJiangObj(),
                               role.GetJingLingObj()};
  for (Character* flier : fliers) {
    if (flier) (flier->*action)();
  }
}

void Jump(Role& role, int step, int action) {
  role.SetJumpingStep(step);
  role.StartJumpUp(action);
}

// Says whether the role's looks need refreshing.
bool ChangeMoveMode(Role& role, int mode, int param) {
  const std::pair change{role.GetVo().move_mode, mode};
  if (change == std::pair{MOVE_MODE_FLY, MOVE_MODE_NORMAL}) {
    ForEachFlier(role, &Character::StartFlyingDown);
    return false;
  }
  if (change == std::pair{MOVE_MODE_NORMAL, MOVE_MODE_JUMP1}) {
    if (!role.IsMainRole() && !role.IsJumping()) Jump(role, 1, param);
    return false;
  }
  if (change == std::pair{MOVE_MODE_NORMAL, MOVE_MODE_FLY}) {
    ForEachFlier(role, &Character::StartFlyingUp);
  } else if (change == std::pair{MOVE_MODE_JUMP1, MOVE_MODE_JUMP2}) {
    if (!role.IsMainRole() && role.IsJumping()) Jump(role, 2, param);
  }
  return true;
}

}  // namespace

MoveSync::MoveSync(Scene& scene) : scene_(scene) {
  RegisterProtocol(&MoveSync::OnObjMove);
  RegisterProtocol(&MoveSync::OnAllObjMoveInfo);
  RegisterProtocol(&MoveSync::OnSceneMonsterDie);
  RegisterProtocol(&MoveSync::OnObjMoveMode);
  RegisterProtocol(&MoveSync::OnResetPost);
  RegisterProtocol(&MoveSync::OnSkillResetPos);
}

void MoveSync::SendMoveReq(double dir, TilePos tile, double distance, double height) {
  // The rule is to measure afresh only once the awaited echo has come. An echo that never comes
  // (lost, or a move that the server answered with another place) would then hold the signal at
  // one bar for the rest of the session; so once the wait for it has run out, the next move
  // measures afresh. Until then, a late echo still sets the delay.
  if (!delay_timer_.Active()) {
    probe_ = Probe{tile, Status::NowTime()};
    delay_timer_ = GlobalTimerQuest::AddDelayTimer(
        [] { GameNet::Instance().SetDelayTime(kLostEchoDelay); }, Delay_Type::Nomal);
  }
  Send(CSObjMove{
      .dir = dir, .pos_x = tile.x, .pos_y = tile.y, .distance = distance, .height = height});
}

void MoveSync::OnEcho(TilePos tile) {
  if (!probe_ || probe_->tile != tile) return;
  GameNet::Instance().SetDelayTime(Status::NowTime() - probe_->send_time);
  probe_.reset();
  delay_timer_.Reset();
}

void MoveSync::OnObjMove(const SCObjMove& move) {
  const TilePos tile{move.pos_x, move.pos_y};
  if (move.obj_id == scene_.GetMainRole().GetObjId()) return OnEcho(tile);
  DoObjMove(tile, move.obj_id, move.dir, move.distance);
}

void MoveSync::DoObjMove(TilePos from, int obj_id, double dir, double distance) {
  Character* mover = FindCharacter(scene_, obj_id);
  if (!mover) return;
  if (mover->IsRole()) {
    const auto& role = static_cast<const Role&>(*mover);
    if (role.IsMultiMountPartner() || role.GetIsSpecialMove()) return;
  }

  if (!mover->IsJumping() && IsFarOff(mover->GetLogicPos(), from)) mover->SetLogicPos(from);
  if (distance > kLeastDistance) {
    // From the tile's centre. The plain rule would step from the tile's corner and floor the sum,
    // so a diagonal walk of whole tiles (4.9999 for 5) would end one tile short.
    const Vec2 way = Vec2::FromAngle(dir) * std::min(distance, kLongestMove);
    mover->DoMove(RenderUnit::LogicToWorldXY(from.x + 0.5 + way.x, from.y + 0.5 + way.y));
  } else if (!mover->IsJumping()) {
    mover->ChangeToCommonState();
  }
}

void MoveSync::OnAllObjMoveInfo(const SCAllObjMoveInfo& info) {
  SceneRegistry::MoveInfoList& records = scene_.Objects().MoveRecords();
  records.clear();
  for (const MapMoveVo& vo : info.obj_move_info_list)
    records.insert_or_assign(vo.obj_id, MapMoveObj(vo, Status::NowTime()));
}

void MoveSync::OnSceneMonsterDie(const SCSceneMonsterDie& death) {
  scene_.Objects().MoveRecords().erase(death.obj_id);
}

void MoveSync::OnObjMoveMode(const SCObjMoveMode& change) {
  Role* role = scene_.GetRoleByObjId(change.obj_id);
  if (!role) return;
  const bool looks_change = ChangeMoveMode(*role, change.move_mode, change.move_mode_param);
  role->GetVo().move_mode = change.move_mode;
  role->GetVo().move_mode_param = change.move_mode_param;
  if (!looks_change) return;
  role->UpdateMountAnimation();
  // The wing's update redraws the whole figure, so it stands for RefreshAnimation as well.
  role->UpdateWingResId();
}

void MoveSync::OnResetPost(const SCResetPost& reset) {
  if (!scene_.HasMainRole()) return;
  MainRole& role = scene_.GetMainRole();
  const TilePos tile{reset.pos_x, reset.pos_y};
  const bool is_far = DistanceSquared(tile, role.GetLogicPos()) >= kFarResetTiles * kFarResetTiles;
  role.SetLogicPos(tile);
  role.GetVo().pos_x = tile.x;
  role.GetVo().pos_y = tile.y;
  role.ChangeToCommonState();
  role.ClearPathInfo();
  scene_.GetSceneLogic().CheckOperateCahche();
  scene_.Effects().FadeInMainRole();
  if (is_far) role.ResetViewCenter();
  Fire(SceneEventType::MAIN_ROLE_RESET_POS);
}

void MoveSync::OnSkillResetPos(const SCSkillResetPos& reset) {
  Character* mover = FindCharacter(scene_, reset.obj_id);
  if (!mover) return;
  const TilePos tile{reset.pos_x, reset.pos_y};
  if (reset.reset_pos_type != SKILL_RESET_POS_TYPE::SKILL_RESET_POS_TYPE_CHONGFENG) {
    return mover->OnSkillResetPos(reset.skill_id, reset.reset_pos_type, tile);
  }
  const std::string_view action = SharedRandom::Instance().Pick(ActionChongfengType);
  if (mover->IsMainRole()) {
    scene_.GetMainRole().ChongfengToXY(tile, action);
  } else {
    mover->ChargeTo(tile, action);
  }
}

}  // namespace corvanth
