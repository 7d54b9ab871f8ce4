/*
 * Turns the tower's two server messages into what the player sees. The floor record is stored
 * whole and its panel flushed. The result message can open the win or lose window, start the next
 * floor's count-down and float the spirit gained, each behind its own test, and then refreshes the
 * reminder.
 */
#include "features/dungeons/scene/god_tower_run.h"

#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/counter_scene_logics.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "ui/notices/system_hint.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kWinCloseSeconds = 10;
// The tower pays its spirit as this item, bound.
constexpr int kTowerSpiritItem = 90595;

}  // namespace

GodTowerRun::GodTowerRun() {
  RegisterProtocol(&GodTowerRun::OnSCKillGodTwoerFBInfo);
  RegisterProtocol(&GodTowerRun::OnSCKillGodTowerSceneInfo);
}

void GodTowerRun::OnSCKillGodTwoerFBInfo(const SCKillGodTwoerFBInfo& msg) {
  zhushenta_info_list_ = msg;
  // Zero is skipped, so a record without a leave time does not overwrite one set earlier.
  if (msg.kick_out_timestamp != 0) dungeon::SetOutFbTime(msg.kick_out_timestamp);
  dungeon::Panels().Flush(ScenePanelName::kZhuShenTa);
}

void GodTowerRun::OnSCKillGodTowerSceneInfo(const SCKillGodTowerSceneInfo& msg) {
  if (msg.is_show_view == 1) {
    if (msg.is_pass == 1) {
      RewardList items;
      if (msg.lingli > 0) {
        // A pass without spirit still opens the win window, with an empty reward list.
        items.push_back({.item_id = kTowerSpiritItem, .num = msg.lingli, .is_bind = 1});
      }
      dungeon::SetCommonWinData({.scene_type = static_cast<int>(SceneType::ZHUSHENTA_FB),
                                 .reward_items = std::move(items),
                                 .star = msg.star_num,
                                 .close_s = kWinCloseSeconds});
    } else {
      dungeon::OpenFuBenLoseView();
    }
  }
  // The next floor counts down on the HUD of the tower's own scene only.
  if (msg.enter_next_timestamp > 0) {
    if (auto* tower = dynamic_cast<ZhuShenTaSceneLogic*>(&Scene::Instance().GetSceneLogic())) {
      tower->SetZuShenTaNextEnterLevelTime(msg);
    }
  }
  // Outside the window's test, so spirit is announced even when no result is shown or the floor
  // was lost.
  if (msg.lingli > 0) SystemHint::FloatingLabel(Lang("FuBenPanel", "GetMoLi", msg.lingli));
  Remind::Instance().DoRemind(RemindId::fb_zhushenta);
}

}  // namespace corvanth
