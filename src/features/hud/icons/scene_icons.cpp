#include "features/hud/icons/scene_icons.h"

#include "features/hud/mainui_ctrl.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "framework/tables/fb_scene_config_table.h"
#include "ui/controls/desc_tip.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

bool IsFightingByItself() {
  const Scene* scene = Scene::TryInstance();
  return scene && scene->GetSceneLogic().GetIsGuaiJiing();
}

void ShowAutoBattle() {
  MainUiIcon* icon = MainuiCtrl::GetUiIcon(MainuiIconName::Guaji);
  if (!icon) return;
  icon->SetIconPath(ResPath::GetMainui(IsFightingByItself() ? "btn_guaji_on" : "btn_guaji"));
  icon->SetPEVisible(IsFightingByItself());
}

void SwitchAutoBattle() {
  // An attack that is under way would start the battle again when it lands.
  if (IsFightingByItself()) Scene::Instance().ClearAllOperate();
  Scene::Instance().GetSceneLogic().SetGuaiJi(IsFightingByItself() ? GUAI_JI_TYPE::NOT
                                                                   : GUAI_JI_TYPE::MONSTER);
  ShowAutoBattle();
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
                          .on_click = SwitchAutoBattle,
                          .shown_if = MainuiData::CanShowIconbarTop1});
  scope_ += Hud::AddIcon({.name = MainuiIconName::FbDesc,
                          .area = HudIconArea::kDungeon,
                          .order = 200,
                          .on_click = ShowRules});
  scope_ += HudLink::Instance().auto_battle_changed.Provide(ShowAutoBattle);
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, ShowAutoBattle);
}

}  // namespace corvanth
