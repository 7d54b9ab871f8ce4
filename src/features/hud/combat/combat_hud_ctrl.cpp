/*
 * Adds the combat parts to the HUD, feeds it the main role's buffs, and opens the nearby list on
 * request. It also watches the target, because choosing a player by hand ends automatic battle
 * outside the battlefields. The parts are looked up again at each use, and a call does nothing
 * while its part is absent.
 */
#include "features/hud/combat/combat_hud_ctrl.h"

#include "base/maths.h"
#include "features/hud/combat/counter_attack_panel.h"
#include "features/hud/combat/nearby_panel.h"
#include "features/hud/combat/target_head_panel.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "protocol/scene_type.h"
#include "world/actors/scene_obj.h"
#include "world/fight/fight_data.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// Here automatic battle picks players for its targets.
constexpr SceneType kBattlefields[] = {SceneType::ChaosWar, SceneType::Kf_OneVsN,
                                       SceneType::Field1v1, SceneType::XianMengzhan};

void ListBuffs(std::vector<HudBuff>& buffs) {
  const FightData& data = FightData::Instance();
  for (const EffectInfo& effect : data.GetMainRoleShowEffect()) {
    buffs.push_back({effect.client_effect_type, data.GetEffectDesc(effect), effect.cd_time});
  }
}

}  // namespace

CombatHudCtrl::CombatHudCtrl() {
  scope_ += Hud::AddPart<TargetHeadPanel>({.slot = HudSlot::kTarget});
  scope_ += Hud::AddPart<CounterAttackPanel>({.slot = HudSlot::kCounterAttack});
  scope_ += Hud::AddPart<MainuiNear>({.slot = HudSlot::kScreen, .fills = true});
  scope_ += Hud::Instance().buffs.Add(ListBuffs);
  scope_ += Hud::Instance().open_nearby.Provide([] {
    if (auto* near = hud::GetPart<MainuiNear>()) near->NearOpen();
  });
  scope_ += Bind(ObjectEventType::TARGET_CHANGE, &CombatHudCtrl::OnTargetChange);
}

void CombatHudCtrl::FlushLootOwner() {
  if (auto* panel = hud::GetPart<TargetHeadPanel>()) panel->FlushMonsterMonsterAscription();
}

void CombatHudCtrl::OnTargetChange(SceneObj* object) {
  // The new target is stored before any test, a null one included. Otherwise choosing the same
  // player again after clearing the target would pass for no change.
  if (std::exchange(target_, object).Get() == object || !object) return;
  const bool is_fake = object->GetType() == SceneObjType::Robert;
  if (!is_fake && object->GetType() != SceneObjType::Role) return;
  const Scene& scene = Scene::Instance();
  // A Robert ends automatic battle on the battlefields too, while a real player there does not,
  // since automatic battle may have made that choice itself.
  if (is_fake || !Contains(kBattlefields, scene.GetSceneType())) {
    scene.GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::NOT);
  }
}

REGISTER_CONTROLLER(CombatHudCtrl);

}  // namespace corvanth
