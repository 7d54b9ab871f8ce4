#include "features/events/server_activity/draws/act_goldingot_view.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/events/server_activity/draws/act_lucky_rows.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/unlock/fun_open.h"
#include "protocol/want_money.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;
constexpr int kLightOrder = 999;
constexpr int kHintOrder = 1000;
constexpr int kChargeFont = 22;
constexpr Vec2 kLightOffset{0, -2};
constexpr Vec2 kHintOffset{40, -32};
// The texts of the current tier, hidden while a result is revealed.
constexpr std::string_view kTierTexts[] = {"rich_recharge_text", "rich_getmemoney_text",
                                           "rich_mymoney_text", "rich_cz_gold_text",
                                           "rich_cz_free_text"};

std::string Say(std::string_view key) { return Lang("OpenServer", key); }

void AskRecord() { ServerActivityCtrl::Instance().SendTotalChongzhiWantMoneyFetchInfo(); }

}  // namespace

ActGoldingotView::ActGoldingotView(const OperatorPageArgs& args) : ActBaseView(args) {
  Node& root = Generate(FindLayout(kSubviewTable, kLayout));
  root.SetZOrder(kPageOrder);
  root.SetTag(kPageOrder);
  InitSubView();
}

void ActGoldingotView::InitSubView() {
  OnClick("btn_goldingot", [this] { OnBtnHandler(); });
  OnClick("btn_goget", [] { OnBtnGoGetHandler(); });
  drawn_ = data_.ingots.want_money_drawn.Connect([this](int) {
    // Only the draw that this page sent is revealed, and only once.
    if (drawing_) LotteryResult();
  });
  AskRecord();
  MakeDigitCells();
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Text("layout_little_title/label_title_name").Set(row->act_name);
  Rich("rich_goldingot_text").Set(row->top_desc);
  // Both effects ride on the draw button, the light just below its centre and the hint beside it.
  Node& button = GetNode("btn_goldingot");
  const Vec2 centre = button.ContentSize().Center();
  ready_light_ = RenderUnit::CreateEffect(std::nullopt, button,
                                          {.position = centre + kLightOffset,
                                           .z_order = kLightOrder,
                                           .frame_interval = FrameTime::ModuleEffect,
                                           .loops = 10});
  ready_light_->SetName("img_ready_light");
  pointing_hint_ = RenderUnit::CreateEffect(kPointingHint, button,
                                            {.position = centre + kHintOffset,
                                             .z_order = kHintOrder,
                                             .frame_interval = FrameTime::ModuleEffect,
                                             .loops = 10});
  pointing_hint_->SetName("img_pointing_hint");
  DataRefresh();
}

void ActGoldingotView::MakeDigitCells() {
  Node& row = GetNode("ph_goldingot_digits");
  const LayoutRef digit_template = view_.RowTemplate(kLuckyDigitTemplate);
  const float middle = row.ContentSize().height / 2;
  const float first = (row.ContentSize().width - kDigitGap * (kDigits - 1)) / 2;
  for (int k = 1; k <= kDigits; ++k) {
    LuckyRollRender& cell = LuckyRollRender::AddTo(
        row, digit_template, k, {first + kDigitGap * static_cast<float>(k - 1), middle});
    cell.SetTouchEnabled(false);
    cell.CreateRollEndCallBack([this](LuckyRollRender&) { RollEndCallBack(); });
    cell.SetData({.is_open = false, .number = -1, .has_oppertunity = true, .index = k});
    cells_.emplace_back(cell);
  }
}

void ActGoldingotView::SetDigits(bool revealed, int amount) {
  // Four digits, padded on the left: a larger amount than four digits hold shows the most.
  const std::string digits = Format("%04d", std::clamp(amount, 0, ActWantMoneyData::kMostShown));
  for (int k = 0; k < kDigits && k < std::ssize(cells_); ++k) {
    LuckyRollRender* cell = cells_[static_cast<size_t>(k)].Get();
    if (!cell) continue;
    if (revealed) {
      cell->SetData(
          {.is_open = true, .number = digits[static_cast<size_t>(k)] - '0', .index = k + 1});
    } else {
      cell->SetData({.is_open = false,
                     .number = -1,
                     .has_oppertunity = true,
                     .is_untouchable = true,
                     .index = k + 1});
    }
  }
}

void ActGoldingotView::ShowReadyLight(bool shown) {
  AnimateSprite* light = ready_light_.Get();
  if (!light) return;
  if (shown) {
    // A light that already shows keeps its place in the animation.
    if (light->IsVisible() && light->IsPlaying()) return;
    light->SetVisible(true);
    light->Play(ResPath::GetEffectAnimPath(kReadyLight),
                {.frame_interval = FrameTime::ModuleEffect});
  } else {
    light->Stop();
    light->SetVisible(false);
  }
}

void ActGoldingotView::RefreshView(std::string_view) {
  const int remind = data_.ingots.GetWantGoldRemindNum();
  // While a result is revealed a waiting draw does not light the button.
  if (remind != 1) {
    ShowReadyLight(false);
  } else if (!identifying_) {
    ShowReadyLight(true);
  }
  const SCRATotalChongzhiWantMoneyInfo* record = data_.ingots.GetChongzhiWantmoneyInfo();
  if (!record) return;
  const WantMoneyTierRow* tier = data_.ingots.GetChongzhiWantMnoeyCfg(record->reward_state);
  if (!tier) return;
  Text("label_goldingot_timeropen").Set(Say("GoldingotTimeropen"));
  RichText& target = Rich("rich_recharge_text");
  target.Set(Lang("OpenServer", "TargetText", record->history_chongzhi, tier->charged));
  target.SetVisible(true);
}

void ActGoldingotView::DataRefresh() {
  const SCRATotalChongzhiWantMoneyInfo* record = data_.ingots.GetChongzhiWantmoneyInfo();
  if (!record) return;
  const WantMoneyTierRow* tier = data_.ingots.GetChongzhiWantMnoeyCfg(record->reward_state);
  if (!tier) return;
  Rich("rich_recharge_text").SetVisible(true);
  Rich("rich_getmemoney_text")
      .Set(Lang("OpenServer", "WantMoneyCharged", tier->charged, tier->random_min));
  Rich("rich_mymoney_text").Set(Lang("OpenServer", "MyMoneyCharged", tier->charged));
  RichTextUtil::ParseRichText(Rich("rich_cz_gold_text"),
                              Lang("OpenServer", "CzGold", tier->charged), kChargeFont);
  RichTextUtil::ParseRichText(Rich("rich_cz_free_text"), Say("CzFree"), kChargeFont);
  for (const std::string_view name : kTierTexts) Rich(name).SetVisible(true);
}

// The server judges the draw; the tier that the page shows goes with it, so that a repeated
// request cannot draw twice. The plain rule would leave the button live while a draw is out, so
// a second tap would send a second draw before the first was answered: the button waits for the
// result (or the time-out) here. The time-out only gives the button back: a result that comes
// after it is still this page's draw, paid by the server, and is revealed when it comes.
void ActGoldingotView::OnBtnHandler() {
  if (button_held_ || identifying_) return;
  const SCRATotalChongzhiWantMoneyInfo* record = data_.ingots.GetChongzhiWantmoneyInfo();
  // The draw names the tier it is for, which only the record gives. The plain rule would send a
  // draw without one; before the record has come the tap asks for it instead and draws nothing.
  if (!record) return AskRecord();
  if (AnimateSprite* hint = pointing_hint_.Get()) hint->RemoveFromParent();
  SetDigits(false, 0);
  drawing_ = true;
  button_held_ = true;
  Button("btn_goldingot").SetEnabled(false);
  draw_timeout_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        button_held_ = false;
        if (!identifying_) Button("btn_goldingot").SetEnabled(true);
      },
      kDrawTimeoutSeconds);
  ServerActivityCtrl::Instance().SendTotalChongzhiWantMoneyFetchReward(record->reward_state);
}

void ActGoldingotView::OnBtnGoGetHandler() {
  FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge);
}

void ActGoldingotView::LotteryResult() {
  drawing_ = false;
  button_held_ = false;
  draw_timeout_ = {};
  roll_count_ = 0;
  Button("btn_goldingot").SetEnabled(false);
  identifying_ = true;
  ShowReadyLight(false);
  const SCRATotalChongzhiWantMoneyInfo* record = data_.ingots.GetChongzhiWantmoneyInfo();
  // Without a record nothing is revealed. The plain rule would stop here with the draw button
  // disabled until a later reveal ends, but no digit flips to end this one, so the button would
  // stay dead: the reveal ends at once instead.
  if (!record) return EndDraw();
  SetDigits(true, record->get_gold_bind);
  AskRecord();
}

void ActGoldingotView::RollEndCallBack() {
  if (++roll_count_ < kDigits) return;
  for (const std::string_view name : kTierTexts) Rich(name).SetVisible(false);
  EndDraw();
  DataRefresh();
}

void ActGoldingotView::EndDraw() {
  Button("btn_goldingot").SetEnabled(true);
  identifying_ = false;
  ShowReadyLight(data_.ingots.GetWantGoldRemindNum() == 1);
}

}  // namespace corvanth
