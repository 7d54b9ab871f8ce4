/*
 * Runs the discount sale page: the fixed texts, the list and the picture are set up once from the
 * constructor, and RefreshView then feeds in the time line, the role's level and the goods.
 * ActOnSellListRender draws one good per row. data_count_ remembers the last number of goods and
 * decides between redrawing cells in place and a rebuild.
 */
#include "features/events/server_activity/hall/act_purchase_list_view.h"

#include "base/xml_util.h"
#include "engine/nodes/sprite.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/server_act_client_id.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr int kFrontOrder = 999;

const ClientActivityRow* SaleRow() {
  return ServerActivityData::Instance().GetClientActCfg(ServerActClientId::DISCOUNT_ONSELL1);
}

}  // namespace

ActPurchaseListView::ActPurchaseListView(const OperatorPageArgs& args) : ActBaseListView(args) {
  InitSubView();
}

// Every text comes from the sale's own row, whatever id the page was made for.
void ActPurchaseListView::InitSubView() {
  const ClientActivityRow* row = SaleRow();
  if (!row) return;
  Rich("rich_text_one").Set(row->top_desc);
  BindTopButton(row->top_btn);
  CreateListView();
  CreateRecommand();
}

void ActPurchaseListView::CreateListView() {
  auto& list = Place<ListView<ActOnSellListRender>>("ph_list_view");
  list.SetTemplate(view_.RowTemplate("ph_onsellitem_render"));
  list.SetItemsInterval(kRowInterval);
  // Cancels a selection as soon as it is made; buying goes through the row's own button. list_ is
  // read when the callback runs, so it may be set after this.
  list.SetSelectCallBack([this](const DiscountGoods&, int) {
    if (list_) list_->CancelSelect();
  });
  list_ = list;
  list.SetDataList(data_.discount.GetPurchaseDiscountData());
}

// Puts the picture's left edge, at mid-height, on the start of the level line: a line at y 100 and
// 30 high places it at y 115.
void ActPurchaseListView::CreateRecommand() {
  Node* root = Root();
  if (!root) return;
  const Rect line = GetNode("rich_text_three").BoundsInParent();
  auto& picture = root->Add<Sprite>(ResPath::GetOpenserver("one_time_only"));
  picture.SetName("img_one_time_only");
  picture.SetAnchor({0, 0.5F});
  picture.SetPosition({line.x, line.y + line.height / 2});
  picture.SetZOrder(kFrontOrder);
}

void ActPurchaseListView::RefreshView(std::string_view) {
  const ClientActivityRow* row = SaleRow();
  if (!row || !list_) return;
  // The sale's time line shows as the row writes it.
  Rich("rich_text_two").Set(row->top_time);
  const std::string level = std::to_string(RoleData::Vo().level);
  Rich("rich_text_three").Set(XmlUtil::RelaceTagContent(row->top_cur_state, "cur_value", level));
  std::vector<DiscountGoods> goods = data_.discount.GetPurchaseDiscountData();
  // 5 goods before and 5 now redraws the cells without a jump; 5 before and 3 now rebuilds. An
  // unset count equals no size, not even 0.
  if (data_count_ == goods.size()) return RefreshViewQuietly(goods);
  // The size must be read before goods is moved into the list.
  data_count_ = goods.size();
  list_->SetDataList(std::move(goods));
  list_->JumpToIndex(1);
}

void ActPurchaseListView::RefreshViewQuietly(const std::vector<DiscountGoods>& goods) {
  if (!list_) return;
  for (size_t k = 0; k < goods.size(); ++k) {
    // Cells count from 1, so goods[0] goes to cell 1.
    list_->UpdateOneCell(static_cast<int>(k) + 1, goods[k]);
  }
}

}  // namespace corvanth
