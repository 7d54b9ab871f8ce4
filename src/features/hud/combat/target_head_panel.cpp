#include "features/hud/combat/target_head_panel.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/common/roles/role_head_cell.h"
#include "features/hud/combat/boss_hp_bar.h"
#include "features/hud/combat/combat_hud_ctrl.h"
#include "features/hud/combat/combat_hud_seams.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/tables/monster_table.h"
#include "player/role/role_ctrl.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "world/actors/actor_events.h"
#include "world/actors/monster.h"
#include "world/actors/role.h"
#include "world/fight/fight_data.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kPanels[] = {"layout_otherrole", "layout_monster", "layout_hudun",
                                        "layout_npc"};
constexpr int kShakeTag = 1;
constexpr float kAngerDigitScale = 0.7F;

SceneType CurrentType() { return Scene::Instance().GetSceneType(); }

double HpPercent(const Character& character) {
  return std::clamp(100 * Ratio(character.GetHp(), character.GetMaxHp()), 0.0, 100.0);
}

int ShownLevelOf(const Monster& monster, const MonsterRow& row) {
  // A couple's dungeon matches its monsters to the couple.
  if (CurrentType() == SceneType::QingYuanFB) return monster.GetVo().level;
  return row.is_show_world_level == 1 ? FightData::Instance().world_level() : row.level;
}

// None while the line stays hidden. An owner out of sight hides it, even where a guild holds the
// loot.
std::optional<std::string> LootOwnerOf(const Monster& boss) {
  std::optional<std::string> line;
  const std::span<const int> owners = RoleCtrl::Instance().GetOwnBossListByObjId(boss.GetObjId());
  if (!owners.empty()) {
    const SceneObj* first = Scene::Instance().GetObjectByObjId(owners[0]);
    if (!first) return {};
    line = first->GetName() + (owners.size() > 1 ? Lang("Mainui", "MonsterAscription") : "");
  }
  if (CurrentType() == SceneType::CROSS_LIEKUN) {
    line = CombatHudSeams::Instance().loot_guild(boss.GetMonsterId());
  }
  return line;
}

}  // namespace

TargetHeadPanel::TargetHeadPanel()
    : LayoutPanel("combat_hud_ui_cfg", "layout_target"),
      role_head_(Place<RoleHeadCell>("ph_role_head")),
      role_hp_(Place<ProgressBar>("ph_role_hp", "progress_red")),
      boss_hp_(Place<BossHpBar>("ph_boss_hp")),
      shield_(Place<ProgressBar>("ph_hudun", "progress_blue")),
      anger_(Place<NumberBar>("ph_angry", ResPath::GetMainuiRoot() + "num4_")) {
  SetName("TargetHeadPanel");
  anger_.SetScale(kAngerDigitScale);
  role_hp_.SetFillPicture(ResPath::GetMainui("monster_hp_bar"));
  shield_.SetFillPicture(ResPath::GetMainui("boss_hudun_hp"));
  BindEvents();
  SetTargetObj(HudLink::GetTargetObj());
}

void TargetHeadPanel::BindEvents() {
  const auto bind = [this](const auto& event, auto method) {
    GetScope() += GlobalEventSystem::Bind(event, std::bind_front(method, this));
  };
  bind(ObjectEventType::TARGET_CHANGE, &TargetHeadPanel::SetTargetObj);
  bind(ObjectEventType::OBJ_HP_CHANGE, &TargetHeadPanel::SetTargetHp);
  bind(ObjectEventType::OBJ_HUDUN_CHANGE, &TargetHeadPanel::SetTargetHuDunHp);
  bind(FightEventType::OBJ_HIT, &TargetHeadPanel::OnHit);
  bind(RoleEventType::BOSS_OWNERS_CHANGE, &TargetHeadPanel::FlushMonsterMonsterAscription);
}

void TargetHeadPanel::SetTargetObj(SceneObj* object) {
  if (IsTarget(object)) return;
  target_obj_ = object;
  for (const std::string_view panel : kPanels) Show(panel, false);
  if (const auto* role = dynamic_cast<const Role*>(object)) ShowOtherRoleHead(*role);
  if (const auto* monster = dynamic_cast<const Monster*>(object)) ShowMonsterHead(*monster);
}

void TargetHeadPanel::ShowOtherRoleHead(const Role& role) {
  if (role.IsMainRole()) return;
  const RoleVo& vo = role.GetVo();
  const PeakLevel level = RoleData::GetDianFengLevel(vo.level);
  const bool is_masked = CurrentType() == SceneType::ChaosWar;
  Show("layout_otherrole");
  Text("lbl_role_name").Set(is_masked ? Lang("Common", "MysteryMen") : role.GetName());
  Text("lbl_role_level").Set(Format("%d", level.level));
  Show("img_dianfeng", level.is_peak);
  role_head_.SetRoleInfo(vo.role_id, role.GetName(), vo.prof);
  role_head_.SetIsCanOpenMenu(role.GetType() == SceneObjType::Role);
  SetTargetHp(&role);
}

void TargetHeadPanel::ShowMonsterHead(const Monster& monster) {
  const auto table = ConfigManager::GetAutoConfig<MonsterTable>();
  const MonsterRow* row = Find(table->monster_list, monster.GetMonsterId());
  if (!row || (!row->IsBoss() && row->hp_show_bar != 1)) return;
  Show("layout_monster");
  Image("img_monster_head")
      .SetPicture(row->small_icon > 0 ? ResPath::GetBoss(Format("boss_%d", row->small_icon))
                                      : ResPath::GetMainui("boss_head"));
  // The plain rule would set the ring only when the category changes, so a boss without a head of
  // its own, chosen after one with a head, would keep the other's ring around the plain head.
  Show("img_boss_circle", row->small_icon > 0);
  Text("lbl_monster_name").Set(monster.GetName());
  Text("lbl_monster_level").Set(Format("%d", ShownLevelOf(monster, *row)));
  ShowAnger(*row);
  boss_hp_.Reset(HpPercent(monster));
  FlushMonsterMonsterAscription();
}

void TargetHeadPanel::ShowAnger(const MonsterRow& row) {
  const bool angers = CurrentType() == SceneType::DABAO_BOSS || CurrentType() == SceneType::SG_BOSS;
  Show("layout_angry", angers);
  if (angers) anger_.SetNumber(CombatHudSeams::Instance().boss_anger(row.id));
}

void TargetHeadPanel::ShowNpcHead(const SceneObj& npc) {
  Show("layout_npc");
  Text("lbl_npc_name").Set(npc.GetName());
}

void TargetHeadPanel::SetTargetHp(const Character* character) {
  if (!IsTarget(character) || character->GetMaxHp() <= 0) return;
  // The plain rule would redraw only a player's bar, leaving a fake player's bar at the value it
  // had when chosen however it is hurt; both kinds of role panel follow their target here.
  if (character->IsMonster()) {
    boss_hp_.SetPercent(HpPercent(*character));
  } else {
    role_hp_.SetPercent(HpPercent(*character));
  }
}

// A shield change of any other object, or a buff's end reported without one, puts the target's
// shield bar away until the target's own shield changes again.
void TargetHeadPanel::SetTargetHuDunHp(const Character* character) {
  if (!IsTarget(character)) return Show("layout_hudun", false);
  const bool has_shield = character->GetHuDunHp() > 0 && character->GetHuDunMaxHp() > 0;
  Show("layout_hudun", has_shield);
  if (!has_shield) return;
  const double percent = 100 * Ratio(character->GetHuDunHp(), character->GetHuDunMaxHp());
  shield_.SetPercent(percent);
  Text("lbl_hudun_num").Set(Format("%d%%", percent));
}

void TargetHeadPanel::FlushMonsterMonsterAscription() {
  const auto* monster = dynamic_cast<const Monster*>(target_obj_.Get());
  if (!monster) return;
  Show("layout_monster_ascription", false);
  // Only a boss's panel, the one a monster target shows, names who holds the loot.
  if (!GetNode("layout_monster").IsVisible()) return;
  const std::optional<std::string> owner = LootOwnerOf(*monster);
  Show("layout_monster_ascription", owner.has_value());
  if (owner) Text("lbl_ascription").Set(*owner);
}

void TargetHeadPanel::OnHit(const SceneObj* deliverer, int obj_id, int fight_type) {
  if (fight_type != FIGHT_TYPE::BAOJI || !deliverer || !deliverer->IsMainRole()) return;
  if (target_obj_ && target_obj_->GetObjId() == obj_id) MonsterHpShake();
}

void TargetHeadPanel::MonsterHpShake() {
  Node& panel = GetNode("layout_monster");
  // The plain rule would start a hop on every critical hit; one begun mid-hop ends where that hop
  // had lifted the panel, so a burst of them would leave it out of place. A hop runs out first.
  if (!panel.IsVisible() || panel.HasAction(kShakeTag)) return;
  using namespace actions;
  panel.RunAction(Spawn({JumpBy(0.05, {}, 3), Sequence({ScaleTo(0.05, 0.95F), ScaleTo(0.05, 1)})}),
                  kShakeTag);
}

}  // namespace corvanth
