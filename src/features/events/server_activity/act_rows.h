#pragma once

#include <array>

#include "base/handle.h"
#include "features/events/server_activity/act_discount_data.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class PushButton;

// A reward row's claim button: hidden without a caption, and "claimed" only once the server's
// flags say so. Whether the row shows it.
bool ShowClaimButton(PushButton& button, const ActRewardRecord& record);

// A reward tier of an event page: two lines, up to four items and a claim button. Rows are
// reused, so every flush sets every node that the record draws.
class ActRewardListRender : public BaseRender<ActRewardRecord> {
 public:
  static constexpr int kCells = 4;
  static constexpr int kClaimEffect = 3042;

 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }

  void FlushLines();
  void ShowItems();
  void FlushEffect();
  void FlushAddUpButton();
  void OnClickOperate() const;

  std::array<Handle<BaseCell>, kCells> cells_;
  Handle<AnimateSprite> effect_;  // Made the first time a claimable record needs it.
  Handle<Node> add_up_button_;    // The cumulative top-up's exchange, for two of its tiers.
};

// A good of the discount sale: its item, text, prices and buy button.
class ActOnSellListRender : public BaseRender<DiscountGoods> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override { return nullptr; }
  void OnClickBuy() const;

  Handle<BaseCell> cell_;
  Handle<Node> super_mark_;
};

}  // namespace corvanth
