/*
 * Builds the list pages of the equipment events from one template, with a Shape for the layout and
 * a row type for the cells. The constructor places and fills the list; later refreshes rewrite the
 * top lines, then either update the rows in place or replace the list's data, depending on whether
 * the row count changed.
 */
#include "features/events/server_activity/hall/act_equip_views.h"

#include "features/events/server_activity/server_activity_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr size_t kTwoTiers = 2;

std::string RoleLevel() { return std::to_string(RoleData::Vo().level); }

}  // namespace

template <typename Row>
ActEquipListView<Row>::ActEquipListView(const OperatorPageArgs& args, const Shape& shape)
    : ActBaseListView(args), shape_(shape) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  // Without its activity row the page builds nothing; list_ stays empty, and RefreshView stops on
  // that.
  if (!row) return;
  Rich("rich_text_one").Set(row->top_desc);
  BindTopButton(row->top_btn);
  auto& list = Place<ListView<Row>>("ph_list_view");
  list.SetTemplate(view_.RowTemplate(shape.row_template));
  list.SetDirection(shape.sideways ? ScrollDir::Horizontal : ScrollDir::Vertical);
  list.SetItemsInterval(shape.interval);
  list.SetMargin(shape.margin);
  list.SetSelectCallBack([this](const ActRewardRecord&, int) {
    // A selection is cancelled at once, so no row stays selected.
    if (list_) list_->CancelSelect();
  });
  list_ = list;
  std::vector<ActRewardRecord> records = Rows();
  // The count is taken before the records are moved into the list, since a moved-from vector no
  // longer tells it.
  data_count_ = records.size();
  list.SetDataList(std::move(records));
}

template <typename Row>
std::vector<ActRewardRecord> ActEquipListView<Row>::Rows() const {
  std::vector<ActRewardRecord> records = data_.GetActivityItemDataList(act_id_);
  // Without shown_rows every record is kept. With a cap of 2, five records become the first two,
  // and a single one stays as it is.
  if (shape_.shown_rows && records.size() > *shape_.shown_rows) {
    records.resize(*shape_.shown_rows);
  }
  return records;
}

template <typename Row>
void ActEquipListView<Row>::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row || !list_) return;
  RefreshTopLines(*row, CurrentValue());
  std::vector<ActRewardRecord> records = Rows();
  // The count compared is the one after the cap: with a cap of 2, going from 5 records to 4 still
  // updates in place, while going from 2 to 1 sets the list anew.
  if (data_count_ == records.size()) return RefreshViewQuietly(records);
  data_count_ = records.size();
  list_->SetDataList(std::move(records));
}

template <typename Row>
void ActEquipListView<Row>::RefreshViewQuietly(const std::vector<ActRewardRecord>& records) {
  if (!list_) return;
  for (size_t k = 0; k < records.size(); ++k) {
    // The list numbers its cells from 1, the records from 0.
    list_->UpdateOneCell(static_cast<int>(k) + 1, records[k]);
  }
  data_.now_reward_index.reset();
}

ActEquipExchangeView::ActEquipExchangeView(const OperatorPageArgs& args)
    : ActEquipListView(args, {.row_template = "ph_exchange_item"}) {}

// Nothing until the server has counted.
std::string ActEquipExchangeView::CurrentValue() const {
  const std::optional<int64_t> value = data_.GetCurrentValue(act_id_);
  return value ? std::to_string(*value) : std::string();
}

RouteParams ActEquipExchangeView::TopButtonParams() const {
  // The parameter is the fourth element, so at least four must be present; otherwise an empty
  // string is passed.
  return {.open_param = open_param_.size() > 3 ? open_param_[3] : std::string()};
}

ActEquipJifenView::ActEquipJifenView(const OperatorPageArgs& args)
    : ActEquipListView(args, {.row_template = "ph_doublejf_render",
                              .sideways = true,
                              .margin = 2,
                              .shown_rows = kTwoTiers}) {}

std::string ActEquipJifenView::CurrentValue() const { return RoleLevel(); }

ActEquipGiftView::ActEquipGiftView(const OperatorPageArgs& args)
    : ActEquipListView(args, {.row_template = "ph_eqgift_render",
                              .sideways = true,
                              .margin = 2,
                              .shown_rows = kTwoTiers}) {}

std::string ActEquipGiftView::CurrentValue() const { return RoleLevel(); }

// The template's members are defined in this source file, so each row type used with it needs an
// instantiation here, or its users fail to link.
template class ActEquipListView<ActEquipExchangeRender>;
template class ActEquipListView<ActEquipJifenRender>;
template class ActEquipListView<ActEquipGiftRender>;

}  // namespace corvanth
