#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class RichText;

// An answer of false keeps the dialog open; true closes it.
using BossAlertOk = std::function<bool(bool no_longer_tips, const std::any& data)>;
using BossAlertCancel = std::function<bool()>;

struct BossAlertOptions {
  std::string content = {};  // Markup.
  BossAlertOk ok = {};
  BossAlertCancel cancel = {};
  std::function<void()> close = {};  // Closed by anything but its two buttons.
  bool show_check_box = false;
  bool is_any_click_close = false;
};

// The bosses' own confirm dialog. Its do-not-remind box, once ticked and confirmed, makes later
// openings run the OK action unasked; it can close itself after a while, and it tells how it was
// closed: by OK, by Cancel, or otherwise.
class BossAlert : public XuiBaseView {
 public:
  enum class CloseKind { kNone = -1, kOk = 0, kCancel = 1, kOther = 2 };

  explicit BossAlert(BossAlertOptions options = {});
  ~BossAlert() override;

  void Open(std::optional<int> index = {}) override;

  // An empty text is ignored. The shifts move the text from the centre of the dialog.
  void SetLableString(std::string text, float x_shift = 0, float y_shift = 0,
                      std::optional<Color> color = {}, float size = kLabelSize);
  void SetOkString(std::string text);
  void SetCancelString(std::string text);
  void SetCheckBoxText(std::string text);
  void SetOkFunc(BossAlertOk ok) { options_.ok = std::move(ok); }
  void SetCancelFunc(BossAlertCancel cancel) { options_.cancel = std::move(cancel); }
  void SetCloseFunc(std::function<void()> close) { options_.close = std::move(close); }
  // Runs in place of closing when the close button is pressed.
  void SetCloseBeforeFunc(std::function<void()> before) { close_before_ = std::move(before); }
  void SetData(std::any data) { data_ = std::move(data); }
  // Whether an opening with the reminder off runs the OK action.
  void SetAutoDoFunc(bool acts) { acts_without_showing_ = acts; }
  // Seconds until it closes itself; 0 or less for never.
  void SetAutoCloseTime(int seconds) { auto_close_time_ = seconds; }
  void SetShowCheckBox(bool shown);
  void SetCheckBoxDefaultSelect(bool ticked);
  void UseOne();
  void NoCloseButton();

  // Whether the box is ticked.
  bool GetIsNolongerTips() const { return no_longer_tips_; }
  // False once the player has confirmed with the box ticked.
  bool GetIsShowTips() const { return !reminder_off_; }
  void ClearCheckHook() { reminder_off_ = false; }
  // As if confirmed with the box ticked: the next opening runs the OK action unasked.
  void SetCheckHook() { reminder_off_ = true; }
  CloseKind LastCloseKind() const { return last_close_kind_; }

  // The dialog's own close: counts as closed otherwise.
  void CloseDialog();

  static constexpr float kLabelSize = 20;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void Redraw();
  void ApplyModes();
  void OnOk();
  void OnCancel();
  void OnCloseButton();
  void StartAutoClose();

  BossAlertOptions options_;
  std::string check_text_;
  std::string ok_text_;
  std::string cancel_text_;
  struct Label {
    std::string text;
    Vec2 shift;
    std::optional<Color> color;
    float size = kLabelSize;
  };
  std::optional<Label> label_;
  bool check_default_ = true;
  bool no_longer_tips_ = true;
  bool reminder_off_ = false;
  bool acts_without_showing_ = true;
  std::any data_;
  int auto_close_time_ = -1;
  bool one_button_ = false;
  bool no_close_button_ = false;
  CloseKind close_kind_ = CloseKind::kNone;
  CloseKind last_close_kind_ = CloseKind::kNone;
  std::function<void()> close_before_;
  Token auto_close_;
};

}  // namespace corvanth
