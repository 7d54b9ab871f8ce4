#include "features/growth/magic_book/friar_dianji_tihuan_view.h"

#include <algorithm>

#include "features/growth/magic_book/magic_book_ctrl.h"
#include "framework/language.h"
#include "ui/notices/system_hint.h"

namespace corvanth {
namespace {

// The books of the swap list stand at four fifths of their size.
constexpr float kPictureScale = 0.8F;

}  // namespace

FriarDianjiTihuanView::FriarDianjiTihuanView(MagicBookData& data)
    : XuiBaseView({.config_tab = {{"magic_book_ui_cfg", "layout_tihuan"}},
                   .texture_path_list = {"res/xui/magicbook.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

FriarDianjiTihuanView::~FriarDianjiTihuanView() = default;

void FriarDianjiTihuanView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  MagicBookItemRender::Options options{
      .on_cell = [this](const DianjiRecord& book) { OnClickItemCell(book); },
      .on_picture =
          [](const DianjiRecord& book) { MagicBookCtrl::Instance().OpenDianjiInfo(book); },
      .selected_id = [this] { return selected_id_; },
      .picture_scale = kPictureScale};
  list_ = Place<ListView<MagicBookItemRender>>("ph_tihuan_area");
  list_->SetRowFactory(
      [this, options] { return std::make_unique<MagicBookItemRender>(data_, options); });
}

// A swap sent before an earlier closing is forgotten: its report tells nothing now. The frame of
// the last tapped book stays until another is tapped.
void FriarDianjiTihuanView::OpenCallBack() {
  pending_.reset();
  MagicBookCtrl::SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ::GET_DIANJI_INFO);
}

void FriarDianjiTihuanView::OnFlush(const FlushRequests&, int) {
  list_->SetDataList(data_.GetDianjiBookListInfo());
  list_->JumpToIndex(1);
}

void FriarDianjiTihuanView::ReleaseCallBack() { list_ = nullptr; }

// The server judges the book; the client only remembers what it asked for.
void FriarDianjiTihuanView::OnClickItemCell(const DianjiRecord& book) {
  const int slot = data_.GetOpenDianjiIndex().value_or(0);
  selected_id_ = book.dianji_id;
  if (!pending_ || pending_->slot != slot) pending_ = PendingSwap{.slot = slot};
  pending_->books.push_back(book.dianji_id);
  if (list_) list_->FlushAllItems();
  MagicBookCtrl::SendDianjiXiulianOperaReq(CS_DIANJI_XIULIAN_OPERA_REQ::CHANGE_EQUIP_DIANJI, slot,
                                           book.dianji_id);
}

// A refusal also brings a role report, so the notice waits for a slot that now holds one of the
// tapped books: shown on any report after a tap, it would call a refused swap done. Taps sent
// before any report give one notice between them. It answers a tap in a pop-up that stays open, so
// it stands in the middle, above the windows.
void FriarDianjiTihuanView::Updategongfa() {
  if (!pending_) return;
  const EquipDianjiRecord* worn = data_.GetEquipBySlot(pending_->slot);
  if (worn && std::ranges::find(pending_->books, worn->dianji_id) != pending_->books.end()) {
    SystemHint::FloatingLayoutText(Lang("MagicBook", "UpdateGongfa"));
  }
  pending_.reset();
}

}  // namespace corvanth
