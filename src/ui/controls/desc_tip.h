#pragma once

#include <string>
#include <string_view>

#include "base/singleton.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The rules text behind every help button.
class DescTip : public XuiBaseView, public Singleton<DescTip> {
 public:
  DescTip();

  // Fills the tip with markup and opens it.
  static void SetContent(std::string content, std::string title = {});
  // Closes the tip when it still shows that text, and leaves another one alone.
  static void CloseIfShowing(std::string_view content);

 private:
  void OnFlush(const FlushRequests&, int) override;

  std::string content_;
};

}  // namespace corvanth
