#include "features/bosses/shengyin/sy_ticket_view.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "player/shop/shop_data.h"

namespace corvanth {

SYTicketView::SYTicketView()
    : XuiBaseView({.title = Lang("Boss", "SYTicketTitle"),
                   .config_tab = {{"boss_shengyin_ui_cfg", "layout_sy_ticket"}},
                   .texture_path_list = {"res/xui/boss.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

SYTicketView::~SYTicketView() = default;

void SYTicketView::SetSYBossComsunData(Mode mode, int item_id, int need, std::string text,
                                       std::string cost_text, std::function<void()> ok_func) {
  mode_ = mode;
  item_id_ = item_id;
  need_ = need;
  text_ = std::move(text);
  cost_text_ = std::move(cost_text);
  ok_func_ = std::move(ok_func);
  Open();
  Flush();
}

int64_t SYTicketView::CostShown(int64_t owned, int need, int64_t price) {
  const int64_t counted = owned < need ? need - owned : need;
  return counted * price;
}

void SYTicketView::LoadCallBack(int, int) {
  cell_ = Place<BaseCell>("ph_cell");
  // The owned and needed count sits on the common corner plate, as in the dabao entry dialog.
  cell_->SetCountPlate("left_cell");
  OnClick("btn_enter_dabao", [this] {
    if (ok_func_) ok_func_();
  });
}

// The shortfall is worked out for the cost line alone. Storing it as the need, as the cost rule
// would, makes the next showing of the same dialog read "owned/shortfall" and price too few
// tickets; the need stays what the server asks.
void SYTicketView::OnFlush(const FlushRequests&, int) {
  if (!cell_) return;
  const int64_t owned = ItemData::Instance().GetItemNumInBagById(item_id_);
  cell_->SetData({.item_id = item_id_});
  cell_->SetRightBottomText(Format("%d/%d", owned, need_),
                            owned >= need_ ? COLOR3B::WHITE : COLOR3B::DARK_RED);
  if (ItemData::GetItemConfig(item_id_) == nullptr) return;
  SetTitle(mode_ == Mode::kBuyEnergy ? Lang("Boss", "XuShi") : Lang("Boss", "SYTicketTitle"));
  Rich("text_dabao_comsun").Set(Format(text_, ItemData::GetItemColoredName(item_id_), need_));
  const int64_t price = ShopData::GetItemPrice(item_id_).bind_gold;
  Rich("lbl_consum_money").Set(Format(cost_text_, CostShown(owned, need_, price)));
}

void SYTicketView::ReleaseCallBack() {
  cell_ = {};
  item_id_ = 0;
  need_ = 0;
  text_.clear();
  cost_text_.clear();
  ok_func_ = {};
}

}  // namespace corvanth
