#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/handle.h"
#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Label;
class ProgressBar;

// The bar that runs before each steal. It sends the steal when it is full, once per run.
class FishProgressBar : public XuiBaseView, public Singleton<FishProgressBar> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[FishProgressBar] attempt to create singleton twice!";

  FishProgressBar();
  ~FishProgressBar() override;

  // Starts the bar from empty over that many seconds, for that target.
  void SetFishingData(double seconds, int64_t uuid);
  // Until the next opening.
  void SetTipString(std::string text);
  void SetShowCallback(std::function<void(bool shown)> callback) {
    special_callback_ = std::move(callback);
  }
  int64_t Target() const { return uuid_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void CompleteLoading();

  bool is_send_fish_ = false;
  int64_t uuid_ = 0;
  Handle<ProgressBar> progressbar_;
  Handle<Label> tip_txt_;
  std::function<void(bool)> special_callback_;
};

}  // namespace corvanth
