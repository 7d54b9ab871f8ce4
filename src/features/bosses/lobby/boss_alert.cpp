/*
 * Runs a confirm dialog whose texts and modes are kept in members and drawn once the layout is
 * loaded, so setters also work before the first opening. Both buttons record their answer in
 * close_kind_ before running their callback, and CloseCallBack moves it to last_close_kind_ and
 * clears it. Once reminder_off_ is set, Open can run the OK action without showing anything. The
 * optional countdown ends through CloseDialog, the same path as the close button.
 */
#include "features/bosses/lobby/boss_alert.h"

#include "base/count_down_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr std::string_view kAutoCloseKey = "common_Bossalert_timer";
constexpr std::string_view kCheckRow = "layout_check";
// The row closes up over a hidden Cancel, so OK stands alone in its middle.
constexpr std::string_view kButtonRow = "layout_buttons";

ViewSettings AlertSettings(const BossAlertOptions& options) {
  return {.config_tab = {{"boss_lobby_ui_cfg", "layout_boss_alert"}},
          .is_modal = true,
          .is_any_click_close = options.is_any_click_close,
          .reports_close_btn = false,
          .zodaer = COMMON_CONSTS::PANEL_MAX_ZORDER,
          .is_async_load = false};
}

}  // namespace

// The base is built first and reads the options before they are moved into options_. Whether a tap
// outside closes the dialog is therefore fixed here for its whole life.
BossAlert::BossAlert(BossAlertOptions options)
    : XuiBaseView(AlertSettings(options)),
      options_(std::move(options)),
      check_text_(Lang("Common", "DontTip")),
      ok_text_(Lang("Common", "Confirm")),
      cancel_text_(Lang("Common", "Cancel")) {}

BossAlert::~BossAlert() = default;

// With the reminder off the dialog is not shown: its OK is taken as given again.
void BossAlert::Open(std::optional<int> index) {
  if (reminder_off_ && options_.show_check_box) {
    // The action's answer is dropped, as no dialog is open for it to keep or close.
    if (acts_without_showing_ && options_.ok) options_.ok(no_longer_tips_, data_);
    return;
  }
  XuiBaseView::Open(index);
}

// ---- Setters ----

void BossAlert::SetLableString(std::string text, float x_shift, float y_shift,
                               std::optional<Color> color, float size) {
  if (text.empty()) return;
  // Replaces the whole label: shift, colour and size left out of a later call go back to their
  // defaults instead of keeping the earlier values.
  label_ =
      Label{.text = std::move(text), .shift = {x_shift, y_shift}, .color = color, .size = size};
  Redraw();
}

void BossAlert::SetOkString(std::string text) {
  if (text.empty()) return;
  ok_text_ = std::move(text);
  Redraw();
}

void BossAlert::SetCancelString(std::string text) {
  if (text.empty()) return;
  cancel_text_ = std::move(text);
  Redraw();
}

void BossAlert::SetCheckBoxText(std::string text) {
  if (text.empty()) return;
  check_text_ = std::move(text);
  Redraw();
}

void BossAlert::SetShowCheckBox(bool shown) {
  // Also decides whether Open may skip the dialog: with the box hidden it is shown even when
  // reminder_off_ is set.
  options_.show_check_box = shown;
  if (IsLoadedIndex(kEveryTab)) Show(kCheckRow, shown);
}

void BossAlert::SetCheckBoxDefaultSelect(bool ticked) {
  check_default_ = ticked;
  no_longer_tips_ = ticked;
  if (IsLoadedIndex(kEveryTab)) Toggle("check_no_tip").SetOn(ticked);
}

void BossAlert::UseOne() {
  one_button_ = true;
  ApplyModes();
}

void BossAlert::NoCloseButton() {
  no_close_button_ = true;
  ApplyModes();
}

// ---- Callbacks ----

void BossAlert::LoadCallBack(int, int) {
  Redraw();
  Toggle("check_no_tip").SetOn(check_default_);
  OnClick("btn_ok", [this] { OnOk(); });
  OnClick("btn_cancel", [this] { OnCancel(); });
  OnClick("btn_close_alert", [this] { OnCloseButton(); });
  Toggle("check_no_tip").SetOnChange([this](bool ticked) { no_longer_tips_ = ticked; });
}

void BossAlert::ShowIndexCallBack(int) { ApplyModes(); }

void BossAlert::OpenCallBack() {
  close_kind_ = CloseKind::kNone;
  if (!IsLoadedIndex(kEveryTab)) return;
  if (auto_close_time_ > 0) return StartAutoClose();
  Show("rich_auto_close", false);
}

void BossAlert::StartAutoClose() {
  Show("rich_auto_close", true);
  // The cast drops the fraction: of 5 seconds with 1.2 elapsed, 3.8 are left and the line shows 3.
  const auto line = [this](double left) {
    Rich("rich_auto_close").Set(Lang("Task", "AutoClose", static_cast<int>(left)));
  };
  line(auto_close_time_);
  auto_close_ = CountDownManager::AddCountDown(
      kAutoCloseKey, {.total_time = static_cast<double>(auto_close_time_),
                      .interval = 1,
                      .on_update = [line](double elapsed, double total) { line(total - elapsed); },
                      .on_complete =
                          [this] {
                            Rich("rich_auto_close").Set("");
                            // Running out counts as closed otherwise, so the close callback runs
                            // and neither button's action does.
                            CloseDialog();
                          }});
}

// Any close but the two buttons counts as closed otherwise: a tap outside, a change of scene.
void BossAlert::CloseCallBack(CloseReason) {
  auto_close_.Reset();
  const CloseKind kind = close_kind_ == CloseKind::kNone ? CloseKind::kOther : close_kind_;
  close_kind_ = CloseKind::kNone;
  // Stored before the close callback runs, so that callback can already read LastCloseKind.
  last_close_kind_ = kind;
  if (kind == CloseKind::kOther && options_.close) options_.close();
}

void BossAlert::ReleaseCallBack() { auto_close_.Reset(); }

void BossAlert::CloseDialog() {
  // A kind already set by a button is kept, so an OK action that calls this itself still counts as
  // OK.
  if (close_kind_ == CloseKind::kNone) close_kind_ = CloseKind::kOther;
  Close();
}

// ---- Drawing ----

void BossAlert::Redraw() {
  if (!IsLoadedIndex(kEveryTab)) return;
  Rich("rich_content").Set(options_.content);
  RichText& label = Rich("rich_label");
  Show("rich_label", label_.has_value());
  if (label_) {
    TextStyle style = label.Style();
    style.size = label_->size;
    style.color = label_->color.value_or(COLOR3B::DEEP_BROWN);
    label.SetStyle(style);
    label.Set(label_->text);
    const Size room = GetNode("layout_message").ContentSize();
    // The shift counts from the middle: in a room of 400 by 200, a shift of (10, -20) puts the
    // label at (210, 80).
    label.SetPosition(Vec2{room.width / 2, room.height / 2} + label_->shift);
  }
  Button("btn_ok").SetCaption(ok_text_);
  Button("btn_cancel").SetCaption(cancel_text_);
  Toggle("check_no_tip").SetCaption(check_text_);
  Show(kCheckRow, options_.show_check_box);
}

void BossAlert::ApplyModes() {
  if (!IsLoadedIndex(kEveryTab)) return;
  Show("btn_cancel", !one_button_);
  Show("btn_close_alert", !no_close_button_);
  // Has to follow the two Show calls, since the row is laid out by which buttons are visible.
  Arrange(kButtonRow);
}

// ---- Answers ----

void BossAlert::OnOk() {
  close_kind_ = CloseKind::kOk;
  // Without an action the reminder stays as it was, even with the box ticked.
  if (!options_.ok) return Close();
  // Set before the action runs, so it holds even when the answer is false and the dialog stays
  // open.
  reminder_off_ = no_longer_tips_;
  // The action may close or reopen the dialog itself.
  const Handle<BossAlert> self = this;
  const bool closes = options_.ok(no_longer_tips_, data_);
  // The handle is tested first because the action may have destroyed the dialog; IsOpen then
  // avoids a second close if the action closed it.
  if (self && closes && IsOpen()) Close();
  // Still open after a refusal: the kind is cleared so that a later tap outside isn't reported as
  // OK.
  if (self && !closes) close_kind_ = CloseKind::kNone;
}

void BossAlert::OnCancel() {
  close_kind_ = CloseKind::kCancel;
  const Handle<BossAlert> self = this;
  // With no cancel action set, Cancel simply closes.
  const bool closes = !options_.cancel || options_.cancel();
  if (self && closes && IsOpen()) Close();
  if (self && !closes) close_kind_ = CloseKind::kNone;
}

void BossAlert::OnCloseButton() {
  // The hook replaces the close entirely; the dialog stays open unless the hook closes it.
  if (close_before_) return close_before_();
  CloseDialog();
}

}  // namespace corvanth
