/*
 * A list window shaped by its spec. Each showing flushes it, which calls rows_ for fresh rows, and
 * each row then fills its cells, words and badge. The spec must supply rows, which is called
 * without a check, while on_close may be empty.
 */
#include "features/common/rewards/reward_list_view.h"

namespace corvanth {

void RewardListRender::OnFlush() {
  if (!HasData()) return;
  const RewardListRow& row = GetData();
  cells_.Fill(row.items);
  Text("lbl_lscs").Set(row.words);
  if (!row.badge.empty()) Image("img_rankbg").SetPicture(row.badge);
}

RewardListView::RewardListView(RewardListSpec spec)
    : XuiBaseView(std::move(spec.settings)),
      list_placeholder_(std::move(spec.list_placeholder)),
      close_button_(std::move(spec.close_button)),
      rows_(std::move(spec.rows)),
      on_close_(std::move(spec.on_close)) {}

RewardListView::~RewardListView() = default;

void RewardListView::LoadCallBack(int, int) {
  list_ = Place<ListView<RewardListRender>>(list_placeholder_);
  // An empty name means that there is no button to connect.
  if (!close_button_.empty()) OnClick(close_button_, [this] { Close(); });
}

void RewardListView::OnFlush(const FlushRequests&, int) {
  if (ListView<RewardListRender>* list = list_.Get()) list->SetDataList(rows_());
}

void RewardListView::CloseCallBack(CloseReason) {
  if (on_close_) on_close_();
}

}  // namespace corvanth
