#pragma once

#include <optional>

#include "features/growth/equip_zhuling/zhuling_renders.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;

// The suit tab: the four spirit suits, the steps of the chosen one, and the button that switches
// it on.
class ZhulingSuitPage : public TabPage {
 public:
  // The flush key of the suit steps.
  static constexpr std::string_view kSuitList = "suit_list";

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void SelectDefault();
  void SelectSuit(int type);
  void FlushSteps();
  void OnClickActivate();

  std::optional<int> zhulingsuit_select_;
  Handle<ListView<EquipZhuLingSuitItem>> equip_zhuling_jhsx_list_;
  Handle<AnimateSprite> jihuo_effect_state_;
};

}  // namespace corvanth
