#include "features/growth/equip_shen/equipment_shen_view.h"

#include "base/format.h"
#include "features/common/roles/role_display.h"
#include "features/growth/equip_shen/shen_auto_jinjie.h"
#include "features/growth/equip_shen/shen_equip_cell.h"
#include "features/growth/equip_shen/shen_jinjie_page.h"
#include "features/growth/equip_shen/shen_level_page.h"
#include "features/growth/equip_shen/shen_zhu_page.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/role/role_data.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

using View = EquipmentShenView;

constexpr float kPowerSpace = -2;
constexpr std::string_view kTabPicture = "toggle_115";

std::vector<TabSpec> OwnTabs(View* view) {
  const auto tab = [](int index, PageFactory page, std::string_view root) {
    return TabSpec{.index = index,
                   .label = LangAt("EquipShen", "TabGrop", index),
                   .page = std::move(page),
                   .config_tab = {{"equipmentshen_ui_cfg", std::string(root)}}};
  };
  return {tab(View::SJ, PageOf<ShenLevelPage>(view), "layout_shen_shengji"),
          tab(View::JJ, PageOf<ShenJinJiePage>(view), "layout_shen_jinjie"),
          tab(View::SZ, PageOf<ShenZhuPage>(view), "layout_shen_shenzhu")};
}

AlertOptions AutoJinJieQuestion() {
  return {.text = Lang("EquipShen", "ConfirmAutoJinJie"),
          .ok_text = Lang("Common", "Confirm"),
          .cancel_text = Lang("Common", "Cancel"),
          .has_check_box = true,
          .is_checked = false};
}

}  // namespace

// The left of the divine window: the role's figure, its fighting power and the thirteen parts.
// It goes with the window's nodes.
class EquipmentShenInfo {
 public:
  using SelectCallBack = std::function<void(int index)>;

  EquipmentShenInfo(LayoutNodes& window, SelectCallBack on_select);

  // Redraws every cell from the list, which is in part order.
  void UpdateEquipGrid(const std::vector<ShenZhuangPart>& parts);
  // Marks the cell, and says so to the window.
  void SelectCellByIndex(int index);
  // Marks the cell and says nothing.
  void MarkCell(int index);

 private:
  std::vector<Handle<ShenEquipCell>> cells_;  // By part; empty where the layout has no place.
  Handle<RoleDisplay> role_;
  Handle<NumberBar> power_;
  SelectCallBack on_select_;
  Scope scope_;
};

EquipmentShenInfo::EquipmentShenInfo(LayoutNodes& window, SelectCallBack on_select)
    : on_select_(std::move(on_select)) {
  role_ = window.Place<RoleDisplay>("ph_shen_role");
  role_->FollowMainRole();
  power_ = window.Place<NumberBar>("ph_shen_power", ResPath::GetCommon("num_107_"));
  power_->SetSpace(kPowerSpace);
  power_->SetNumber(RoleData::Vo().capability);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::capability, [this](const RoleChange&) {
    if (power_) power_->SetNumber(RoleData::Vo().capability);
  });
  for (int part = 0; part < EquipmentShenData::SHEN_EQUIP_NUM; ++part) {
    const std::string name = Format("ph_equip_cell_%d", part);
    if (!window.FindNode(name)) {
      cells_.emplace_back();
      continue;
    }
    ShenEquipCell& cell = window.Place<ShenEquipCell>(name);
    cell.SetIsShowTips(false);
    cell.AddClickEventListener([this, part] { SelectCellByIndex(part); });
    cells_.emplace_back(cell);
  }
}

void EquipmentShenInfo::UpdateEquipGrid(const std::vector<ShenZhuangPart>& parts) {
  for (const ShenZhuangPart& part : parts) {
    if (part.index < 0 || part.index >= std::ssize(cells_) || !cells_[part.index]) continue;
    cells_[part.index]->SetPart(part);
  }
}

void EquipmentShenInfo::MarkCell(int index) {
  for (int part = 0; part < std::ssize(cells_); ++part) {
    if (cells_[part]) cells_[part]->SetSelect(part == index);
  }
}

void EquipmentShenInfo::SelectCellByIndex(int index) {
  MarkCell(index);
  if (on_select_) on_select_(index);
}

EquipmentShenView::EquipmentShenView(EquipmentShenData& data, ShenAutoJinJie& jinjie)
    : TabbedView({.view_name = std::string(GuideModuleName::ShenEquip),
                  .title = Lang("EquipShen", "Title"),
                  .config_tab = {{"equipmentshen_ui_cfg", "layout_shen_info"}},
                  .texture_path_list = {"res/xui/equipmentshen.png"},
                  .def_index = SJ},
                 OwnTabs(this)),
      data_(data),
      jinjie_(jinjie),
      pop_alert_jinjie_(AutoJinJieQuestion()) {}

EquipmentShenView::~EquipmentShenView() = default;

void EquipmentShenView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (Tabbar* tabbar = GetTabbar()) tabbar->SetToggleImage(ResPath::GetCommon(kTabPicture));
  info_ =
      std::make_unique<EquipmentShenInfo>(*this, [this](int index) { SelectCellCallBack(index); });
  info_->UpdateEquipGrid(data_.GetPartList());
  info_->SelectCellByIndex(select_index_);
}

// Any tab shown ends automatic advance, and forgets a "don't ask again".
void EquipmentShenView::ShowIndexCallBack(int) {
  pop_alert_jinjie_.ClearCheckHook();
  jinjie_.End();
}

// The grid takes the new list and the selected cell is chosen again, which brings the advance
// page's gain base to the part's blessing. The window redraws before its page, so on the advance
// tab the page brings the base up itself once it has floated the gain.
void EquipmentShenView::OnFlush(const FlushRequests& requests, int index) {
  if (!requests.Has(kFlushEquipChange) || !info_) return;
  info_->UpdateEquipGrid(data_.GetPartList());
  info_->MarkCell(select_index_);
  jinjie_.SetSelectIndex(select_index_);
  if (index != JJ) ReselectBlessBase();
}

void EquipmentShenView::ReselectBlessBase() {
  const std::optional<ShenZhuangPart> part = SelectedPart();
  bless_base = part ? std::optional<int>(part->jinjie_bless_val) : std::nullopt;
}

void EquipmentShenView::CloseCallBack(CloseReason reason) {
  jinjie_.End();
  if (reason != CloseReason::kSystem) {
    FunctionGuide::Instance().StopGuideByModuleName(GuideModuleName::ShenEquip);
  }
}

void EquipmentShenView::ReleaseCallBack() { info_.reset(); }

void EquipmentShenView::SelectCellCallBack(int index) {
  select_index_ = index;
  jinjie_.SetSelectIndex(index);
  ReselectBlessBase();
  Flush({SJ, JJ, SZ});
}

void EquipmentShenView::FlushShenZhuang() { Flush({SJ, JJ, SZ}, kFlushEquipChange); }

}  // namespace corvanth
