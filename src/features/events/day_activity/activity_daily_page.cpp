/*
 * Draws the task hub's daily group as a paged grid. Each flush of the page hands the group's rows
 * to the grid, whose cells draw themselves from their row and from the status DailyActivityData
 * holds for that activity type. A cell that has a status also runs a countdown under its own key.
 * Tapping a cell opens the activity's description.
 */
#include "features/events/day_activity/activity_daily_page.h"

#include "base/format.h"
#include "base/text.h"
#include "features/events/activity/activity_api.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/activity_view.h"
#include "features/events/day_activity/daily_act_countdown.h"

namespace corvanth {
namespace {

// Stars come as text; an empty or odd one is no stars.
int StarsOf(const std::string& field) { return ParseInt(field).value_or(0); }

}  // namespace

std::string ActivityDailyTypeRender::CountDownKey() const {
  return Format("daily_act%d", GetIndex());
}

void ActivityDailyTypeRender::OnFlush() {
  if (!HasData()) return;
  const DailyActShowRow& row = GetData();
  Text("text_title").Set(row.act_name);
  Image("img_daily_bg").SetPicture(kDayActivityPictures(Format("act_%d", row.res)));
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  const DailyActStatus* status = daily ? daily->GetDailyActStatus(row.act_type) : nullptr;
  // Until its state is known a cell shows its name alone: no time, no rewards, no stars.
  if (!status) return;
  const DailyActCountdown countdown = CountdownOf(*status);
  Text("text_time_dec").Set(countdown.label);
  Text("text_time").SetColor(countdown.color);
  // The callback keeps its own copy of the label's handle and tests it, since a tick may come once
  // the label is gone. Assigning the token puts this countdown in place of the cell's former one.
  const Handle<Label> time = Text("text_time");
  countdown_ = RunDailyCountdown(CountDownKey(), countdown.target, [time](const std::string& left) {
    if (time) time->Set(left);
  });
  FlushRewards(row);
}

void ActivityDailyTypeRender::FlushRewards(const DailyActShowRow& row) {
  const std::string* names[kRewards] = {&row.reward_1_name, &row.reward_2_name};
  const int stars[kRewards] = {StarsOf(row.rewart_1_star), StarsOf(row.rewart_2_star)};
  for (int reward = 1; reward <= kRewards; ++reward) {
    Text(Format("text_reward_%d", reward)).Set(*names[reward - 1]);
    // Sets shown and hidden alike, because a redraw may bring fewer stars than the last one. With
    // 3 stars, images 1 to 3 show and 4 and 5 hide; 0 hides all five.
    for (int star = 1; star <= kStars; ++star) {
      Show(Format("img_star_%d_%d", reward, star), star <= stars[reward - 1]);
    }
  }
}

void ActivityDailyPage::LoadCallBack() {
  grid_ = Place<BaseGrid<ActivityDailyTypeRender>>("ph_daily_activity_list");
  grid_->SetRadioBtn(Radio("radio_daily_grid_page"));
  grid_->SetSelectCallBack(
      [this](const DailyActShowRow&, int cell) { OnSelectDailyGridCell(cell); });
}

void ActivityDailyPage::OnFlush(const FlushRequests&) {
  // The daily group, whose tab the task hub shows as its three task cards.
  const DailyActTab* group = ActivityView::GetCurGroup(ActivityViewIndex::Task);
  // Without a group the grid gets an empty list, so rows of an earlier flush do not stay behind.
  grid_->SetDataList(group ? group->rows : std::vector<DailyActShowRow>{});
}

void ActivityDailyPage::OnSelectDailyGridCell(int cell) {
  if (const DailyActShowRow* row = grid_->GetData(cell)) {
    activities::OpenActDescView(*row);
  }
}

}  // namespace corvanth
