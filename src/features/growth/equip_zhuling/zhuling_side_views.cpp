/*
 * Holds three small windows that open beside the spirit tabs: the candidates for a material cell,
 * the summed attributes of the parts, and a suit's skill. The candidates and the skill need their
 * data set before they are drawn, and their OnFlush does nothing without it. The attribute window
 * needs no such call and reads its totals at each redraw. A chosen candidate goes back through
 * EquipZhulingCtrl to the main view, which puts it into the cell.
 */
#include "features/growth/equip_zhuling/zhuling_side_views.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/growth/equip_zhuling/equip_zhuling_ctrl.h"
#include "features/growth/equip_zhuling/equip_zhuling_view.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr int kDimmerBackground = 200;
// The skill window stands above and to the right of the icon that opened it.
constexpr Vec2 kBesideSkillIcon{50, 180};

}  // namespace

// ---- The candidates ----

EquipZhulingComposeListView::EquipZhulingComposeListView()
    : XuiBaseView({.config_tab = {{"equipzhuling_ui_cfg", "layout_zhuling_candidates"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

// Has to come before the redraw that should show the candidates. The recipe is copied, so the
// window does not depend on the caller's row.
void EquipZhulingComposeListView::SetHeChengData(int cell, const ZhulingComposeRow& recipe) {
  cell_ = cell;
  recipe_ = recipe;
}

void EquipZhulingComposeListView::LoadCallBack(int, int loaded_times) {
  // The list is placed on the first load alone; a repeated load would add a second list and
  // callback.
  if (loaded_times > 1) return;
  list_ = Place<ListView<ZhulingComposeItemRender>>("ph_candidates");
  list_->SetSelectCallBack([this](const ZhulingSpirit& spirit, int) { OnChoose(spirit); });
}

// Asks for the candidates anew at each redraw, so the list follows the bag. The old selection is
// dropped after the new rows are in, as it belonged to another choice, and the list goes back to
// its first row, which counts from 1.
void EquipZhulingComposeListView::OnFlush(const FlushRequests&, int) {
  if (!recipe_) return;
  const std::vector<ZhulingSpirit> candidates =
      EquipZhulingCtrl::Instance().GetComposeCandidates(recipe_->type, recipe_->need_level);
  Show("lbl_no_candidates", candidates.empty());
  list_->SetDataList(candidates);
  list_->CancelSelect();
  list_->JumpToIndex(1);
}

// With both values gone, a late redraw or selection finds nothing to work on and returns early.
void EquipZhulingComposeListView::CloseCallBack(CloseReason) {
  cell_.reset();
  recipe_.reset();
}

void EquipZhulingComposeListView::OnChoose(const ZhulingSpirit& spirit) {
  if (!cell_) return;
  // The material is placed before Close, because CloseCallBack empties cell_.
  EquipZhulingCtrl::Instance().GetView().PutMaterial(*cell_, spirit);
  Close();
}

// ---- Every part's attributes ----

EquipZhulingAllAttrView::EquipZhulingAllAttrView()
    : XuiBaseView({.config_tab = {{"equipzhuling_ui_cfg", "layout_zhuling_all_attr"}},
                   .is_modal = true,
                   .background_opacity = kDimmerBackground,
                   .is_any_click_close = true}) {}

// Lines past the end of the totals are emptied and hidden. Arrange comes last, once the visibility
// of each line is settled.
void EquipZhulingAllAttrView::OnFlush(const FlushRequests&, int) {
  const std::vector<ZhulingAttr> totals = EquipZhulingData::Instance().GetZhuLingAllValueList();
  for (int line = 1; line <= kLines; ++line) {
    const ZhulingAttr* attr = At(totals, line - 1);
    Text(Format("lbl_all_name_%d", line)).Set(attr ? ZhulingAttrName(attr->attr_type) : "");
    Text(Format("lbl_all_value_%d", line)).Set(attr ? Format("+%d", attr->attr_value) : "");
    Show(Format("layout_all_%d", line), attr != nullptr);
  }
  Show("lbl_all_none", totals.empty());
  Arrange("layout_zhuling_all_attr");
}

// ---- A suit's skill ----

EquipZhulingSkillView::EquipZhulingSkillView()
    : XuiBaseView({.config_tab = {{"equipzhuling_ui_cfg", "layout_zhuling_skill"}},
                   .is_modal = true,
                   .background_opacity = kDimmerBackground,
                   .is_any_click_close = true}) {}

// Call it before the window is built: LoadCallBack reads the place once, while OnFlush reads the
// type at each redraw.
void EquipZhulingSkillView::SetSkillData(int type, Vec2 at) {
  type_ = type;
  at_ = at;
}

// Placed when it is built: a window that is still built keeps its place. It stands up and to the
// right of the icon, but is held inside the screen: an icon near an edge would otherwise push
// part of the description off it.
void EquipZhulingSkillView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1 || !at_) return;
  Node& root = *GetRootNode();
  const Rect bounds = root.BoundsOnScreen();
  const Size screen = RenderUnit::Instance().GetSize();
  // On a screen 1000 wide, a window 300 wide may have its centre between 150 and 850. An icon at
  // 900 asks for 950 and gets 850. The window must fit the screen, since std::clamp needs its
  // lower bound not to exceed the upper.
  Vec2 centre = *at_ + kBesideSkillIcon;
  centre.x = std::clamp(centre.x, bounds.width / 2, screen.width - bounds.width / 2);
  centre.y = std::clamp(centre.y, bounds.height / 2, screen.height - bounds.height / 2);
  // Moves the root by the distance between its present centre and the wanted one, so the anchor of
  // the node does not matter.
  root.SetPosition(root.Position() + centre - bounds.Center());
}

void EquipZhulingSkillView::OnFlush(const FlushRequests&, int) {
  // Type 0 is a real suit, so an optional tells whether one was set.
  if (!type_) return;
  const ZhulingSuitSkillRow* skill = EquipZhulingData::Instance().GetZhulingSkillByIndex(*type_);
  if (!skill) return;
  Text("lbl_skill_name").Set(skill->name);
  Text("lbl_skill_desc").Set(skill->description);
  Image("img_skill_icon")
      .SetPicture(ResPath::GetEquipZhuling(Format("equip_zhuling_skill_%d", *type_)));
}

// Cleared on release and not on closing, unlike the candidates: place and type last as long as the
// built window does.
void EquipZhulingSkillView::ReleaseCallBack() {
  type_.reset();
  at_.reset();
}

}  // namespace corvanth
