#include "features/growth/offline_rest/offline_overstep_view.h"

#include "features/growth/offline_rest/offline_rest_ctrl.h"

namespace corvanth {

OffLineOverstepView::OffLineOverstepView()
    : XuiBaseView({.name = "OffLineOverstepView",
                   .config_tab = {{"offlinerest_ui_cfg", "layout_offline_overstep"}},
                   .texture_path_list = {"res/xui/setting.png"},
                   .is_modal = true}) {}

void OffLineOverstepView::SetData(int item_id, int64_t count) {
  item_id_ = item_id;
  item_num_ = count;
  Open();
}

// The plain rule would send one request for the whole count from the item's first stack, past what
// that stack holds and past the most one use takes. The agreed use goes like any other: split over
// the stacks, at the item's price, capped.
void OffLineOverstepView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  OnClick("btn_confirm", [this] {
    OfflineRestCtrl::UseItems(item_id_, item_num_);
    Close();
  });
  OnClick("btn_cancel", [this] { Close(); });
}

}  // namespace corvanth
