#include "features/growth/fashion_suit/fashion_suit_page.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_display.h"
#include "features/growth/fashion/fashion_data.h"
#include "features/growth/fashion_suit/fashion_suit_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/util/common_data_manager.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Appearance";
constexpr int kBackgrounds = 6;
constexpr int kFirstRow = 1;
constexpr Vec2 kPowerShift{50, -13};
constexpr float kPowerSpacing = 2;
constexpr int kPowerZ = 300;
constexpr int kCellZ = 10;
constexpr int kListZ = 300;
constexpr Vec2 kPreviewAt{500, 150};
constexpr int kPreviewZ = 10;

// Pieces 0 to 3 of a suit go on the figure as these parts, in this order.
constexpr int kPreviewPieces = 4;

}  // namespace

// ---- A suit of the list ----

int FashionSuitItemRender::BackgroundOf(int suit_id) {
  return ((suit_id - 1) % kBackgrounds + kBackgrounds) % kBackgrounds + 1;
}

void FashionSuitItemRender::CreateChild() { Show("img_suit_jihuo", false); }

void FashionSuitItemRender::OnFlush() {
  if (!HasData()) return;
  const FashionSuitRow& row = GetData();
  Image("img_suit_bg")
      .SetPicture(ResPath::GetAppearance(Format("suit_item_bg_%d", BackgroundOf(row.suit_id))));
  Text("lbl_suit_name").Set(row.name);
  const FashionSuitData* data = FashionSuitData::TryInstance();
  const int active = data ? data->ActiveNum(row.suit_id) : 0;
  activated_ = row.shizhuang_count <= active;
  Show("img_suit_jihuo", activated_);
  Text("lal_suit_num")
      .Set(Format("(%d/%d)", active, row.shizhuang_count),
           activated_ ? COLOR3B::GREEN : COLOR3B::RED);
}

// ---- Building ----

void FashionSuitPage::InitFashionSuit() {
  CreatSuitCapability();
  CreatSuitCells();
  CreatSuitListView();
  SetSuitAllLable();
  CreateFashionSuitBtn();
  Show("img_fanshion_suit_remind", false);
  Show("img_jihuo_attribute", false);
}

void FashionSuitPage::CreatSuitCapability() {
  Node& right = GetNode("layout_fashion_suit_right");
  const Node& mark = GetNode("img_fashion_suit_cap");
  power_ = right.Add<NumberBar>("res/xui/common/num_107_");
  power_->SetSpace(kPowerSpacing);
  power_->SetPosition(mark.Position() + kPowerShift);
  power_->SetZOrder(kPowerZ);
  power_->SetNumber(0);
}

void FashionSuitPage::CreatSuitCells() {
  for (int cell = 0; cell < kCells; ++cell) {
    Handle<BaseCell>& slot = cells_[static_cast<size_t>(cell)];
    slot = Place<BaseCell>(Format("ph_fashion_suitcell_%d", cell));
    slot->SetZOrder(kCellZ);
  }
}

void FashionSuitPage::CreatSuitListView() {
  list_ = Place<ListView<FashionSuitItemRender>>("ph_fashion_suit_list");
  list_->SetZOrder(kListZ);
  list_->SetSelectCallBack([this](const FashionSuitRow& row, int) { SelectSuitCallBack(row); });
  SuitListSetData();
  list_->JumpToIndex(kFirstRow);
}

void FashionSuitPage::SetSuitAllLable() {
  Text("lbl_suit_attribute").Set(Lang(kModule, "SuitAttribute"));
}

void FashionSuitPage::CreateFashionSuitBtn() {
  OnClick("btn_suit_exchange", [this] { OnClickSuitExchange(); });
}

void FashionSuitPage::DeleteFashionSuit() {
  for (Handle<BaseCell>& cell : cells_) {
    if (cell) cell->RemoveFromParent();
  }
  if (list_) list_->RemoveFromParent();
  if (preview_) preview_->RemoveFromParent();
  if (power_) power_->RemoveFromParent();
}

// ---- Drawing ----

void FashionSuitPage::OnFlush(const FlushRequests& requests) {
  if (requests.All()) OnFlushFashionSuit();
}

// Every fill goes back to the first suit.
void FashionSuitPage::SuitListSetData() {
  if (!list_) return;
  list_->SetDataList(data_.GetSuitCfg());
  if (list_->GetCount() >= kFirstRow) list_->SelectIndex(kFirstRow);
}

void FashionSuitPage::SelectSuitCallBack(const FashionSuitRow& row) {
  data_.SetSelectSuitData(row);
  Text("lbl_hp").Set(Format("%d", row.maxhp));
  Text("lbl_gong_ji").Set(Format("%d", row.gongji));
  Text("lbl_fangyu").Set(Format("%d", row.fangyu));
  Text("lbl_fa_fangyu").Set(Format("%d", row.fa_fangyu));
  Text("lbl_pojia").Set(Format("%d", row.pojia));
  Text("lbl_suit_rname").Set(row.name);
  PushButton& exchange = Button("btn_suit_exchange");
  exchange.SetCaption(Lang(kModule, "OtherSuit"));
  exchange.SetEnabled(false);
  power_->SetNumber(CommonDataManager::GetCapability(CommonDataManager::GetAttributteByClass(row)));
  ShowSuitCells(row);
  DressPreview(row);
  Show("img_jihuo_attribute", data_.IsSuitActivated(row));
}

// Every piece is grey until the server names it active.
void FashionSuitPage::ShowSuitCells(const FashionSuitRow& row) {
  for (Handle<BaseCell>& cell : cells_) {
    cell->ClearData();
    cell->SetVisible(false);
  }
  for (size_t piece = 0; piece < row.reward_item.size() && piece < cells_.size(); ++piece) {
    const ItemDataWrapper& item = row.reward_item[piece];
    cells_[piece]->SetData({.item_id = item.item_id, .num = item.num, .is_bind = item.is_bind});
    cells_[piece]->SetGray(true);
    cells_[piece]->SetVisible(true);
  }
  const ShiZhuangSuitActiveInfo* progress = data_.GetShiZhuangSuitInfoBySuitId(row.suit_id);
  if (!progress) return;
  for (const int item_id : progress->active_item_id_list) {
    for (size_t piece = 0; piece < row.reward_item.size() && piece < cells_.size(); ++piece) {
      if (row.reward_item[piece].item_id == item_id) cells_[piece]->SetGray(false);
    }
  }
}

// The figure is made on the first choice and dressed again on every one: clothes, weapon,
// footprint and halo from the suit's first four pieces. A missing piece leaves the role's own.
// The figure shows a footprint or a halo whenever it has one, so giving the id is its switch.
// The plain rule would dress the role's looks only when the figure is made, so a suit of fewer
// than four pieces would keep the halo or footprint of the suit chosen before it; each choice
// therefore starts again from the role's own looks.
void FashionSuitPage::DressPreview(const FashionSuitRow& row) {
  if (!preview_) {
    preview_ = GetNode("layout_fashion_suit").Add<RoleDisplay>();
    preview_->SetPosition(kPreviewAt);
    preview_->SetZOrder(kPreviewZ);
  }
  preview_->FollowMainRole();
  for (size_t piece = 0; piece < row.reward_item.size() && piece < kPreviewPieces; ++piece) {
    const std::optional<FashionRes> res =
        FashionData::GetFashionResByItemId(row.reward_item[piece].item_id);
    const int look = res ? res->resouce : 0;
    switch (piece) {
      case 0:
        preview_->SetFashionBody(look);
        break;
      case 1:
        preview_->SetFashionWuqi(look);
        break;
      case 2:
        preview_->SetFootPrintResId(look);
        break;
      default:
        preview_->SetGanghuanResId(look);
        break;
    }
  }
}

// Only while the button is enabled, which is before any suit is chosen.
void FashionSuitPage::OnClickSuitExchange() {
  if (!Button("btn_suit_exchange").IsEnabled()) return;
  FashionSuitCtrl::OpenFashionShop();
}

}  // namespace corvanth
