/*
 * Draws the exchange window: a list of kinds beside the offers of the chosen kind, with a panel
 * for the score owned. Showing a page fills the titles and selects the first; selecting a title
 * sets the current kind, which the offer list and the score panel both read. Later changes come in
 * as flush keys, so a new record refills the offers while a change of score or role touches only
 * the panel. The lists exist from the first load until release, and code that can run outside that
 * span tests for them first.
 */
#include "features/commerce/exchange/exchange_view.h"

#include "features/commerce/exchange/exchange_ctrl.h"
#include "features/common/items/base_cell.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"

namespace corvanth {

void ExchangeItemTitleRender::CreateChild() {
  cell_ = &Place<BaseCell>("ph_title_cell");
  // The cell is for display only; its own touch events are off.
  cell_->SetEventEnabled(false);
}

void ExchangeItemTitleRender::OnFlush() {
  cell_->SetData({.item_id = GetData().title_item_id, .num = 1});
  Text("label_exchange_titile").Set(GetData().title);
  Text("label_exchange_desc").Set(GetData().desc);
}

void ExchangeItemDetailRender::CreateChild() {
  product_ = &Place<BaseCell>("ph_product");
  material_ = &Place<BaseCell>("ph_cost_1");
  score_ = &Place<BaseCell>("ph_cost_2");
  // The offer is read at the moment of the click, so a row that was given new data asks for the
  // offer it shows now.
  OnClick("btn_exchange_now", [this] {
    ExchangeCtrl::SendScoreToItemConvertReq(GetData().conver_type, GetData().producd_seq, 1);
  });
}

void ExchangeItemDetailRender::OnFlush() {
  const ExchangeOffer& offer = GetData();
  const ExchangeData& data = ExchangeData::Instance();
  // Equipment gets its parameters here for product and costs alike; other items go without and
  // leave `has_param` unset.
  const auto cell_of = [&data](int item_id, int64_t count, int convert_type) {
    ItemDataWrapper item{.item_id = item_id, .num = count, .is_bind = 1};
    if (const std::optional<ItemParamData> param = data.GetEquipMentParam(item_id, convert_type)) {
      item.has_param = 1;
      item.param = *param;
    }
    return item;
  };
  product_->SetData(cell_of(offer.product_id, 1, offer.conver_type));
  const ItemConfig* config = ItemData::GetItemConfig(offer.product_id);
  // An item without a configuration shows an empty name in the first colour.
  Text("lbl_name").Set(config ? config->name : "", ITEM_COLOR[config ? config->color : 0]);
  // Item id 0 means no such cost and hides its cell. Counts are multiplied here, as the offer
  // holds unit costs: a price of 300 at multiple 2 shows 600.
  const std::pair<BaseCell*, std::pair<int, int64_t>> costs[] = {
      {material_, {offer.stuff_id_1, offer.stuff_count_1}},
      {score_, {offer.stuff_id_2, offer.stuff_count_2}}};
  for (const auto& [cell, cost] : costs) {
    cell->SetVisible(cost.first > 0);
    if (cost.first > 0)
      cell->SetData(cell_of(cost.first, cost.second * offer.cur_multiple, offer.conver_type));
  }
  // A limit of 0 means there is none to show, so the label is hidden.
  Show("lbl_times", offer.limit_convert_count != 0);
  Text("lbl_times").Set(Lang("Exchange", "TodayTotalExchange", offer.limit_convert_count));
  // Past the last band there is no further rise to announce, and the line disappears.
  Show("rich_day_limit", offer.next_double_times > 0);
  Rich("rich_day_limit").Set(Lang("Exchange", "NextDoubleTimes", offer.next_double_times));
}

// Keeps a reference to the data, which must outlive the window. ExchangeCtrl declares its data
// before the view, so the view is destroyed first.
ExchangeView::ExchangeView(const ExchangeData& data)
    : XuiBaseView({.name = "Exchange",
                   .view_name = std::string(GuideModuleName::Exchange),
                   .title = Lang("Exchange", "Title"),
                   .config_tab = {{"exchange_ui_cfg", "layout_exchange"}},
                   .def_index = kFirstPage,
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

void ExchangeView::LoadCallBack(int, int loaded_times) {
  // Later calls return at once, so the lists are not placed a second time and their callbacks stay
  // as set.
  if (loaded_times > 1) return;
  titles_ = Place<ListView<ExchangeItemTitleRender>>("ph_title_list");
  titles_->SetSelectCallBack([this](const ExchangeClientRow& row, int) { OnTitle(row); });
  offers_ = Place<ListView<ExchangeItemDetailRender>>("ph_item_list");
  // An offer is not something to select: the selection is dropped at once, and only the row's
  // button sends a request.
  offers_->SetSelectCallBack([this](const ExchangeOffer&, int) { offers_->CancelSelect(); });
}

void ExchangeView::OpenCallBack() {
  // The subscription lasts from opening to closing, so role changes do not flush a closed window.
  role_listener_ = RoleData::Instance().NotifyAttrChange(
      [this](const RoleChange&) { Flush({kEveryTab}, "role_data_change"); });
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

void ExchangeView::ShowIndexCallBack(int index) {
  // The page is stored before the test for the lists, because Owned depends on it.
  page_ = index;
  if (!titles_) return;
  titles_->SetDataList(data_.GetClientCfgByType(page_));
  titles_->JumpToIndex(1);
  titles_->SelectIndex(1);
}

// Several keys may be present in one flush, so they are tested independently. The title selection
// comes last.
void ExchangeView::OnFlush(const FlushRequests& requests, int) {
  if (!titles_) return;
  if (requests.Has(kRecordKey))
    offers_->SetDataList(data_.GetExchangeConfigByType(cur_conver_type_));
  if (requests.Has(kScoreKey) || requests.Has("role_data_change")) FlushScore();
  if (const int* index = requests.Get(kSelectIndex)) titles_->SelectIndex(*index);
}

void ExchangeView::CloseCallBack(CloseReason) { role_listener_.Reset(); }

void ExchangeView::ReleaseCallBack() {
  // Emptied handles make ShowIndexCallBack and OnFlush return early until the lists are placed
  // again.
  titles_ = {};
  offers_ = {};
}

void ExchangeView::OnTitle(const ExchangeClientRow& row) {
  // Must be set first: FlushScore finds its client row through this kind, as does the refill after
  // a new record.
  cur_conver_type_ = row.conver_type;
  offers_->SetDataList(data_.GetExchangeConfigByType(cur_conver_type_));
  offers_->JumpToIndex(1);
  FlushScore();
}

// A kind without a client row leaves the panel as it was.
void ExchangeView::FlushScore() {
  const ExchangeClientRow* row = data_.ClientRow(cur_conver_type_);
  if (!row) return;
  Text("label_owner_num").Set(std::to_string(Owned(*row)));
  const ItemConfig* score = ItemData::GetItemConfig(row->vir_item_id);
  Image("img_exchange_icon")
      .SetPicture(score && score->icon_id > 0 ? ResPath::GetItem(score->icon_id) : "");
  Text("label_reward_desc").Set(row->get_way_desc);
}

// A kind paid in gold shows the role's gold. No treasure hunt is played yet, so its score is
// nothing.
int64_t ExchangeView::Owned(const ExchangeClientRow& row) const {
  if (page_ != kFirstPage) return 0;
  return ExchangeData::RoleBalance(row.role_attr_name.empty() ? "gold" : row.role_attr_name);
}

}  // namespace corvanth
