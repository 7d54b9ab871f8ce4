/*
 * Shows the activities of one group as a paged grid and leads from a cell to that activity's own
 * tab. The page's index picks the group on each flush, so the same code serves any group.
 */
#include "features/events/day_activity/activity_group_page.h"

#include "base/format.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/activity_view.h"
#include "framework/constants/colors.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kDescSize = 22;

}  // namespace

void ActivityChildTypeRender::OnFlush() {
  if (!HasData()) return;
  Text("text_title").Set(GetData().act_name);
  Rich("rich_dec").Set(HtmlTool::GetHtml(GetData().dec, COLOR3B::WHITE, kDescSize));
  Image("img_child_bg").SetPicture(kDayActivityPictures(Format("act_%d", GetData().res)));
}

void ActivityGroupPage::LoadCallBack() {
  grid_ = Place<BaseGrid<ActivityChildTypeRender>>("ph_daily_activity_list2");
  grid_->SetRadioBtn(Radio("radio_daily_grid_page2"));
  grid_->SetSelectCallBack(
      [this](const DailyActShowRow&, int cell) { OnSelectChildGridCell(cell); });
}

void ActivityGroupPage::OnFlush(const FlushRequests&) {
  const DailyActTab* group = ActivityView::GetCurGroup(Index());
  grid_->SetDataList(group ? group->rows : std::vector<DailyActShowRow>{});
}

void ActivityGroupPage::OnSelectChildGridCell(int cell) {
  // A cell without a row leads nowhere. Otherwise group index and cell position together give the
  // detail tab, so the grid must keep the order of the group's rows.
  if (!grid_->GetData(cell)) return;
  view_.ChangeToIndex(ActivityViewIndex::DetailIndex(Index(), cell));
}

}  // namespace corvanth
