#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

struct NumKeypadOptions {
  int64_t value = 0;  // Shown until the first key replaces it.
  int64_t min = 0;
  int64_t max = 999'999'999;
  std::function<void(int64_t)> on_ok = {};
  std::string prompt = {};  // The title, in place of the usual one.
};

// Asks for a whole number within limits:
//   UntilClose() += NumKeypad::Ask({.value = count_, .min = 1, .max = owned, .on_ok = ...});
class NumKeypad : public XuiBaseView {
 public:
  static Token Ask(NumKeypadOptions options);

  explicit NumKeypad(NumKeypadOptions options = {});

  void SetText(int64_t value);
  void SetMaxValue(int64_t max);
  void SetOkCallBack(std::function<void(int64_t)> on_ok) { options_.on_ok = std::move(on_ok); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests&, int) override;

  int64_t Max() const { return std::max(options_.min, options_.max); }
  void Type(int digit);
  void Enter(int64_t value);
  bool OnKey(Key key);
  void Confirm();

  NumKeypadOptions options_;
  bool typed_ = false;
};

}  // namespace corvanth
