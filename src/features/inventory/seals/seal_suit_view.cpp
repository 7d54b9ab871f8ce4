/*
 * Previews the suits: which pieces make one up, which of them are worn and what bonuses they
 * bring. The suit list comes from the table's client_show rows; selecting one flushes the window,
 * which fills the ring, the power and the bonus list for that suit. What is worn is asked of
 * SealData at each draw, so no copy of it is kept here.
 */
#include "features/inventory/seals/seal_suit_view.h"

#include "base/text.h"
#include "features/common/items/item_facts.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/unlock/fun_open.h"

namespace corvanth {
namespace {

constexpr float kPreviewCellScale = 0.8F;
constexpr size_t kMostBonusLines = 4;

}  // namespace

ShengYinSuitPreview::ShengYinSuitPreview()
    : XuiBaseView({.title = Lang("ShengYin", "Suits"),
                   .config_tab = {{"shengyin_ui_cfg", "layout_seal_suits"}},
                   .texture_path_list = {"res/xui/shengyin.png"}}) {}

void ShengYinSuitPreview::LoadCallBack(int, int) {
  ring_ = PlaceSealRing(*this);
  for (Handle<BaseCell>& cell : ring_) cell->SetScale(kPreviewCellScale);
  capability_ = Place<NumberBar>("ph_suit_power", ResPath::GetCommon("num_107_"));
  bonuses_ = Place<ListView<SealAttrRow>>(
      "ph_bonus_list",
      [this](RenderNode& row, const SealAttrRow& bonus) { DrawBonus(row, bonus); });
  suits_ = Place<ListView<SealSuitShowRow>>(
      "ph_suit_list",
      [this](RenderNode& row, const SealSuitShowRow& suit) { DrawSuit(row, suit); });
  suits_->SetSelectCallBack([this](const auto&, int) { Flush(); });
  suits_->SetDataList(data_.Sheets().client_show);
  // The rows must be set before one can be selected; the first, counted from 1, gives OnFlush a
  // suit to draw.
  suits_->SelectIndex(1);
  OnClick("btn_get_seal", [] {
    FunOpen::Instance().OpenViewByName(GuideModuleName::Boss, TabIndex::boss_shenyun);
  });
}

// With equip_part "1|2|3", part 4 gives 0 at once, while part 2 is looked up under the suit's
// order. A seal that the table lacks gives 0 too, so callers read 0 as no piece.
int ShengYinSuitPreview::PieceOf(const SealSuitShowRow& suit, int part) const {
  if (!Contains(SplitInts(suit.equip_part, "|"), part)) return 0;
  const SealItemRow* piece = data_.GetItemByOrderAndPart(suit.equip_order, part);
  return piece ? piece->seal_id : 0;
}

void ShengYinSuitPreview::DrawSuit(RenderNode& row, const SealSuitShowRow& suit) const {
  const std::vector<int> parts = SplitInts(suit.equip_part, "|");
  // A part counts when the suit's own piece for it is worn: two of "1|2|3" read "2 / 3".
  const auto worn =
      std::ranges::count_if(parts, [&](int part) { return data_.IsWearing(PieceOf(suit, part)); });
  row.Text("lbl_suit").Set(suit.suit_name, ItemFacts::QualityColor(suit.color));
  row.Text("lbl_pieces").Set(Format("%d / %d", worn, parts.size()));
}

void ShengYinSuitPreview::DrawBonus(RenderNode& row, const SealAttrRow& bonus) const {
  // A bonus for 4 pieces is met at a count of 4 or more; at 3 it is still drawn in the unmet
  // colours.
  const bool is_met = bonus.same_order_num <= data_.GetFinshSuitCountBySuitType(bonus.suit_type);
  row.Text("lbl_bonus")
      .Set(Lang("ShengYin", "SomePiece", bonus.same_order_num),
           is_met ? COLOR3B::LIGHT_BROWN : COLOR3B::LIGHT_GRAY);
  std::vector<SealAttr> attrs = bonus.Attrs();
  attrs.resize(std::min(attrs.size(), kMostBonusLines));
  row.Rich("rich_bonus")
      .Set(Join(SealAttrLines(attrs, is_met ? kMetSuitHex : kUnmetSuitHex), "\n"));
}

void ShengYinSuitPreview::OnFlush(const FlushRequests&, int) {
  // The rows keep the same table data, but their worn counts can change, so they are redrawn in
  // place.
  suits_->FlushAllItems();
  const SealSuitShowRow* suit = suits_->GetSelectData();
  if (!suit) return;
  for (int part = 1; part <= kSealSlotCount; ++part) {
    const int item_id = PieceOf(*suit, part);
    BaseCell& cell = *ring_[part - 1];
    cell.SetData({.item_id = item_id, .num = 1});
    cell.SetOpen(item_id != 0);
    // A cell is closed without a piece, grey while its piece is not worn, and in full colour once
    // it is.
    cell.SetGray(item_id != 0 && !data_.IsWearing(item_id));
  }
  capability_->SetNumber(data_.SuitCapability(suit->suit_type));
  bonuses_->SetDataList(data_.GetSuitDataByItemSuitType(suit->suit_type));
}

}  // namespace corvanth
