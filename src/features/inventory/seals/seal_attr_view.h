#pragma once

#include "protocol/seal.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// What the worn seals and their suits give together.
class ShengYinAttrTip : public XuiBaseView {
 public:
  ShengYinAttrTip();

 private:
  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;

  Handle<ListView<std::string>> lines_;
};

// The bonus for the sum of the strengthening levels, and the next one to aim at.
class ShengYinLevelBonusTip : public XuiBaseView {
 public:
  ShengYinLevelBonusTip();

 private:
  void OnFlush(const FlushRequests&, int) override;
  void ShowBlock(std::string_view block, const SealAttrRow* bonus);
};

}  // namespace corvanth
