/*
 * A confirm dialog whose wording, callbacks and tick box all live in options_. Setters change
 * options_ and call Redraw, which pushes the whole set to the widgets once the layout is loaded.
 * The two buttons leave through Answer and other closings through OnClosed, so one opening runs at
 * most one callback. An alert silenced by an earlier OK shows nothing and runs on_ok straight from
 * Open.
 */
#include "ui/controls/alert.h"

#include "framework/language.h"
#include "ui/controls/dialog_settings.h"
#include "ui/notices/system_hint.h"
#include "ui/windows/one_shot.h"
#include "ui/windows/window_frame.h"

namespace corvanth {
namespace {

std::string OrCommon(const std::string& text, std::string_view key) {
  return text.empty() ? Lang("Common", key) : text;
}

// Tries sizes 22, 20, 18, 16 and 14 and stops at the first that fits. Text too long even for 14
// stays at 14.
void ShrinkToFit(RichText& text) {
  constexpr float kLargestFont = 22;
  constexpr float kSmallestFont = 14;
  TextStyle style = text.Style();
  for (style.size = kLargestFont; style.size >= kSmallestFont; style.size -= 2) {
    text.SetStyle(style);
    if (!text.TextOverflows()) return;
  }
}

ViewSettings AlertSettings(const AlertOptions& options) {
  ViewSettings settings = DialogSettings(OrCommon(options.title, "Hint"), "layout_alert");
  settings.is_any_click_close = options.is_closable;
  // Zero keeps the z-order that DialogSettings chose.
  if (options.zodaer != 0) settings.zodaer = options.zodaer;
  return settings;
}

}  // namespace

Token Alert::Ask(AlertOptions options) {
  auto alert = std::make_unique<Alert>(std::move(options));
  if (alert->GetIsShowTips()) return OpenOnce(std::move(alert));
  // The question is silenced, so Open runs on_ok before Ask returns. No window exists to be held,
  // hence the empty token.
  alert->Open();
  return {};
}

Alert::Alert(AlertOptions options)
    : XuiBaseView(AlertSettings(options)),
      options_(std::move(options)),
      on_closed_(Closed().Connect([this] { OnClosed(); })) {}

void Alert::Open(std::optional<int> index) {
  if (GetIsShowTips()) {
    // The same Alert can be opened again, so the last answer must not suppress on_close this time.
    answered_ = false;
    XuiBaseView::Open(index);
    if (WindowFrame* frame = Roots().Frame(); frame && frame->TitlePlate()) {
      SystemHint::KeepTipsAbove(*frame->TitlePlate());
    }
    return;
  }
  // Runs a copy, so the callback may replace on_ok or destroy this alert while it runs.
  if (const auto on_ok = options_.on_ok) on_ok();
}

void Alert::SetLableString(std::string text) {
  options_.text = std::move(text);
  Redraw();
}

void Alert::SetOkString(std::string text) {
  options_.ok_text = std::move(text);
  Redraw();
}

void Alert::SetCancelString(std::string text) {
  options_.cancel_text = std::move(text);
  Redraw();
}

void Alert::UseOne() {
  options_.only_ok = true;
  Redraw();
}

void Alert::NoCloseButton() {
  options_.is_closable = false;
  // The window took its own setting from is_closable at construction, so changing the option alone
  // would not reach it.
  SetIaAnyClickClose(false);
  Redraw();
}

void Alert::SetShowCheckBox(bool shown) {
  options_.has_check_box = shown;
  Redraw();
}

void Alert::SetChecked(bool ticked) {
  options_.is_checked = ticked;
  Redraw();
}

bool Alert::GetIsShowTips() const {
  if (!HasCheckBox()) return true;
  return !record_not_tip_ && !SilencedAlerts::Instance().names.contains(options_.remember_as);
}

// Forgets both this object's answer and the one stored by name, so other alerts sharing that name
// ask again too.
void Alert::ClearCheckHook() {
  record_not_tip_ = false;
  SilencedAlerts::Instance().names.erase(options_.remember_as);
}

void Alert::LoadCallBack(int, int) {
  OnClick("btn_ok", [this] { OnOk(); });
  OnClick("btn_cancel", [this] { Answer(options_.on_cancel); });
  // Stored at once, so OnOk reads the player's latest tick and a later Redraw does not undo it.
  Toggle("check_dont_ask").SetOnChange([this](bool ticked) { options_.is_checked = ticked; });
}

void Alert::OnClosed() {
  if (answered_) return;
  if (const auto on_close = options_.on_close) on_close();
}

void Alert::Redraw() {
  if (!IsLoadedIndex(kEveryTab)) return;
  Rich("rich_dialog").Set(options_.text);
  Button("btn_ok").SetCaption(OrCommon(options_.ok_text, "Confirm"));
  Button("btn_cancel").SetCaption(OrCommon(options_.cancel_text, "Cancel"));
  Show("btn_cancel", !options_.only_ok);
  Show("check_dont_ask", HasCheckBox());
  Toggle("check_dont_ask").SetOn(options_.is_checked);
  if (!options_.check_text.empty()) Toggle("check_dont_ask").SetCaption(options_.check_text);
  Arrange("layout_alert");
  // Fitting comes last, because whether the text overflows depends on the text and layout set
  // above.
  ShrinkToFit(Rich("rich_dialog"));
  if (Node* close = GetCloseBtn(); close && !options_.is_closable) close->RemoveFromParent();
}

// Only OK records the tick; cancelling with the box ticked leaves the question to be asked again.
void Alert::OnOk() {
  record_not_tip_ = GetIsNolongerTips();
  if (record_not_tip_ && !options_.remember_as.empty()) {
    SilencedAlerts::Instance().names.insert(options_.remember_as);
  }
  Answer(options_.on_ok);
}

// Takes the action by value, as its source in options_ may be gone after Close. answered_ is set
// first so that OnClosed skips on_close.
void Alert::Answer(std::function<void()> action) {
  answered_ = true;
  // Closing may destroy the dialog, and the action may open it again.
  Close();
  if (action) action();
}

}  // namespace corvanth
