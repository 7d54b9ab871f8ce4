/*
 * Turns a prize wheel whose result arrives from the server while the pointer is already moving. A
 * press of the start button either asks for the draw at once or starts HotSellSpin, which counts
 * the steps; Turning then moves the pointer one step, waits for it, and asks Arrived whether
 * another follows. The result comes back through RefreshView as a "roll_result:" parameter and
 * becomes the spin's target. Every spin ends in CompleteCDNext, on the prize or as a failure, and
 * only there is the button enabled again. The prize rows stored by InitView also serve the winner
 * list, which looks up its prize names in them.
 */
#include "features/events/server_activity/combine/act_hot_sell_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "base/log.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr double kSlowestSpeedUp = 1.5;
constexpr int kStepsBeforeLanding = 8;  // The pointer passes the prize once more.
constexpr float kRadius = 135;
constexpr float kItemScale = 0.85F;
constexpr float kTopAngle = 90;
constexpr float kNudgeLeft = 5;
constexpr int kSelectEffect = 109;
constexpr int kGoldBoxEffect = 1310;
constexpr float kEffectScale = 1.4F;
constexpr float kEffectNudge = 3;
constexpr int kPointerOrder = 50;

}  // namespace

// ---- The wheel ----

void HotSellSpin::Start() {
  // The pointer's angle is not reset, so a new spin goes on from where the last one stopped. The
  // old target must go, or the wheel would slow for it from the first step.
  updata_count_ = 0;
  angel_.reset();
  pace_.Reset();
  spinning_ = true;
  draw_.Reset();
}

void HotSellSpin::Advance() {
  ++updata_count_;
  // After 315 comes 0. The angle is always a multiple of 45, which is why Arrived can compare it
  // with the target for equality.
  percent_ = (percent_ + kDegrees) % 360;
}

// A step that was still waiting when SetTarget failed the spin ends here, without calling the
// ended hook a second time.
bool HotSellSpin::Arrived() {
  if (!spinning_) return false;
  draw_.At(updata_count_, kDrawStep, hooks_.send_draw);
  // The draw is asked for at step 48, so the server has until step 800 to answer before the spin
  // is given up.
  if (updata_count_ >= kFailStep) {
    EndSpin(End::kFailed);
    return false;
  }
  if (angel_) {
    pace_.SlowDown();
    // The count starts again when the prize is named. With the pointer at 90 and the target at
    // 225, the two meet at steps 3 and 11; 3 is too early, so it lands at 11. Any prize is reached
    // between steps 9 and 16.
    if (percent_ == *angel_ && updata_count_ > kStepsBeforeLanding) {
      EndSpin(End::kLanded);
      return false;
    }
  } else {
    pace_.SpeedUp(kSlowestSpeedUp);
  }
  return true;
}

// A prize off the wheel is an angle that the pointer never meets: left to the step count, the
// slowing wheel would turn for hours with the start button disabled. Such a spin fails at once.
void HotSellSpin::SetTarget(int index) {
  if (index < 0 || index >= kPlaces) {
    WarningLog("The recharge draw named prize %d, which is not on the wheel", index);
    if (spinning_) EndSpin(End::kFailed);
    return;
  }
  // Prize 3 is at 135 degrees. A target set while idle has no effect, since Start clears it.
  angel_ = index * kDegrees;
  updata_count_ = 0;
}

void HotSellSpin::EndSpin(End end) {
  // The spin is marked as over before the hook runs, so the page already sees Spinning() as false
  // inside it.
  spinning_ = false;
  if (hooks_.ended) hooks_.ended(end);
}

// ---- Its rows ----

void ActCombineActrollerItem::CreateChild() {
  BaseCell& cell = Place<BaseCell>("ph_item");
  cell.SetIsShowTips(true);
  cell_ = cell;
  auto& effect = Add<AnimateSprite>(ResPath::GetEffectAnimPath(kSelectEffect),
                                    AnimOptions{.frame_interval = FrameTime::Effect});
  effect.SetName("img_select_effect");
  effect.SetPosition(
      {ContentSize().width / 2 + kEffectNudge, ContentSize().height / 2 + kEffectNudge});
  effect.SetScale(kEffectScale);
  // The effect is built once and hidden; SetSelect only switches its visibility.
  effect.SetVisible(false);
  effect_ = effect;
}

void ActCombineActrollerItem::OnFlush() {
  if (BaseCell* cell = cell_.Get(); cell && HasData()) cell->SetData(GetData().reward_item);
  Show("img_rare_border", false);
}

void ActCombineActrollerItem::SetSelect(bool selected) {
  if (AnimateSprite* effect = effect_.Get()) effect->SetVisible(selected);
}

// A record whose prize has no row shows the name and an empty prize.
void ActCombineWinnerItemRender::OnFlush() {
  if (!HasData()) return;
  const FirstRechargeDrawRecord& record = GetData();
  Text("lbl_winner_name").Set(record.user_name);
  const std::vector<CombineItemRow>& prizes =
      ServerActivityData::Instance().combine.GetHotSellRewardCfg();
  // The record's reward_index is a position in the stored rows and is not compared with their seq.
  const CombineItemRow* prize = At(prizes, record.reward_index);
  const ItemConfig* config = prize ? ItemData::GetItemConfig(prize->reward_item.item_id) : nullptr;
  Label& label = Text("lbl_reward_name");
  label.Set(config ? config->name : std::string());
  // The colour is set in both cases, so a label flushed again does not keep the colour of an
  // earlier prize.
  label.SetColor(config ? ITEM_COLOR[config->color] : COLOR3B::WHITE);
}

// ---- The page ----

ActHotSellView::ActHotSellView(const OperatorPageArgs& args)
    : ActBaseViewTwo(args),
      spin_({.send_draw =
                 [this] { data_.combine.send_opera(CSActSubType::CSA_SUB_TYPE_RECHARGE_CHOU, 1); },
             .ended = [this](HotSellSpin::End end) { CompleteCDNext(end); }}) {
  LoadView(kSubviewTable, kLayout);
}

ActHotSellView::~ActHotSellView() = default;

void ActHotSellView::InitView() {
  data_rows_ = data_.combine.GetHotSellCfg(act_id_);
  // The winner rows read their prizes from this stored copy, so it has to be set before the list
  // gets its records.
  data_.combine.SetHotSellRewardCfg(data_rows_);
  Node& wheel = GetNode("btn_begin");
  const LayoutRef layout = FindLayout(kSubviewTable, "ph_itemrender");
  const Size size = wheel.ContentSize();
  for (size_t k = 0; k < data_rows_.size(); ++k) {
    auto& item = wheel.Add<ActCombineActrollerItem>();
    item.SetUiConfig(layout);
    item.SetName(Format("hot_sell_item_%d", data_rows_[k].seq + 1));
    item.SetAnchor(kAnchorCenter);
    // Row 0 is at 90 degrees, the top. Row 1 is at 135, which works out at about 95 to the right
    // and 95 up before the nudge, so the places run clockwise. The place follows the row's
    // position, while the highlight goes by seq + 1, so the rows need to come in seq order from 0.
    const double angle =
        (kTopAngle + HotSellSpin::kDegrees * static_cast<double>(k)) * std::numbers::pi / 180;
    item.SetPosition({static_cast<float>(-kRadius * std::cos(angle) + size.width / 2 - kNudgeLeft),
                      static_cast<float>(kRadius * std::sin(angle) + size.height / 2)});
    item.SetScale(kItemScale);
    item.SetData(data_rows_[k]);
    items_.emplace_back(item);
  }
  auto& winners = Place<ListView<ActCombineWinnerItemRender>>("ph_winner_list");
  winner_list_ = winners;
  auto& box = GetNode("img_gold_box")
                  .Add<AnimateSprite>(ResPath::GetEffectAnimPath(kGoldBoxEffect),
                                      AnimOptions{.frame_interval = FrameTime::Effect});
  box.SetName("img_gold_box_effect");
  box.SetPosition({GetNode("img_gold_box").ContentSize().width / 2,
                   GetNode("img_gold_box").ContentSize().height / 2});
  GetNode("layout_pointer").SetZOrder(kPointerOrder);
  OnClick("btn_begin", [this] { TurnrollerHandler(); });
  // The box's words tick it as the box does.
  for (const std::string_view hook : {"layout_hook", "btn_hide_checkbox"}) {
    OnClick(hook, [this] {
      is_checkbox_ = !is_checkbox_;
      Show("img_hide_hook", is_checkbox_);
    });
  }
  OnClick("btn_howplay", [] {
    DescTip::SetContent(Lang("ActRollerView", "ActHotsellTips"),
                        Lang("ActRollerView", "ActHotsellTitleTips"));
  });
  Show("img_hide_hook", false);
}

std::string ActHotSellView::RollResultParam(int value) {
  return std::string(kRollResult) + std::to_string(value);
}

void ActHotSellView::RefreshView(std::string_view flush_param) {
  if (!data_.GetClientActCfg(act_id_) || !Root()) return;
  RefreshTopDesc();
  const ActCombineData& combine = data_.combine;
  const int left = combine.role_info.Received() ? combine.role_info->csa_recharge_draw_count : 0;
  Text("lbl_golds").Set(Format("%d", left));
  if (ListView<ActCombineWinnerItemRender>* list = winner_list_.Get()) {
    list->SetDataList(combine.GetHotSellWinnerList());
  }
  Show("img_hide_hook", is_checkbox_);
  // An ordinary refresh stops here and leaves a running spin alone.
  if (!flush_param.starts_with(kRollResult)) return;
  // std::from_chars leaves the value untouched when it finds no number, so a malformed result
  // stays -1 and SetTarget refuses it.
  int value = -1;
  const std::string_view digits = flush_param.substr(kRollResult.size());
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  index_ = value;
  // Only a running spin heads for the prize; with the spin skipped, or while idle, nothing moves.
  spin_.SetTarget(value);
}

void ActHotSellView::TurnrollerHandler() {
  if (spin_.Spinning()) return;
  // A full bag is refused before anything is sent or turned.
  if (ItemData::Instance().GetEmptyNum() < 1) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "NotBagRoom"));
  }
  const ActCombineData& combine = data_.combine;
  const int left = combine.role_info.Received() ? combine.role_info->csa_recharge_draw_count : 0;
  SetItemListSelect(std::nullopt);
  // With no draws left the request is still sent, without a spin, and the answer is left to the
  // server.
  if (is_checkbox_ || left <= 0) {
    return data_.combine.send_opera(CSActSubType::CSA_SUB_TYPE_RECHARGE_CHOU, 1);
  }
  spin_.Start();
  Button("btn_begin").SetEnabled(false);
  Turning();
}

void ActHotSellView::Turning() {
  // The step has to be counted first, because both the rotation and the timer read the state after
  // it. They use the same TurnTime, so the next step begins as the rotation ends.
  spin_.Advance();
  Node& pointer = GetNode("layout_pointer");
  pointer.StopAllActions();
  pointer.RunAction(actions::RotateTo(spin_.TurnTime(), static_cast<float>(spin_.Percent())));
  step_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (spin_.Arrived()) Turning();
      },
      spin_.TurnTime());
}

void ActHotSellView::CompleteCDNext(HotSellSpin::End end) {
  // SetTarget can fail a spin between two steps, so a waiting step may still be held here.
  step_ = {};
  Button("btn_begin").SetEnabled(true);
  if (end == HotSellSpin::End::kFailed) {
    // The prize's notices stay held: they come out when their hold runs out.
    return SysMsgCtrl::ErrorRemind(Lang("ActRollerView", "TurningFail"));
  }
  GetNode("layout_pointer").StopAllActions();
  // The server's prize counts from 0 and the highlight from 1, so result 0 lights the row with seq
  // 0.
  SetItemListSelect(index_ + 1);
  ItemData::Instance().HandleDelayNoticeNow(PUT_REASON_TYPE::PUT_REASON_LUCKYROLL);
}

// No position clears every highlight, as is done before a new draw.
void ActHotSellView::SetItemListSelect(std::optional<int> position) {
  for (const Handle<ActCombineActrollerItem>& handle : items_) {
    ActCombineActrollerItem* item = handle.Get();
    if (!item || !item->HasData()) continue;
    item->SetSelect(position && item->GetData().seq + 1 == *position);
  }
}

}  // namespace corvanth
