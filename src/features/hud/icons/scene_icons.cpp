#include "features/hud/icons/scene_icons.h"

#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_icon.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/tables/fb_scene_config_table.h"
#include "ui/controls/desc_tip.h"
#include "world/actors/actor_services.h"
#include "world/logic/logic_seams.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

bool IsFightingByItself() {
  const Scene* scene = Scene::TryInstance();
  return scene && scene->GetSceneLogic().GetIsGuaiJiing();
}

void ShowAutoBattle() {
  MainUiIcon* icon = hud::GetUiIcon(MainuiIconName::Guaji);
  if (!icon) return;
  icon->SetIconPath(ResPath::GetMainui(IsFightingByItself() ? "btn_guaji_on" : "btn_guaji"));
  icon->SetPEVisible(IsFightingByItself());
}

void ShowRules() {
  const FbSceneCfg& rules = Scene::Instance().GetCurFbSceneCfg();
  DescTip::SetContent(rules.fb_desc, rules.name);
}

}  // namespace

SceneIcons::SceneIcons() {
  scope_ += Hud::AddIcon({.name = MainuiIconName::Guaji,
                          .area = HudIconArea::kSide,
                          .order = 0,
                          .on_click = [this] { SwitchAutoBattle(); },
                          .shown_if = MainuiData::CanShowIconbarTop1});
  scope_ += Hud::AddIcon({.name = MainuiIconName::FbDesc,
                          .area = HudIconArea::kDungeon,
                          .order = 200,
                          .on_click = ShowRules});
  scope_ += HudLink::Instance().auto_battle_changed.Provide(ShowAutoBattle);
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, ShowAutoBattle);
  // A player who has stopped the battle means the role to stand: standing about is no sign of an
  // idle player, who would be sent hunting, until the battle is on again.
  scope_ += ActorServices::Instance().idle_vetoes.Add([this] { return is_stopped_by_hand_; });
  scope_ += GlobalEventSystem::Bind(SceneEventType::GUAI_JI_CHANGE,
                                    [this](GUAI_JI_TYPE, GUAI_JI_TYPE mode) {
                                      if (mode != GUAI_JI_TYPE::NOT) is_stopped_by_hand_ = false;
                                    });
}

void SceneIcons::SwitchAutoBattle() {
  const bool stops = IsFightingByItself();
  // An attack that is under way would start the battle again when it lands.
  if (stops) Scene::Instance().ClearAllOperate();
  Scene::Instance().GetSceneLogic().SetGuaiJi(stops ? GUAI_JI_TYPE::NOT : GUAI_JI_TYPE::MONSTER);
  is_stopped_by_hand_ = stops;
  ShowAutoBattle();
}

}  // namespace corvanth
