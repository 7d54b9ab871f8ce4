/*
 * Runs the page of the daily online lottery. SetUp builds the bar, the ring's cells and the step
 * marks once, and RefreshView then loads the prizes and restarts a local one-second count from the
 * data's figure. A click only sends the fetch request; the ring moves when online_lottery_drawn
 * emits a slot, which RotationEffects turns into a timed run of RingStep. The three tokens hold
 * the count, the ring's run and the subscription, so clearing or replacing one ends what it stood
 * for.
 */
#include "features/events/server_activity/draws/act_online_lottery_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/timers.h"
#include "features/events/server_activity/draws/act_lucky_rows.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/util/game_math.h"
#include "framework/util/time_util.h"
#include "protocol/activity_type.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr int kPageOrder = 999;
constexpr int kTailEffect = 3047;
constexpr int kPercent = 100;
constexpr double kTickSeconds = 1;
constexpr int kRing = ActDrawsData::kRingSlots;

}  // namespace

ActDailyOnlineLotteryView::ActDailyOnlineLotteryView(const OperatorPageArgs& args)
    : ActBaseView(args) {
  Generate(FindLayout(kSubviewTable, kLayout)).SetZOrder(kPageOrder);
  SetUp();
}

ActDailyOnlineLotteryView::~ActDailyOnlineLotteryView() = default;

void ActDailyOnlineLotteryView::SetUp() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  // The early return leaves slots_ and bar_ empty and the signal unconnected, so no draw can reach
  // a ring that was never built.
  if (!row) return;
  Text("label_title_name").Set(row->act_name);
  Rich("rich_lottery_desc").Set(row->top_desc);
  ProgressBar& bar = Place<ProgressBar>("prog9_online_lottery_lb");
  bar.SetTailEffect(kTailEffect);
  // The time online moves the bar a second at a time without animation: its tail stays on.
  bar.SetTailAtRest(true);
  bar.SetPercent(0);
  bar_ = bar;
  const LayoutRef slot_template = view_.RowTemplate("ph_online_lottery_item");
  for (int slot = 1; slot <= kRing; ++slot) {
    Node& holder = GetNode(Format("ph_online_lottery_item_%d", slot));
    auto& cell = holder.Add<ActDailyOnlineLotteryItemRender>();
    cell.SetUiConfig(slot_template);
    cell.SetIndex(slot);
    cell.SetAnchor(kAnchorCenter);
    cell.SetPosition({holder.ContentSize().width / 2, holder.ContentSize().height / 2});
    // Scaled by width alone: a holder half as wide as kSize gives a scale of 0.5.
    cell.SetScale(holder.ContentSize().width / ActDailyOnlineLotteryItemRender::kSize.width);
    // Slot n is kept at index n - 1, which RefreshView, RingStep and Highlighted all rely on.
    slots_.emplace_back(cell);
  }
  PlaceMarks();
  OnClick("btn_daily_online_lottery", [] {
    ServerActivityCtrl::Instance().SendRandActivityOperaReq(
        {.rand_activity_type = ACTIVITY_TYPE::RAND_DAILY_ONLINE_LOTTERY,
         .opera_type = DAILY_ONLINE_LOTTERY_OPERATE::RA_DAILY_ONLINE_LOTTERY_FETCH});
  });
  drawn_ = data_.draws.online_lottery_drawn.Connect([this](int slot) { RotationEffects(slot); });
}

// A mark under the bar at each step's share of the whole; all at the left without a whole.
void ActDailyOnlineLotteryView::PlaceMarks() {
  Node& line = GetNode("prog9_online_lottery_lb");
  const Rect bar = line.BoundsInParent();
  Node& parent = *line.Parent();
  const int64_t full = data_.draws.LotteryFullSeconds();
  const LayoutRef mark_template = view_.RowTemplate("ph_online_lottery_time");
  for (const DailyOnlineLotteryRow& step : data_.draws.LotterySteps()) {
    // The limit is in minutes and the whole in seconds: a step at 30 minutes on a whole of 7200
    // seconds gives 30 * 60 / 7200 = 0.25, a quarter of the way along. The clamp keeps a step
    // beyond the whole at the bar's end.
    const double share =
        full > 0 ? std::clamp(static_cast<double>(step.online_time_limit) * 60 / full, 0.0, 1.0)
                 : 0.0;
    auto& mark = parent.Add<ActDailyOnlineLotteryTimeRender>();
    mark.SetUiConfig(mark_template);
    mark.SetAnchor(kAnchorCenter);
    mark.SetPosition(
        {bar.x + static_cast<float>(bar.width * share), bar.y - mark.ContentSize().height / 2});
    mark.SetData(step);
    marks_.emplace_back(mark);
  }
}

void ActDailyOnlineLotteryView::RefreshView(std::string_view) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  for (int slot = 1; slot <= static_cast<int>(slots_.size()); ++slot) {
    ActDailyOnlineLotteryItemRender* cell = slots_[slot - 1].Get();
    const ItemDataWrapper* prize = data_.draws.LotteryPrize(slot);
    if (cell && prize) cell->SetData(*prize);
  }
  const int64_t full = data_.draws.LotteryFullSeconds();
  counted_from_ = data_.draws.LotteryOnlineSeconds();
  elapsed_ = 0;
  // The old count is dropped before the first draw, and stays dropped when there is nothing to
  // count to.
  countdown_ = {};
  DrawTick(counted_from_);
  // The time online counts on for the time so far plus the bar's length, past the bar's end: the
  // last step counts only once the time online is beyond its minutes.
  const int64_t total = SaturatingAdd(counted_from_, full);
  if (total <= 0) return;
  countdown_ = GlobalTimerQuest::AddRunQuest(
      [this, total] {
        ++elapsed_;
        DrawTick(counted_from_ + elapsed_);
        // elapsed_ alone is measured against total: with 600 seconds so far and a bar of 7200, the
        // count runs for 7800 ticks and ends at 8400 seconds.
        if (elapsed_ >= total) countdown_ = {};
      },
      kTickSeconds);
}

void ActDailyOnlineLotteryView::DrawTick(int64_t online_seconds) {
  const int64_t full = data_.draws.LotteryFullSeconds();
  // 5400 of 7200 seconds fill 75 percent. Only the bar is capped; the time and the draws left
  // below go on from the uncapped seconds.
  const double percent =
      full > 0 ? std::min(static_cast<double>(online_seconds) / full * kPercent, 100.0) : 0.0;
  if (ProgressBar* bar = bar_.Get()) bar->SetPercent(percent);
  Text("lbl_cumulative_time")
      .Set(Lang("OpenServer", "CumulativeTime") +
           TimeUtil::FormatSecond2HMS(static_cast<double>(online_seconds)));
  Text("lbl_surplus_num")
      .Set(Lang("OpenServer", "SurplusTime") +
           Format("%d", data_.draws.LotteryDrawsLeft(online_seconds)));
}

void ActDailyOnlineLotteryView::RotationEffects(int slot) {
  // A run still under way is given up first, so a new result starts its own laps from slot 1.
  ring_timer_ = {};
  // StopRing also enables the button again, which a run cut short had disabled.
  if (slot < 1 || slot > kRing) {
    WarningLog(Format("online lottery: no slot %d on the ring", slot));
    return StopRing();
  }
  Button("btn_daily_online_lottery").SetEnabled(false);
  position_ = 1;
  turn_ = 1;
  turns_ = GameMath::Rand(kFewestTurns, kMostTurns);
  target_ = slot;
  ring_timer_ = GlobalTimerQuest::AddRunQuest([this] { RingStep(); }, kRingStepSeconds);
}

// Full laps first, then the last lap up to the prize.
void ActDailyOnlineLotteryView::RingStep() {
  if (position_ > kRing) {
    position_ = 1;
    ++turn_;
  }
  // With turns_ at 4 and target_ at 3, three laps of 12 steps and 3 more make 39 steps, about 3.5
  // seconds at 0.09 each. The turn test keeps the earlier passes over the target from ending the
  // run.
  const bool landing = turn_ >= turns_ && position_ == target_;
  for (int slot = 1; slot <= static_cast<int>(slots_.size()); ++slot) {
    if (ActDailyOnlineLotteryItemRender* cell = slots_[slot - 1].Get()) {
      cell->SetSelect(slot == position_);
    }
  }
  ++position_;
  if (landing) StopRing();
}

void ActDailyOnlineLotteryView::StopRing() {
  ring_timer_ = {};
  Button("btn_daily_online_lottery").SetEnabled(true);
}

int ActDailyOnlineLotteryView::Highlighted() const {
  for (size_t k = 0; k < slots_.size(); ++k) {
    const ActDailyOnlineLotteryItemRender* cell = slots_[k].Get();
    if (cell && cell->IsSelect()) return static_cast<int>(k) + 1;
  }
  return 0;
}

}  // namespace corvanth
