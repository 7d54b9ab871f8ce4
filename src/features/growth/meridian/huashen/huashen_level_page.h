#pragma once

#include <memory>

#include "base/color.h"
#include "base/handle.h"
#include "framework/constants/tab_index.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class AttrList;
class BaseCell;
class HuaShenAutoUpgrade;
class HuaShenData;
class ModelAnimate;
class NumberBar;
class ProgressBar;

// The transformation level page: one transformation at a time with its model, attributes and the
// gain of its next level, raised by one request or by a one-key run, and worn or taken off.
class HuaShenLevelPage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_huashen);

  HuaShenLevelPage(HuaShenData& data, HuaShenAutoUpgrade& upgrade);
  ~HuaShenLevelPage() override;

  void TurnPreHandler();
  void TurnNextHandler();
  void BtnAutoUpgradeHanlder();
  void OnClickToChangeAppearance();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void HideCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;

  void InitGrowInformation();
  void FlushHuaShenAttr();
  void FlushTop();
  void FlushProgress(int id, int progress, int need);
  void SetGradeButtonEnabled(bool enabled);
  void ShowModel();
  void Turn(int step);
  void Select(int id);

  HuaShenData& data_;
  HuaShenAutoUpgrade& upgrade_;
  int direction_;
  double shown_percent_ = 0;
  Color stuff_color_;  // Of the material count, as its layout gives it.
  Handle<ModelAnimate> display_;
  Handle<BaseCell> item_cell_;
  Handle<ProgressBar> hsprogressbar_;
  Handle<NumberBar> rich_attr_level_;
  Handle<AttrList> attrs_;
  std::unique_ptr<Alert> pop_alert_jinjie_;
};

}  // namespace corvanth
