// The part of BaseSceneLogic that says who is an enemy, and how names are shown.

#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/tables/monster_table.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/name_colors.h"
#include "protocol/role_vo.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/logic/base_scene_logic.h"
#include "world/logic/logic_consts.h"
#include "world/logic/logic_seams.h"
#include "world/scene/party_seams.h"
#include "world/scene/role_shielding.h"
#include "world/scene/scene.h"
#include "world/scene/target_selection.h"

namespace corvanth {
namespace {

constexpr Color kGuildColor{0, 255, 255};

Verdict No(std::string_view reason) { return {false, Lang("Fight", reason)}; }

const CheckEnemyIgnoreFilter& Filter() {
  return Scene::Instance().Shielding().GetCheckEnemyIgnoreFilter();
}

bool IsSheltered(const Role& other) {
  return other.IsInSafeArea() && !Filter().is_ignore_other_insafe_area;
}

}  // namespace

bool BaseSceneLogic::IsAttackMonster(int monster_id) {
  const Table<MonsterTable> monsters;
  const MonsterRow* row = Find(monsters->monster_list, monster_id);
  return !row || row->is_attacked != 0;
}

Verdict BaseSceneLogic::IsEnemy(const SceneObj& object, const Role& self) const {
  if (self.IsRealDead()) return No("SelfDead");
  if (object.IsMonster()) {
    const auto& monster = static_cast<const Monster&>(object);
    if (monster.IsRealDead()) return No("TargetDead");
    return {IsAttackMonster(monster.GetMonsterId()) && IsMonsterEnemy(monster, self)};
  }
  if (object.GetType() != SceneObjType::Role) {
    // Whatever a caller had lifted for this test does not carry over to the next.
    Scene::Instance().Shielding().ClearCheckEnemyIgnoreFilter();
    return No("TargetNotAtk");
  }

  const auto& other = static_cast<const Role&>(object);
  if (other.GetVo().is_shadow == 1) {
    if (other.IsRealDead()) return No("TargetDead");
    return IsSheltered(other) ? No("TargetInSafe") : Verdict{!other.GetIsOfflineRest()};
  }
  if (self.IsInSafeArea() && !Filter().is_ignore_self_insafe_area) return No("InSafe");
  if (self.GetVo().level < COMMON_CONSTS::XIN_SHOU_LEVEL) return No("XinShou");
  if (IsSheltered(other)) return No("TargetInSafe");
  if (other.IsRealDead()) return No("TargetDead");
  if (other.GetVo().level < COMMON_CONSTS::XIN_SHOU_LEVEL) return No("TargetXinShou");
  return IsRoleEnemy(other, self);
}

Verdict BaseSceneLogic::IsRoleEnemy(const Role& other, const Role& self) const {
  const RoleVo& own = self.GetVo();
  switch (own.attack_mode) {
    case GameEnum::ATTACK_MODE_PEACE:
      return {Filter().is_ignore_self_attack_mode_peace};
    case GameEnum::ATTACK_MODE_GUILD:
    case GameEnum::ATTACK_MODE_BANGPAI:
      return {(own.guild_id == 0 || own.guild_id != other.GetVo().guild_id) &&
              !PartySeams::Instance().is_team_member(other.GetRoleId())};
    default:
      return {true};
  }
}

SceneObj* BaseSceneLogic::SelectObj(SelectType type, const Role& self) const {
  Selection best{.limit = COMMON_CONSTS::SELECT_OBJ_DISTANCE * COMMON_CONSTS::SELECT_OBJ_DISTANCE};
  for (const SceneObjType kind : {SceneObjType::Monster, SceneObjType::Npc, SceneObjType::Role}) {
    if (kind == SceneObjType::Npc && type == SelectType::Enemy) continue;
    const Selection found = SelectObjHelper(Scene::Instance().Objects().OfKind(kind),
                                            self.GetLogicPos(), best.limit, type);
    if (found.object) best = found;
  }
  return best.object;
}

Verdict BaseSceneLogic::IsCanAttackTarget(int) const {
  return Scene::Instance().GetMainRole().CanDoAttack() ? Verdict{true} : No("SelfDead");
}

Verdict BaseSceneLogic::IsCanAttackTarget(int skill_index, const SceneObj& target) const {
  const Verdict able = IsCanAttackTarget(skill_index);
  return able ? IsEnemy(target, Scene::Instance().GetMainRole()) : able;
}

void BaseSceneLogic::SelectTargetObj(SceneObj& object, bool is_auto) {
  const SceneObjType type = object.GetType();
  if (type == SceneObjType::Npc || type == SceneObjType::GatherObj ||
      type == SceneObjType::EventObj)
    return MoveToObj(object, is_auto);
  if (type != SceneObjType::Monster && type != SceneObjType::Role) return;

  const Verdict enemy = Scene::Instance().IsEnemy(object);
  if (enemy)
    return type == SceneObjType::Monster ? SetGuaiJi(GUAI_JI_TYPE::MONSTER)
                                         : MoveToObj(object, is_auto);
  // Only a player who has asked to fight everybody needs to be told why not.
  if (!enemy.reason.empty() && !is_auto && scene_type_ == SceneType::Common &&
      RoleData::Vo().attack_mode == GameEnum::ATTACK_MODE_ALL) {
    SysMsgCtrl::ErrorRemind(enemy.reason);
  }
}

NameBoardText BaseSceneLogic::GetRoleNameBoardText(const RoleVo& role) const {
  const Color innocent =
      RoleData::Instance().GetIsMainRole(role.role_id) ? COLOR3B::YELLOW : COLOR3B::WHITE;
  return {{role.name_color == NAME_COLOR_WHITE ? innocent : COLOR3B::RED,
           RoleData::ParseCrossServerUserName(role.name.empty() ? role.role_name : role.name)}};
}

NameBoardText BaseSceneLogic::GetGuildNameBoardText(const RoleVo& role) const {
  if (role.guild_name.empty()) return {};
  return {
      {kGuildColor, Format("【%s】%s", role.guild_name, GuildPosts::PostName(role.guild_post))}};
}

NameBoardText BaseSceneLogic::GetLoverNameBoardText(const RoleVo& role) const {
  if (role.lover_name.empty()) return {};
  const std::string text =
      role.lover_name + Lang("Common", role.sex == GameEnum::FEMALE ? "QiZi" : "FuJun");
  return {{COLOR3B::PINK, scene_type_ == SceneType::ChaosWar ? "" : text, role.sex}};
}

NameBoardText BaseSceneLogic::GetGatherSpecialText(const GatherVo& gather) const {
  return LogicSeams::Instance().gather_text.First(gather).value_or(NameBoardText{});
}

}  // namespace corvanth
