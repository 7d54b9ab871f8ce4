/*
 * Draws one day of the pavilion in one of two states: the free gift while its bit is unset, the
 * shop of two purchases after that. LoadCallBack places the cells and tap handlers once, and the
 * window then follows the server's record until release. OnFlush reads the day count, the refresh
 * time and the gift's state from the data afresh and picks the half to draw. Taps only send a
 * request through the controller; nothing here marks an offer as taken.
 */
#include "features/commerce/cangbaoge/cangbaoge_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/commerce/cangbaoge/cangbaoge_ctrl.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"

namespace corvanth {
namespace {

constexpr char kGiftCell[] = "ph_lingqu_1";

// Most purchase nodes take an underscore before the seq, as in lbl_num_2, while the cells have
// none, as in ph_cbg_cell2.
std::string PurchaseNode(std::string_view node, int seq) { return Format("%s_%d", node, seq); }
std::string PurchaseCell(int seq) { return Format("ph_cbg_cell%d", seq); }
// The first badge has no number in the layout; the second is img_zhe_bg2.
std::string Badge(int seq) { return seq == 1 ? "img_zhe_bg" : Format("img_zhe_bg%d", seq); }

}  // namespace

CangBaoGeView::CangBaoGeView(const CangBaoGeData& data)
    : XuiBaseView({.name = "CangBaoGeView",
                   .view_name = std::string(GuideModuleName::CangBaoGe),
                   .title = Lang("CangBaoGe", "Title"),
                   .config_tab = {{"cangbaoge_ui_cfg", 1}},
                   .texture_path_list = {"res/xui/cangbaoge.png", "res/xui/rush_recharge.png"}}),
      data_(data) {}

void CangBaoGeView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  const auto place = [this](const std::string& placeholder) {
    BaseCell& cell = Place<BaseCell>(placeholder);
    cell.SetCellBg(ResPath::GetCommon("cell_100"));
    return &cell;
  };
  // DrawGift and DrawShop use these pointers without a null test, so the cells must be placed
  // before either one runs.
  gift_cell_ = place(kGiftCell);
  for (int seq = 1; seq <= CangBaoGeData::kPurchases; ++seq) {
    purchase_cells_[static_cast<size_t>(seq - 1)] = place(PurchaseCell(seq));
  }
  // Hidden until a flush has read the gift's state and chosen which half to show.
  Show("layout_reward", false);
  OnClick("layout_btn_cbg_lingqu", [] { CangBaoGeCtrl::SendRewardReq(CangBaoGeData::kFreeGift); });
  for (int seq = 1; seq <= CangBaoGeData::kPurchases; ++seq) {
    // The seq is captured by value, as the loop's variable is gone by the time of a tap.
    OnClick(PurchaseNode("layout_buy", seq), [this, seq] { OnClickBuy(seq); });
  }
  UntilRelease() += data_.info.Follow(*this);
}

void CangBaoGeView::ReleaseCallBack() {
  gift_cell_ = nullptr;
  purchase_cells_ = {};
}

void CangBaoGeView::OnFlush(const FlushRequests&, int) {
  Text("lbl_register_day").Set(Lang("CangBaoGe", "Days", data_.GetOpenGeDay()));
  Text("lbl_refresh_time").Set(data_.GetUpdateTime());
  if (data_.GetRewardState(CangBaoGeData::kFreeGift) == 0) return DrawGift();
  DrawShop();
}

// The purchases wait behind the gift until it is taken.
void CangBaoGeView::DrawGift() {
  const std::vector<ItemDataWrapper> gift = data_.GetDalyReward(CangBaoGeData::kFreeGift);
  // The gift has a single cell, so only the first of its items is shown.
  gift.empty() ? gift_cell_->ClearData() : gift_cell_->SetData(gift.front());
  Show("layout_reward", true);
  Show("layout_shop", false);
}

void CangBaoGeView::DrawShop() {
  // Any seq other than the free gift's returns the first items of all today's purchases, so one
  // call serves both cells.
  const std::vector<ItemDataWrapper> firsts = data_.GetDalyReward(1);
  if (!firsts.empty()) {
    for (int seq = 1; seq <= CangBaoGeData::kPurchases; ++seq) {
      BaseCell& cell = *purchase_cells_[static_cast<size_t>(seq - 1)];
      // Seq counts from 1 and the list from 0: seq 2 reads entry 1. A seq past the end of the list
      // empties its cell.
      const ItemDataWrapper* item = At(firsts, int64_t{seq} - 1);
      item ? cell.SetData(*item) : cell.ClearData();
    }
    Show("layout_reward", false);
    Show("layout_shop", true);
  }
  for (int seq = 1; seq <= CangBaoGeData::kPurchases; ++seq) {
    Text(PurchaseNode("lbl_num", seq)).Set(Format("%d", data_.GetPriceGold(seq)));
    DrawBadge(seq);
    DrawBuyButton(seq);
  }
}

void CangBaoGeView::DrawBadge(int seq) {
  const ShopDiscount discount = data_.GetShopDiscount(seq);
  if (discount.whole > 0) {
    Image(PurchaseNode("img_zhe_digit", seq))
        .SetPicture(ResPath::GetRushRechargeRes(Format("yb_%d", discount.whole)));
  }
  // A discount of 7.5 shows yb_7, the point and yb_5; one of 8 has no tenths, so the point and the
  // second digit are hidden.
  const bool has_tenths = discount.tenths > 0;
  Show(PurchaseNode("img_zhe_point", seq), has_tenths);
  Show(PurchaseNode("img_zhe_tenth", seq), has_tenths);
  if (has_tenths) {
    Image(PurchaseNode("img_zhe_tenth", seq))
        .SetPicture(ResPath::GetRushRechargeRes(Format("yb_%d", discount.tenths)));
  }
  // Arranged last, once the digits are set and the point and tenth are shown or hidden.
  Arrange(Badge(seq));
}

// A purchase that is taken reads "bought" and takes no taps; once its mark clears it reads as a
// purchase again. The label picture is put back too: left at "bought", a purchase that can be made
// once more would tell the player it cannot.
void CangBaoGeView::DrawBuyButton(int seq) {
  const bool taken = data_.GetRewardState(seq) == 1;
  Node& button = GetNode(PurchaseNode("layout_buy", seq));
  button.SetTouchEnabled(!taken);
  Sprite& label = Image(PurchaseNode("img_buy_label", seq));
  label.SetPicture(ResPath::GetCangBaoGe(taken ? "yigoumai_img" : "goumai_img"));
  label.SetGray(taken);
  Image(PurchaseNode("img_buy_bg", seq)).SetGray(taken);
}

// A tap sends the purchase as it stands: gold and state are the server's to check, and the cell
// redraws from the record that answers it.
void CangBaoGeView::OnClickBuy(int seq) { CangBaoGeCtrl::SendRewardReq(seq); }

}  // namespace corvanth
