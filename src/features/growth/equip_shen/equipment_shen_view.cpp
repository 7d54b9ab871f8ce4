#include "features/growth/equip_shen/equipment_shen_view.h"

#include "features/growth/equip_shen/equipment_shen_info.h"
#include "features/growth/equip_shen/shen_auto_jinjie.h"
#include "features/growth/equip_shen/shen_jinjie_page.h"
#include "features/growth/equip_shen/shen_level_page.h"
#include "features/growth/equip_shen/shen_zhu_page.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"

namespace corvanth {
namespace {

using View = EquipmentShenView;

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
  info_ =
      std::make_unique<EquipmentShenInfo>(*this, [this](int index) { SelectCellCallBack(index); });
  info_->UpdateEquipGrid(data_.GetPartList());
  info_->SelectCellByIndex(select_index_);
}

void EquipmentShenView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Any tab shown ends automatic advance, and forgets a "don't ask again".
void EquipmentShenView::ShowIndexCallBack(int) {
  pop_alert_jinjie_.ClearCheckHook();
  jinjie_.End();
}

void EquipmentShenView::OnFlush(const FlushRequests& requests, int) {
  if (!requests.Has(kFlushEquipChange) || !info_) return;
  info_->UpdateEquipGrid(data_.GetPartList());
  // The selection stays; the advance page's gain base stays too, so that a rise floats.
  info_->MarkCell(select_index_);
  jinjie_.SetSelectIndex(select_index_);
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
  const std::optional<ShenZhuangPart> part = SelectedPart();
  bless_base = part ? std::optional<int>(part->jinjie_bless_val) : std::nullopt;
  Flush({SJ, JJ, SZ});
}

void EquipmentShenView::FlushShenZhuang() { Flush({SJ, JJ, SZ}, kFlushEquipChange); }

}  // namespace corvanth
