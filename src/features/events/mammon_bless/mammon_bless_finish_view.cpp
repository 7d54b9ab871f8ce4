#include "features/events/mammon_bless/mammon_bless_finish_view.h"

#include <vector>

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/events/mammon_bless/mammon_bless_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "finish_ui_cfg";
// The first cells show what a box holds; the last one shows the box.
constexpr size_t kShownRewards = 2;
// The day's last box brings its prize's got-item tip across the top of the screen as the window
// opens, so the window stands a little below the middle to leave the tip clear.
constexpr Vec2 kBelowTheTip = {0, -36};

}  // namespace

MammonBlessFinishView::MammonBlessFinishView(const MammonBlessData& data)
    : XuiBaseView({.name = "MammonBlessFinishView",
                   .view_name = std::string(GuideModuleName::MammonBless),
                   .config_tab = {{std::string(kLayouts), "layout_finish"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .offset = kBelowTheTip,
                   .close_mode = CloseMode::CloseDestroy,
                   .is_async_load = false}),
      data_(data) {}

MammonBlessFinishView::~MammonBlessFinishView() = default;

void MammonBlessFinishView::LoadCallBack(int, int) {
  for (int k = 0; k < kCells; ++k) {
    cells_[static_cast<size_t>(k)] = Place<BaseCell>(Format("ph_item_cell%d", k + 1));
  }
  // The count as it stands when the window is built.
  Text("lbl_num").Set(Lang("MammonBless", "GatherCount", MammonBlessData::GetGatherNum()));
  OnClick("btn_ok", [this] { Close(); });
}

void MammonBlessFinishView::ShowIndexCallBack(int) {
  const std::vector<ItemDataWrapper> rewards = data_.GetRewardList();
  for (size_t k = 0; k < kShownRewards; ++k) {
    BaseCell* cell = cells_[k].Get();
    if (cell == nullptr) continue;
    if (k < rewards.size()) {
      cell->SetData(rewards[k]);
    } else {
      cell->ClearData();
    }
  }
  if (BaseCell* box = cells_[kShownRewards].Get()) {
    box->SetData({.item_id = data_.GetOtherCfg().box_item_id, .num = 1});
  }
}

void MammonBlessFinishView::ReleaseCallBack() {
  for (auto& cell : cells_) cell = {};
}

}  // namespace corvanth
