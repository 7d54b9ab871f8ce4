/*
 * Lets the player enter a whole number with on-screen buttons or the keyboard. Both feed Type and
 * Enter, which hold the value at the maximum in options_.value and flush the labels. Confirm
 * applies the minimum too, closes the window and hands the number to on_ok.
 */
#include "ui/controls/num_keypad.h"

#include "engine/input/input.h"
#include "framework/language.h"
#include "ui/controls/dialog_settings.h"
#include "ui/windows/one_shot.h"

namespace corvanth {

Token NumKeypad::Ask(NumKeypadOptions options) {
  return OpenOnce(std::make_unique<NumKeypad>(std::move(options)));
}

// The base is built before options_, so the prompt is read before the options are moved.
NumKeypad::NumKeypad(NumKeypadOptions options)
    : XuiBaseView(
          DialogSettings(options.prompt.empty() ? Lang("Common", "EnterNumber") : options.prompt,
                         "layout_num_keypad")),
      options_(std::move(options)) {}

void NumKeypad::SetText(int64_t value) {
  options_.value = value;
  // The next digit starts a new number instead of extending this one.
  typed_ = false;
  Flush();
}

void NumKeypad::SetMaxValue(int64_t max) {
  options_.max = max;
  Flush();
}

void NumKeypad::LoadCallBack(int, int) {
  for (int digit = 0; digit <= 9; ++digit) {
    OnClick(Format("btn_num_%d", digit), [this, digit] { Type(digit); });
  }
  OnClick("btn_delete", [this] { Enter(options_.value / 10); });
  OnClick("btn_max", [this] { Enter(Max()); });
  OnClick("btn_ok", [this] { Confirm(); });
}

void NumKeypad::OpenCallBack() {
  typed_ = false;
  const auto on_text = [this](std::string_view text) {
    for (const char character : text) {
      if (character >= '0' && character <= '9') Type(character - '0');
    }
  };
  const auto on_key = [this](Key key, bool) { return OnKey(key); };
  UntilClose() += Input::Instance().Focus(*GetRootNode(), {.on_key = on_key, .on_text = on_text});
}

void NumKeypad::OnFlush(const FlushRequests&, int) {
  Text("lbl_number").Set(std::to_string(options_.value));
  Text("lbl_limit").Set(Lang("Common", "NumberLimit", Max()));
}

void NumKeypad::Type(int digit) {
  const int64_t so_far = typed_ ? options_.value : 0;
  // The test divides, so the product cannot overflow. With a maximum of 250 and 25 typed, 6 gives
  // 25 > 244 / 10 = 24 and enters 250, while 0 passes and enters 250 as typed.
  Enter(so_far > (Max() - digit) / 10 ? Max() : so_far * 10 + digit);
}

void NumKeypad::Enter(int64_t value) {
  options_.value = std::min(value, Max());
  typed_ = true;
  Flush();
}

bool NumKeypad::OnKey(Key key) {
  if (key == Key::kBackspace) Enter(options_.value / 10);
  if (key == Key::kEnter) Confirm();
  return key == Key::kBackspace || key == Key::kEnter;
}

// The minimum waits until here: with a minimum of 10, typing 25 passes through 2, which must not
// jump to 10.
void NumKeypad::Confirm() {
  // Closing may destroy the keypad.
  const int64_t value = std::clamp(options_.value, options_.min, Max());
  const auto on_ok = options_.on_ok;
  Close();
  if (on_ok) on_ok(value);
}

}  // namespace corvanth
