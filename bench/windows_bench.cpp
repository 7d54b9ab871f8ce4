// Long lists against short ones, and the biggest windows against the median window.

#include <algorithm>

#include "app/script/enter_step.h"
#include "app/script/node_query.h"
#include "benchmarks.h"
#include "engine/nodes/node.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/window/guild_view_index.h"
#include "features/social/rank/rank_data.h"
#include "framework/game_net.h"
#include "practice/features/social/rank_roster.h"
#include "protocol/rank.h"
#include "rig.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_core.h"

namespace corvanth::bench {
namespace {

constexpr double kTimesTheShortList = 1.5;
constexpr double kTimesTheMedianWindow = 4;
constexpr double kSettleSeconds = 0.3;
constexpr double kGlideSeconds = 1;
constexpr int kMostWindows = 80;  // Each takes real time.
constexpr std::string_view kHall = "ActOpenServerView";

const Tour::Stop& StopNamed(std::string_view name) {
  const Tour::Stop* stop = Tour::Instance().Find(name);
  if (!stop) Abandon(Format("the tour has no stop %s", name));
  return *stop;
}

void Close(const Tour::Stop& stop) {
  if (stop.view && stop.view->IsOpen()) stop.view->Dismiss();
  Rig::FinishPainting();
}

// ---- Long lists -------------------------------------------------------------------------------

// The power ranking as the server sends it, as long as asked: the practice server's standing
// crowd over and over, each line a role of its own, in falling order.
SCGetPersonRankListAck PowerList(int lines) {
  constexpr int64_t kFirstId = 8'000'001;  // Clear of the crowd's own ids.
  const std::vector<practice::Ranker>& crowd = practice::Rankers();
  SCGetPersonRankListAck list{.rank_type = PersonRankType::ZhanLi};
  for (int line = 0; line < lines; ++line) {
    const practice::Ranker& ranker = crowd[static_cast<size_t>(line) % crowd.size()];
    list.rank_list.push_back({.user_id = kFirstId + line,
                              .user_name = Format("%s %d", ranker.name, line + 1),
                              .prof = ranker.prof,
                              .sex = ranker.sex,
                              .camp = ranker.camp,
                              .vip_level = ranker.vip_level,
                              .jingjie = ranker.jingjie,
                              .rank_value = 10'000'000 - 1'000 * int64_t{line},
                              .flexible_ll = ranker.capability});
  }
  return list;
}

// A list window: how it gets that many rows, and how it is looked through from top to bottom.
struct LongList {
  std::string_view name;
  std::string_view window;  // Its tour stop.
  std::string_view list;    // The path of its scrolling list, or of its next page's button.
  int short_rows = 0;
  int long_rows = 0;
  // Before the window opens, and again once it is open.
  void (*fill)(Driver& driver, int rows);
  void (*browse)(Driver& driver, std::string_view list);
};

void FillRanks(Driver&, int rows) { GameNet::Instance().Deliver(PowerList(rows)); }

// The server holds that many listings, and the market asks it for them a page at a time.
void FillMarket(Driver& driver, int listings) {
  SysMsgCtrl::SendGmCommand("marketstalls", Format("%d", listings));
  driver.Wait(kSettleSeconds);
}

// Pulls the list up one view at a time, more often than its rows need, and lets it glide to its
// end.
void ScrollToBottom(Driver& driver, std::string_view path) {
  constexpr int kPulls = 16;
  for (int pull = 0; pull < kPulls; ++pull) {
    const Node* list = FindShownNode(path);
    if (!list) Abandon(Format("%s is not on the screen", path));
    const Rect box = list->BoundsOnScreen();
    const float x = box.x + box.width / 2;
    driver.Drag({x, box.y + box.height * 0.1F}, {x, box.y + box.height * 0.9F});
  }
  driver.Wait(kGlideSeconds);
}

// Turns as many pages as the short list has, each a search of the server's whole book.
void TurnPages(Driver& driver, std::string_view next_page) {
  constexpr int kPages = 6;
  for (int page = 0; page < kPages; ++page) {
    if (!driver.Tap(next_page)) Abandon(Format("%s is not on the screen", next_page));
    driver.Wait(kSettleSeconds);
  }
}

constexpr LongList kLongLists[] = {
    {"the rank window", "RankView", "RankView/ph_item_listview", 50, 1000, FillRanks,
     ScrollToBottom},
    {"the market", "Market", "Market/btn_next", 50, 5000, FillMarket, TurnPages},
};

struct ListTimes {
  double first = 0;   // The slowest frame of its opening.
  double scroll = 0;  // The slowest frame of a scroll from its top to its bottom.
};

// The rows are given before the window opens, so its first frame shows them; again once it is
// open, since opening asks the server, whose answer replaces them.
ListTimes TimeList(Rig& rig, const LongList& list, int rows) {
  const Tour::Stop& stop = StopNamed(list.window);
  ListTimes times;
  times.first = rig.SlowestFrame([&](Driver& driver) {
    list.fill(driver, rows);
    stop.open();
    driver.Wait(kSettleSeconds);
  });
  rig.SlowestFrame([&](Driver& driver) {
    list.fill(driver, rows);
    driver.Wait(kSettleSeconds);
  });
  times.scroll = rig.SlowestFrame([&](Driver& driver) { list.browse(driver, list.list); });
  Close(stop);
  return times;
}

// The middle of the rounds' figures: a stall of the machine in one round does not decide.
double MiddleOf(const std::vector<ListTimes>& rounds, double ListTimes::*figure) {
  Samples samples;
  for (const ListTimes& round : rounds) samples.Add(round.*figure);
  return samples.Median();
}

void MeasureList(Report& report, Rig& rig, const LongList& list) {
  constexpr int kRounds = 3;
  Report::Heading(Format("%s with %d rows against %d", list.name, list.long_rows, list.short_rows));
  TimeList(rig, list, list.short_rows);  // Its pictures are painted once, for both.
  std::vector<ListTimes> short_list;
  std::vector<ListTimes> long_list;
  // In turns, so that the machine's load weighs on both alike.
  for (int round = 0; round < kRounds; ++round) {
    short_list.push_back(TimeList(rig, list, list.short_rows));
    long_list.push_back(TimeList(rig, list, list.long_rows));
  }
  const double short_first = MiddleOf(short_list, &ListTimes::first);
  const double long_first = MiddleOf(long_list, &ListTimes::first);
  const double short_scroll = MiddleOf(short_list, &ListTimes::scroll);
  const double long_scroll = MiddleOf(long_list, &ListTimes::scroll);
  Report::Figure(Format("first frame, %d rows", list.short_rows), short_first, "ms");
  Report::Figure(Format("first frame, %d rows", list.long_rows), long_first, "ms");
  Report::Figure(Format("slowest frame of the scroll, %d rows", list.short_rows), short_scroll,
                 "ms");
  Report::Figure(Format("slowest frame of the scroll, %d rows", list.long_rows), long_scroll, "ms");
  report.AtMost("first frame against the short list", long_first / short_first, kTimesTheShortList,
                "times");
  report.AtMost("scroll against the short list", long_scroll / short_scroll, kTimesTheShortList,
                "times");
}

// ---- The biggest windows ----------------------------------------------------------------------

double FirstOpening(Rig& rig, const Tour::Stop& stop) {
  const double slowest = rig.SlowestFrame([&](Driver& driver) {
    stop.open();
    driver.Wait(kSettleSeconds);
  });
  Close(stop);
  return slowest;
}

// Each window's first opening, of up to kMostWindows spread over the tour, but those named.
Samples WindowOpenings(Rig& rig, const std::vector<std::string_view>& left_out) {
  const std::vector<std::string> names = Tour::Instance().Names();
  Samples openings;
  for (size_t i = 0; i < names.size(); i += (names.size() - 1) / kMostWindows + 1) {
    if (std::ranges::count(left_out, names[i]) > 0) continue;
    const Tour::Stop& stop = StopNamed(names[i]);
    if (!stop.view || stop.view->IsOpen()) continue;
    openings.Add(FirstOpening(rig, stop));
  }
  return openings;
}

// The slowest frame of a switch to any of its pages, each seen for the first time, and its tab.
std::pair<double, int> SlowestGuildPage(Rig& rig) {
  std::pair<double, int> slowest;
  guild::Open(GuildViewIndex::XX);
  rig.SlowestFrame([](Driver& driver) { driver.Wait(kSettleSeconds); });
  for (const int tab : GuildViewIndex::kAll) {
    const double frame = rig.SlowestFrame([tab](Driver& driver) {
      guild::Open(tab);
      driver.Wait(kSettleSeconds);
    });
    slowest = std::max(slowest, {frame, tab});
  }
  guild::Close();
  Rig::FinishPainting();
  return slowest;
}

// The events hall's buttons, one for each event that the server runs today, from the top.
std::vector<std::string> HallButtons() {
  std::vector<std::string> buttons;
  for (int place = 1;; ++place) {
    std::string path = Format("%s/ph_btn_select_list_%d", kHall, place);
    if (!FindShownNode(path)) return buttons;
    buttons.push_back(std::move(path));
  }
}

struct HallTimes {
  double opening = 0;
  double page = 0;  // The slowest switch to a page seen for the first time.
  int slowest_button = 0;
  int buttons = 0;
  int untapped = 0;  // Buttons that a finger could not reach.
};

// The hall opens on its first button's page; each other button is then tapped once, from the
// top, as a player looks through the events.
HallTimes TimeHall(Rig& rig) {
  const Tour::Stop& stop = StopNamed(kHall);
  HallTimes times;
  times.opening = rig.SlowestFrame([&](Driver& driver) {
    stop.open();
    driver.Wait(kSettleSeconds);
  });
  const std::vector<std::string> buttons = HallButtons();
  times.buttons = static_cast<int>(buttons.size());
  for (size_t place = 1; place < buttons.size(); ++place) {
    const double frame = rig.SlowestFrame([&](Driver& driver) {
      if (!driver.Tap(buttons[place])) ++times.untapped;
      driver.Wait(kSettleSeconds);
    });
    if (frame > times.page) {
      times.page = frame;
      times.slowest_button = static_cast<int>(place) + 1;
    }
  }
  Close(stop);
  return times;
}

void ReportHall(Report& report, const HallTimes& hall, double median) {
  constexpr int kFewestEvents = 2;  // Below it there is no page to switch to.
  report.AtLeast("events in the hall", hall.buttons, kFewestEvents, "");
  Report::Figure("the events hall's first opening", hall.opening, "ms");
  report.AtMost("hall opening against the median window", hall.opening / median,
                kTimesTheMedianWindow, "times");
  if (hall.buttons < kFewestEvents) return;
  report.AtMost("events that could not be tapped", hall.untapped, 0, "");
  Report::Figure(Format("the events hall's slowest page switch, to event %d", hall.slowest_button),
                 hall.page, "ms");
  report.AtMost("hall page switch against the median window", hall.page / median,
                kTimesTheMedianWindow, "times");
}

}  // namespace

void MeasureLongLists(Report& report) {
  Rig rig;
  rig.Enter();
  for (const LongList& list : kLongLists) MeasureList(report, rig, list);
}

void MeasureBigWindows(Report& report) {
  constexpr std::string_view kGuild = "GuildView";
  Report::Heading(
      "The guild window and the events hall against the median window, each opened for the first "
      "time");
  Rig rig;
  rig.Enter();
  const double guild_opening = FirstOpening(rig, StopNamed(kGuild));
  const auto [guild_page, slowest_tab] = SlowestGuildPage(rig);
  const HallTimes hall = TimeHall(rig);
  const double median = WindowOpenings(rig, {kGuild, kHall}).Median();
  Report::Figure("opening a window, the median one", median, "ms");
  Report::Figure("the guild window's first opening", guild_opening, "ms");
  Report::Figure(Format("the guild window's slowest page switch, to tab %d", slowest_tab),
                 guild_page, "ms");
  report.AtMost("guild opening against the median window", guild_opening / median,
                kTimesTheMedianWindow, "times");
  report.AtMost("guild page switch against the median window", guild_page / median,
                kTimesTheMedianWindow, "times");
  ReportHall(report, hall, median);
}

}  // namespace corvanth::bench
