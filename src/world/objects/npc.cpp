/*
 * Draws an NPC from its config row, hangs a task mark over its head and answers a player who talks
 * to it. The mark follows TaskData: each notice reads the status afresh, and SetTaskState redraws
 * only on a change. Talk checks the distance first, then tries the row's own window, and falls
 * back on a signal that asks for the dialogue.
 */
#include "world/objects/npc.h"

#include "base/log.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "player/task/task_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/game_enum.h"
#include "ui/render_unit.h"
#include "world/actors/boards/name_board.h"
#include "world/actors/main_role.h"
#include "world/objects/object_services.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr double kTalkRange = 20;
constexpr float kMarkLift = 75;
constexpr int kSwordToLight = 10025;
constexpr int kDefaultModel = 1;

AnimPath TaskMarkOf(int status) {
  switch (status) {
    case GameEnum::TASK_STATUS_CAN_ACCEPT:
      return ResPath::GetEffectAnimPath(ResPath::ScrollOff);
    case GameEnum::TASK_STATUS_COMMIT:
      return ResPath::GetEffectAnimPath(ResPath::ScrollOn);
    case GameEnum::TASK_STATUS_ACCEPT_PROCESS:
      return ResPath::GetEffectAnimPath(ResPath::ScrollGray);
    // An empty path makes the model drop the layer, so an NPC with any other status wears no mark.
    default:
      return {};
  }
}

// Any other business with the NPC comes before a new escort.
bool OffersEscort(int npc_id) {
  const TaskData& tasks = TaskData::Instance();
  if (!tasks.GetIsCanAcceptHusongTask()) return false;
  const TaskConfig* task = tasks.GetNpcOneExitsTask(npc_id);
  // No task at all leaves the way free; a task of another type, or an escort that is not open for
  // acceptance, blocks it.
  return !task || (task->task_type == GameEnum::TASK_TYPE_HU &&
                   tasks.GetTaskStatus(task->task_id) == GameEnum::TASK_STATUS_CAN_ACCEPT);
}

}  // namespace

Npc::Npc(std::shared_ptr<NpcVo> vo) : SceneObj(SceneObjType::Npc, std::move(vo)) {}

void Npc::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  const NpcRow* row = TaskData::Instance().GetNPCConfig(GetNpcId());
  if (!row) {
    WarningLog("npc_config not find npc_id:%d", GetNpcId());
    return;
  }
  if (!row->resid) WarningLog("Npc res_id == nil npc_id:%d", GetNpcId());
  res_id_ = row->resid.value_or(kDefaultModel);
  name_ = row->show_name;
  // The row gives a percentage: 200 doubles the figure, and zero or less leaves it at 1.
  GetModel().SetScale(row->scale > 0 ? row->scale / 100 : 1);
}

void Npc::InitAnimation() {
  GetModel().ChangeLayerResFrameAnim(
      GRQ_SCENE_OBJ, InnerLayerType::Main,
      ResPath::GetNpcAnimPath(res_id_, SceneObjState::Stand, GameMath::DirDown),
      {.frame_interval = FrameTime::Stand});
  CreateShadow();

  TaskData& tasks = TaskData::Instance();
  const auto mark = [this, &tasks] { SetTaskState(tasks.GetNpcTaskStatus(GetNpcId())); };
  // The first status is read here at once; the two callbacks then repeat the reading whenever the
  // task data or the list changes.
  mark();
  GetScope() += tasks.NotifyDataChangeCallBack(mark);
  GetScope() += tasks.NotifyListChangeCallBack(mark);
}

void Npc::SetHeight(float height) {
  // An NPC without a name gets no board, and a board already there is kept.
  if (!GetNameBoard() && !name_.empty()) SetNameBoard(std::make_unique<NameBoard>(name_));
  SceneObj::SetHeight(height);
  // The mark's place is worked out from the height, so it is drawn again after the height is set.
  DrawTaskMark();
}

void Npc::OnClick() { ShowSelectRing(ResPath::SelectBlue); }

void Npc::Talk() {
  const TilePos player = GetParentScene()->GetMainRole().GetLogicPos();
  // Squares are compared, which spares a root. An offset of 12 and 16 tiles gives 144 + 256 = 400,
  // which is already too far.
  if (DistanceSquared(player, GetLogicPos()) >= kTalkRange * kTalkRange) return;
  const NpcRow* row = TaskData::Instance().GetNPCConfig(GetNpcId());
  if (row && OpenOwnWindow(row->fun)) return;
  ObjectServices::Instance().npc_dialog_requested.Emit(GetNpcId(), GetObjId());
}

// False sends Talk on to the dialogue: no window is named, the escort is not on offer, or
// jinghua_husong_status is not above zero.
bool Npc::OpenOwnWindow(const std::string& fun) const {
  if (fun.empty()) return false;
  if (fun == FunName::Husong && !OffersEscort(GetNpcId())) return false;
  if (fun == FunName::JingHua && RoleData::Vo().jinghua_husong_status <= 0) return false;

  FunOpen& router = FunOpen::Instance();
  if (fun == FunName::Storage) {
    router.OpenViewByName(GuideModuleName::Bag, TabIndex::rolebag_bag);
  } else {
    router.OpenViewByName(fun, {}, {.from_npc_id = GetNpcId()});
  }
  return true;
}

void Npc::SetTaskState(int status) {
  if (std::exchange(task_state_, status) != status) DrawTaskMark();
}

void Npc::DrawTaskMark() {
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::TaskMark,
                                     TaskMarkOf(task_state_),
                                     {.position = Vec2{0, GetHeight() + kMarkLift}});
}

void Npc::PlaySwardToLight() {
  auto light =
      RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(kSwordToLight),
                                   {.frame_interval = 0.2, .loops = 1, .flip_x = true},
                                   [] { ObjectServices::Instance().sword_turned_to_light.Emit(); });
  GetModel().AttachNode(std::move(light), {0, 150}, GRQ_SCENE_OBJ, InnerLayerType::Main);
}

}  // namespace corvanth
