/*
 * Fills the wheel's eight cells from the role's skill list and turns a tap on one into a pending
 * attack. A new list redraws the whole wheel, while a change of duan attack or a started cool-down
 * touches one cell. A tap runs from OnClickSkill through PerformSkill to QueueCast, which hands
 * the skill, the role's tile and the target to FightCtrl. The bindings sit in the panel's scope
 * because their callbacks capture this.
 */
#include "features/character/skills/mainui_skill_bar.h"

#include <set>

#include "base/status.h"
#include "base/text.h"
#include "features/character/skills/skill_ui_ctrl.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/skills/skill_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/base_scene_logic.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

// The layout needs a placeholder for each number, from ph_cell_1 to ph_cell_8.
constexpr int kCellCount = 8;
constexpr int kUntargetedSkillIds[] = {170, 172, 173, 260, 261, 263};

// The player's target if it is an enemy; otherwise the nearest enemy becomes the target.
SceneObj* ChooseTarget() {
  const Scene& scene = Scene::Instance();
  SceneObj* target = HudLink::GetTargetObj();
  if (target && scene.IsEnemy(*target)) return target;
  target = scene.SelectObj(SelectType::Enemy);
  // With no enemy to pick, the target held before stays as it was, even one that is not an enemy.
  if (!target) return nullptr;
  HudLink::SetTargetObj(target);
  target->OnClick();
  return target;
}

// The tile is where the main role stands, also when there is a target.
void QueueCast(int skill_index, SceneObj* target = nullptr) {
  FightCtrl::Instance().DoAtkOperate({.skill_index = skill_index,
                                      .tile = Scene::Instance().GetMainRole().GetLogicPos(),
                                      .target_obj = target});
}

}  // namespace

// Cells 2 to 5 ring the attack cell and cell 6 continues the bottom row; cell 7 stands above cell 6
// and cell 8 beyond it, rather than 7 at the row's far end: the wheel keeps to the corner beside
// the chat strip, which a third cell in the bottom row would cover.
MainuiSkillBar::MainuiSkillBar() : LayoutPanel("skill_ui_cfg", "layout_skill_wheel") {
  for (int number = 1; number <= kCellCount; ++number) {
    auto& cell = Place<SkillCell>(Format("ph_cell_%d", number), number == 1);
    cell.SetName(Format("skill_cell_%d", number));
    // Capturing the reference binds to the cell itself, not to the loop's variable, so it outlives
    // the iteration.
    cell.SetOnClick([&cell] { OnClickSkill(cell); });
    cell_list_.push_back(&cell);
  }
  Scope& scope = GetScope();
  scope += GlobalEventSystem::Bind(MainUIEventType::ROLE_SKILL_LIST, [this] { UpdateSkillList(); });
  scope += GlobalEventSystem::Bind(MainUIEventType::ROLE_SKILL_DUAN_ATK_CHANGE,
                                   [this] { UpdateDuanSkillIcon(); });
  scope += SkillUiCtrl::Instance().cooldown_started.Connect(
      [this](int skill_index, double seconds) { SetCdBySkillIndex(skill_index, seconds); });
  scope += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::MainUIView,
      [this](std::string_view ui_name, const GuideTargets::Params& params) {
        return ui_name == GuideUIName::MainUISkillBtn ? GetGuideSkillBtn(params) : std::nullopt;
      });
  // A list that arrived before this bar was built raised its event with no binding here, so it is
  // drawn now.
  if (!SkillData::Instance().GetSkillList().empty()) UpdateSkillList();
}

SkillCell* MainuiSkillBar::CellAt(int64_t number) const {
  SkillCell* const* cell = At(cell_list_, number - 1);
  return cell ? *cell : nullptr;
}

SkillCell* MainuiSkillBar::GetSkillCellBySkillIndex(int skill_index) const {
  const SkillLevelRow* row = SkillData::Instance().GetSkillConfigByIndex(skill_index);
  // The numeric value of the skill's type is its cell number, so renumbering that enum moves
  // skills around the wheel.
  return row ? CellAt(static_cast<int>(SkillData::GetSkillType(row->skill_id))) : nullptr;
}

SkillCell* MainuiSkillBar::GetSkillCellBySkillId(int skill_id) const {
  // Searches what the cells hold now, so a skill that UpdateSkillList has not yet placed is not
  // found.
  const auto found = std::ranges::find(cell_list_, skill_id, &SkillCell::SkillId);
  return found == cell_list_.end() ? nullptr : *found;
}

void MainuiSkillBar::UpdateSkillList() {
  const SkillData& data = SkillData::Instance();
  // Starts with every cell and loses each one that a skill claims; what remains at the end is
  // emptied, which clears skills no longer in the list.
  std::set<SkillCell*> unused(cell_list_.begin(), cell_list_.end());
  for (const auto& [index, skill] : data.GetSkillList()) {
    SkillCell* cell = GetSkillCellBySkillIndex(index);
    if (!cell) continue;
    unused.erase(cell);
    const int duan_atk = SkillData::IsDuanSkill(skill.skill_id) ? data.GetNextDuanAtk() : 1;
    // The data goes in before the cool-down, because StartCooldown names its countdown after the
    // index stored here.
    cell->UpdateCellData(index, skill.skill_id, duan_atk);
    // An end time of 105 at time 102.5 leaves 2.5 seconds; one already past gives zero or less,
    // which StartCooldown ignores.
    cell->StartCooldown(data.GetSkillCDEndTime(index) - Status::NowTime());
  }
  for (SkillCell* cell : unused) cell->Empty();
}

void MainuiSkillBar::UpdateDuanSkillIcon() const {
  if (SkillCell* cell = GetSkillCellBySkillId(SkillData::GetProfDuanSkillId())) {
    // The cell gets its own index and id back, so only the icon changes.
    cell->UpdateCellData(cell->SkillIndex(), cell->SkillId(),
                         SkillData::Instance().GetNextDuanAtk());
  }
}

void MainuiSkillBar::SetCdBySkillIndex(int skill_index, double seconds) const {
  if (SkillCell* cell = GetSkillCellBySkillIndex(skill_index)) cell->StartCooldown(seconds);
}

void MainuiSkillBar::OnClickSkill(const SkillCell& cell) {
  // The cool-down is tested here and not in PerformSkill, so other callers of that method must
  // test it themselves if they need to.
  if (!SkillData::Instance().IsInSkillCDEx(cell.SkillIndex())) PerformSkill(cell.SkillIndex());
}

void MainuiSkillBar::PerformSkill(int skill_index) {
  const SkillData& data = SkillData::Instance();
  // Comes before the scene test, so a buff skill is queued even in a hot spring, where the others
  // end in a notice.
  if (data.IsBuffSkill(skill_index)) return QueueCast(skill_index);
  const SkillLevelRow* row = data.GetSkillConfigByIndex(skill_index);
  if (!row) return;
  const Scene& scene = Scene::Instance();
  if (scene.GetSceneType() == SceneType::HotSpring) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "CantUseSKill"));
  }
  if (Contains(kUntargetedSkillIds, row->skill_id)) return QueueCast(skill_index);

  SceneObj* target = ChooseTarget();
  if (!target) return;
  // Only a monster sets this mode; another kind of enemy leaves it alone.
  if (target->IsMonster()) scene.GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::MONSTER);
  QueueCast(skill_index, target);
}

int MainuiSkillBar::GetDefSkillId(int position) {
  const int prof = RoleData::BaseProf();
  const int first = ProfSkillId(prof, 1);
  const std::array skill_ids{151, first, first + 1, first + 2, first + 3, 170, 260};
  const int* skill_id = At(skill_ids, int64_t{position} - 1);
  // Position 3 reads element 2, which is first + 1. A position outside 1 to 7, or a profession
  // whose first skill is not a role skill, falls back to the first skill of profession 1.
  return skill_id && SkillData::IsRoleSkill(first) ? *skill_id : ProfSkillId(1, 1);
}

std::optional<GuideTarget> MainuiSkillBar::GetGuideSkillBtn(
    const GuideTargets::Params& params) const {
  // A parameter that is not a number becomes 0, and cells count from 1, so it finds none.
  SkillCell* cell = params.empty() ? nullptr : CellAt(ParseInt(params.front()).value_or(0));
  if (!cell) return std::nullopt;
  // An empty cell is hidden and cannot be pointed at, so the answer is an end flag rather than no
  // target.
  if (cell->SkillId() == 0) return GuideTarget{.kind = GuideTarget::Kind::EndGuideFlag};
  // The wheel hides while the menu is unfolded; a tutorial about a skill folds the menu away
  // rather than wait for a button that the player cannot see.
  if (!MainuiData::Instance().GetMianUiBottomBtnVisible()) hud::ChangeBottomOnOffBtnState();
  return GuideTarget{.node = cell};
}

}  // namespace corvanth
