#include "features/growth/offline_rest/offline_insufficient.h"

#include "base/timers.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/growth/offline_rest/offline_rest_ctrl.h"
#include "framework/constants/colors.h"
#include "player/items/item_data.h"

namespace corvanth {
namespace {

constexpr int kShownItem = OfflineRestData::kFiveHourItem;
// The pop-up's anchor stands this far in from the right edge and above the middle.
constexpr Vec2 kOffset{-204, 50};

}  // namespace

OffLineInsufficient::OffLineInsufficient()
    : XuiBaseView({.name = "OffLineInsufficient",
                   .config_tab = {{"offlinerest_ui_cfg", "layout_offline_insufficient"}},
                   .texture_path_list = {"res/xui/setting.png"},
                   .is_modal = false,
                   .align = {1, 0.5},
                   .offset = kOffset}) {}

void OffLineInsufficient::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_item_cell");
  OnClick("btn_look", [this] { OnLook(); });
}

// The plain rule starts the timer once, when the layout is built, so a pop-up opened a second time
// would never close by itself; each opening therefore starts its own.
void OffLineInsufficient::OpenCallBack() {
  UntilClose() += GlobalTimerQuest::AddDelayTimer([this] { Close(); }, kShownSeconds);
}

void OffLineInsufficient::OnFlush(const FlushRequests&, int) {
  if (cell_) cell_->SetData({.item_id = kShownItem, .num = 1});
  if (const ItemConfig* config = ItemData::GetItemConfig(kShownItem)) {
    Text("label_title").SetColor(ITEM_COLOR[config->color]);
  }
}

// The pop-up stays for the rest of its time beside what the tap opened.
void OffLineInsufficient::OnLook() { OfflineRestCtrl::Instance().LookForMoreRest(); }

}  // namespace corvanth
