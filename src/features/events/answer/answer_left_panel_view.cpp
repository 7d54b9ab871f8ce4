/*
 * Draws the panel at the left of the quiz ground from two sources. A flush takes score, experience
 * and ranking from the shared quiz data, while a countdown started at each showing writes only the
 * time label. The countdown also raises the leave warning in the last seconds, and it has to end
 * when the window is released.
 */
#include "features/events/answer/answer_left_panel_view.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/stage/stage.h"
#include "features/events/answer/answer_ctrl.h"
#include "features/events/answer/answer_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/english_sizes.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "protocol/activity_type.h"
#include "ui/notices/ui_instance_mgr.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kCountDownKey = "answer_end_countdown";
constexpr float kBelowMiddle = 10;
constexpr int64_t kYi = 100'000'000;
constexpr int64_t kWanYi = 1'000'000'000'000;

Color PlaceColour(int place) {
  switch (place) {
    case 1:
      return COLOR3B::DARK_RED;
    case 2:
      return COLOR3B::DARK_GREEN;
    case 3:
      return COLOR3B::DARK_BLUE;
    default:
      return COLOR3B::WHITE;
  }
}

// A count of 1/per_unit parts as a decimal, without the zeros at the end.
std::string Decimal(int64_t scaled, int64_t per_unit) {
  // Whole part first: 1234 with 100 parts to the unit gives 12 and a rest of 34, so "12.34".
  std::string text = Format("%d", scaled / per_unit);
  const int64_t rest = scaled % per_unit;
  // Leaving here also protects the loop below, which needs a digit other than zero to stop at.
  if (rest == 0) return text;
  // Hundredths need the leading zero: 1205 has a rest of 5 and must read "12.05", not "12.5". A
  // rest in tenths is a single digit.
  std::string fraction = per_unit == 100 ? Format("%02d", rest) : Format("%d", rest);
  while (fraction.back() == '0') fraction.pop_back();
  return text + "." + fraction;
}

}  // namespace

void AnswerLeftPanelItemRender::OnFlush() {
  if (!HasData()) return;
  const QuestionRankUser& row = GetData();
  // The index serves as the place, counted from 1, so the colours follow the order of the list.
  const Color colour = PlaceColour(GetIndex());
  Text("lbl_name").Set(row.user_name, colour);
  Text("lbl_score").Set(Format("%d", row.score), colour);
}

AnswerLeftPanelkView::AnswerLeftPanelkView(AnswerData& data)
    : XuiBaseView({.name = "AnswerLeftPanelkView",
                   .config_tab = {{"answer_ui_cfg", "layout_left_panel"}},
                   .texture_path_list = {"res/xui/answer.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .reports_close_btn = false}),
      data_(data) {}

AnswerLeftPanelkView::~AnswerLeftPanelkView() = default;

std::string AnswerLeftPanelkView::ShortenExp(int64_t exp) {
  if (exp < kYi) return Format("%d", exp);
  // Integer division cuts to hundredths before the text is made: 123,456,789 becomes 123 and reads
  // "1.23".
  if (exp < kWanYi)
    return InEnglishSizes(Decimal(exp / 1'000'000, 100), "yi") + Lang("Common", "Yi");
  // Cut to tenths in the same way: 1,250,000,000,000 becomes 12 and reads "1.2".
  return Decimal(exp / 100'000'000'000, 10) + Lang("Common", "WanYi");
}

void AnswerLeftPanelkView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  const Size screen = Stage::Instance().ScreenSize();
  Node& root = *GetRootNode();
  root.SetAnchor({0, 0.5});
  // Anchored at the middle of its left edge, the panel touches the screen's side: at a height of
  // 640 it is centred on 310.
  root.SetPosition({0, screen.height / 2 - kBelowMiddle});
  list_ = Place<ListView<AnswerLeftPanelItemRender>>("ph_answer_list");
  OnClick("layout_see_rank", [this] { OnQuestionRank(); });
}

void AnswerLeftPanelkView::ReleaseCallBack() {
  list_ = nullptr;
  // The countdown's callbacks capture this and write to a label, so they must not run on after the
  // release.
  countdown_.Reset();
  CountDownManager::RemoveCountDown(kCountDownKey);
}

void AnswerLeftPanelkView::ShowIndexCallBack(int) {
  StartEndCountDown();
  Flush();
}

void AnswerLeftPanelkView::StartEndCountDown() {
  const std::optional<ActivityStatus> status =
      ActivityData::Instance().GetActivityStatuByType(ACTIVITY_TYPE::KF_ANSWER);
  // Without a known end the label stays as it is and nothing counts.
  if (!status || !status->next_time) return;
  const double left = static_cast<double>(*status->next_time) - TimeCtrl::GetServerTime();
  if (left <= 0) return;
  // Drawn at once, as the first update is due only after an interval. Adding 0.5 before the floor
  // rounds to the nearest second: 59.6 gives 60 and 59.4 gives 59.
  DrawTimeLeft(FloorToInt64(left + 0.5));
  countdown_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = left,
       .interval = 1,
       .on_update = [this](double elapsed, double total) { UpdataAnswerTime(elapsed, total); },
       .on_complete = [this] { CompleteAnswerTime(); }});
}

void AnswerLeftPanelkView::UpdataAnswerTime(double elapsed, double total) {
  // Rounded as at the start: a total of 90.3 with 30 elapsed shows 60 seconds.
  DrawTimeLeft(FloorToInt64(total - elapsed + 0.5));
}

// The warning counts the whole time left, so an hour and a half minute is no warning.
void AnswerLeftPanelkView::DrawTimeLeft(int64_t seconds) {
  // Zero is left to CompleteAnswerTime, which writes "00:00".
  if (seconds <= 0) return;
  // From 40 seconds down each update passes the time on, one second longer: 40 is sent as 41. The
  // scene test keeps the warning away when the panel is open elsewhere, as a route or the tour can
  // do.
  if (seconds <= kLeaveWarningSeconds &&
      Scene::Instance().GetSceneType() == SceneType::KF_AnswerFb) {
    UiInstanceMgr::Instance().OpenLeaveSceneCountDown(static_cast<double>(seconds + 1));
  }
  Text("lbl_end_time")
      .Set(TimeUtil::FormatSecond(static_cast<double>(seconds), TimeUtil::SecondStyle::kMinutes));
}

void AnswerLeftPanelkView::CompleteAnswerTime() { Text("lbl_end_time").Set("00:00"); }

void AnswerLeftPanelkView::OnFlush(const FlushRequests&, int) {
  // Until the first info message both labels keep what they had.
  if (const std::optional<KFSCQuestionInfo>& info = data_.GetQuestionInfo()) {
    Text("lbl_my_integral").Set(Format("%d", info->score));
    Text("lbl_reward_exp").Set(ShortenExp(info->reward_exp));
  }
  const std::vector<QuestionRankUser>& ranking = data_.GetQuestionRankInfo();
  // Without the limit a ranking of three would be read past its end; one of twelve is cut to five.
  const auto shown = std::min<size_t>(ranking.size(), kShownRows);
  // The controller flushes this panel whenever a ranking arrives, so the list may not be placed
  // yet or may already be released.
  if (ListView<AnswerLeftPanelItemRender>* list = list_.Get()) {
    list->SetDataList({ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(shown)});
  }
}

void AnswerLeftPanelkView::OnQuestionRank() { AnswerCtrl::Instance().RankPanelOpen(); }

}  // namespace corvanth
