/*
 * Draws the gift-bag window: a strip of bags and, below the choice, the contents, price and buy
 * button of the selected one. `selected_` ties it together, serving as the strip position, the seq
 * for pictures and bought mark, and the bag that is paid for; the table's rows must therefore
 * stand in seq order from 1. Selecting a bag redraws the detail, and a flush selects the same bag
 * again so that a new purchase record shows.
 */
#include "features/commerce/gift_bag_shop/gm_shop_view.h"

#include "engine/nodes/animate_sprite.h"
#include "features/commerce/gift_bag_shop/gm_shop_ctrl.h"
#include "features/common/items/base_cell.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kSelectEffect = 166;
constexpr int kBuyEffect = 3042;
constexpr float kBuyEffectStretch = 1.63F;
constexpr float kStripGap = 10;
constexpr double kFullBar = 100;

// The centre in the node's own coordinates, for placing a child: a node of 200 by 80 gives 100,
// 40.
Vec2 CentreOf(const Node& node) {
  return {node.ContentSize().width / 2, node.ContentSize().height / 2};
}

}  // namespace

// The bag's strip place is its seq, which the pictures follow.
void GmShopRender::OnFlush() {
  const int seq = GetIndex();
  const std::optional<GmGiftBagLook> look = GmShopData::LookOf(seq);
  Show("img_bag_name", look.has_value());
  if (look) Image("img_bag_name").SetPicture(ResPath::GetWelfare(look->name_picture));
  const std::optional<int> picture =
      GmShopData::StripItemPicture(seq, GetData().reward_item.item_id);
  Show("img_bag_item", picture.has_value());
  if (picture) Image("img_bag_item").SetPicture(ResPath::GetItem(*picture));
  // The row may be given new data while selected, so the highlight is set again along with the
  // pictures.
  ShowSelected(IsSelect());
}

void GmShopRender::OnSelectChange(bool selected) { ShowSelected(selected); }

void GmShopRender::ShowSelected(bool selected) {
  Node& background = GetNode("img_bag_bg");
  Image("img_bag_bg").SetPicture(ResPath::GetWelfare(selected ? "libao_bg2" : "libao_bg1"));
  // The effect is built at the first selection and afterwards only shown or hidden, so repeated
  // selection does not stack sprites on the background.
  if (selected && !effect_) {
    AnimateSprite& effect =
        background.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kSelectEffect));
    effect.SetName("img_select_effect");
    effect.SetAnchor(kAnchorCenter);
    effect.SetPosition(CentreOf(background));
    effect_ = effect;
  }
  if (effect_) effect_->SetVisible(selected);
}

GmShopView::GmShopView(const GmShopData& data)
    : XuiBaseView({.name = "GmShopView",
                   .view_name = std::string(GuideModuleName::GmShop),
                   .title = Lang("GmShop", "Title"),
                   .config_tab = {{"gm_shop_ui_cfg", "layout_gm_shop"}},
                   .texture_path_list = {"res/xui/welfare.png"},
                   .is_modal = true}),
      data_(data) {}

void GmShopView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // Set only on the first load; a window reopened without being loaded anew keeps the bag chosen
  // before.
  selected_ = 1;
  for (int cell = 0; cell < GmShopData::kShownContents; ++cell) {
    cells_[cell] = &Place<BaseCell>(Format("ph_cell_%d", cell + 1));
    cells_[cell]->SetCellBg(ResPath::GetCommon("cell_109"));
  }
  strip_ = Place<ListView<GmShopRender>>("ph_days_list");
  strip_->SetItemsInterval(kStripGap);
  strip_->SetSelectCallBack([this](const GmGiftBagRow&, int index) {
    selected_ = index;
    FlushDetail();
  });
  // The strip needs its rows already here, because OnFlush selects a position before it sets the
  // data again.
  strip_->SetDataList(data_.GetGmListView());
  // The bar is decoration in this window: it is filled once and follows no value.
  Place<ProgressBar>("ph_progress", "progress_gold").SetPercent(kFullBar);
  // The bag is read at the click. The token from BuyBag must be kept, and here it is held until
  // the window closes.
  OnClick("btn_buy", [this] { UntilClose() += GmShopCtrl::Instance().BuyBag(selected_); });
}

void GmShopView::ShowIndexCallBack(int) { Flush(); }

void GmShopView::OnFlush(const FlushRequests&, int) {
  // A flush can come when the strip is not there, before loading or after release.
  if (!strip_) return;
  strip_->SelectIndex(selected_);
  strip_->SetDataList(data_.GetGmListView());
}

void GmShopView::ReleaseCallBack() {
  strip_ = {};
  cells_ = {};
  // Dropped with the window's nodes, so that the next load builds a new effect on the new button.
  buy_effect_ = {};
}

// A bag without its gift leaves the detail as it stands.
void GmShopView::FlushDetail() {
  // The position may have no row, for example with an empty table.
  const GmGiftBagRow* row = strip_ ? strip_->GetData(selected_) : nullptr;
  if (!row || row->reward_item.item_id == 0) return;
  const std::vector<ItemDataWrapper> contents =
      ItemData::GetItemListInGift(row->reward_item.item_id);
  for (int cell = 0; cell < GmShopData::kShownContents; ++cell) {
    // A gift of 3 items fills cells 1 to 3 and clears 4 and 5, which may still hold the previous
    // bag's items. Contents beyond the fifth are not shown.
    if (cell < std::ssize(contents)) {
      cells_[cell]->SetData(contents[cell]);
    } else {
      cells_[cell]->ClearData();
    }
  }
  const std::optional<std::string> caption = GmShopData::GetImgGmshopsmRes(selected_);
  Show("img_caption", caption.has_value());
  if (caption) Image("img_caption").SetPicture(ResPath::GetWelfare(*caption));
  const std::optional<int> money = data_.GetNeedMoneycgfg(selected_);
  // Without a price the label is emptied, so the last bag's price does not stay.
  Text("lbl_price").Set(money ? Lang("GmShop", "Price", *money) : "");
  FlushBuyButton(GmShopData::IsBought(selected_));
}

void GmShopView::FlushBuyButton(bool bought) {
  PushButton& button = Button("btn_buy");
  button.SetPicture(ResPath::GetWelfare(bought ? "btn_yishop" : "btn_needmoney2"));
  button.SetCaption(Lang("GmShop", bought ? "Bought" : "Buy"));
  // A bought bag cannot be tapped again.
  button.SetEnabled(!bought);
  // No effect is built while only bought bags have been looked at. One built for an earlier bag is
  // kept and hidden below.
  if (!bought && !buy_effect_) {
    AnimateSprite& effect = button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kBuyEffect));
    effect.SetName("img_buy_effect");
    effect.SetAnchor(kAnchorCenter);
    effect.SetPosition(CentreOf(button));
    // Stretched in width only.
    effect.SetScale(Vec2{kBuyEffectStretch, 1});
    buy_effect_ = effect;
  }
  if (buy_effect_) buy_effect_->SetVisible(!bought);
}

}  // namespace corvanth
