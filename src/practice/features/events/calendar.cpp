#include "practice/features/events/calendar.h"

#include "base/local_time.h"
#include "protocol/server_time.h"

namespace corvanth::practice {
namespace {

// Late enough for most features to be open, early enough for the opening week's events.
constexpr int kFirstOpenDay = 3;
constexpr int kMaxOpenDay = 10'000;
constexpr double kDayLength = 86400;

struct CalendarState {
  static constexpr std::string_view kSaveName = "calendar";
  int64_t open_time = 0;
  FIELDS(open_time)

  void Init(Server& server) { open_time = LocalMidnight(server.Now(), 1 - kFirstOpenDay); }
};

// Kept apart from the open time, which saves from before merges were told still hold.
struct MergeState {
  static constexpr std::string_view kSaveName = "merge_time";
  std::optional<int64_t> combine_time;
  FIELDS(combine_time)
};

}  // namespace

Calendar::Calendar(Server& server) : Feature(server) {
  On<CSTimeReq>([this](Player& player) { SendTime(player); });
  OnGm("setopenday", [this](Player&, const GmArguments& words) { SetOpenDay(words.Int(0)); });
  CountDays();
  if (const std::optional<int> days = server.MergedDaysAgo(); days && *days >= 0) {
    const auto asked = static_cast<int64_t>(server.Now() - *days * kDayLength);
    // A restart finds the merge that it saved: the same day's merge keeps its time, so that the
    // celebration's marks of each role, which belong to that time, are not started afresh.
    const std::optional<int64_t> saved = CombineTime();
    if (!saved || LocalMidnight(static_cast<double>(*saved)) != LocalMidnight(asked)) {
      SetCombineTime(asked);
    }
  }
}

int64_t Calendar::OpenTime() const { return server_.Shared<CalendarState>().open_time; }

std::optional<int64_t> Calendar::CombineTime() const {
  return server_.Shared<MergeState>().combine_time;
}

void Calendar::SetCombineTime(std::optional<int64_t> time) {
  server_.Shared<MergeState>().combine_time = time;
  for (Player* player : server_.Players()) SendTime(*player);
}

void Calendar::OnTick(double) {
  if (server_.Now() >= next_midnight_) CountDays();
}

void Calendar::SetOpenDay(int day) {
  server_.Shared<CalendarState>().open_time =
      LocalMidnight(server_.Now(), 1 - std::clamp(day, 1, kMaxOpenDay));
  CountDays();
}

void Calendar::CountDays() {
  next_midnight_ = LocalMidnight(server_.Now(), 1);
  // Rounded, because a change of summer time makes a day an hour longer or shorter.
  const int day = std::max(1, RoundToInt((next_midnight_ - OpenTime()) / kDayLength));
  if (std::exchange(open_day_, day) == day) return;
  for (Player* player : server_.Players()) SendTime(*player);
  day_passed.Emit();
}

void Calendar::SendTime(Player& player) const {
  player.Send(SCTimeAck{.server_time = server_.Now(),
                        .server_real_start_time = OpenTime(),
                        .open_days = open_day_,
                        .server_real_combine_time = CombineTime()});
}

REGISTER_FEATURE(Calendar);

}  // namespace corvanth::practice
