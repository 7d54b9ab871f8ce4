/*
 * Draws a piece of scenery from its table row. LoadInfoFromVo copies the row and settles the
 * resource id; InitAnimation then uses that id to choose between a particle system and a frame
 * animation, and hands the notice board on to CdNpcCtrl for its paintings.
 */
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
  // Without a row the object lives on with a default row_, no name and a res_id_ of 1.
  if (!row) {
    WarningLog("decoration_config not find, decoration_id:%d", GetVo().decoration_id);
    return;
  }
  row_ = *row;
  if (!row->id)
    WarningLog("decoration_config resid == nil decoration_id:%d", GetVo().decoration_id);
  res_id_ = row->id.value_or(res_id_);
  name_ = row->name;
  GetModel().SetScale(row->scale);
}

void Decoration::InitAnimation() {
  if (IsParticleSystem(res_id_)) {
    if (auto particles = ParticleSystemCommon::Create(ResPath::GetParticleSystemPath(res_id_))) {
      GetModel().AttachNode(std::move(particles)).SetScale(row_.scale);
    } else {
      WarningLog("Decoration:LoadInfoFromVo ps not find. res_id:%d", res_id_);
    }
    return;
  }
  // An effect_id other than 0 takes precedence over res_id_, which then plays no part in the path.
  const AnimPath path = row_.effect_id != 0 ? ResPath::GetEffectAnimPath(row_.effect_id)
                                            : ResPath::GetDecorationAnimPath(res_id_);
  GetModel().ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, path,
                                     {.frame_interval = FrameTime::Decoration});
  // Reached by frame animations only, since the particle branch has already returned.
  if (GetVo().decoration_id == kNoticeBoard) CdNpcCtrl::Instance().AddModel(*this);
}

}  // namespace corvanth
