#include "world/objects/decoration.h"

#include "base/log.h"
#include "base/maths.h"
#include "engine/nodes/particle_system.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "framework/tables/config_manager.h"
#include "world/objects/cd_npc_ctrl.h"

namespace corvanth {
namespace {

constexpr int kNoticeBoard = 101;

}  // namespace

Decoration::Decoration(std::shared_ptr<DecorationVo> vo)
    : SceneObj(SceneObjType::Decoration, std::move(vo)) {}

void Decoration::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  const auto table = ConfigManager::GetAutoConfig<DecorationTable>();
  const DecorationRow* row = Find(table->rows, GetVo().decoration_id);
  if (!row) {
    WarningLog("decoration_config not find, decoration_id:%d", GetVo().decoration_id);
    return;
  }
  row_ = *row;
  name_ = row->name;
  GetModel().SetScale(row->scale);
}

void Decoration::InitAnimation() {
  if (IsParticleSystem(row_.id)) {
    if (auto particles = ParticleSystemCommon::Create(ResPath::GetParticleSystemPath(row_.id))) {
      GetModel().AttachNode(std::move(particles)).SetScale(row_.scale);
    } else {
      WarningLog("Decoration:LoadInfoFromVo ps not find. res_id:%d", row_.id);
    }
    return;
  }
  const AnimPath path = row_.effect_id != 0 ? ResPath::GetEffectAnimPath(row_.effect_id)
                                            : ResPath::GetDecorationAnimPath(row_.id);
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, path,
                                     {.frame_interval = FrameTime::Decoration});
  if (GetVo().decoration_id == kNoticeBoard) CdNpcCtrl::Instance().AddModel(*this);
}

}  // namespace corvanth
