#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_discount_data.h"
#include "features/events/server_activity/server_activity_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
class PushButton;

// A reward row's claim button: hidden without a caption, and "claimed" only once the server's
// flags say so. Whether the row shows it.
bool ShowClaimButton(PushButton& button, const ActRewardRecord& record);

// What the event rows that show a reward tier share: item cells at "ph_cell_1" onwards, the two
// lines that "@" splits, the claim button with its glow, and the claim. Rows are reused, so every
// flush sets every node that the record draws.
class ActRewardRow : public UnmarkedRender<ActRewardRecord> {
 public:
  static constexpr int kClaimEffect = 3042;
  static constexpr float kEffectDrop = 2;  // Below the button's middle.

  // What a cell shows for an entry of the record; unset, the entry itself.
  using ShownItem = std::function<ItemDataWrapper(const ItemDataWrapper& entry)>;

 protected:
  explicit ActRewardRow(int cells) : cell_count_(cells) {}

  void CreateChild() override;
  // For a kind of row that marks its cells as they are made.
  virtual void PrepareCell(BaseCell& /*cell*/) {}

  // The "@" parts of the instruction on the two lines; without a first part both keep what they
  // showed. Whether it wrote them.
  bool SplitLines(bool second_line = true);
  // Clears every cell, then fills them in order with the first entries of the record.
  void ShowItems(const ShownItem& shown = {});
  // Made the first time a claimable tier needs it, so a reused row gets it too; then shown
  // exactly while the tier can be claimed.
  AnimateSprite* FlushClaimEffect(float drop = kEffectDrop);
  // The tier's reward_seq + 1 goes to the model first: a page that sees it redraws its rows in
  // place.
  void Claim() const;
  virtual void OnClickOperate() { Claim(); }

 private:
  int cell_count_ = 0;
  std::vector<Handle<BaseCell>> cells_;
  Handle<AnimateSprite> effect_;
};

// A reward tier of an event page: two lines, up to four items and a claim button. The glyph
// collector and the atlas exchange write their own lines, and the atlas exchange trades instead of
// claiming; the cumulative top-up offers its exchange beside two of its tiers.
class ActRewardListRender : public ActRewardRow {
 public:
  static constexpr int kCells = 4;

  ActRewardListRender() : ActRewardRow(kCells) {}

 private:
  void OnFlush() override;
  void OnClickOperate() override;

  void FlushLines();
  void FlushExchangeLines();
  void FlushEffect();
  void FlushAddUpButton();

  Handle<Node> add_up_button_;  // The cumulative top-up's exchange, for two of its tiers.
  // The atlas exchange's, as the last flush counted them; none before the server's count.
  std::optional<int> exchanges_left_;
};

// A good of the discount sale: its item, text, prices and buy button.
class ActOnSellListRender : public UnmarkedRender<DiscountGoods> {
 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnClickBuy() const;

  Handle<BaseCell> cell_;
  Handle<Node> super_mark_;
};

}  // namespace corvanth
