/*
 * Shows today's activities as cards, from a list that is taken once when the page loads. The model
 * gives them already sorted, KeepOneOfType3 thins them out, and each card turns its row's flags
 * into a button, a time or a lock. Tapping a card opens the description, while its button goes to
 * the activity itself.
 */
#include "features/events/bizuo/bizuo_hall_page.h"

#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "features/events/bizuo/bizuo_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr int kOneCardType = 3;

// The joined mark of a card and of the description.
std::string JoinedCount(const HallActivity& row) {
  const bool joined = BiZuoCtrl::Instance().Data().GetIsParticipationBySeq(row.act_seq);
  return Lang("BiZuo", "CompleteTime", joined ? 1 : 0, 1);
}

}  // namespace

std::vector<HallActivity> BiZuoHallPage::KeepOneOfType3(std::vector<HallActivity> today) {
  std::vector<size_t> found;
  for (size_t i = 0; i < today.size() && found.size() < 2; ++i) {
    if (today[i].act_type == kOneCardType) found.push_back(i);
  }
  if (found.empty()) return today;
  const bool first_runs = today[found[0]].is_overdue == 0;
  if (first_runs && found.size() < 2) return today;
  // With cards at 1 and 4, the one at 4 goes while the first is not over; otherwise the one at 1
  // goes. A lone card that is over is removed too, which leaves none.
  today.erase(today.begin() + static_cast<std::ptrdiff_t>(first_runs ? found[1] : found[0]));
  return today;
}

void ActIvityHallBaseRender::CreateChild() {
  OnClick("btn_attend", [this] { ActIvityHallCtrl::Instance().OpenActivity(GetData().act_type); });
}

void ActIvityHallBaseRender::OnFlush() {
  const HallActivity& row = GetData();
  const bool joined = BiZuoCtrl::Instance().Data().GetIsParticipationBySeq(row.act_seq);
  // The time comes first and the word after it.
  const std::string begins = row.open_time + " " + Lang("Activity", "KaiQi");
  Text("lbl_timer_title").Set(row.open_tips);
  Text("lbl_timer").Set(begins);
  Image("img_head").SetPicture(HallHeadPicture(row.res_head));
  Text("lbl_name").Set(row.name);
  Text("lbl_times").Set(JoinedCount(row), joined ? COLOR3B::DARK_GREEN : COLOR3B::RED);
  Show("img_lock", row.level_limit == 1);
  // Caption and state are set anew on each flush, or a card that once showed an ended activity
  // would keep its disabled button.
  Button("btn_attend").SetCaption(Lang("ActivityHall", "Attend"));
  Button("btn_attend").SetEnabled(true);
  // The first state that holds decides the button and the time.
  bool button = false;
  bool time = false;
  // The level limit is tested first, so a running activity still shows no button to a role below
  // its level.
  if (row.level_limit == 1) {
    Text("lbl_timer").Set(Lang("BiZuo", "NotKaiFang"));
    time = true;
  } else if (row.is_opening == 1) {
    button = true;
  } else if (row.is_open_day == 0 && row.is_overdue == 0) {
    time = true;
  } else if (row.is_open_day == 0) {
    button = true;
    Button("btn_attend").SetCaption(Lang("Guild", "MiJingEnd"));
    // An activity that is over today keeps its button only as a label, which cannot be pressed.
    Button("btn_attend").SetEnabled(false);
  }
  Show("btn_attend", button);
  Show("lbl_timer", time);
  Show("img9_time_bg", time);
}

void BiZuoHallPage::LoadCallBack() {
  grid_ = Place<ListView<ActIvityHallBaseRender>>("ph_item_list");
  grid_->SetSelectCallBack(
      [](const HallActivity& row, int) { BiZuoCtrl::Instance().OpenActivityDesc(row); });
  grid_->SetDataList(KeepOneOfType3(BiZuoCtrl::Instance().Data().GetActivityHallCfg()));
  grid_->JumpToIndex(1);
}

}  // namespace corvanth
