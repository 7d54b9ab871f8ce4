/*
 * Applies the guild battle's rules while the player is in its scene. Enter sets the guild attack
 * mode and opens the battle controller, and Out closes it again. The other methods are const
 * answers about a role or a gather point, worked out from guild ids, the role's fields and the
 * controller's data. The controller is fetched through TryInstance and checked for null at each
 * use.
 */
#include "features/social/guild/war/battle/guild_battle_scene_logic.h"

#include "base/format.h"
#include "features/hud/hud_api.h"
#include "features/social/guild/war/battle/guild_battle_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/scene_vo.h"
#include "world/actors/role.h"
#include "world/logic/logic_consts.h"

namespace corvanth {
namespace {

bool OfOwnGuild(const RoleVo& role) { return role.guild_id == RoleData::Vo().guild_id; }

}  // namespace

void GuildBattleSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  CommonActivityLogic::Enter(old_type, new_type);
  hud::SendSetAttackMode(GameEnum::ATTACK_MODE_GUILD);
  // The follow panel gives way to an open HUD menu, but arriving in a battle folds that menu
  // (on the scene's arrival, after this), so shutting it here would leave the battle without it.
  if (GuildBattleCtrl* ctrl = GuildBattleCtrl::TryInstance()) ctrl->Open();
  OpenActivitySceneCd(ACTIVITY_TYPE::XIANMENGZHAN);
}

void GuildBattleSceneLogic::Out(SceneType old_type, SceneType new_type) {
  // Pairs with the Open in Enter; without it the info panel would not be closed on leaving.
  CommonActivityLogic::Out(old_type, new_type);
  if (GuildBattleCtrl* ctrl = GuildBattleCtrl::TryInstance()) ctrl->Close();
}

// Compares the two roles passed in, whereas the name colours compare a role with the player's own
// data. Only the same-guild answer carries a reason.
Verdict GuildBattleSceneLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  if (other.GetVo().guild_id != self.GetVo().guild_id) return {.yes = true};
  return {.reason = Lang("Fight", "Side")};
}

NameBoardText GuildBattleSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  const std::string name = role.name.empty() ? role.role_name : role.name;
  NameBoardText text{
      {OfOwnGuild(role) ? COLOR3B::WHITE : COLOR3B::RED, RoleData::ParseCrossServerUserName(name)}};
  // A special_param of 2 adds nothing; 3 adds a second, yellow piece holding the number.
  if (role.special_param >= kShownStreak) {
    text.push_back({COLOR3B::YELLOW, Lang("Dungeon", "Kills", role.special_param)});
  }
  return text;
}

NameBoardText GuildBattleSceneLogic::GetGuildNameBoardText(const RoleVo& role) const {
  if (role.guild_name.empty()) return {};
  const Color color = OfOwnGuild(role) ? COLOR3B::WHITE : COLOR3B::RED;
  return {{color, Format("【%s】%s", role.guild_name, COMMON_CONSTS::POINT)},
          {color, GuildPosts::PostName(role.guild_post)}};
}

NameBoardText GuildBattleSceneLogic::GetGatherSpecialText(const GatherVo& gather) const {
  GuildBattleCtrl* ctrl = GuildBattleCtrl::TryInstance();
  if (ctrl == nullptr) return {};
  const std::optional<GuildWarAreaOwnerName> owner =
      ctrl->Data().GetGuildNameByGatherId(gather.gather_id);
  // An area nobody holds gets no text, just as when there is no controller.
  if (!owner) return {};
  return {{CAMP_COLOR3B[owner->guild_camp], Format("【%s】", owner->guild_name)}};
}

}  // namespace corvanth
