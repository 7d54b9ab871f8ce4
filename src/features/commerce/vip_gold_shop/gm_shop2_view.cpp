/*
 * Draws the gold shop's window from the goods that GmShop2Data picks for today, and passes a press
 * on one of them to the purchase dialog. The widgets are built on the first load; after that,
 * showing a tab or flushing the window ends in FlushGrid, which makes or refills that tab's grid
 * and hides the others. A cell asks the controller's data for the remaining count at each redraw,
 * so new counts show after a flush.
 */
#include "features/commerce/vip_gold_shop/gm_shop2_view.h"

#include "base/format.h"
#include "features/commerce/vip_gold_shop/gm_shop2_ctrl.h"
#include "features/common/items/base_cell.h"
#include "features/common/tips/shop_tip.h"
#include "features/common/tips/tips_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/vip_data.h"
#include "ui/controls/common_bar.h"
#include "ui/controls/tabbar.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kShopLayout = "layout_shop";
constexpr std::string_view kGrid = "ph_scroll_shop";
constexpr int kFirstTab = 1;
constexpr std::string_view kTabPicture = "toggle_115";

const GmShop2Data& Data() { return GmShop2Ctrl::Instance().Data(); }

// Looks up a key such as VipNameList.21; a level that the language table does not name reads
// vip21.
std::string VipLevelName(int level) {
  const std::optional<std::string> name =
      Language::Instance().Find("Vip", Format("VipNameList.%d", level));
  return name ? *name : Format("vip%d", level);
}

void OpenRecharge() { FunOpen::Instance().OpenViewByName(GuideModuleName::Recharge); }

}  // namespace

void GmShop2ItemRender::CreateChild() {
  cell_ = &Place<BaseCell>("ph_item");
  cell_->SetEventEnabled(false);
}

// Goods whose item the tables do not know stay blank.
void GmShop2ItemRender::OnFlush() {
  const GmShop2Row& row = GetData();
  // An empty cell and an unknown item both end as a null config, so one check covers them.
  const ItemConfig* config = HasData() ? ItemData::GetItemConfig(row.reward_item.item_id) : nullptr;
  SetVisible(config != nullptr);
  if (config == nullptr) return;
  Show("img_shop_icon", !row.discount.empty());
  if (!row.discount.empty())
    Image("img_shop_icon").SetPicture(ResPath::GetShop("shop_icon_" + row.discount));
  cell_->SetData({.item_id = row.reward_item.item_id, .num = 1, .is_bind = config->isbind});
  const std::optional<int> left = Data().GetRemainTimes(row);
  // With a limit of 5 and 2 bought the corner reads 3/5 in white, and with 5 bought 0/5 in dark
  // red; goods without a limit leave it empty.
  cell_->SetRightBottomText(left ? Format("%d/%d", *left, row.limit_times) : "",
                            left && *left > 0 ? COLOR3B::WHITE : COLOR3B::DARK_RED);
  Image("img_gold").SetPicture(ResPath::GetCommon("glod"));
  Text("lbl_item_cost").Set(std::to_string(row.current_price));
  Text("lbl_item_name").Set(config->name, ITEM_COLOR[config->color]);
}

void GmShop2ItemRender::Press(const GmShop2Row& row) {
  // The level is checked first, so a role at VIP 20 that presses goods of level 21 gets the
  // message and no dialog.
  if (!GmShop2Data::IsBuyItemByVipLimit(row.vip_limit)) {
    return SysMsgCtrl::ErrorRemind(Lang("GmShop", "BuyFaildRemind", VipLevelName(row.vip_limit)));
  }
  if (!ItemData::GetItemConfig(row.reward_item.item_id)) return;
  // The kind leads to GmShop2Ctrl::Sells, which finds the goods by seq and checks that the item id
  // matches.
  tips::Shop().SetData(row.reward_item.item_id, row.seq, GmShop2Ctrl::kShopTipKind);
}

// Keeps a reference, so the data must outlive the window; GmShop2Ctrl declares its data before the
// view, which is therefore destroyed first.
GmShop2View::GmShop2View(const GmShop2Data& data)
    : XuiBaseView({.name = "GmShop2View",
                   .view_name = std::string(GuideModuleName::GmShop2),
                   .title = Lang("GmShop", "Title2"),
                   .config_tab = {{"gm_shop_2_ui_cfg", std::string(kShopLayout)}},
                   .texture_path_list = {"res/xui/shop.png"},
                   .def_index = kFirstTab,
                   .is_modal = true}),
      data_(data) {}

void GmShop2View::LoadCallBack(int, int loaded_times) {
  // The widgets are still there on a later load, and going on would add a second set.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetShop("t_gm_shop"));
  tabbar_ = Place<Tabbar>("ph_tabs");
  tabbar_->SetToggleImage(ResPath::GetCommon(kTabPicture));
  tabbar_->CreateWithNameList(LangList("GmShop", "TabGrop"));
  tabbar_->SetSelectCallback([this](int tab) { ChangeToIndex(tab); });
  CommonBar::AddTo(*GetRootNode(), {"gold"});
  OnClick("btn_pay", OpenRecharge);
  OnClick("btn_opne_recharge", OpenRecharge);
}

void GmShop2View::OpenCallBack() {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayOpenCloseUiEffect();
  audio.PlayOtherEffect(&AudioOtherRow::OpenShop, AudioInterval::Ui);
}

void GmShop2View::ShowIndexCallBack(int index) {
  // Keeps the bar in step when code chose the tab, as Open(3) does, and not a press on the bar.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  FlushGrid(index);
}

// A flush of the whole window redraws the tab shown.
void GmShop2View::OnFlush(const FlushRequests&, int) { FlushGrid(GetShowIndex()); }

void GmShop2View::CloseCallBack(CloseReason) {
  AudioManager::Instance().PlayOtherEffect(&AudioOtherRow::CloseShop, AudioInterval::Ui);
}

// With the map emptied, FlushGrid makes the grids anew when the window is built again.
void GmShop2View::ReleaseCallBack() { grids_.clear(); }

// A tab's grid is made when the tab is first shown and scrolled to the top then; later it is
// refilled where it stands.
void GmShop2View::FlushGrid(int tab) {
  if (!IsLoaded() || !FindNode(kShopLayout)) return;
  // A tab not seen before gets an empty handle here, which marks its grid as still to be made. The
  // reference stays valid, as a std::map does not move its entries.
  Handle<GridScroll<GmShop2ItemRender>>& grid = grids_[tab];
  const bool made = !grid;
  if (made) {
    grid = Place<GridScroll<GmShop2ItemRender>>(kGrid);
    grid->SetName(Format("grid_%d", tab));
    grid->SetSelectCallBack([](const GmShop2Row& row, int) { GmShop2ItemRender::Press(row); });
  }
  grid->SetDataList(data_.GetItemDataList(tab));
  if (made) grid->JumpToIndex(1);
  for (const auto& [shown_tab, other] : grids_) {
    if (other) other->SetVisible(shown_tab == tab);
  }
}

}  // namespace corvanth
