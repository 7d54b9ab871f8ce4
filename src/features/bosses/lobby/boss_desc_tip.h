#pragma once

#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// A tip of a title and a few lines about a boss ground. The lobby pages use the common tip, so
// only its route opens this one.
class BossDescTip : public XuiBaseView {
 public:
  BossDescTip();
  ~BossDescTip() override;

  // Keeps both and opens.
  void SetContent(std::string content, std::string title);

 private:
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;

  std::string content_;
  std::string title_;
};

}  // namespace corvanth
