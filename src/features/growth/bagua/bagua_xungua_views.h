#pragma once

#include "base/handle.h"
#include "features/growth/bagua/bagua_cell.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The pieces that a hunt or an exchange gave, with a button to hunt again or to close.
class BaguaXunguaResultView : public XuiBaseView {
 public:
  explicit BaguaXunguaResultView(BaguaData& data);
  ~BaguaXunguaResultView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void OnClickCheck();

  BaguaData& data_;
  BaguaRewardKind kind_ = BaguaRewardKind::XUN1;
  Handle<BaseGrid<BaguaCell>> grid_;
  Token again_alert_;
};

// The hunt level: what the next level shortens and raises, and luck score bought with gold.
class BaguaXunguaUpgradeView : public XuiBaseView {
 public:
  explicit BaguaXunguaUpgradeView(BaguaData& data);
  ~BaguaXunguaUpgradeView() override;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void FlushLevel(std::string_view time, std::string_view prob, const XunGuaLevelRow* row);
  void OnClickExchangeLuck();

  BaguaData& data_;
  Token exchange_alert_;
};

}  // namespace corvanth
