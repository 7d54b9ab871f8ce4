#pragma once

#include <optional>

#include "base/handle.h"
#include "features/social/redenvelopes/redenvelopes_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;

// Chooses the kind of packet: equal shares or a lucky split.
class RedenvelopesPatternView : public XuiBaseView {
 public:
  explicit RedenvelopesPatternView(RedenvelopesData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  RedenvelopesData& data_;
};

// The gold and the number of shares, and the question before the packet goes out.
class RedenvelopesInputView : public XuiBaseView {
 public:
  static constexpr int64_t kMostGold = 1000;
  static constexpr int kMostShares = 100;

  explicit RedenvelopesInputView(RedenvelopesData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void Confirm();

  RedenvelopesData& data_;
  int64_t gold_ = 1;
  int count_ = 1;
  Token ask_;
};

// What the last grab won, or that it came too late.
class RedenvelopesTipsView : public XuiBaseView {
 public:
  explicit RedenvelopesTipsView(RedenvelopesData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int) override;
  RedenvelopesData& data_;
};

// A world-boss packet: its shares and gold, ten seconds more than its time-out to grab it.
class RedenvelopesBossView : public XuiBaseView {
 public:
  static constexpr std::string_view kCountDownKey = "red_boss_time_update";

  RedenvelopesBossView();
  void SetRedData(const SCRedPaperDetailInfo& record);
  void CloseHandler();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests&, int) override;
  void ReleaseCallBack() override;

  std::optional<SCRedPaperDetailInfo> record_;
  Handle<NumberBar> shares_;
  Handle<NumberBar> gold_;
  Token count_down_;
};

}  // namespace corvanth
