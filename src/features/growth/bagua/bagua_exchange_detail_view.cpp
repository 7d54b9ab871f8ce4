/*
 * Gathers the bag pieces for one exchange: the grid lists pieces of the quality the offer asks
 * for, and the picks fill up to three give slots. A pick passes through the info pop-up, whose
 * callback lands in SetCellData; taking one back runs through ClickExchangeCell and then
 * OnClickBtnXiexia. Both paths end with RebuildList and FlushSlot, which redraw the list, the give
 * cells, the button and the chance from select_items_. OnFlush does the same after
 * DropStaleChoices, and closing forgets the offer and the picks.
 */
#include "features/growth/bagua/bagua_exchange_detail_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/growth/bagua/bagua_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "BAGUA";

// Both numbers must be positive: type 2 at level 0 does not count towards the chance.
bool HasEffect(const BaguaPiece& piece) { return piece.effect_type > 0 && piece.effect_level > 0; }

// Slots 0-2 are ph_cell1 to ph_cell3 of the layout; ph_cell4 is the target cell.
std::string GiveCell(int slot) { return Format("ph_cell%d", slot + 1); }

}  // namespace

BaguaExchangeDetailView::BaguaExchangeDetailView(BaguaData& data)
    : XuiBaseView({.config_tab = {{"bagua_ui_cfg", "layout_duihuan_detail"}},
                   .texture_path_list = {"res/xui/bagua.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

BaguaExchangeDetailView::~BaguaExchangeDetailView() = default;

// Clamped so that loops up to it stay inside select_items_ whatever the row says: a row that asks
// for 5 gives 3. Without an offer it is 0.
int BaguaExchangeDetailView::NeedNum() const {
  return exchange_data_ ? std::clamp(exchange_data_->row.need_num, 0, kGiveSlots) : 0;
}

void BaguaExchangeDetailView::SetExchangeItemData(std::optional<BaguaOffer> offer) {
  exchange_data_ = std::move(offer);
  Flush();
}

void BaguaExchangeDetailView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  grid_ = Place<BaseGrid<BaguaCell>>("ph_gua_repertory");
  grid_->CreateCells(BaguaData::kBagSize);
  grid_->CreateRadioBtn();
  grid_->SetSelectCallBack([this](const BaguaPiece& piece, int) {
    // A default piece has id 0, so an empty cell opens no pop-up.
    if (piece.v_item_id == 0) return;
    BaguaCtrl::Instance().OpenGuaInfoView(
        BaguaInfoKind::DUIHUAN, piece, [this](const BaguaPiece& chosen) { SetCellData(chosen); });
  });
  OnClick("btn_duihuan", [this] { OnClickDuihuanBtn(); });
  for (int slot = 0; slot < kGiveSlots; ++slot) {
    give_cells_[slot] = Place<BaguaCell>(GiveCell(slot));
    give_cells_[slot]->AddClickEventListener([this, slot] { ClickExchangeCell(slot); });
  }
  target_cell_ = Place<BaguaCell>("ph_cell4");
  target_cell_->AddClickEventListener([this] {
    if (exchange_data_) {
      BaguaCtrl::Instance().OpenGuaInfoView(BaguaInfoKind::COMMON, exchange_data_->piece);
    }
  });
}

void BaguaExchangeDetailView::OnFlush(const FlushRequests&, int) {
  if (!exchange_data_) return;
  target_cell_->SetData(exchange_data_->piece);
  const int need = NeedNum();
  for (int slot = 1; slot < kGiveSlots; ++slot) Show(GiveCell(slot), need == kGiveSlots);
  const int quality = exchange_data_->row.need_quality;
  const std::string quality_name = LangAt(kModule, "Quality", quality);
  const Color quality_color = ITEM_TIP_COLOR[quality + 1];
  Text("lbl_need_quality").Set(quality_name);
  Text("lbl_need_quality").SetColor(quality_color);
  for (const Handle<BaguaCell>& cell : give_cells_) cell->SetDescText(quality_name, quality_color);
  // Stale picks must go first: the list leaves out the cells that select_items_ names, so a
  // dropped pick would otherwise keep the piece now in its cell hidden.
  DropStaleChoices();
  RebuildList();
  FlushSlot();
}

// A chosen piece stays only while its bag cell still holds that very piece, and the list leaves
// out the pieces already chosen. Listing them again after a bag update would let one piece fill
// two give slots and send its bag index twice in a single exchange; a piece the bag no longer
// holds at that index would send an exchange of something else.
void BaguaExchangeDetailView::DropStaleChoices() {
  for (std::optional<BaguaPiece>& chosen : select_items_) {
    if (!chosen) continue;
    const BaguaPiece* now = Find(data_.GetBagInfo(), chosen->index);
    if (!now || !(*now == *chosen)) chosen.reset();
  }
}

void BaguaExchangeDetailView::RebuildList() {
  grid_data_.clear();
  if (!exchange_data_) return grid_->SetDataList({});
  for (const BaguaPiece& piece : data_.GetItemsByQuality(exchange_data_->row.need_quality)) {
    // Compared by bag cell, since two pieces can match in all other fields; picking one must not
    // hide its twin.
    const bool chosen = std::ranges::any_of(
        select_items_, [&](const auto& item) { return item && item->index == piece.index; });
    if (!chosen) grid_data_.push_back(piece);
  }
  grid_->SetDataList(grid_data_);
}

void BaguaExchangeDetailView::FlushSlot() {
  const int need = NeedNum();
  int filled = 0;
  int effects = 0;
  for (int slot = 0; slot < kGiveSlots; ++slot) {
    const std::optional<BaguaPiece>& chosen = select_items_[slot];
    give_cells_[slot]->SetData(chosen && slot < need ? *chosen : BaguaPiece{});
    if (!chosen || slot >= need) continue;
    ++filled;
    if (HasEffect(*chosen)) ++effects;
  }
  // With no offer both counts are 0 and would match, hence the separate test of the need. With 3
  // needed and two filled the button stays off.
  Button("btn_duihuan").SetEnabled(need > 0 && filled == need);
  effct_num_ = effects;
  SetGailv();
}

// A pair the table lacks leaves the chance as it was.
void BaguaExchangeDetailView::SetGailv() {
  if (!exchange_data_) return;
  // With 3 needed and two picks that carry an effect this looks up (3, 2); a percent of 1250 reads
  // "12.5%".
  if (const ExchangeChanceRow* row =
          data_.GetExchangeGaiLvByNeednumAndEffctnum(NeedNum(), effct_num_)) {
    Text("lbl_gailv").Set(TenThousandthsText(row->percent));
  }
}

void BaguaExchangeDetailView::SetCellData(const BaguaPiece& piece) {
  const int need = NeedNum();
  // The first free slot wins: with slots 0 and 2 filled the piece goes to slot 1.
  for (int slot = 0; slot < need; ++slot) {
    if (select_items_[slot]) continue;
    select_items_[slot] = piece;
    RebuildList();
    FlushSlot();
    return;
  }
  SysMsgCtrl::ErrorRemind(Lang(kModule, "NoSlot"));
}

void BaguaExchangeDetailView::ClickExchangeCell(int slot) {
  if (!select_items_[slot]) return;
  // Kept for OnClickBtnXiexia, which is told no slot.
  exchange_cell_index_ = slot;
  BaguaCtrl::Instance().OpenGuaInfoView(BaguaInfoKind::EXCHANGE, *select_items_[slot]);
}

void BaguaExchangeDetailView::OnClickBtnXiexia() {
  select_items_.at(exchange_cell_index_).reset();
  RebuildList();
  FlushSlot();
}

void BaguaExchangeDetailView::OnClickDuihuanBtn() {
  if (!exchange_data_) return;
  const int need = NeedNum();
  // Places beyond the need stay 0: a need of 1 with the pick in bag cell 7 sends 7, 0, 0.
  std::array<int, kGiveSlots> indexes{};
  for (int slot = 0; slot < need; ++slot) {
    if (!select_items_[slot]) return;
    indexes[slot] = select_items_[slot]->index;
  }
  BaguaCtrl::SendBaguaSystemReq(BAGUA_SYSTEM_REQ_TYPE::EXCHANGE_ITEM,
                                exchange_data_->exchange_index, indexes[0], indexes[1], indexes[2]);
  // Comes after the request, because CloseCallBack clears the offer and the picks that it is built
  // from.
  Close();
}

void BaguaExchangeDetailView::CloseCallBack(CloseReason) {
  select_items_ = {};
  // Runs while the offer is still set, so the chance is looked up again for no effects; once the
  // offer is gone SetGailv returns at once. The handle is null when the widgets are not loaded.
  if (give_cells_[0]) FlushSlot();
  exchange_data_.reset();
  effct_num_ = 0;
  grid_data_.clear();
  if (grid_) {
    grid_->JumpToPage(1);
    grid_->SetDataList({});
  }
}

void BaguaExchangeDetailView::ReleaseCallBack() {
  grid_ = nullptr;
  give_cells_ = {};
  target_cell_ = nullptr;
}

}  // namespace corvanth
