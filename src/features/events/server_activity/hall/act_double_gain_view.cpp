#include "features/events/server_activity/hall/act_double_gain_view.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/hall/double_gain_seams.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/controls/number_bar.h"

namespace corvanth {
namespace {

constexpr std::string_view kSubviewTable = "act_subview_ui_cfg";
constexpr std::string_view kClockDigits = "res/xui/common/num_141_";
constexpr float kDigitSpace = 4;
constexpr std::string_view kWorldBoss = "boss#boss_world";

std::optional<ActivityStatus> StatusOf(int type) {
  return ActivityData::Instance().GetActivityStatuByType(type);
}

// The picture that names the state of a double period.
std::string_view PeriodWord(ACTIVITY_STATUS status) {
  switch (status) {
    case ACTIVITY_STATUS::STANDY:
      return "img_time_word_2";
    case ACTIVITY_STATUS::OPEN:
      return "img_word_time";
    case ACTIVITY_STATUS::CLOSE:
      return "img_word_end";
  }
  return "img_word_end";
}

}  // namespace

ActDoubleGainView::ActDoubleGainView(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kSubviewTable, kLayout);
}

ActDoubleGainView::~ActDoubleGainView() { CountDownManager::RemoveCountDown(kCountDownKey); }

void ActDoubleGainView::InitView() {
  if (const ClientActivityRow* row = data_.GetClientActCfg(act_id_)) {
    Text("label_title_name").Set(row->act_name);
  }
  auto& clock = Place<FuBenTimeNumberBar>("ph_time_digits", kClockDigits, NumberBarGravity::Center);
  clock.SetSpace(kDigitSpace);
  clock_ = clock;
  OnClick("btn_join", [this] { OnClickJoin(); });
}

bool ActDoubleGainView::IsDoubleKind(int open_type) const {
  return open_type == ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_EXP_DOUBLE ||
         open_type == ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP;
}

// The event's span, and the row's description.
void ActDoubleGainView::RefreshTop() {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;  // A page without its row shows neither line.
  const std::optional<ActivityStatus> status = StatusOf(row->open_type);
  // Each end is empty when unknown; the separator stands even then.
  const auto stamp = [](std::optional<int64_t> time) {
    return time ? TimeUtil::FormatSecond2MYHM(static_cast<double>(*time)) : std::string();
  };
  Rich("version_act_time")
      .Set(stamp(status ? status->start_time : std::nullopt) + std::string(kTimeSeparator) +
           stamp(status ? status->next_time : std::nullopt));
  std::string desc = row->top_desc;
  if (act_id_ == ServerActClientId::RAND_ACTIVITY_TYPE_FB_DOUBLE_DROP) desc += DoubledDungeons();
  Rich("version_act_des").Set(desc);
}

std::string ActDoubleGainView::DoubledDungeons() const {
  const SCRandActivityRewardInfo* hunt =
      data_.GetCacheActRewardData(ServerActClientId::RAND_KILL_BOSS);
  return Lang("Activity", "DoubleDropDes",
              DoubledDungeonNames(hunt ? hunt->cur_value_t.fb_open_list : std::vector<int>{}));
}

std::string ActDoubleGainView::DoubledDungeonNames(const std::vector<int>& fb_open_list) {
  std::string names;
  for (size_t kind = 0; kind < fb_open_list.size(); ++kind) {
    // A kind past the known ones has no name to give.
    const auto known = static_cast<int>(kind) < kDoubleDropKinds;
    if (known && fb_open_list[kind] == 1) {
      names += LangAt("Activity", "FuBenName", static_cast<int>(kind));
    }
    names += ' ';
  }
  return names;
}

void ActDoubleGainView::RefreshView(std::string_view) {
  RefreshTop();
  const ClientActivityRow* row = data_.GetClientActCfg(act_id_);
  if (!row) return;
  const std::optional<ActivityStatus> status = StatusOf(row->open_type);
  const bool double_kind = IsDoubleKind(row->open_type);
  Show("layout_desc", !double_kind);
  Show("img_activity_time", double_kind);
  if (!status || status->status != ACTIVITY_STATUS::OPEN) {
    // The plain rule would stop here and leave what the last refresh showed: a clock that goes on
    // counting for an event that has closed. A closed event shows no clock.
    Show("ph_time_digits", false);
    return;
  }
  const double now = TimeCtrl::GetServerTime();
  int64_t until = status->next_time.value_or(0);
  bool digits = double_kind;
  if (double_kind) {
    // The clock and its word follow the double period, which waits, runs and ends within the
    // event's days; until the server has told it, the page shows neither.
    const std::optional<VersionActivityStatus> period =
        data_.GetVersionActivityNowStatus(row->open_type);
    Show("img_activity_time", period.has_value());
    if (period) {
      Image("img_activity_time")
          .SetPicture(ResPath::GetOpenServerCompetition(PeriodWord(period->status)));
      until = period->next_status_time;
    }
    digits = period && period->status != ACTIVITY_STATUS::CLOSE;
  }
  Show("ph_time_digits", digits);
  StartCountDown(std::max<int64_t>(0, FloorToInt64(static_cast<double>(until) - now)));
}

void ActDoubleGainView::StartCountDown(int64_t seconds) {
  if (FuBenTimeNumberBar* clock = clock_.Get()) clock->SetNumber(seconds);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = static_cast<double>(seconds),
                      .interval = 1,
                      .on_update =
                          [this](double elapsed, double total) {
                            const auto left = static_cast<int64_t>(total - elapsed);
                            if (FuBenTimeNumberBar* clock = clock_.Get(); clock && left > 0) {
                              clock->SetNumber(left);
                            }
                          },
                      .on_complete = [this] { Show("ph_time_digits", false); }});
}

// The boss window opens first; closing the hall then ends this page too.
void ActDoubleGainView::OnClickJoin() {
  FunOpen::Instance().OpenViewNameByCfg(kWorldBoss);
  view_.CloseHost();
}

bool ActDoubleGainView::ClockShown() const {
  const Node* digits = FindNode("ph_time_digits");
  return digits && digits->IsVisible();
}

int64_t ActDoubleGainView::ClockSeconds() const {
  const FuBenTimeNumberBar* clock = clock_.Get();
  return clock ? clock->GetNumber() : 0;
}

}  // namespace corvanth
