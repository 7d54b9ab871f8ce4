/*
 * Prepares the banquet hall as the role enters and clears it as the role leaves. Enter stores the
 * attack mode that Out restores, so the two work as a pair. In between, automatic battle compares
 * the counts and limits held by MarryData and walks to a gather found by NearestGather. The name
 * boards take their colour from the role's special mark.
 */
#include "features/social/marriage/wedding_scene_logic.h"

#include <limits>

#include "base/format.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud_api.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/wedding_ctrl.h"
#include "framework/constants/colors.h"
#include "player/activity/activity_data.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/wedding.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/logic/logic_consts.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr Color kHonoured{245, 64, 241};

// The scene gives the banquet's title to a role whose special mark is 1.
Color BoardColor(const RoleVo& role) {
  return role.special_param == 1 ? kHonoured : COLOR3B::WHITE;
}

}  // namespace

void WeddingSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  is_show_ = false;
  CommonFbLogic::Enter(old_type, new_type);
  // Comes before the banquet's own windows are opened below, which it would otherwise close with
  // the rest.
  ViewManager::Instance().CloseAllView();
  WeddingCtrl& wedding = WeddingCtrl::Instance();
  WeddingCtrl::SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_INFO);
  wedding.OnShow(is_show_);
  wedding.WeddingSendGiftViewOpen();
  wedding.RemoveAllInviteTip();
  WeddingCtrl::SendCSMarryHunyanOpera(HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_ROLE_INFO);
  MarryCtrl::Instance().OpenHunYanTask();
  wedding.WeddingDeMandViewClose();
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::HUNYAN);
  // The exit time is set only from a known, positive time; a missing status, a missing time or 0
  // sets none.
  if (status && status->next_time && *status->next_time > 0) {
    dungeon::SetOutFbTime(*status->next_time);
  }
  // Read before peace mode is requested, so that Out returns to the mode the role came in with.
  before_act_mode_ = RoleData::Vo().attack_mode;
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_PEACE);
}

void WeddingSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  WeddingCtrl& wedding = WeddingCtrl::Instance();
  wedding.RemoveInvalidHunyanInfo();
  wedding.WeddingAllViewClose();
  MarryCtrl::Instance().CloseHunYanTask();
  hud::SendSetAttackMode(before_act_mode_);
  dungeon::Panels().Close(ScenePanelName::kHallCountDown);
}

// Red bags first while the turn allows more, then the food up to the banquet's most; it never
// fights. The frame leaves a gather that is the target to be gathered before asking again.
bool WeddingSceneLogic::GuaiJiMonsterUpdate(double, double) {
  const MarryData& marry = MarryData::Instance();
  const WeddingSceneCfg cfg = marry.GetWeedingSceneCfg();
  const SCWeddingRoleInfo& role = marry.GetWeddingRoleInfo();
  const bool bags_left = role.has_gather_red_bag < cfg.every_turn_gather_limit;
  const bool food_left = role.has_gather_num < cfg.gather_max;
  if (!bags_left && !food_left) return true;
  // Bags left in the allowance do not mean a bag lies in the scene, so a null result falls through
  // to food. With a limit of 5 and 5 bags taken, the bag search is skipped altogether.
  Gather* chosen = bags_left ? NearestGather(cfg.gather_rb_id) : nullptr;
  if (chosen == nullptr && food_left) chosen = NearestGather(cfg.gather_id);
  if (chosen == nullptr) return true;
  MoveToObj(*chosen, false);
  hud::SetTargetObj(chosen);
  return true;
}

NameBoardText WeddingSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  return {{BoardColor(role), role.name.empty() ? role.role_name : role.name}};
}

NameBoardText WeddingSceneLogic::GetGuildNameBoardText(const RoleVo& role) const {
  // A role without a guild gets an empty board instead of empty brackets.
  if (role.guild_name.empty()) return {};
  return {{BoardColor(role), Format("【%s】%s", role.guild_name, COMMON_CONSTS::POINT)},
          {BoardColor(role), GuildPosts::PostName(role.guild_post)}};
}

Gather* WeddingSceneLogic::NearestGather(int gather_id) {
  const Scene& scene = Scene::Instance();
  if (!scene.HasMainRole()) return nullptr;
  const TilePos here = scene.GetMainRole().GetLogicPos();
  Gather* nearest = nullptr;
  // Starts at the largest value so that the first match is taken. Squared distances order the same
  // as real ones: an offset of 3 and 4 tiles gives 25, and a later gather also at 25 is passed
  // over, so ties keep the earlier one.
  int64_t best = std::numeric_limits<int64_t>::max();
  for (Gather& gather : scene.GetGatherList()) {
    if (gather.GetVo().gather_id != gather_id) continue;
    const TilePos at = gather.GetLogicPos();
    const int64_t dx = at.x - here.x;
    const int64_t dy = at.y - here.y;
    if (dx * dx + dy * dy >= best) continue;
    best = dx * dx + dy * dy;
    nearest = &gather;
  }
  return nearest;
}

}  // namespace corvanth
