#pragma once

#include <array>
#include <memory>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class KuafuShuiJingData;

// The crystal gathering's entrance: schedule, rewards, the player's prestige, the way to the
// prestige shop, and the hop.
class KuafuShuiJingEntrance : public XuiBaseView {
 public:
  // The crystal gathering's number in the activity show table.
  static constexpr int Type = 13;
  static constexpr int kRewardCells = 3;
  static constexpr float kCellSpacing = 100;

  KuafuShuiJingEntrance();
  ~KuafuShuiJingEntrance() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void CreateTopIcons();
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  std::array<Handle<BaseCell>, kRewardCells> cells_;
};

// The bonus bought so far, the bonus and the upper layer for sale, and the hop. Opening asks for
// the bonus; the purchase is a request of its own.
class KuafuShuiJingBuy : public XuiBaseView {
 public:
  explicit KuafuShuiJingBuy(const KuafuShuiJingData& data);
  ~KuafuShuiJingBuy() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void OnClickGold();
  void OnClickJump();

  const KuafuShuiJingData& data_;
  std::unique_ptr<Alert> buff_dialog_;
  std::unique_ptr<Alert> jump_dialog_;
};

}  // namespace corvanth
