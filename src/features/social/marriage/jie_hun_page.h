#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class MarryData;
class RoleDisplay;
struct RoleVo;

// The marriage tab: the player and the lover side by side, the four rings, the love boxes, and
// the ways to propose, divorce or seek a spouse, to the titles and to the nearby singles.
class JieHunPage : public TabPage {
 public:
  static constexpr int kRings = 4;

  explicit JieHunPage(MarryData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void FlushJieHunView();
  void SetJieHunPanel();
  void JieHunVoAck(const RoleVo& vo);
  void OpenClickDivorceView();
  void ClickCellCallBack(int slot);

  MarryData& data_;
  std::array<BaseCell*, kRings> cells_{};
  Handle<RoleDisplay> lover_model_;
  Token lover_lookup_;
  Token divorce_alert_;
};

}  // namespace corvanth
