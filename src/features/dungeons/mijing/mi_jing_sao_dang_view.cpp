/*
 * Lists the modules that may be swept, with one button that sweeps them together. LoadCallBack
 * builds the list and binds the button, and OnFlush hands the list new rows from data_. The rows
 * write to the view's own ask_, which ReleaseCallBack clears so that the question returns with the
 * next set of rows.
 */
#include "features/dungeons/mijing/mi_jing_sao_dang_view.h"

#include "features/dungeons/mijing/mijing_ctrl.h"
#include "framework/language.h"
#include "ui/controls/alert.h"

namespace corvanth {

MiJingSaoDangView::MiJingSaoDangView(const MiJingData& data)
    : XuiBaseView({.name = "MiJingSaoDangView",
                   .title = Lang("MiJing", "SaoDangTitle"),
                   .config_tab = {{"mijing_ui_cfg", "layout_mijing_saodang"}},
                   .texture_path_list = {"res/xui/mijing.png"}}),
      data_(data) {}

void MiJingSaoDangView::LoadCallBack(int, int loaded_times) {
  // The list and the button are set up on the first load; a later call would place them again.
  if (loaded_times > 1) return;
  auto& list = Place<ListView<MiJingSaoDangItemRender>>("ph_saodang_list");
  list.SetRowFactory([this] { return std::make_unique<MiJingSaoDangItemRender>(ask_); });
  list_ = list;
  // Sweeping every module is always asked first.
  OnClick("btn_one_saodang", [this] {
    UntilClose() += Alert::Ask({.text = Lang("MiJing", "SaoDangWarn"),
                                .on_ok = [] { MiJingCtrl::SendMijingSweep(0, 1); }});
  });
}

void MiJingSaoDangView::OnFlush(const FlushRequests&, int) {
  // A flush may find no list, so the handle is tested first.
  if (list_) list_->SetDataList(data_.GetMijingSweepInfoList());
}

// The rows go with the nodes, and their "don't ask again" with them.
void MiJingSaoDangView::ReleaseCallBack() { ask_.is_nolonger_tips = false; }

}  // namespace corvanth
