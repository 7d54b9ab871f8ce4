/*
 * Builds the lucky buy window, redraws its counts, winners and top prize, and lets LuckyWheel
 * drive the lights. Loading creates the nodes and click handlers and follows the activity and role
 * info; OnFlush then redraws from the combine data. A purchase only sends a request: the roll
 * starts when CheckRewardInfo is called, and the wheel answers through two hooks, one lighting a
 * place and one switching the buy button. The visibility of img_hide_hook is itself the skip
 * setting that a roll reads.
 */
#include "features/events/lucky_buy/lucky_buy_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/events/lucky_buy/act_lucky_buy_item.h"
#include "features/events/lucky_buy/lucky_buy_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "protocol/combine_server.h"
#include "ui/controls/common_bar.h"
#include "ui/controls/desc_tip.h"
#include "ui/layout/layout_ref.h"

namespace corvanth {
namespace {

constexpr double kWheelRadius = 130;
constexpr double kTopAngle = 90;  // Degrees; place 1 is at the top, and the places go clockwise.
constexpr double kPlaceAngle = 360.0 / LuckyWheel::kPlaces;
constexpr float kItemScale = 0.8F;
constexpr float kEffectScale = 1.5F;
constexpr float kEffectRise = 2;
constexpr float kCountOutline = 1.5F;
constexpr int kOneShare = 1;

// Places lie 45 degrees apart, and subtracting the cosine makes a growing angle run clockwise.
// Place 1, at 90 degrees, is 130 above the centre; place 2, at 135, is about 92 right and 92 up;
// place 3, at 180, is 130 to the right.
Vec2 WheelPoint(Size wheel, int place) {
  const double angle = (kTopAngle + kPlaceAngle * (place - 1)) * std::numbers::pi / 180;
  return {static_cast<float>(wheel.width / 2 - kWheelRadius * std::cos(angle)),
          static_cast<float>(wheel.height / 2 + kWheelRadius * std::sin(angle))};
}

void SetRedOutline(Label& label) {
  TextStyle style = label.Style();
  style.outline = kCountOutline;
  style.outline_color = COLOR3B::RED;
  label.SetStyle(style);
}

}  // namespace

LuckyBuyView::LuckyBuyView(LuckyBuyCtrl& ctrl)
    : XuiBaseView({.name = "LuckyBuyView",
                   .title = Lang("LuckyBuy", "Title"),
                   .config_tab = {{"luck_buy_ui_cfg", 1}, {"luck_buy_ui_cfg", 2}},
                   .texture_path_list = {"res/xui/lucky_buy.png", "res/xui/actroller.png",
                                         "res/xui/cangbaoge.png", "res/xui/recharge.png"},
                   .is_modal = true}),
      ctrl_(ctrl),
      wheel_({.show_only = [this](int place) { ShowEffectOnly(place); },
              .set_buy_usable = [this](bool usable) { SetBuyUsable(usable); }}) {}

void LuckyBuyView::LoadCallBack(int, int loaded_times) {
  // Building again on a later load would add a second set of prizes and subscriptions.
  if (loaded_times > 1) return;
  CommonBar::AddTo(*GetRootNode(), {"gold"});
  // The wheel keeps the batch it was built with, even a negative one, until the window is built
  // again.
  CreateRewardItems(ctrl_.Combine().GetCombineActivityInfo().cloud_buy_batch);
  CreateWinnerList();
  reward_cell_ = Place<BaseCell>("layout_reward/ph_reward");
  reward_cell_->SetName("cell_top_prize");
  reward_cell_->SetCellBg(ResPath::GetCommon("cell_111"));
  // The box shows the choice that lasts for the whole run, so that what the player sees is what
  // the bag does with the prize's notice.
  Show("img_hide_hook", ctrl_.IsHide());
  OnClick("layout_btn_buy", [this] { ClickHookHandler(); });
  OnClick("btn_hide_checkbox", [this] { OnClickBtnCheck(); });
  OnClick("btn_howplay", [] { OnClickTips(); });
  OnClick("layout_xyb", [this] { ctrl_.OpenLastInfo(); });
  const int cost = ctrl_.Combine().GetCombineActivityOtherConfig().cost_gold;
  Text("lbl_cost_gold").Set(Format("%d", cost));
  Text("lbl_buy_tip").Set(Lang("LuckyBuy", "Tips"));
  UntilRelease() += ctrl_.Combine().activity_info().Follow(*this);
  UntilRelease() += ctrl_.Combine().role_info().Follow(*this);
}

void LuckyBuyView::CreateRewardItems(int batch) {
  Node& wheel = GetNode("img_roller_center");
  const LayoutRef layout = FindLayout("luck_buy_ui_cfg", "ph_itemrender");
  const std::vector<server_activity::LuckyBuyPrize> rows =
      ctrl_.Combine().GetLuckyBuyCommonCfg(batch);
  // Ten rows fill the eight places and two are dropped; five rows leave three places bare.
  const size_t count = std::min(rows.size(), static_cast<size_t>(LuckyWheel::kPlaces));
  places_.clear();
  for (size_t k = 0; k < count; ++k) {
    auto& item = wheel.Add<ActLuckyBuyItem>();
    item.SetUiConfig(layout);
    item.SetName(Format("lucky_item_%d", k + 1));
    item.SetAnchor(kAnchorCenter);
    item.SetPosition(WheelPoint(wheel.ContentSize(), static_cast<int>(k) + 1));
    item.SetScale(kItemScale);
    item.SetData(rows[k]);
    // ShowEffectOnly matches on this index, so seq 0 answers to place 1. The position above comes
    // from the row's order instead, so the light runs round in turn while the rows come sorted by
    // seq from 0 without gaps.
    item.SetIndex(rows[k].seq + 1);
    auto& effect = item.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kSelectEffect),
                                           AnimOptions{.frame_interval = kSelectEffectFrame});
    effect.SetName("img_select_effect");
    effect.SetPosition({item.ContentSize().width / 2, item.ContentSize().height / 2 + kEffectRise});
    effect.SetScale(kEffectScale);
    effect.SetVisible(false);
    places_.push_back({item, effect});
  }
  Flush();
}

void LuckyBuyView::CreateWinnerList() {
  winner_list_ = Place<ListView<LuckyBuyerItemRender>>("ph_winner_list");
  winner_list_->SetVariableRows(true);  // A short win takes one line.
}

void LuckyBuyView::ShowIndexCallBack(int) { Flush(); }

void LuckyBuyView::OnFlush(const FlushRequests&, int) {
  server_activity::SetLuckyBuySeen();
  const LuckyBuyCombine& combine = ctrl_.Combine();
  // A batch of -1 shows the top prize of batch 0, while the wheel was built from the unclamped
  // value.
  const int batch = std::max(0, combine.GetCombineActivityInfo().cloud_buy_batch);
  // CreateRewardItems calls Flush before the list and the cell are placed, so a redraw must cope
  // with either handle being empty.
  if (winner_list_) winner_list_->SetDataList(combine.GetLuckyBuyRank());
  const std::vector<server_activity::LuckyBuyPrize> top = combine.GetLuckyBuySpecialCfg(batch);
  if (BaseCell* cell = reward_cell_.Get()) {
    top.empty() ? cell->ClearData() : cell->SetData(top.front().reward_item);
  }
  FlushCounts();
}

void LuckyBuyView::FlushCounts() {
  const LuckyBuyCombine& combine = ctrl_.Combine();
  // Widening the total first makes the subtraction 64-bit. With 500 shares and 120 sold, 380 are
  // left.
  const int64_t left = int64_t{combine.GetCombineActivityOtherConfig().total_times} -
                       combine.GetCombineActivityInfo().server_cloud_buy_num;
  Label& have = Text("lbl_have_count");
  have.Set(Lang("LuckyBuy", "HaveCount", left));
  SetRedOutline(have);
  Label& bought = Text("lbl_buy_count");
  bought.Set(Lang("LuckyBuy", "BuyCount", combine.GetCombineRoleInfo().csa_cloud_buy_times));
  SetRedOutline(bought);
}

void LuckyBuyView::ClickHookHandler() {
  ctrl_.SendCSARoleOperaReq(CSActSubType::CSA_SUB_TYPE_LIMIT_BUY, kOneShare);
}

void LuckyBuyView::OnClickBtnCheck() {
  Node& hook = GetNode("img_hide_hook");
  hook.SetVisible(!hook.IsVisible());
  ctrl_.SetIsHide(hook.IsVisible());
}

void LuckyBuyView::OnClickTips() {
  DescTip::SetContent(Lang("LuckyBuy", "LuckyBuyTips"), Lang("LuckyBuy", "LuckyBuyTitleTips"));
}

void LuckyBuyView::CheckRewardInfo(int position) {
  if (!IsLoaded()) return;
  // Position 0 is place 1. The sum is taken in 64 bits and clamped, so the largest int does not
  // overflow; the wheel then refuses it as off its eight places.
  SendTurningHandler(ClampToInt(int64_t{position} + 1));
  Flush();
}

void LuckyBuyView::SendTurningHandler(int place) {
  // With the box unticked, place 3 takes three laps of eight and three steps more, 27 ticks of 0.2
  // seconds. Ticked, it is lit at once.
  wheel_.SendTurningHandler(place, GetNode("img_hide_hook").IsVisible());
}

// A place without a prize has no light to show.
void LuckyBuyView::ShowEffectOnly(int place) {
  for (const WheelPlace& wheel_place : places_) {
    const ActLuckyBuyItem* item = wheel_place.item.Get();
    AnimateSprite* effect = wheel_place.effect.Get();
    // One pass both lights the match and darkens the rest; with prizes 1 to 5, place 7 leaves all
    // five dark.
    if (item && effect) effect->SetVisible(item->GetIndex() == place);
  }
}

void LuckyBuyView::SetBuyUsable(bool usable) {
  // The wheel passes false as a roll starts and true when it stops.
  GetNode("layout_btn_buy").SetTouchEnabled(usable);
  Image("img_btn_bug_1_text").SetGray(!usable);
  Image("img_btn_bug_1_bg").SetGray(!usable);
}

// A roll goes on while the window is closed, so that it stands on the prize when it opens again;
// it ends with the nodes it drives.
void LuckyBuyView::ReleaseCallBack() {
  // If a roll is under way, Stop calls SetBuyUsable, which looks up the button's nodes, so this
  // must run while they still exist.
  wheel_.Stop();
  places_.clear();
  reward_cell_ = {};
  winner_list_ = {};
}

}  // namespace corvanth
