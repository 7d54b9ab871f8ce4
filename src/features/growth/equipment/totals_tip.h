#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// One tier of a forging total: its name, where the total stands, and the bonuses.
struct TierPanel {
  std::string name;
  std::string level_line;
  std::string attr_text;  // Markup, a line a bonus.
};

struct TierPanels {
  std::optional<TierPanel> reached;
  std::optional<TierPanel> next;
};

// The tip of a forging total: the tier reached and the next one side by side, or whichever of them
// exists alone on half the width. Any tap closes it.
class TotalsTip : public XuiBaseView {
 public:
  TotalsTip(std::string view_name, std::function<TierPanels()> panels);

 private:
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  // Place 1 is the tier reached, 2 the next.
  void FillPanel(int place, const std::optional<TierPanel>& panel);

  std::function<TierPanels()> panels_;
};

// The bonus lines of a tip: the name, two spaces, then " + " and the value in green.
std::string TierAttrText(const std::map<std::string, int64_t, std::less<>>& values,
                         const std::vector<std::string_view>& keys);

}  // namespace corvanth
