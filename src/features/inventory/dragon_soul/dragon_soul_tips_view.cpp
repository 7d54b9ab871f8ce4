#include "features/inventory/dragon_soul/dragon_soul_tips_view.h"

#include "features/inventory/dragon_soul/dragon_soul_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr Vec2 kBesideNode{190, 20};
constexpr int kBonusFont = 18;

}  // namespace

RoleBagLongHunAttr::RoleBagLongHunAttr()
    : XuiBaseView({.config_tab = {{"longhun_ui_cfg", "layout_longhun_node"}},
                   .is_modal = true,
                   .background_opacity = 60,
                   .is_any_click_close = true}) {}

void RoleBagLongHunAttr::SetLonghunAttrIndex(int node, Vec2 position) {
  node_ = node;
  position_ = position;
}

void RoleBagLongHunAttr::LoadCallBack(int, int) { attrs_ = Place<AttrList>("ph_node_attrs"); }

void RoleBagLongHunAttr::CloseCallBack(CloseReason) { SetLonghunAttrIndex(0, {}); }

void RoleBagLongHunAttr::OnFlush(const FlushRequests&, int) {
  Node& root = *GetRootNode();
  root.SetPosition(root.Position() + position_ + kBesideNode - root.BoundsOnScreen().Center());
  const DragonSoulData& data = DragonSoulData::Instance();
  const LongHunLevelRow* current = data.Current();
  if (!current) return;
  Text("lbl_node").Set(Lang("LongHun", "Node", node_));
  attrs_->FlushAttrView(
      data.GetLongHunTipsAttr(current->grade * DragonSoulData::kNodeCount + node_));
}

RoleBagLongHunTips::RoleBagLongHunTips()
    : XuiBaseView({.title = Lang("LongHun", "Bonus"),
                   .config_tab = {{"longhun_ui_cfg", "layout_longhun_bonus"}},
                   .is_modal = true}) {}

void RoleBagLongHunTips::OnFlush(const FlushRequests&, int) {
  const DragonSoulData& data = DragonSoulData::Instance();
  const LongHunLevelRow* current = data.Current();
  if (!current) return;
  // Each bonus comes with the first star of a grade.
  ShowBonus(1, Lang("LongHun", "LongHunAttrTip1", current->grade, 1),
            data.GetLongHunBonusesCfg(data.Level()));
  // The next block is the bonus of the next grade: the first row that starts past this level.
  // Taken as the bonus of the level just after this one, it would repeat the current row within
  // a grade and, from the first bonus on, never leave room for the full-grade line.
  const LongHunBonusRow* next = data.NextBonus();
  if (next) ShowBonus(2, Lang("LongHun", "LongHunAttrTip2", current->grade + 1, 1), *next);
  Show("layout_bonus_2", next != nullptr);
  Show("lbl_full_grade", !next);
}

void RoleBagLongHunTips::ShowBonus(int block, const std::string& heading,
                                   const LongHunBonusRow& bonus) {
  Text(Format("lbl_bonus_%d", block)).Set(heading);
  const std::string lines =
      Lang("LongHun", "BonusLines", bonus.maxhp, bonus.gongji, bonus.attr_per);
  Rich(Format("rich_bonus_%d", block)).Set(HtmlTool::GetHtml(lines, COLOR3B::Y_ORANGE, kBonusFont));
}

}  // namespace corvanth
