#include "features/character/strategy/strategy_view.h"

#include "base/timers.h"
#include "features/character/strategy/equip_strategy_ctrl.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/lists/list_view.h"

namespace corvanth {
namespace {

constexpr std::string_view ATTR_TYPE_ICON[] = {
    "icon_max_hp",        "icon_gong_ji",        "icon_fang_yu", "icon_po_jia",
    "icon_per_mianshang", "icon_fujia_shanghai", "icon_bao_ji"};

constexpr double kGlideStepSeconds = 0.1;
constexpr int kGlideSteps = 50;

void DrawWeight(RenderNode& row, const AttrWeightRow& weight) {
  const std::string_view* icon = At(ATTR_TYPE_ICON, row.GetIndex() - 1);
  row.Show("img_attr_icon", icon != nullptr);
  if (icon) row.Image("img_attr_icon").SetPicture(ResPath::GetRole(*icon));
  row.Text("lbl_attr_name").Set(weight.describe);
  row.Text("lbl_attr_value").Set(Format("%g%%", weight.value));
}

}  // namespace

RoleEquipGongNue::RoleEquipGongNue(const EquipStrategyData& data)
    : XuiBaseView({.title = Lang("RoleView", "StrategyTitle"),
                   .config_tab = {{"role_ui_cfg", "layout_equip_strategy"}}}),
      data_(data) {}

void RoleEquipGongNue::LoadCallBack(int, int) {
  for (size_t place = 0; place < cells_.size(); ++place) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", place + 1));
    cell.SetIsShowTips(false);
    cell.SetNeedUselessModdal(false);
    cell.AddClickEventListener([this, place] { OnClickEquipCell(place); });
    cells_[place] = cell;
  }
  PlaceWeights();
}

// The list glides to its end once, to show that there is more.
void RoleEquipGongNue::PlaceWeights() {
  auto& list = Place<ListView<AttrWeightRow>>("ph_attr_list", DrawWeight);
  list.SetDataList(data_.GetGongLveAttrList());
  const auto glide = [&list, step = 0.0F]() mutable {
    list.ScrollTo(list.MaxOffset() * ++step / kGlideSteps);
  };
  list.GetScope() += GlobalTimerQuest::AddTimesTimer(glide, kGlideStepSeconds, kGlideSteps);
}

void RoleEquipGongNue::OnFlush(const FlushRequests&, int) {
  const EquipStrategyRow* row = data_.GetEquipGongLveCfg();
  for (size_t place = 0; place < cells_.size(); ++place) {
    const int item_id = row ? row->equips[place] : 0;
    cells_[place]->SetStars(item_id > 0 ? EQUIP_STAR[place] : 0);
    item_id > 0 ? cells_[place]->SetData({.item_id = item_id}) : cells_[place]->ClearData();
  }
}

void RoleEquipGongNue::OnClickEquipCell(size_t place) const {
  if (!cells_[place]->HasData()) return;
  EquipStrategyCtrl::Instance().SetGonglveTipsData(
      {cells_[place]->GetData().item_id, EQUIP_STAR[place]});
}

}  // namespace corvanth
