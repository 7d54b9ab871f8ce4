#include "features/arenas/cross_server/farm_hunting_ctrl.h"

#include "features/arenas/cross_server/farm_hunting_skill_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

// The console's name of the panel, which stands only inside the hunt.
constexpr std::string_view kSkillRoute = "farm_hunting_skill";

// The hunt leaves the HUD its fight: the menu and the rows of things to do and to buy go. The
// HUD's small parts hold no reminder icon to hide beside them.
void ShowIconsAwayFromTheHunt(bool shown) {
  for (const HudIconArea area : {HudIconArea::kMenu, HudIconArea::kTop}) {
    hud::SetIconAreaVisible(area, shown);
  }
}

}  // namespace

FarmHuntingCtrl::FarmHuntingCtrl() {
  scope_ += SceneLogic::Register<FarmHuntingSceneLogic>(SceneType::FarmHunting);
  scope_ += FunOpen::Instance().RegisterRoute(
      kSkillRoute, [this](std::optional<int>, const RouteParams&) { FbSkillOpen(); });
  scope_ += Tour::Add(
      "FarmHuntingSkillView", [this] { FbSkillOpen(); }, 0, [this] { FbSkillClose(); });
}

FarmHuntingCtrl::~FarmHuntingCtrl() = default;

void FarmHuntingCtrl::FbSkillOpen() {
  if (!skill_view_) skill_view_ = std::make_unique<FarmHuntingSkillView>();
  skill_view_->Open();
  skill_view_->Flush();
}

void FarmHuntingCtrl::FbSkillClose() {
  if (!skill_view_) return;
  skill_view_->Close();
  skill_view_.reset();
}

void FarmHuntingSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Enter(old_type, new_type);
  dungeon::OpenTaskFollow();
  dungeon::UpdataTaskFollow();
  FarmHuntingCtrl::Instance().FbSkillOpen();
  ShowIconsAwayFromTheHunt(false);
  // Every window with a close button goes; the in-scene panels have none.
  ViewManager::Instance().CloseAllView();
}

void FarmHuntingSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  dungeon::CloseTaskFollow();
  FarmHuntingCtrl::Instance().FbSkillClose();
  ShowIconsAwayFromTheHunt(true);
}

}  // namespace corvanth
