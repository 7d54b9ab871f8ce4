/*
 * Shows the tower energy and casts two skills that cost it. A flush copies the energy from the
 * run's last server record into a field, and both casts check that copy against the skill's table
 * row before they hand the fight controller an order. One skill is aimed at the player's own tile,
 * the other at an enemy. Folding hides the main layout and lowers the root, measured from the
 * resting position taken at load.
 */
#include "features/dungeons/tower_defence/dungeon_tower_down.h"

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/tower_defence/defense_fb_ctrl.h"
#include "features/dungeons/tower_defence/tower_defend_run.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/config_manager.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr const char* kLayout = "fuben_ui_cfg";
constexpr int kFullEnergy = 100;
// The skill's name sits on the lower rim of its picture.
constexpr float kWordsBelow = 34;

}  // namespace

DungeonTowerDown::DungeonTowerDown()
    : XuiBaseView({.name = "DungeonTowerDown",
                   .config_tab = {{kLayout, "layout_tower_down"}},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0.5F, 0}}) {}

// A repeated load returns early, so the pictures are not added twice and the resting position is
// not taken again from a panel that may be folded.
void DungeonTowerDown::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  bar_ = Place<ProgressBar>("prog9_progress", "progress_blue");
  const auto images = [this](std::string_view layout, std::string_view skill,
                             std::string_view words) {
    Node& holder = GetNode(layout);
    const Vec2 middle = holder.ContentSize().Center();
    holder.Add<Sprite>(ResPath::GetDaily(skill)).SetPosition(middle);
    holder.Add<Sprite>(ResPath::GetSkillIcon("skill_light")).SetPosition(middle);
    holder.Add<Sprite>(ResPath::GetDaily(words)).SetPosition(middle - Vec2{0, kWordsBelow});
  };
  images("layout_skill_range", "skill_range", "font_range");
  images("layout_skill_strengthen", "skill_strengthen", "font_strengthen");
  rest_ = GetRootNode()->Position();
  OnClick("layout_skill_strengthen", [this] { DoStrengthenSkill(); });
  OnClick("layout_skill_range", [this] { DoRangeSkill(); });
  OnClick("btn_min", [this] { OnMinHandler(); });
}

// Shown, it stands where the window put it, at the middle of the bottom edge; folded, it sinks
// until only its fold button shows.
void DungeonTowerDown::PlaceRoot(float height) {
  // A height of 100 gives an offset of 0, the resting place; a height of 0 puts the root 100 below
  // it.
  GetRootNode()->SetPosition(rest_ + Vec2{0, height - kShownHeight});
}

// Without the controller the last energy and bar stay as they are.
void DungeonTowerDown::OnFlush(const FlushRequests&, int) {
  const DefenseFbCtrl* ctrl = DefenseFbCtrl::TryInstance();
  if (ctrl == nullptr) return;
  energy_ = ctrl->TowerDefend().GetTowerDefendInfo().energy;
  // The energy goes in as a percentage unchanged, which holds because the full amount is 100;
  // another maximum would need scaling here.
  bar_->SetPercent(energy_);
  Text("label_down_percent").Set(Format("%d/%d", energy_, kFullEnergy));
}

void DungeonTowerDown::ReleaseCallBack() {
  energy_ = 0;
  bar_ = nullptr;
}

// Hands back a copy, since the table handle is local to this call. An index outside the rows gives
// nullopt, and the casts then end without a message.
std::optional<ManyTowerTable::SkillCfg> DungeonTowerDown::SkillRow(int skill_index) const {
  const Table<ManyTowerTable> table;
  if (skill_index < 0 || static_cast<size_t>(skill_index) >= table->skill_cfg.size()) {
    return std::nullopt;
  }
  return table->skill_cfg[static_cast<size_t>(skill_index)];
}

// The energy of the last redraw; the server decides whether the cast succeeds.
bool DungeonTowerDown::HasEnergyFor(const ManyTowerTable::SkillCfg& row) const {
  // Energy equal to the cost is enough: a skill that costs 40 passes at 40, while 39 shows the
  // reminder and stops the cast.
  if (energy_ >= row.energy) return true;
  SysMsgCtrl::ErrorRemind(Lang("Dungeon", "TowerEnergyNotEnough"));
  return false;
}

void DungeonTowerDown::DoStrengthenSkill() {
  const std::optional<ManyTowerTable::SkillCfg> row = SkillRow(kStrengthenSkill);
  if (!row || !HasEnergyFor(*row)) return;
  FightCtrl::Instance().DoAtkOperate({.skill_index = kStrengthenSkill,
                                      .tile = Scene::Instance().GetMainRole().GetLogicPos(),
                                      .is_specialskill = 1,
                                      .distance = row->distance});
}

// Energy is checked before a target is sought, so a player short of energy gets the reminder even
// with no enemy about.
void DungeonTowerDown::DoRangeSkill() {
  const std::optional<ManyTowerTable::SkillCfg> row = SkillRow(kRangeSkill);
  if (!row || !HasEnergyFor(*row)) return;
  Scene& scene = Scene::Instance();
  SceneObj* target = HudLink::GetTargetObj();
  // A current target that is an enemy is kept; with none, or one that is no enemy, the scene picks
  // one. If that finds nothing either, the cast ends silently.
  if (target == nullptr || !scene.IsEnemy(*target)) target = scene.SelectObj(SelectType::Enemy);
  if (target == nullptr) return;
  FightCtrl::Instance().DoAtkOperate({.skill_index = kRangeSkill,
                                      .tile = target->GetLogicPos(),
                                      .target_obj = *target,
                                      .is_specialskill = 1,
                                      .distance = row->distance});
}

void DungeonTowerDown::OnMinHandler() {
  Node& main = GetNode("layout_main_ui");
  // The main layout's visibility is the fold state itself, so it is read before it is changed, and
  // the touch, picture and position below all follow from that one value.
  const bool fold = main.IsVisible();
  main.SetVisible(!fold);
  GetRootNode()->SetTouchEnabled(!fold);
  Button("btn_min").SetPicture(ResPath::GetCommon(fold ? "btn_125" : "btn_115"));
  PlaceRoot(fold ? 0 : kShownHeight);
}

}  // namespace corvanth
