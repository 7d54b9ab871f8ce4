/*
 * Draws the hunt's skill buttons from the pasture table and turns a tap into an attack order. The
 * view places its items on the first load, and a flush hands a table row to each item that has
 * one. An item keeps its own copy of the row, so a tap casts the skill that was last drawn there.
 */
#include "features/arenas/cross_server/farm_hunting_skill_view.h"

#include "base/format.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/config_manager.h"
#include "world/actors/main_role.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/hud_link.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "cross_farm_ui_cfg";
// Left of the HUD's skill wheel, this far from the screen's right edge, and this high.
constexpr float kFromRight = 330;
constexpr float kHeight = 120;

}  // namespace

FarmHuntingSkillItem::FarmHuntingSkillItem() : LayoutPanel(kLayouts, "layout_hunt_skill_item") {
  SetOnClick([this] { OnTap(); });
}

void FarmHuntingSkillItem::SetData(const PastureSkillRow& row) {
  row_ = row;
  Image("img_skill").SetPicture(ResPath::GetSkillIcon(Format("%d", row.skill_id)));
  Text("lbl_skill_name").Set(Lang("CrossFarm", Format("Skill_%d", row.index)));
}

void FarmHuntingSkillItem::OnTap() const {
  if (!row_) return;
  Scene& scene = Scene::Instance();
  AtkOperate operate{
      .skill_index = row_->index, .tile = scene.GetMainRole().GetLogicPos(), .is_specialskill = 1};
  if (row_->is_need_target == 1) {
    SceneObj* target = HudLink::GetTargetObj();
    // The HUD's target is kept while the scene calls it an enemy. Otherwise a newly selected enemy
    // takes its place in the HUD as well, and when there is none the tap casts nothing.
    if (target == nullptr || !scene.IsEnemy(*target).yes) {
      target = scene.SelectObj(SelectType::Enemy);
      if (target == nullptr) return;
      HudLink::SetTargetObj(target);
    }
    operate.tile = target->GetLogicPos();
    operate.target_obj = *target;
  }
  FightCtrl::Instance().DoAtkOperate(operate);
}

FarmHuntingSkillView::FarmHuntingSkillView()
    : XuiBaseView({.name = "FarmHuntingSkillView",
                   .config_tab = {{std::string(kLayouts), "layout_hunt_skills"}},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {1, 0},
                   .offset = {-kFromRight, kHeight}}) {}

void FarmHuntingSkillView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int k = 0; k < kItems; ++k) {
    // Placeholders count from one: item 0 goes to ph_skill_1.
    items_[k] = Place<FarmHuntingSkillItem>(Format("ph_skill_%d", k + 1));
  }
}

void FarmHuntingSkillView::OnFlush(const FlushRequests&, int) {
  const Table<PastureTable> table;
  const std::vector<PastureSkillRow>& rows = table->skill;
  for (int k = 0; k < kItems; ++k) {
    if (!items_[k]) continue;
    // With three rows, items 0 to 2 show and item 3 hides; a fifth row would have no item.
    const bool shown = k < static_cast<int>(rows.size());
    items_[k]->SetVisible(shown);
    if (shown) items_[k]->SetData(rows[k]);
  }
}

}  // namespace corvanth
