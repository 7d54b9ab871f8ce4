/*
 * Turns server ids into the numbers and words that players see. An id is first reduced to a
 * display number by taking off the offset or the start of its band, then, if zones are configured,
 * renumbered within its zone, and the words are put around the result. The offset, the zone bounds
 * and the time are taken once at construction, so a label object describes that moment and does
 * not follow later changes.
 */
#include "features/login/server_labels.h"
#include <algorithm>

#include "base/text.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

// Two bands of ids, each of which is numbered from 1 again.
constexpr int kFirstBand = 1500;
constexpr int kSecondBand = 1600;
constexpr std::string_view kZoneLetters = "ABCDEFG";
constexpr int kCrowdedIcon = 3;
constexpr int kQuietIcon = 4;
constexpr int kNewestServers = 2;

// From 0; one past the last zone for a number above every bound.
size_t ZoneOf(int number, std::span<const int> bounds) {
  const auto holds = [number](int bound) { return number <= bound; };
  return static_cast<size_t>(std::ranges::find_if(bounds, holds) - bounds.begin());
}

}  // namespace

int GetRightServerAndPrefix(int number, std::span<const int> bounds) {
  const size_t zone = ZoneOf(number, bounds);
  // With bounds 100 and 250, number 120 falls in zone 1 and becomes 20; 300 lies past both and
  // becomes 50. Without bounds the zone is 0 and the number stays as it is.
  return zone == 0 ? number : number - std::max(0, bounds[zone - 1]);
}

// Members are initialised in their declared order, and zone_bounds_ reads has_zones_, so
// has_zones_ must stay declared before it.
ServerLabels::ServerLabels(const OperatorServerInfo& info, double now)
    : offset_(std::max(0, ServerOffset(info))),
      has_zones_(info.server_zone_flag == 1 && !info.server_zone_subscript.empty()),
      zone_bounds_(has_zones_ ? SplitInts(info.server_zone_subscript, "_") : std::vector<int>()),
      now_(now) {}

ServerLabels ServerLabels::Current() {
  return {GLOBAL_CONFIG().server_info, GLOBAL_CONFIG().EstimatedServerTime()};
}

int ServerLabels::DisplayNumber(int id) const {
  // With an offset of 100, id 150 shows as 50; ids at or below the offset, and 1500 and 1600
  // themselves, pass through unchanged.
  if (id < kFirstBand && id > offset_) return id - offset_;
  if (id > kFirstBand && id < kSecondBand) return id - kFirstBand;
  if (id > kSecondBand && id < kFirstTestServerId) return id - kSecondBand;
  return id;
}

int ServerLabels::ZonedNumber(int id) const {
  return GetRightServerAndPrefix(DisplayNumber(id), zone_bounds_);
}

std::string ServerLabels::Named(const ServerListEntry& server, int number) const {
  if (server.id == kFirstTestServerId) return server.name;
  return Lang("Login", "Fu", Format("%d", number)) + "-" + server.name;
}

std::string ServerLabels::Entry(const ServerListEntry& server) const {
  return Named(server, ZonedNumber(server.id));
}

std::string ServerLabels::Chosen(const ServerListEntry& server) const {
  return Named(server, DisplayNumber(server.id)) + OpeningTip(server);
}

std::string ServerLabels::ZonePrefix(int id) const {
  if (!has_zones_) return "";
  const size_t zone = ZoneOf(id, zone_bounds_);
  // The letters cover seven zones; past them, or with no bounds to go by, the prefix is only a
  // space.
  if (zone_bounds_.empty() || zone >= kZoneLetters.size()) return " ";
  return {kZoneLetters[zone], ' '};
}

std::string ServerLabels::Tab(const ServerGroup& group) const {
  if (group.empty()) return Lang("Login", "TuiJian");
  if (group.front().id >= kFirstTestServerId) return Lang("Common", "TestServer");
  // A group runs from the highest id down, so its last entry gives the low end of the range.
  const int low = ZonedNumber(group.back().id);
  const int high = ZonedNumber(group.front().id);
  const std::string range = low == high ? Format("%d", low) : Format("%d-%d", low, high);
  return ZonePrefix(group.front().id) + Lang("Login", "Fu", range);
}

std::string ServerLabels::OpeningTip(const ServerListEntry& server) const {
  // An opening still ahead is announced in preference to a pause; moments already past are
  // skipped.
  for (const std::optional<int64_t>& moment : {server.open_time, server.pause_time}) {
    if (!moment || static_cast<double>(*moment) <= now_) continue;
    const CalendarTime date = TimeUtil::ToCalendar(static_cast<double>(*moment));
    return Lang("Login", "ServerOpenTips", date.month, date.day, date.hour, date.min);
  }
  return "";
}

std::optional<int> ServerLabels::Badge(const ServerListEntry& server) {
  if (server.flag == ServerFlag::kNew || server.flag == ServerFlag::kHot) return server.flag;
  return std::nullopt;
}

std::optional<int> ServerLabels::StateIcon(const ServerListEntry& server, int ordinary_servers) {
  if (server.flag == ServerFlag::kPlain || server.flag == ServerFlag::kHidden) return std::nullopt;
  if (server.flag == ServerFlag::kMaintenance) return server.flag;
  // With 20 ordinary servers, ids from 19 up get the quiet icon.
  return server.id > ordinary_servers - kNewestServers ? kQuietIcon : kCrowdedIcon;
}

}  // namespace corvanth
