/*
 * Connects skill data to the HUD, the character window and the scene. The constructor registers
 * the pages, the wheel, the icon and the listeners, and keeps the registrations in scope_. After
 * that, events drive the work: a cast by the main role starts a cooldown and is passed on through
 * cooldown_started, while a received skill list refreshes the scene's cached default skill and
 * announces the new skills on the wheel.
 */
#include "features/character/skills/skill_ui_ctrl.h"

#include "features/character/skills/mainui_skill_bar.h"
#include "features/character/skills/skill_page.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind_id.h"
#include "player/role/role_tab_words.h"
#include "player/skills/skill_ctrl.h"
#include "player/skills/skill_data.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_manager.h"
#include "world/actors/actor_events.h"
#include "world/scene/scene.h"
#include "world/scene/stage_seams.h"

namespace corvanth {

SkillUiCtrl::SkillUiCtrl() {
  AddPages();
  scope_ += Hud::AddPart<MainuiSkillBar>({.slot = HudSlot::kSkillWheel});
  scope_ += Hud::AddIcon({.name = MainuiIconName::Skill,
                          .order = 20,
                          .route = "role_view#role_zhudong_skill",
                          .fun_name = "skill",
                          .remind_ids = {RemindId::skill_levelup}});
  // The lambda looks the index up at each request, so the answer follows later changes of the
  // skill list.
  scope_ += StageSeams::Instance().default_skill_index.Provide(
      [] { return SkillData::Instance().GetDefaultSkillIndex(); });
  scope_ += SkillCtrl::Instance().list_received.Connect(&SkillUiCtrl::OnSkillList);
  scope_ += GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_USE_SKILL,
                                    [this](int skill_id) { OnMainRoleUseSkill(skill_id); });
}

void SkillUiCtrl::AddPages() {
  // Both tabs share one page class and one layout; they differ in the kind handed to the page, the
  // tab index and the reminder, which is empty for the passive tab.
  const auto add = [this](SkillKind kind, int tab, std::string_view remind_id) {
    scope_ += TabRegistry::AddPage(std::string(GuideModuleName::RoleView),
                                   {.index = TabIndex::TabOf(tab),
                                    .label = role_tabs::Label(TabIndex::TabOf(tab)),
                                    .group = role_tabs::Group(TabIndex::TabOf(tab)),
                                    .page = PageOf<SkillPage>(kind),
                                    .config_tab = {{"skill_ui_cfg", "layout_skill"}},
                                    .remind_id = std::string(remind_id)});
  };
  add(SkillKind::kActive, TabIndex::role_zhudong_skill, RemindId::skill_levelup);
  add(SkillKind::kPassive, TabIndex::role_beidong_skill, {});
}

void SkillUiCtrl::OnMainRoleUseSkill(int skill_id) {
  SkillData& data = SkillData::Instance();
  const SkillInfo* skill = data.GetSkillInfoById(skill_id);
  // The event carries a skill id while cooldowns are kept by index, so an id without skill info
  // ends here, with no cooldown and no signal.
  if (!skill) return;
  const int index = skill->index;
  const SkillLevelRow* row = data.GetSkillConfigByIndex(index);
  const double seconds = SkillData::CoolDownOf(row);
  // Stored before the signal goes out, so that a listener that reads SkillData finds the new
  // cooldown.
  data.SetSkillCD(index, seconds);
  cooldown_started.Emit(index, seconds);
}

void SkillUiCtrl::OnSkillList(const std::vector<int>& new_indexes) {
  // Done even when new_indexes is empty, so the cached default follows each list received.
  Scene::Instance().GetMoveToPosCache().skill_index = SkillData::Instance().GetDefaultSkillIndex();
  for (const int index : new_indexes) AnnounceSkill(index);
}

void SkillUiCtrl::AnnounceSkill(int index) {
  const auto* wheel = hud::GetPart<MainuiSkillBar>();
  SkillCell* cell = wheel ? wheel->GetSkillCellBySkillIndex(index) : nullptr;
  // Without a wheel, or a cell on it for this index, the icon has nowhere to fly, so the windows
  // stay open and nothing is announced.
  if (!cell) return;
  // The icon flies to the wheel, which these windows would cover.
  ViewManager::Instance().CloseOneView(GuideModuleName::RoleView);
  ViewManager::Instance().CloseOneView(GuideModuleName::Meridian);
  const int skill_id = SkillData::Instance().GetSkillInfoByIndex(index)->skill_id;
  FunOpen::Instance().OpenFunByDefine(SkillCtrl::FunNameOf(skill_id),
                                      ResPath::GetSkillIcon(SkillData::GetSkillIconId(skill_id)),
                                      *cell);
}

REGISTER_CONTROLLER(SkillUiCtrl);

}  // namespace corvanth
