/*
 * Runs the medicine counter and its purchase dialog. The counter lists the exchange offers of the
 * medicine kind beside the bag, and picking a row hands that offer to the dialog it owns. The
 * dialog keeps its own copy of the offer and a quantity, which the keypad changes through
 * SetQuantity, and paying sends both to the exchange. No funds are checked here; the coin total is
 * only displayed.
 */
#include "features/commerce/drugstore/drugstore_view.h"
#include "base/maths.h"

#include "features/common/items/base_cell.h"
#include "features/common/items/container_grid.h"
#include "features/common/money_bar.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/exchange.h"
#include "ui/controls/common_bar.h"
#include "ui/controls/num_keypad.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

int64_t Coins() {
  // Bound and free coin are counted together; the sum stops at the type's limit instead of
  // overflowing, and reads 0 while there are no balances.
  const RoleBalances* balances = RoleBalances::TryInstance();
  return balances ? SaturatingAdd(balances->value("bind_coin"), balances->value("coin")) : 0;
}

}  // namespace

void MedicineRender::CreateChild() {
  cell_ = &Place<BaseCell>("ph_cell");
  cell_->SetEventEnabled(false);
}

void MedicineRender::OnFlush() {
  const exchange::Offer& offer = GetData();
  cell_->SetData({.item_id = offer.product_id, .num = 1, .is_bind = offer.is_bind});
  const ItemConfig* config = ItemData::GetItemConfig(offer.product_id);
  // An item without a config gets an empty name, and colour 0 keeps the index into the table
  // valid.
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  Text("lbl_coin").Set(std::to_string(offer.price));
}

DrugstoreView::DrugstoreView()
    : XuiBaseView({.name = "Drugstore",
                   .title = Lang("Drugstore", "Title"),
                   .config_tab = {{"drugstore_ui_cfg", "layout_drugstore"}},
                   .texture_path_list = {"res/xui/trade.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      tip_(std::make_unique<YaoShopTip>()) {}

DrugstoreView::~DrugstoreView() = default;

Token DrugstoreView::AddTourStops() {
  return Tour::Add(*tip_, [this] {
    // The dialog has nothing to show without an offer, so the tour gives it the first medicine;
    // with an empty list it is not opened.
    const std::vector<exchange::Offer> offers = exchange::Offers(SCORE_TO_ITEM_TYPE::CS_MEDCHINE);
    if (!offers.empty()) tip_->SetData(offers.front());
  });
}

void DrugstoreView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetTrade("t_yaodian"));
  list_ = Place<ListView<MedicineRender>>("ph_medicine_list");
  list_->SetSelectCallBack([this](const exchange::Offer& offer, int) {
    tip_->SetData(offer);
    // Dropped at once, so that no row stays selected behind the dialog.
    list_->CancelSelect();
  });
  Place<MoneyBar>("ph_money");
  bag_ = Place<ContainerGrid>("ph_bag_grid", Container::Bag(), ItemTip::FROM_BAG,
                              [] { return kBagCells; });
  bag_->CreateRadioBtn();
  OnClick("btn_cleanup", [this] { UntilClose() += Container::Bag().Sort(); });
}

// Rebuilt each time the window shows, for the role's level then; the bag's stacks have been seen.
void DrugstoreView::OnFlush(const FlushRequests&, int) {
  // Both handles are tested, as they hold nothing until LoadCallBack has placed the controls.
  if (list_) list_->SetDataList(exchange::Offers(SCORE_TO_ITEM_TYPE::CS_MEDCHINE));
  if (bag_) bag_->ForgetNewStacks();
}

YaoShopTip::YaoShopTip()
    : XuiBaseView({.name = "YaoShopTip",
                   .title = Lang("Drugstore", "BuyTitle"),
                   .config_tab = {{"drugstore_ui_cfg", "layout_yao_tip"}},
                   .texture_path_list = {"res/xui/stone.png", "res/xui/equipment.png"},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}) {}

void YaoShopTip::SetData(const exchange::Offer& offer) {
  // Copied, because the caller's offer may be gone before the player pays: AddTourStops passes one
  // out of a local list. The offer and the quantity are set before Open, so that a redraw it
  // causes already shows the new medicine.
  offer_ = offer;
  quantity_ = 1;
  Open();
  Flush();
}

void YaoShopTip::SetQuantity(int64_t value) {
  // Capped while still 64 bits wide, so a huge entry such as 5000000000 becomes 999 rather than
  // wrapping when narrowed. There is no lower bound here: a 0 is kept and shown, and OnPay refuses
  // it.
  quantity_ = static_cast<int>(std::min<int64_t>(value, kMostPerBuy));
  Flush();
}

void YaoShopTip::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  cell_ = &Place<BaseCell>("ph_itemcell");
  cell_->SetEventEnabled(false);
  // The number field and the pen beside it open the same keypad, which starts from the current
  // quantity.
  for (const char* opens_pad : {"btn_input", "btn_pen"}) {
    OnClick(opens_pad, [this] {
      UntilClose() += NumKeypad::Ask(
          {.value = quantity_, .max = kMostPerBuy, .on_ok = [this](int64_t n) { SetQuantity(n); }});
    });
  }
  OnClick("btn_pay", [this] { OnPay(); });
}

// The server judges the funds and the bag.
void YaoShopTip::OnPay() {
  if (quantity_ <= 0) return SysMsgCtrl::ErrorRemind(Lang("Common", "ChongXinShuRu"));
  // Closing leaves the offer and the quantity in their members, so the request below can still
  // read them.
  Close();
  exchange::Convert(SCORE_TO_ITEM_TYPE::CS_MEDCHINE, offer_.seq, quantity_);
}

void YaoShopTip::OnFlush(const FlushRequests&, int) {
  // A flush may come before the controls exist; the cell stands for all of them.
  if (cell_ == nullptr) return;
  const ItemConfig* config = ItemData::GetItemConfig(offer_.product_id);
  // Only a bind value of exactly 1 counts as bound; anything else is passed on as 0.
  cell_->SetData({.item_id = offer_.product_id, .num = 1, .is_bind = offer_.is_bind == 1 ? 1 : 0});
  Button("btn_input").SetCaption(std::to_string(quantity_));
  Text("itemname_txt").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  Text("top_txt2")
      .Set(Lang("Shop", "UseLevel", RoleData::GetLevelString(config ? config->limit_level : 0)));
  // A long description scrolls; each medicine starts at its top.
  Rich("rich_desc").Set(config ? config->description : "");
  Arrange("scroll_desc");
  Scroll("scroll_desc").JumpToTop();
  // The price is 64 bits wide, so the product is too: 3 at a price of 2500 shows 7500.
  Text("lbl_allmoney").Set(std::to_string(offer_.price * quantity_));
  Text("lbl_currmoney").Set(std::to_string(Coins()));
}

}  // namespace corvanth
