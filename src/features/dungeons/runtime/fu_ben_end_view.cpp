/*
 * Shows the result of a scored activity and sends the player's choice of a single, double or
 * triple reward. SetEndData must come before the opening, since ShowIndexCallBack draws from that
 * record and does nothing without it. Select keeps the chosen multiple and redraws the experience
 * line, and Claim picks the request by activity type. OnClose claims once more at the single rate,
 * then drops the record.
 */
#include "features/dungeons/runtime/fu_ben_end_view.h"

#include "base/format.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "framework/audio/audio_manager.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/tables/plaza_tower_tables.h"
#include "ui/windows/popup_queue.h"

namespace corvanth {
namespace {

template <typename Sheet>
DailyEntryOtherRow FirstCosts() {
  const Table<Sheet> table;
  // Returned by value, so the row outlives the local table handle; an empty sheet gives a default
  // row.
  return table->other_cfg.empty() ? DailyEntryOtherRow{} : table->other_cfg.front();
}

// Another activity has no prices.
DailyEntryOtherRow CostsOf(int type) {
  if (type == Day_Act_Type::YaoShouPlaza) return FirstCosts<YaoShouGuangChangTable>();
  if (type == Day_Act_Type::SuoYaoTa) return FirstCosts<SuoYaoTaTable>();
  return {};
}

}  // namespace

FuBenEndView::FuBenEndView()
    : XuiBaseView({.config_tab = {{"fuben_ui_cfg", "layout_fuben_end"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .reports_close_btn = false}) {}

void FuBenEndView::LoadCallBack(int, int loaded_times) {
  // Handlers are bound on the first load only.
  if (loaded_times > 1) return;
  for (int i = 1; i <= kMultiples; ++i) {
    OnClick(Format("layout_option_%d", i), [this, i] { Select(i); });
    // The toggles only display the choice: the click belongs to the layout around them, and Select
    // sets all three.
    Toggle(Format("toggle_exp_option_%d", i)).SetTouchEnabled(false);
  }
  // The multiple is read at the click, not when the handler is bound.
  OnClick("btn_get_reward", [this] { Claim(multiple_); });
  OnClick("btn_close_window", [this] { OnClose(); });
}

void FuBenEndView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // A run's result is the player's to read: what the game brings up waits until it is closed.
  UntilClose() += PopupQueue::Instance().HoldBusy();
}

// Every opening draws the record afresh and starts from the single reward.
void FuBenEndView::ShowIndexCallBack(int) {
  if (!data_) return;
  Text("label_score_num").Set(Format("%d", data_->score));
  Text("label_coin_num").Set(Format("%d", data_->bind_coin));
  Select(1);
  const bool plaza = data_->type == Day_Act_Type::YaoShouPlaza;
  const bool tower = data_->type == Day_Act_Type::SuoYaoTa;
  Image("img_title")
      .SetPicture(plaza   ? ResPath::GetFuBen("word_ysgc")
                  : tower ? ResPath::GetFuBen("word_syt")
                          : std::string());
  const DailyEntryOtherRow costs = CostsOf(data_->type);
  Text("text_double").Set(Lang("Activity", "NeedGold", costs.reward_double_cost));
  Text("text_triple").Set(Lang("Activity", "NeedGold", costs.reward_three_cost));
}

void FuBenEndView::Select(int multiple) {
  multiple_ = multiple;
  for (int i = 1; i <= kMultiples; ++i)
    Toggle(Format("toggle_exp_option_%d", i)).SetOn(i == multiple);
  const int64_t exp = data_ ? data_->exp : 0;
  // The product is left unworked: 500 experience at triple reads "500 x 3".
  Text("labe_exp_num").Set(multiple == 1 ? Format("%d", exp) : Format("%d x %d", exp, multiple));
}

void FuBenEndView::Claim(int times) const {
  // Once OnClose has dropped the record, no further request goes out; an activity of another type
  // sends none either.
  if (!data_) return;
  if (data_->type == Day_Act_Type::YaoShouPlaza) {
    DailyActivityProtocols::SendGetYaoShouGuangChangReward(times);
  } else if (data_->type == Day_Act_Type::SuoYaoTa) {
    DailyActivityProtocols::SendGetSuoYaoTaReward(times);
  }
}

// Closing takes the single reward, so that it is never lost.
void FuBenEndView::OnClose() {
  // Must precede the reset, because Claim needs the record to know which activity to ask.
  Claim(1);
  data_.reset();
  Close();
}

}  // namespace corvanth
