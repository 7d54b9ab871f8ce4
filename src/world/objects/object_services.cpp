/*
 * Plugs objects, followers and effects into the scene. The constructor registers with the scene's
 * factory how each type is made from its record, answers two seams and listens for changed
 * gathers, and scope_ keeps these registrations. StartGatherFinale stands apart: it sets a
 * countdown that plays a particle effect at its end.
 */
#include "world/objects/object_services.h"

#include "base/count_down_manager.h"
#include "world/actors/main_role.h"
#include "world/effects/effect_obj.h"
#include "world/effects/particle_effect_sys.h"
#include "world/effects/server_effect_obj.h"
#include "world/followers/jing_ling_obj.h"
#include "world/followers/multi_mount_obj.h"
#include "world/followers/pet_obj.h"
#include "world/followers/shen_jiang_obj.h"
#include "world/followers/small_pet_obj.h"
#include "world/followers/soul_boy_obj.h"
#include "world/followers/truck_obj.h"
#include "world/followers/xiao_gui_obj.h"
#include "world/objects/boss_stone_obj.h"
#include "world/objects/decoration.h"
#include "world/objects/door.h"
#include "world/objects/event_obj.h"
#include "world/objects/fall_item.h"
#include "world/objects/gather_move_obj.h"
#include "world/objects/npc.h"
#include "world/scene/object_factory.h"
#include "world/scene/scene.h"
#include "world/scene/stage_seams.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

std::unique_ptr<SceneObj> MakeGather(std::shared_ptr<BaseVo> record) {
  // The cast is unchecked, so the record passed for this type must be a GatherVo.
  auto vo = std::static_pointer_cast<GatherVo>(std::move(record));
  // The class is chosen from the id when the object is made: 138 walks, other ids stay put. A
  // later change of the id in the record does not change the class.
  if (vo->gather_id == COMMON_CONSTS::PIG_GATHER_ID) return std::make_unique<GatherMoveObj>(vo);
  return std::make_unique<Gather>(vo);
}

void RegisterClasses(ObjectFactory& factory, Scope& scope) {
  using Type = SceneObjType;
  // Gathers need a maker of their own because one type yields two classes; the types below have
  // one class each.
  scope += factory.RegisterMaker(Type::GatherObj, MakeGather);
  scope += factory.RegisterClass<FallItem, FallItemVo>(Type::FallItem);
  scope += factory.RegisterClass<EventObj, EventVo>(Type::EventObj);
  scope += factory.RegisterClass<BossStoneObj, BossStoneVo>(Type::BossStoneObj);
  scope += factory.RegisterClass<Npc, NpcVo>(Type::Npc);
  scope += factory.RegisterClass<Door, DoorVo>(Type::Door);
  scope += factory.RegisterClass<Decoration, DecorationVo>(Type::Decoration);

  scope += factory.RegisterClass<EffectObj, EffectObjVo>(Type::EffectObj);
  scope += factory.RegisterClass<ServerEffectObj, ServerEffectVo>(Type::ServerEffectObj);

  scope += factory.RegisterClass<PetObj, PetObjVo>(Type::PetObj);
  scope += factory.RegisterClass<SmallPetObj, SmallPetObjVo>(Type::SmallPetObj);
  scope += factory.RegisterClass<JingLingObj, JingLingObjVo>(Type::JingLingObj);
  scope += factory.RegisterClass<ShenJiangObj, ShenJiangObjVo>(Type::ShenJiangObj);
  scope += factory.RegisterClass<SoulBoyObj, SoulBoyObjVo>(Type::SoulBoyObj);
  scope += factory.RegisterClass<XiaoGuiObj, XiaoGuiObjVo>(Type::XiaoGuiObj);
  scope += factory.RegisterClass<TruckObj, TruckObjVo>(Type::TruckObj);
  scope += factory.RegisterClass<MultiMountObj, MultiMountObjVo>(Type::MultiMountObj);
}

}  // namespace

ObjectServices::ObjectServices() {
  Scene& scene = Scene::Instance();
  RegisterClasses(scene.Factory(), scope_);
  // The main role is looked up at every call, so the answer keeps up with its moves.
  scope_ += ParticleEffectSys::Instance().main_role_position.Provide(
      [&scene] { return scene.GetMainRole().GetRealPos(); });
  scope_ += StageSeams::Instance().play_scene_particles.Provide(
      [](const std::string& name) { return ParticleEffectSys::Instance().PlayWhileHeld({name}); });
  scope_ += Bind(SceneEventType::GATHER_CHANGED, [](SceneObj* object) {
    // Also unchecked: GATHER_CHANGED must carry a live Gather. RefreshAnimation is virtual, so a
    // GatherMoveObj redraws its present action here.
    auto& gather = static_cast<Gather&>(*object);
    gather.UpdateNameBoard();
    gather.RefreshAnimation();
  });
}

void ObjectServices::StartGatherFinale(ParticleEffect effect, double seconds) {
  // The effect is copied into the callback, which therefore needs neither the caller nor the
  // gather when the time comes.
  const auto play = [effect] { ParticleEffectSys::Instance().ReplayEffect(effect); };
  gather_finale_ = CountDownManager::AddCountDown("gather_particle_effect_timer",
                                                  {.total_time = seconds, .on_complete = play});
}

REGISTER_CONTROLLER(ObjectServices);

}  // namespace corvanth
