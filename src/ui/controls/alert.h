#pragma once

#include <functional>
#include <set>
#include <string>

#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

struct AlertOptions {
  std::string text = {};  // Markup.
  std::function<void()> on_ok = {};
  std::function<void()> on_cancel = {};
  std::function<void()> on_close = {};  // Closed by anything but its two buttons.
  // Empty ones read as the usual words.
  std::string title = {};
  std::string ok_text = {};
  std::string cancel_text = {};
  // Shows the "don't ask again" box. After an OK with it ticked, opening runs `on_ok` unasked.
  bool has_check_box = false;
  // Does the same, and keeps the answer under this name for as long as the client runs.
  std::string remember_as = {};
  // The box starts unticked: ticked unseen, one OK would turn every later question into a yes,
  // and some of them spend gold.
  bool is_checked = false;
  // The box's words, where it means something other than "don't ask again".
  std::string check_text = {};
  bool only_ok = false;
  // False leaves the buttons as the only way out.
  bool is_closable = true;
  int zodaer = 0;  // 0 is above the ordinary windows.
};

// The confirm dialog. For one question, whose callbacks cannot outlive whoever asked it:
//   UntilClose() += Alert::Ask({.text = Lang("Tower", "BuyAsk", price), .on_ok = [] { ... }});
// Keep an Alert as a member only to change or close it while it is open.
class Alert : public XuiBaseView {
 public:
  static Token Ask(AlertOptions options);

  explicit Alert(AlertOptions options = {});

  void Open(std::optional<int> index = {}) override;

  void SetLableString(std::string text);
  void SetOkString(std::string text);
  void SetCancelString(std::string text);
  void SetOkFunc(std::function<void()> on_ok) { options_.on_ok = std::move(on_ok); }
  void SetCancelFunc(std::function<void()> on_cancel) { options_.on_cancel = std::move(on_cancel); }
  void SetCloseFunc(std::function<void()> on_close) { options_.on_close = std::move(on_close); }
  void UseOne();
  void NoCloseButton();
  void SetCheckvisibleOnOpen(bool checks) { EditSettings().is_checkvisible_onopen = checks; }

  void SetShowCheckBox(bool shown);
  // Ticks or clears the "don't ask again" box.
  void SetChecked(bool ticked);
  // Whether the box is ticked.
  bool GetIsNolongerTips() const { return HasCheckBox() && options_.is_checked; }
  // False once the player has asked not to be asked.
  bool GetIsShowTips() const;
  void ClearCheckHook();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override { Redraw(); }

  bool HasCheckBox() const { return options_.has_check_box || !options_.remember_as.empty(); }
  void Redraw();
  void OnClosed();
  void OnOk();
  void Answer(std::function<void()> action);

  AlertOptions options_;
  bool record_not_tip_ = false;
  bool answered_ = false;
  Token on_closed_;
};

// The questions that the player has asked not to be asked again, by AlertOptions::remember_as.
struct SilencedAlerts : Singleton<SilencedAlerts> {
  std::set<std::string> names;
};

}  // namespace corvanth
