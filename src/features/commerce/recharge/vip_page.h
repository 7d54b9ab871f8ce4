#pragma once

#include <array>

#include "base/color.h"
#include "base/token.h"
#include "features/commerce/recharge/vip_showcase.h"
#include "player/vip/vip_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class NumberBar;
class ProgressBar;

// A VIP card that makes the role a VIP for a time.
class VipCardItemRender : public BaseRender<VipCardRow> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  // The row's own background and name show the choice.
  Node* CreateSelectEffect() override { return nullptr; }

  BaseCell* cell_ = nullptr;
};

// One VIP level of the strip; it glows while its gift bag may be bought.
class VipTypeItemRender : public BaseRender<int> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override { DrawButton(selected); }
  // The button itself shows the choice.
  Node* CreateSelectEffect() override { return nullptr; }
  void DrawButton(bool selected);
};

// What VIP gives: the card page for a role that is no VIP, the privileges page for one that is,
// with the progress to the next level and each level's privileges and gift bag.
class VipPage : public TabPage {
 public:
  static constexpr int kGiftCells = 6;

  explicit VipPage(const VipData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override { Flush(); }
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override { count_down_.Reset(); }

  void OnClickVipCard(const VipCardRow& card);
  void OnClickOpenVip();
  void OnClickReturnVip();
  void OnClickVipType(int level);
  void OnClickBugGiftBag();
  void StartCountDown();
  void FlushProgress();
  // A badge of a VIP level: its shining title where it has one, else its number.
  void DrawBadge(std::string_view side, int level);
  void SetVipBottomData();
  void DrawTitle(int level);
  void DrawCapability(const VipLevelRewardRow& row);
  void SetBtnEnabled(int level);
  void DrawScrolledText(std::string_view scroll, std::string_view rich, std::string_view markup,
                        float size, Color color);

  const VipData& data_;
  std::optional<VipCardRow> card_;
  int vip_index_ = 1;
  Handle<ListView<VipCardItemRender>> cards_;
  Handle<ListView<VipTypeItemRender>> strip_;
  Handle<ProgressBar> progress_;
  Handle<NumberBar> badge_now_;
  Handle<NumberBar> badge_next_;
  Handle<NumberBar> title_number_;
  // Where the heading's picture and number first stand; a higher rank's heading stands a little
  // right of them.
  float title_x_ = 0;
  float title_number_x_ = 0;
  Handle<NumberBar> capability_;
  // The VIP level that the chosen card grants: large over its privileges, small beside the card.
  Handle<NumberBar> card_level_;
  Handle<NumberBar> card_grants_;
  VipShowcase showcase_;
  std::array<BaseCell*, kGiftCells> gift_cells_{};
  Token count_down_;
};

}  // namespace corvanth
