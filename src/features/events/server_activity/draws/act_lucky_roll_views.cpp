#include "features/events/server_activity/draws/act_lucky_roll_views.h"

#include <cmath>

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/draws/act_lucky_rows.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;
constexpr int kDigitOrder = 99;
constexpr int kRingOrder = 1;
constexpr int kStateFont = 22;
constexpr float kCoinGap = 72;
constexpr float kGoldGap = 72;
constexpr Vec2 kCoinLightDrop{0, -2};
constexpr double kCoinLightPace = 0.15;
// The ring's numbers stand a little before the pointer's stop angles.
constexpr float kRingFirstDegrees = 16;

std::string Say(std::string_view key) { return Lang("OpenServer", key); }

}  // namespace

ActLuckyRollBase::ActLuckyRollBase(const OperatorPageArgs& args, std::string_view layout)
    : ActBaseView(args) {
  Generate(FindLayout(kSubviewTable, layout)).SetZOrder(kPageOrder);
}

bool ActLuckyRollBase::InitFrame() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return false;
  Text("label_title_name").Set(row->act_name);
  Button("btn_get_reward").SetCaption(row->top_btn);
  Rich("rich_normal_descrip1").Set(row->top_desc);
  return true;
}

void ActLuckyRollBase::MakeDigitCells(std::string_view holder, int digits, float gap) {
  Node& row = GetNode(holder);
  const LayoutRef digit_template = view_.RowTemplate(kLuckyDigitTemplate);
  const float middle = row.ContentSize().height / 2;
  const auto slot_centre = [&](int slot) {
    return Vec2{gap * (static_cast<float>(slot) - 0.5F), middle};
  };
  const auto add_cell = [&](int slot, int index) {
    cells_.emplace_back(LuckyRollRender::AddTo(row, digit_template, index, slot_centre(slot)));
  };
  for (int k = 1; k <= digits; ++k) add_cell(k, k);
  auto& times = row.Add<Sprite>(ResPath::GetOpenServerActivity("roll_mult"));
  times.SetName("img_roll_mult");
  times.SetAnchor(kAnchorCenter);
  times.SetPosition(slot_centre(digits + 1));
  times.SetZOrder(kDigitOrder);
  add_cell(digits + 2, digits + 1);
}

void ActLuckyRollBase::ShowFetchLight(bool shown, const EffectOptions& look) {
  if (!light_ && !shown) return;
  if (!light_) {
    AnimateSprite& light = RenderUnit::CreateButtonEffect(Button("btn_get_reward"), kButtonLight);
    light.SetFrameInterval(look.frame_interval);
    if (look.position) light.SetPosition(*look.position);
    light_ = light;
  }
  light_->SetVisible(shown);
}

bool ActLuckyRollBase::AllRevealed(const RollMoneyData& record) {
  return !record.number_data_list.empty() && record.number_data_list.back().is_open;
}

void ActLuckyRollBase::Fetch(int roll_kind, int fetch_type) const {
  const std::optional<RollMoneyData> record = data_.GetRollMoneyDataList(roll_kind);
  if (!record) return;
  if (!AllRevealed(*record)) return SysMsgCtrl::ErrorRemind(Say("PleaseRollAll"));
  ServerActivityCtrl::Instance().SendRollMoneyOperaReq(fetch_type);
}

// ---- The coin number ----

ActLuckyRollCoinView::ActLuckyRollCoinView(const OperatorPageArgs& args)
    : ActLuckyRollBase(args, kLayout) {
  AddPainting(ActBaseDescView::kPainting);
  if (!InitFrame()) return;
  OnClick("btn_get_reward", [this] {
    Fetch(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_COIN,
          RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_FETCH_COIN_REWARD);
  });
  MakeDigitCells("ph_lucky_digits", kDigits, kCoinGap);
}

void ActLuckyRollCoinView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  const std::optional<RollMoneyData> record =
      data_.GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_COIN);
  if (!record) return;
  // The coin page's light sits a little below the button's middle and turns slowly.
  ShowFetchLight(AllRevealed(*record),
                 {.position = Button("btn_get_reward").ContentSize().Center() + kCoinLightDrop,
                  .frame_interval = kCoinLightPace});
  PushButton& button = Button("btn_get_reward");
  button.SetEnabled(!record->is_gotten);
  // A fetched number keeps the digits that the cells show.
  if (record->is_gotten) return button.SetCaption(Lang("Common", "YiLingQu"));
  button.SetCaption(row->top_btn);
  for (size_t k = 0; k < record->number_data_list.size() && k < cells_.size(); ++k) {
    if (LuckyRollRender* cell = cells_[k].Get()) cell->SetData(record->number_data_list[k]);
  }
}

// ---- The gold number ----

ActLuckyRollGoldView::ActLuckyRollGoldView(const OperatorPageArgs& args)
    : ActLuckyRollBase(args, kLayout), wheel_([] {
        ServerActivityCtrl::Instance().SendRollMoneyOperaReq(
            RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD);
      }) {
  AddPainting(kPainting);
  if (!InitFrame()) return;
  // Its fetch button is never disabled: a fetched number answers a second fetch itself.
  OnClick("btn_get_reward", [this] {
    Fetch(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD,
          RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_FETCH_GOLD_REWARD);
  });
  OnClick("btn_roll", [this] { OnClickBeginButton(); });
  OnClick("btn_check", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Welfare,
                                       TabIndex::ByName("welfare_huoyue"));
  });
  GetNode("layout_pointer_holder").SetRotation(kFirstPointer);
  MakeDigitCells("ph_gold_digits", kDigits, kGoldGap);
  MakeNumberRing();
}

void ActLuckyRollGoldView::MakeNumberRing() {
  Node& wheel = GetNode("layout_gold_wheel");
  const Vec2 centre{wheel.ContentSize().width / 2, wheel.ContentSize().height / 2};
  for (int n = 0; n < GoldRollWheel::kSlots; ++n) {
    const float radians =
        (kRingFirstDegrees + static_cast<float>(GoldRollWheel::kSlotDegrees * n)) *
        static_cast<float>(M_PI) / 180.0F;
    auto& number = wheel.Add<Sprite>(ResPath::GetOpenServerActivity(Format("small_num_%d", n)));
    number.SetName(Format("img_small_num_%d", n));
    number.SetAnchor(kAnchorCenter);
    number.SetPosition(
        {centre.x + kRingRadius * std::sin(radians), centre.y + kRingRadius * std::cos(radians)});
    number.SetZOrder(kRingOrder);
  }
}

void ActLuckyRollGoldView::OnClickBeginButton() {
  if (wheel_.Spinning()) return;
  const std::optional<RollMoneyData> record =
      data_.GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD);
  if (!record) return;
  std::optional<int> next;
  for (size_t k = 0; k < record->number_data_list.size(); ++k) {
    if (record->number_data_list[k].is_canroll) next = static_cast<int>(k);
  }
  if (next) cur_roll_index_ = next;
  // Refusing for want of a rollable digit before the activeness test would tell a player who has
  // not yet done the day's activeness that the roll is over; the server offers no digit before
  // the activeness, so that case is told as the missing activeness. A record whose digits are all
  // revealed is over, and says so.
  const bool all_shown = AllRevealed(*record);
  if (record->is_gotten || all_shown) return SysMsgCtrl::ErrorRemind(Say("GoldRollLimit1"));
  if (record->today_degree < record->total_need_degree) {
    return SysMsgCtrl::ErrorRemind(Say("GoldRollLimit2"));
  }
  if (!next) return SysMsgCtrl::ErrorRemind(Say("GoldRollLimit1"));
  Button("btn_roll").SetEnabled(false);
  wheel_.Start();
  Turning();
}

void ActLuckyRollGoldView::Turning() {
  using namespace actions;
  Node& holder = GetNode("layout_pointer_holder");
  holder.StopAllActions();
  holder.RunAction(Sequence({RotateTo(wheel_.TurnTime(), static_cast<float>(wheel_.Percent())),
                             Call([this] { AfterTurn(); })}));
}

void ActLuckyRollGoldView::AfterTurn() {
  switch (wheel_.AfterStep()) {
    case GoldRollWheel::After::kNext:
      return Turning();
    case GoldRollWheel::After::kLanded:
      GetNode("layout_pointer_holder").StopAllActions();
      return CompleteCDNext();
    case GoldRollWheel::After::kFailed:
      return CompleteCD();
  }
}

void ActLuckyRollGoldView::CompleteCD() {
  SysMsgCtrl::ErrorRemind(Lang("ActRollerView", "TurningFail"));
  RefreshView({});
}

void ActLuckyRollGoldView::CompleteCDNext() { RefreshView({}); }

void ActLuckyRollGoldView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  const bool turning = wheel_.Spinning();
  Button("btn_roll").SetEnabled(!turning);
  const std::optional<RollMoneyData> record =
      data_.GetRollMoneyDataList(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_ROLL_GOLD);
  if (!record) return;
  Rich("rich_state")
      .Set(HtmlTool::GetHtml(
          Lang("OpenServer", "FinishProgress", record->today_degree, record->total_need_degree),
          kWhite, kStateFont));
  ShowFetchLight(AllRevealed(*record) && !turning, {});
  for (size_t k = 0; k < record->number_data_list.size(); ++k) {
    const LuckyRollDigit& digit = record->number_data_list[k];
    // Only the digit that this spin asked for, once the server has revealed it, tells the
    // pointer where to stop. Aiming the pointer at the current digit on every refresh, idle or
    // not, would let a hall refresh during the spin-up stop it on the old digit before the roll
    // went out.
    if (turning && wheel_.RollSent() && !wheel_.HasTarget() && digit.is_open &&
        cur_roll_index_ == static_cast<int>(k)) {
      wheel_.SetIndex(digit.number);
    }
    // While the pointer turns the cells wait, so the digit flips once it has stopped.
    if (turning || k >= cells_.size()) continue;
    if (LuckyRollRender* cell = cells_[k].Get()) cell->SetData(digit);
  }
}

}  // namespace corvanth
