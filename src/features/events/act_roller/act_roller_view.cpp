#include "features/events/act_roller/act_roller_view.h"

#include <cmath>
#include <numbers>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/common/items/base_cell.h"
#include "features/events/act_roller/act_roller_ctrl.h"
#include "features/events/act_roller/act_roller_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/activity_type.h"
#include "protocol/knapsack.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kTimeLeftKey = "act_roller";
constexpr std::string_view kPollKey = "time_request";
constexpr int kPoolEffect = 1310;
constexpr int kHighlightEffect = 109;
constexpr float kHighlightScale = 1.4F;
constexpr Vec2 kHighlightNudge{3, 3};
constexpr float kQuarterTurn = 90;
constexpr float kCellNudgeX = -5;  // The ring sits a little left of the button's centre.

// Where the cell at a wheel position (from 0) of n sits, in the wheel's own space: clockwise from
// straight up, round its centre.
Vec2 RingPosition(int position, int cells, Size wheel) {
  const double theta = (kQuarterTurn + position * 360.0 / cells) * std::numbers::pi / 180;
  return {static_cast<float>(-ActRollerView::kRingRadius * std::cos(theta) + wheel.width / 2 +
                             kCellNudgeX),
          static_cast<float>(ActRollerView::kRingRadius * std::sin(theta) + wheel.height / 2)};
}

ItemDataWrapper CellItem(const LuckyRollCellRow& row) {
  if (row.reward_type == static_cast<int>(LuckyRollRewardType::kGold)) {
    return {.item_id = COMMON_CONSTS::VIRTUAL_ITEM_GOLD, .num = 0};
  }
  return row.reward_item;
}

// "3d4h12m": days and hours only when there are some, minutes always, the pieces joined.
std::string TimeLeftText(double seconds) {
  const TimeSpan left = TimeUtil::Format2TableDHM(seconds);
  std::string text;
  if (left.day > 0) text += Format("%d%s", left.day, Lang("Common", "TimeList.d"));
  if (left.hour > 0) text += Format("%d%s", left.hour, Lang("Common", "TimeList.h"));
  return text + Format("%d%s", left.min, Lang("Common", "TimeList.min"));
}

void DrawWinner(BaseRender<LuckyRollWinner>& row, const LuckyRollWinner& winner) {
  row.Text("lbl_winner_name").Set(winner.user_name);
  const bool gold = winner.reward_type == static_cast<int>(LuckyRollRewardType::kGold);
  const bool item = winner.reward_type == static_cast<int>(LuckyRollRewardType::kItem);
  const int item_id = gold ? COMMON_CONSTS::VIRTUAL_ITEM_GOLD : winner.item_id;
  const ItemConfig* config = (gold || item) ? ItemData::GetItemConfig(item_id) : nullptr;
  if (!config) return row.Text("lbl_reward_name").Set("", kWhite);
  const std::string name = ItemData::GetItemName(item_id);
  row.Text("lbl_reward_name")
      .Set(gold ? Format("%d %s", winner.gold, name) : Format("%s x%d", name, winner.num),
           ITEM_COLOR[config->color]);
}

}  // namespace

// The shared activity frame (the panel's back and its edge, drawn below and above the page) is
// this window's own modal frame, so only the page's layout is loaded. The window base plays no
// opening animation, so the winner list has no refresh to hold back while one plays.
ActRollerView::ActRollerView(const ActRollerData& data)
    : XuiBaseView({.name = "ActRollerView",
                   .title = Lang("ActRollerView", "Title"),
                   .config_tab = {{"act_roller_cfg", 1}},
                   .texture_path_list = {"res/xui/actroller.png", "res/xui/theluckyroller.png"},
                   .is_modal = true}),
      data_(data),
      spin_({.send_draw =
                 [] { ActRollerCtrl::SendLuckyRollActivityOperaReq(LuckyRollOperaType::ROLL); },
             .ended = [this](WheelSpin::End end) { OnSpinEnded(end); }}) {}

ActRollerView::~ActRollerView() = default;

void ActRollerView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetActRoller("act_roller_title"));
  BuildWheel();
  winner_list_ = &Place<ListView<LuckyRollWinner>>("ph_winner_list", &DrawWinner);
  RenderUnit::CreateEffect(kPoolEffect, GetNode("img_gold_box"), {.z_order = -1});
  OnClick("btn_begin", [this] { OnClickBegin(); });
  const auto toggle_ten = [this] {
    is_checkbox_ = !is_checkbox_;
    FlushTicks();
  };
  const auto toggle_hide = [this] {
    is_checkhidebox_ = !is_checkhidebox_;
    FlushTicks();
  };
  // Each tick box also ticks from its words.
  OnClick("layout_hook", toggle_ten);
  OnClick("btn_ten_checkbox", toggle_ten);
  OnClick("layout_hide_hook", toggle_hide);
  OnClick("btn_hide_checkbox", toggle_hide);
  Text("lbl_roll_cost").Set(Lang("ActRollerView", "RollCost", data_.GetRollCost(false)));
  FlushTicks();
}

// The wheel is built once a load: new rows reach it after the window is released. The cells ring
// the start button in the wheel's layer, whose centre is the button's. The plain rule would make
// them the button's children; kept apart, the prizes take no part in the button's pressed and
// greyed looks while a spin runs, and a tap on a prize only opens its tip.
void ActRollerView::BuildWheel() {
  const std::vector<LuckyRollCellRow>& rows = data_.GetLuckyRollCfg();
  spin_.SetCells(static_cast<int>(rows.size()));
  cells_.clear();
  highlights_.clear();
  Node& wheel = GetNode("layout_wheel");
  const int count = static_cast<int>(rows.size());
  for (int position = 0; position < count; ++position) {
    const LuckyRollCellRow& row = rows[static_cast<size_t>(position)];
    BaseCell& cell = wheel.AddChild(std::make_unique<BaseCell>());
    cell.SetName(Format("cell_%d", position + 1));
    // The ring gives each prize's centre.
    cell.SetAnchor(kAnchorCenter);
    cell.SetPosition(RingPosition(position, count, wheel.ContentSize()));
    cell.SetScale(kCellScale);
    cell.SetData(CellItem(row));
    const bool gold = row.reward_type == static_cast<int>(LuckyRollRewardType::kGold);
    if (gold && row.gold_percent != 0) cell.SetRightBottomText(Format("%d%%", row.gold_percent));
    AnimateSprite& glow = RenderUnit::CreateEffect(
        kHighlightEffect, cell,
        {.position =
             Vec2{cell.ContentSize().width / 2, cell.ContentSize().height / 2} + kHighlightNudge});
    glow.SetScale(kHighlightScale);
    glow.SetVisible(false);
    cells_.emplace_back(cell);
    highlights_.emplace_back(glow);
  }
}

void ActRollerView::ShowIndexCallBack(int) {
  open_update_ = false;
  if (!spin_.Spinning()) {
    spin_.ResetPointer();
    GetNode("layout_pointer").SetRotation(0);
    SelectCell(std::nullopt);
  }
  Button("btn_begin").SetEnabled(!spin_.Spinning());
  StartTimeLeft();
  // Each show replaces the poll. Closing leaves it running until the window is released, so the
  // winners stay fresh for a quick return.
  poll_ = CountDownManager::AddCountDown(
      kPollKey,
      {.total_time = 999999, .interval = kPollSeconds, .on_update = [this](double, double) {
         ActRollerCtrl::SendLuckyRollActivityOperaReq();
         FlushWinners();
       }});
}

void ActRollerView::OpenCallBack() { ActRollerCtrl::SendLuckyRollActivityOperaReq(); }

void ActRollerView::OnFlush(const FlushRequests& requests, int) {
  if (const int* index = requests.Get(kRollResult)) OnRollResult(*index);
  if (!requests.All()) return;
  Text("lbl_golds").Set(Format("%d", data_.GetRollerInfo().gold_poll));
  if (!open_update_) {
    open_update_ = true;
    FlushWinners();
    if (winner_list_) winner_list_->JumpToTop();
  }
  FlushTicks();
}

void ActRollerView::FlushTicks() {
  Show("img_ten_hook", is_checkbox_);
  Show("img_hide_hook", is_checkhidebox_);
}

void ActRollerView::FlushWinners() {
  if (winner_list_) winner_list_->SetDataList(data_.GetWinnerInfo());
}

void ActRollerView::OnClickBegin() {
  if (spin_.Spinning()) return;
  if (ItemData::Instance().GetEmptyNum() < 1) {
    return SysMsgCtrl::ErrorRemind(Lang("Common", "NotBagRoom"));
  }
  const int64_t cost = data_.GetRollCost(is_checkbox_);
  if (!alert_window_) alert_window_ = std::make_unique<Alert>(AlertOptions{.has_check_box = true});
  alert_window_->SetLableString(
      Lang("ActRollerView", is_checkbox_ ? "TurningAffirmTen" : "TurningAffirm", cost));
  alert_window_->SetOkFunc([this, cost] { Roll(cost); });
  alert_window_->Open();
}

void ActRollerView::Roll(int64_t cost) {
  if (cost < 1 || spin_.Spinning()) return;
  if (!RoleData::GetIsEnoughUseGold(cost)) return UiInstanceMgr::Instance().ShowChongZhiView();
  SelectCell(std::nullopt);
  if (is_checkbox_) {
    return ActRollerCtrl::SendLuckyRollActivityOperaReq(LuckyRollOperaType::ROLL, 1);
  }
  SetIsHide(is_checkhidebox_);
  if (is_checkhidebox_)
    return ActRollerCtrl::SendLuckyRollActivityOperaReq(LuckyRollOperaType::ROLL);
  // An empty wheel refuses here, before anything is sent. The plain rule would start turning
  // the pointer by 360 / 0 degrees a step; the roll ends as failed instead.
  if (!spin_.Start()) return;
  Button("btn_begin").SetEnabled(false);
  Turning();
}

void ActRollerView::Turning() {
  spin_.Advance();
  Node& pointer = GetNode("layout_pointer");
  pointer.StopAllActions();
  pointer.RunAction(
      actions::Sequence({actions::RotateTo(spin_.Duration(), spin_.Angle()), actions::Call([this] {
                           if (spin_.AfterStep()) return Turning();
                           if (spin_.Landed()) spin_.Finish();
                         })}));
}

// A result names a cell by its seq; one that no cell has ends the spin as failed at once. The
// plain rule would let the pointer slow down round a wheel it can never stop on, for a hundred
// turns with the button locked, before the same failure.
void ActRollerView::OnRollResult(int reward_index) {
  const std::optional<int> position = data_.PositionOfSeq(reward_index);
  if (!position) WarningLog("[ActRollerView] a roll result names no cell: %d", reward_index);
  spin_.SetResult(position.value_or(-1));
}

// Every way a spin ends gives the button back and lets the held prizes be told.
void ActRollerView::OnSpinEnded(WheelSpin::End end) {
  if (IsLoaded()) {
    GetNode("layout_pointer").StopAllActions();
    Button("btn_begin").SetEnabled(true);
  }
  ReleaseHeldNotices();
  if (end == WheelSpin::End::kFailed) SysMsgCtrl::ErrorRemind(Lang("ActRollerView", "TurningFail"));
  if (end != WheelSpin::End::kLanded || !IsLoaded()) return;
  SelectCell(spin_.Result());
  FlushWinners();
}

std::vector<int> ActRollerView::LitCells() const {
  std::vector<int> lit;
  for (size_t cell = 0; cell < highlights_.size(); ++cell) {
    const Node* glow = highlights_[cell].Get();
    if (glow && glow->IsVisible()) lit.push_back(static_cast<int>(cell));
  }
  return lit;
}

void ActRollerView::SelectCell(std::optional<int> position) {
  for (size_t cell = 0; cell < highlights_.size(); ++cell) {
    if (Node* glow = highlights_[cell].Get()) {
      glow->SetVisible(position && static_cast<size_t>(*position) == cell);
    }
  }
}

void ActRollerView::StartTimeLeft() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::Act_Roller);
  if (!status || status->status != ACTIVITY_STATUS::OPEN || !status->next_time) {
    CountDownManager::RemoveCountDown(kTimeLeftKey);
    Text("lbl_iwg_time").Set("0");
    return;
  }
  const double left =
      static_cast<double>(*status->next_time) - static_cast<double>(TimeCtrl::GetServerSeconds());
  if (left > 0) Text("lbl_iwg_time").Set(TimeLeftText(left));
  UntilClose() += CountDownManager::AddCountDown(
      kTimeLeftKey, {.total_time = left,
                     .on_update =
                         [this, left](double elapsed, double) {
                           if (left - elapsed > 0)
                             Text("lbl_iwg_time").Set(TimeLeftText(left - elapsed));
                         },
                     .on_complete = [this] { Text("lbl_iwg_time").Set("0"); }});
}

void ActRollerView::SetIsHide(bool hides) {
  is_hide_ = hides;
  ItemData::Instance().SetSkipsAnimation(PUT_REASON_TYPE::PUT_REASON_LUCKYROLL, hides);
}

void ActRollerView::ReleaseHeldNotices() const {
  if (ItemData* items = ItemData::TryInstance()) {
    items->HandleDelayNoticeNow(PUT_REASON_TYPE::PUT_REASON_LUCKYROLL);
  }
}

void ActRollerView::CloseCallBack(CloseReason) {
  if (alert_window_) alert_window_->ClearCheckHook();
  // A spin does not outlive its window: it ends, and the held prizes are told. Left turning, a
  // closed window would never take the result (its refreshes wait for it to show) and the wheel
  // would run on to its step limit and call a roll the server made a failure.
  spin_.Stop();
  ReleaseHeldNotices();
}

void ActRollerView::ReleaseCallBack() {
  poll_.Reset();
  spin_.Stop();
  ReleaseHeldNotices();
  cells_.clear();
  highlights_.clear();
  winner_list_ = nullptr;
  alert_window_.reset();
}

}  // namespace corvanth
