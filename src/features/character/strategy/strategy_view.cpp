#include "features/character/strategy/strategy_view.h"

#include <algorithm>

#include "base/runner.h"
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

// Drawn at a recommended cell's top left, once for each star it is recommended at.
constexpr std::string_view kStarMark = "equip_star";

// A layout may point its arrow from the cells to the weights; it is drawn pointing up.
constexpr float kArrowTurn = 90;

constexpr double kGlideStepSeconds = 0.1;
// Two per cent of the list a step, from 2 % to 102 %, the last step taken to the end.
constexpr int kGlideSteps = 51;
constexpr float kGlidePercentPerStep = 2;
// Each step's move takes this long, so the list trails its steps a little and comes to rest.
constexpr double kGlideMoveSeconds = 0.5;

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
                   .config_tab = {{"role_ui_cfg", "layout_equip_strategy"}},
                   .texture_path_list = {"res/xui/fuwen.png"},
                   .is_modal = true}),
      data_(data) {}

void RoleEquipGongNue::LoadCallBack(int, int) {
  CreateTopTitle(ResPath::GetRole("equip_gongnue_title"));
  for (size_t place = 0; place < cells_.size(); ++place) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", place + 1));
    cell.SetIsShowTips(false);
    cell.SetNeedUselessModdal(false);
    cell.AddClickEventListener([this, place] { OnClickEquipCell(place); });
    cells_[place] = cell;
  }
  PlaceWeights();
  if (Node* arrow = FindNode("img_arrow_bg")) arrow->SetRotation(kArrowTurn);
}

// The list glides to its end once, to show that there is more.
void RoleEquipGongNue::PlaceWeights() {
  auto& list = Place<ListView<AttrWeightRow>>("ph_attr_list", DrawWeight);
  list.SetDataList(data_.GetGongLveAttrList());
  list.JumpToTop();
  // Each step moves evenly from where the list stands to its new mark within the move's time.
  struct Move {
    float from = 0;
    float to = 0;
    double elapsed = kGlideMoveSeconds;
  };
  auto move = std::make_shared<Move>();
  const auto glide = [&list, move, step = 0.0F]() mutable {
    const float percent = std::min(++step * kGlidePercentPerStep, 100.0F);
    *move = {list.Offset(), list.MaxOffset() * percent / 100, 0};
  };
  list.GetScope() += GlobalTimerQuest::AddTimesTimer(glide, kGlideStepSeconds, kGlideSteps);
  list.GetScope() += Runner::AddRunObj([&list, move](double, double seconds) {
    if (move->elapsed >= kGlideMoveSeconds) return;
    move->elapsed = std::min(move->elapsed + seconds, kGlideMoveSeconds);
    const auto share = static_cast<float>(move->elapsed / kGlideMoveSeconds);
    list.JumpTo(move->from + (move->to - move->from) * share);
  });
}

void RoleEquipGongNue::OnFlush(const FlushRequests&, int) {
  const EquipStrategyRow* row = data_.GetEquipGongLveCfg();
  if (!row) return;
  for (size_t place = 0; place < cells_.size(); ++place) {
    const int item_id = row->equips[place];
    item_id > 0 ? cells_[place]->SetData({.item_id = item_id}) : cells_[place]->ClearData();
    cells_[place]->SetLeftTopImg(kStarMark, EQUIP_STAR[place]);
  }
}

void RoleEquipGongNue::OnClickEquipCell(size_t place) const {
  if (!cells_[place]->HasData()) return;
  EquipStrategyCtrl::Instance().SetGonglveTipsData(
      {cells_[place]->GetData().item_id, EQUIP_STAR[place]});
}

}  // namespace corvanth
