#include "features/social/siege/gong_cheng_skill_bar.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/social/siege/gong_cheng_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/button.h"
#include "world/fight/fight_ctrl.h"
#include "world/scene/move_to_pos_cache.h"
#include "world/scene/scene.h"

namespace corvanth {

GongChengSkillBar::GongChengSkillBar(const GongChengData& data)
    : XuiBaseView({.name = "GongChengSkillBar",
                   .config_tab = {{"gongcheng_ui_cfg", "layout_skill_bar"}},
                   .texture_path_list = {"res/xui/gongcheng.png"},
                   .is_modal = false,
                   .align = {0, 1},
                   .offset = kPlace}),
      data_(data) {}

void GongChengSkillBar::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  for (int i = 1; i <= kCells; ++i) {
    auto& cell = Place<BaseCell>(Format("ph_skill_cell%d", i));
    cell.SetIsShowTips(false);
    cell.SetZOrder(kCellZ);
    cell.SetTag(kCellZ);
    cell.AddClickEventListener([this, i] { CastSkill(i); });
    skill_cell_list_[static_cast<size_t>(i - 1)] = cell;
  }
  OnClick("btn_show_hide", [this] { OnClickShowHide(); });
  UntilRelease() += data_.role_skills.Follow(*this);
}

void GongChengSkillBar::ReleaseCallBack() {
  skill_cell_list_ = {};
  is_show_skill_bar_ = true;
  is_moveing_ = false;
}

// Each cell shows the skill it casts, or stands empty. The bar's plain rule draws nothing on a
// flush, which leaves five blank cells that each cast something unseen; the icon says which skill
// a tap spends.
void GongChengSkillBar::OnFlush(const FlushRequests&, int) {
  for (int i = 1; i <= kCells; ++i) {
    BaseCell* cell = skill_cell_list_[static_cast<size_t>(i - 1)].Get();
    if (cell == nullptr) continue;
    const GczRoleSkill* skill = data_.GetGCZRoleSkill(i);
    cell->ClearData();
    if (skill) cell->SetItemIcon(ResPath::GetGongCheng("skill_" + skill->bg_res));
  }
}

void GongChengSkillBar::CastSkill(int cell) const {
  const GczRoleSkill* skill = data_.GetGCZRoleSkill(cell);
  if (skill == nullptr) return SysMsgCtrl::ErrorRemind(Lang("FuBen", "GoToBuySkill"));
  const MoveToPosCache& cache = Scene::Instance().GetMoveToPosCache();
  FightCtrl::SendPerformSkillReq(skill->skill_index, {cache.x, cache.y}, kSpecialSkill,
                                 cache.target_obj_id);
}

// The whole bar slides, button and all. A tap during a slide is ignored; the button's picture
// tells which way the next one goes.
void GongChengSkillBar::OnClickShowHide() {
  Node* bar = Bar();
  if (is_moveing_ || bar == nullptr) return;
  is_moveing_ = true;
  if (is_show_skill_bar_) shown_position_ = bar->Position();
  const Vec2 target =
      is_show_skill_bar_ ? Vec2{shown_position_.x + kHiddenX, shown_position_.y} : shown_position_;
  bar->RunAction(actions::Sequence(
      {actions::MoveTo(kSlideSeconds, target), actions::Call([this] { OnSlideEnd(); })}));
}

void GongChengSkillBar::OnSlideEnd() {
  is_show_skill_bar_ = !is_show_skill_bar_;
  is_moveing_ = false;
  const std::string_view picture = is_show_skill_bar_ ? "btn_108" : "btn_109";
  Button("btn_show_hide").SetPicture(ResPath::GetCommon(picture));
}

}  // namespace corvanth
