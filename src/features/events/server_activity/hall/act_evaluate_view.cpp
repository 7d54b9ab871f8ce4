#include "features/events/server_activity/hall/act_evaluate_view.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "player/items/item_catalogue.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kCellOrder = 99;
constexpr int kPageOrder = 999;
constexpr int kButtonLight = 3042;

std::string Say(std::string_view key) { return Lang("OpenServer", key); }

// What a claim's answer tells the player.
std::string_view ClaimNotice(int64_t ret) {
  if (ret == ActEvaluateView::kNotReviewed) return "TwLiBaoTip1";
  if (ret == ActEvaluateView::kTaken) return "TwLiBaoTip2";
  return "TwLiBaoTip3";
}

}  // namespace

ActEvaluateView::ActEvaluateView(const OperatorPageArgs& args) : ActBaseView(args) {
  Generate(FindLayout(kSubviewTable, kLayout)).SetZOrder(kPageOrder);
  AddPainting(ActBaseDescView::kPainting);
  InitSubView();
}

ActEvaluateView::~ActEvaluateView() = default;

void ActEvaluateView::InitSubView() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  if (!pingjia_count_down_.Active()) {
    pingjia_count_down_ = GlobalTimerQuest::AddRunQuest([this] { RequestData(); }, kPollSeconds);
  }
  Text("lbl_tw_title").Set(row->act_name);
  Rich("rich_tw_desc").Set(row->top_desc);
  // The gift is shown opened: what it holds, not the gift itself.
  const std::vector<ItemDataWrapper> contents = ItemCatalogue::GetItemListInGift(kGiftItem);
  for (int i = 1; i <= kShownCells; ++i) {
    BaseCell& cell = Place<BaseCell>(Format("ph_tw_item_%d", i));
    cell.SetZOrder(kCellOrder);
    if (static_cast<size_t>(i) <= contents.size()) cell.SetData(contents[i - 1]);
    reward_cells_.emplace_back(cell);
  }
  OnClick("btn_go_twevaluate", [this] { OnClickGoButton(); });
  OnClick("btn_get_twevaluate", [this] { OnClickGetButton(); });
}

void ActEvaluateView::OnClickGoButton() { login::GoToStoreReview(); }

void ActEvaluateView::OnClickGetButton() { SendGiftRequest(login::RoleGiftAsk::kClaim); }

// Nothing is asked while the gift is known to be taken.
void ActEvaluateView::RequestData() {
  if (is_reward_state_ != kTaken) SendGiftRequest(login::RoleGiftAsk::kStatus);
}

void ActEvaluateView::SendGiftRequest(login::RoleGiftAsk ask) {
  const auto on_reply = [this, ask](std::optional<int64_t> ret) { OnReply(ask, ret); };
  if (ask == login::RoleGiftAsk::kStatus) {
    status_request_ = login::AskRoleGift(ask, on_reply);
    return;
  }
  if (is_loadin_) return SysMsgCtrl::ErrorRemind(Say("TwLiBaoLoadin"));
  is_loadin_ = true;
  claim_timeout_ = GlobalTimerQuest::AddDelayTimer([this] { EndClaim(); }, kClaimTimeoutSeconds);
  claim_request_ = login::AskRoleGift(ask, on_reply);
}

// The plain rule would clear the loading mark only on a readable claim answer, so an unreadable
// one (or none) would leave the claim refused as loading until the page was built again. Any
// answer, and the time-out, end the loading here; only a readable answer changes the state.
void ActEvaluateView::OnReply(login::RoleGiftAsk ask, std::optional<int64_t> ret) {
  if (ask == login::RoleGiftAsk::kClaim) {
    is_loadin_ = false;
    claim_timeout_.Reset();
    if (!ret) return;
    SysMsgCtrl::ErrorRemind(Say(ClaimNotice(*ret)));
  }
  if (!ret) return;
  is_reward_state_ = *ret;
  RefreshView();
}

void ActEvaluateView::EndClaim() {
  is_loadin_ = false;
  claim_request_.Reset();
}

void ActEvaluateView::RefreshView(std::string_view) {
  if (!data_.GetClientActCfg(act_id_)) return;
  const std::optional<bool> channel_allows = login::IsCanGetGift();
  // A channel that does not say leaves the button as it was laid out.
  if (!channel_allows) return;
  const bool claimable = *channel_allows && is_reward_state_ == kClaimable;
  PushButton& button = Button("btn_get_twevaluate");
  button.SetEnabled(claimable);
  TwIconBtnEffect(button, claimable);
}

void ActEvaluateView::TwIconBtnEffect(PushButton& button, bool show) {
  if (!twevaluate_btn_effect_) {
    twevaluate_btn_effect_ = RenderUnit::CreateButtonEffect(button, kButtonLight);
  }
  twevaluate_btn_effect_->SetVisible(show);
}

}  // namespace corvanth
