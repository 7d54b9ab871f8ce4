#pragma once

#include <string>

#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The rules text behind every help button.
class DescTip : public XuiBaseView, public Singleton<DescTip> {
 public:
  DescTip();

  // Fills the tip with markup and opens it.
  static void SetContent(std::string content, std::string title = {});

 private:
  void OnFlush(const FlushRequests&, int) override;

  std::string content_;
};

}  // namespace corvanth
