#include "features/events/server_activity/hall/act_collect_items_view.h"

#include "base/format.h"
#include "features/events/server_activity/server_activity_data.h"
#include "player/items/item_data.h"

namespace corvanth {

ActCollectItemsView::ActCollectItemsView(const OperatorPageArgs& args) : ActBaseListView(args) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  Rich("rich_text_one").Set(row->top_desc);
  BindTopButton(row->top_btn);
  auto& list = Place<ListView<ActRewardListRender>>("ph_list_view");
  list.SetTemplate(view_.RowTemplate("ph_rewardlist_render"));
  list.SetItemsInterval(kRowInterval);
  list.SetMargin(kMargin);
  list.SetSelectCallBack([this](const ActRewardRecord&, int) {
    if (list_) list_->CancelSelect();
  });
  list_ = list;
}

// The items that the last tier asks for, each with the count in the bag.
std::string ActCollectItemsView::ProgressValue() const {
  const std::vector<RandRewardRow>* tiers = data_.GetActRewardListByActId(act_id_);
  if (!tiers || tiers->empty()) return {};
  std::string value;
  for (const int id : tiers->back().need_item) {
    const ItemConfig* item = ItemData::GetItemConfig(id);
    if (!item) continue;
    value += Format("%s x %d ", item->name, ItemData::Instance().GetItemNumInBagById(id));
  }
  return value;
}

void ActCollectItemsView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row || !list_) return;
  RefreshTopLines(*row, ProgressValue());
  std::vector<ActRewardRecord> records = data_.GetActivityItemDataList(act_id_);
  for (size_t index = 0; index < records.size(); ++index) {
    ActRewardRecord& record = records[index];
    // A tier written without its seq reads 0 in the typed row; past the first it stands for its
    // place in the list, which is the sequence it is looked up and claimed by.
    if (index > 0 && record.reward_seq == 0) {
      record.reward_seq = static_cast<int>(index);
      record.is_geted = data_.GetRewardIsGeted(act_id_, record.reward_seq);
    }
    // The row's glow follows the bag here, not the server's claimable flags.
    record.is_can_get = false;
  }
  list_->SetDataList(std::move(records));
  data_.now_reward_index.reset();
}

}  // namespace corvanth
