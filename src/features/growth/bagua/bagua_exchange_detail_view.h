#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/growth/bagua/bagua_cell.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Choosing the bag pieces to give for one offer, with the chance that the exchange shows.
// A chosen piece is known by its bag cell: when the bag changes under it, a piece that no longer
// lies there is dropped, so an exchange never gives up another piece by a stale index.
class BaguaExchangeDetailView : public XuiBaseView {
 public:
  static constexpr int kGiveSlots = 3;

  explicit BaguaExchangeDetailView(BaguaData& data);
  ~BaguaExchangeDetailView() override;

  void SetExchangeItemData(std::optional<BaguaOffer> offer);
  // Takes back the piece of the give slot last opened.
  void OnClickBtnXiexia();

  // The bag pieces of the offer's quality that are not chosen, in bag order.
  const std::vector<BaguaPiece>& ListedPieces() const { return grid_data_; }
  const std::optional<BaguaPiece>& Chosen(int slot) const { return select_items_.at(slot); }
  int EffectCount() const { return effct_num_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  int NeedNum() const;
  void DropStaleChoices();
  void RebuildList();
  void FlushSlot();
  void SetGailv();
  void SetCellData(const BaguaPiece& piece);
  void ClickExchangeCell(int slot);
  void OnClickDuihuanBtn();

  BaguaData& data_;
  std::optional<BaguaOffer> exchange_data_;
  std::array<std::optional<BaguaPiece>, kGiveSlots> select_items_;
  std::vector<BaguaPiece> grid_data_;
  int effct_num_ = 0;
  int exchange_cell_index_ = 0;
  Handle<BaseGrid<BaguaCell>> grid_;
  std::array<Handle<BaguaCell>, kGiveSlots> give_cells_;
  Handle<BaguaCell> target_cell_;
};

}  // namespace corvanth
