/*
 * Fills the entry window and sends the request to enter. Loading sets up the title, the reward
 * cells, the description and the two buttons once. Each flush then copies the activity hall's
 * rewards for the realm into those cells. The enter button goes straight to the controller's
 * static sender, without checking anything here.
 */
#include "features/dungeons/infinite_hell/infinite_hell_view.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/infinite_hell/infinite_hell_ctrl.h"
#include "features/events/activity_hall/activity_hall_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "protocol/activity_type.h"
#include "ui/controls/desc_tip.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kRewardCells = 5;
constexpr int kDescFontSize = 20;

}  // namespace

InfiniteHellView::InfiniteHellView()
    : XuiBaseView({.name = "InfiniteHellView",
                   .view_name = std::string(GuideModuleName::InfiniteHell),
                   .title = Lang("InfiniteHell", "Title"),
                   .config_tab = {{"infinite_hell_ui_cfg", "layout_infinite_hell"}},
                   .texture_path_list = {"res/xui/kf_1v1.png"}}) {}

void InfiniteHellView::LoadCallBack(int, int loaded_times) {
  // A repeated load would append a second set of cells to cell_list_.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetKf1V1("infinite_hell_title"));
  for (int i = 0; i < kRewardCells; ++i) {
    cell_list_.emplace_back(Place<BaseCell>(Format("layout_infinite_hell/ph_cell_%d", i)));
  }
  Rich("rich_desc")
      .Set(HtmlTool::GetHtml(Lang("InfiniteHell", "InfiniteHellDesc"), COLOR3B::LIGHT_BROWN,
                             kDescFontSize));
  OnClick("btn_desctip", [] {
    DescTip::SetContent(Lang("InfiniteHell", "InfiniteHellPlayTips"),
                        Lang("InfiniteHell", "InfiniteHellTitle"));
  });
  // Level 0 asks to enter from outside; the exit doors send the layer to go down to instead.
  OnClick("btn_goto", [] { InfiniteHellCtrl::SendWuJinShenYuEnterReq(0); });
}

// The rewards are the activity hall's for the realm; without its row the cells stay as they are.
void InfiniteHellView::OnFlush(const FlushRequests&, int) {
  // The hall's data may not exist yet; that is treated like a missing row, and the flush ends
  // early.
  const ActIvityHallData* hall = ActIvityHallData::TryInstance();
  const std::optional<ActivityHallRow> row =
      hall != nullptr ? hall->GetActivityCfgByType(ACTIVITY_TYPE::INFINITEHELL) : std::nullopt;
  if (!row) return;
  // Bounded by both lists: seven rewards fill the five cells and the last two are dropped, while
  // three touch only cells 0 to 2.
  for (size_t k = 0; k < row->reward_item.size() && k < cell_list_.size(); ++k) {
    const ItemDataWrapper& item = row->reward_item[k];
    if (BaseCell* cell = cell_list_[k].Get()) {
      cell->SetData({.item_id = item.item_id, .num = item.num, .is_bind = item.is_bind});
    }
  }
}

}  // namespace corvanth
