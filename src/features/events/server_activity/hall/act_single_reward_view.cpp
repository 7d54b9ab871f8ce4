/*
 * Shows an event's single reward and switches one button between three uses: leading to another
 * window, claiming, and marking the reward as taken. The constructor writes the fixed texts and
 * splits the row's top_btn into open_param_, which ShowGoTo and GoTo read later. RefreshView then
 * picks the button's state from the reward info and turns the glow on only while a claim waits.
 */
#include "features/events/server_activity/hall/act_single_reward_view.h"

#include "base/text.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kCellOrder = 99;
constexpr int kButtonLight = 3042;
constexpr int kOnlyTier = 0;

}  // namespace

ActSingleRewardView::ActSingleRewardView(const OperatorPageArgs& args, std::string_view layout,
                                         std::string_view painting)
    : ActBaseListView(args, layout, painting) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  Rich("rich_text_one").Set(row->top_desc);
  // The parts are caption, view name and tab: "Go#Shop#Bag" gives a button reading Go that opens
  // Shop at tab Bag. "Go" alone gives a button whose click does nothing, since GoTo needs a second
  // part.
  open_param_ = Split(row->top_btn, "#");
  ShowGoTo();
  BaseCell& cell = Place<BaseCell>("ph_reward_item");
  cell.SetZOrder(kCellOrder);
  if (const std::optional<SingleRewardInfo> reward = data_.GetSingleRewardInfo(act_id_)) {
    cell.SetData(reward->item_data);
  }
  reward_cell_ = cell;
}

// Opens the window the event names, over the hall.
void ActSingleRewardView::GoTo() const {
  if (open_param_.size() < 2 || open_param_[1].empty()) return;
  // The tab is optional; without a third part an empty name is looked up.
  const std::string tab = open_param_.size() > 2 ? open_param_[2] : std::string();
  FunOpen::Instance().OpenViewByName(open_param_[1], TabIndex::ByName(tab));
}

// Binds GoTo at each call, because the claim state binds the same button to its request. An empty
// caption hides the button.
void ActSingleRewardView::ShowGoTo() {
  PushButton& button = Button("btn_operation");
  const bool has_caption = !open_param_.empty() && !open_param_.front().empty();
  button.SetVisible(has_caption);
  if (!has_caption) return;
  button.SetCaption(open_param_.front());
  OnClick("btn_operation", [this] { GoTo(); });
}

void ActSingleRewardView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  const std::optional<int64_t> value = data_.GetCurrentValue(act_id_);
  // A missing progress value is passed on as an empty text, not as 0.
  RefreshTopLines(*row, value ? std::to_string(*value) : std::string());
  const std::optional<SingleRewardInfo> reward = data_.GetSingleRewardInfo(act_id_);
  if (!reward) return;
  if (reward_cell_) reward_cell_->SetData(reward->item_data);
  PushButton& button = Button("btn_operation");
  if (!open_param_.empty()) button.SetCaption(open_param_.front());
  // Claimable is tested first and excludes a taken reward, so the two states can't overlap; what
  // remains is a reward not yet earned, which leads to the window.
  if (reward->is_can_get && !reward->is_gotten) {
    button.SetVisible(true);
    button.SetCaption(Lang("Common", "LingQu"));
    ShowEffect(true);
    OnClick("btn_operation",
            [this] { ServerActivityCtrl::Instance().SendGetReward(act_id_, kOnlyTier); });
    return;
  }
  if (reward->is_gotten) {
    // Taken for good: nothing later enables it again.
    button.SetVisible(true);
    button.SetEnabled(false);
    button.SetCaption(Lang("Common", "YiLingQu"));
    ShowEffect(false);
    return;
  }
  ShowEffect(false);
  ShowGoTo();
}

// The effect is made at the first request to show it; hiding before that has nothing to do and
// creates nothing.
void ActSingleRewardView::ShowEffect(bool shown) {
  if (!button_effect_ && !shown) return;
  if (!button_effect_) {
    button_effect_ = RenderUnit::CreateButtonEffect(Button("btn_operation"), kButtonLight);
  }
  button_effect_->SetVisible(shown);
}

}  // namespace corvanth
