#pragma once

#include <array>

#include "base/handle.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class MarryLoveBox;
class RoleDisplay;
struct RoleVo;

// The love-box tab: the lover's figure, the box the player owns and the one the player gave, the
// request to the lover, the purchase for the lover and the two rewards of a box owned.
class BaoXiaPage : public TabPage {
 public:
  explicit BaoXiaPage(MarryLoveBox& box) : box_(box) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void SetBaoXiaRole();
  void BaoXiaVoAck(const RoleVo& vo);
  void FlushBaoXiaView();
  void FlushButtons();
  void OnClickBuyToLover();

  MarryLoveBox& box_;
  std::array<BaseCell*, 2> day_cells_{};
  Handle<RoleDisplay> lover_model_;
  Token lover_lookup_;
  Token buy_alert_;
};

}  // namespace corvanth
