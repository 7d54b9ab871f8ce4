/*
 * Lists the login gifts, a row for each, with its items, its date and whether it can be claimed.
 * RefreshView fetches the gift data through the activity seam, RowsOf joins each gift with the
 * facts they share, and each row draws itself from its record alone. A claim goes through the
 * function carried in that record. The list is placed by InitView, and a refresh before that
 * changes no rows.
 */
#include "features/events/server_activity/combine/act_login_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/common/items/base_cell.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int64_t kDaySeconds = 86400;
constexpr int kCellOrder = 100;
constexpr int kListOrder = 300;

}  // namespace

void ActLoginItemRender::CreateChild() {
  for (int k = 1; k <= kCells; ++k) {
    // The layout's cell names count from 1, while cells_ is indexed from 0.
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k));
    cell.SetZOrder(kCellOrder);
    cell.SetScale(kCellScale);
    cell.SetIsShowTips(true);
    cells_.emplace_back(cell);
  }
  OnClick("btn_lingqu", [this] { OnClickLingQu(); });
}

void ActLoginItemRender::OnFlush() {
  if (!HasData()) return;
  const ActLoginItemRecord& record = GetData();
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    const ItemDataWrapper* item = At(record.gift.reward_item, static_cast<int64_t>(k));
    // Cells beyond the gift's items are hidden, so a row flushed with a shorter gift shows nothing
    // left over.
    cell->SetVisible(item != nullptr);
    if (item) cell->SetData(*item);
  }
  // Exactly one of the three states shows: fetched, claimable today, or neither. The last covers
  // days already past as well as days to come.
  const bool today = record.now_day == record.gift.combine_days;
  Show("btn_lingqu", !record.reward_flag && today);
  Show("img_yes_reward", record.reward_flag);
  Show("img_no_reward", !record.reward_flag && !today);
  // Below the needed level the button can still be seen but not pressed.
  Button("btn_lingqu").SetEnabled(record.min_level <= RoleData::Level());
  std::string date;
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(record.reward_type);
  if (status && status->start_time) {
    // Day 1 is the start itself, so one day is taken off: day 3 adds 172800 seconds.
    date = TimeUtil::FormatSecond2MY(
        static_cast<double>(*status->start_time + (record.gift.combine_days - 1) * kDaySeconds));
  }
  // Without a start the line still says the gift can be claimed, with no date before it.
  const std::string claimable = Lang("Achieve", "KeLingQu");
  Text("lbl_desc").Set(date.empty() ? std::string(Trim(claimable)) : date + claimable);
}

// The request names no day: the server fetches today's.
void ActLoginItemRender::OnClickLingQu() const {
  if (HasData() && GetData().item_func) GetData().item_func();
}

ActLoginView::ActLoginView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

void ActLoginView::InitView() {
  auto& list = Place<ListView<ActLoginItemRender>>("ph_login_gift_list");
  list.SetZOrder(kListOrder);
  list_ = list;
}

// A row sees only its own record, so the shared values are copied into each.
std::vector<ActLoginItemRecord> ActLoginView::RowsOf(const ActLoginGiftData& data) {
  std::vector<ActLoginItemRecord> rows;
  for (const CombineLoginGiftRow& gift : data.login_gift_cfg) {
    rows.push_back({.gift = gift,
                    .reward_flag = LoginGiftFetched(data, gift.seq),
                    .now_day = data.login_days,
                    .reward_type = data.reward_type,
                    .item_func = data.item_func,
                    .min_level = data.min_level});
  }
  return rows;
}

void ActLoginView::RefreshView(std::string_view) {
  RefreshTopDesc();
  const std::optional<ActLoginGiftData> data =
      ServerActivitySeams::Instance().login_gift_data(act_id_);
  ListView<ActLoginItemRender>* list = list_.Get();
  // When there is no data the list keeps the rows it had.
  if (!data || !list) return;
  list->SetDataList(RowsOf(*data));
  // std::exchange returns the old value, so the jump to the first row happens only on the first
  // filled refresh. Later ones, such as after a claim, do not call it.
  if (!std::exchange(filled_, true)) list->JumpToIndex(1);
}

}  // namespace corvanth
