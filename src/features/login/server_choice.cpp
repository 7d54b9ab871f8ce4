/*
 * Builds the list of servers an account may see and settles which one is chosen. Load fills the
 * id-sorted map from the operator's list, and the lookups, tabs and count read that map
 * afterwards, so Load has to come first. ServerRefusal stands apart and judges one server by its
 * times alone.
 */
#include "features/login/server_choice.h"

#include "base/maths.h"
#include "base/text.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr int kLargestOffset = 1499;
// From here up the stored id is a cross server's, which is no place to come back to.
constexpr int kFirstCrossServerId = 2046;

int LastLoginId(std::string_view stored, int configured) {
  if (stored.empty()) return configured;
  // Text that is not a number counts as server 1, and a stored id of 2046 or above gives way to
  // the configured server.
  const int64_t id = ParseInt64(stored).value_or(1);
  return id < kFirstCrossServerId ? ClampToInt(id) : configured;
}

}  // namespace

int ServerOffset(const OperatorServerInfo& info) {
  return info.server_offset > kLargestOffset ? 0 : info.server_offset;
}

void ServerChoice::Load(const OperatorServerInfo& info, bool is_test_account,
                        std::string_view stored_last_server) {
  last_server_ = LastLoginId(stored_last_server, info.last_server);
  recommend_server_ = info.last_server;
  server_list_.clear();
  for (const ServerListEntry& server : info.server_list) {
    const bool is_public = server.flag != ServerFlag::kHidden && server.id > ServerOffset(info);
    if (is_public || is_test_account) server_list_[server.id] = server;
  }

  // A choice that is still visible in the new list stands; otherwise the order is last server,
  // server 1, lowest id.
  if (Chosen() || server_list_.empty()) return;
  chosen_ = LastLogin() ? last_server_ : FindServer(1) ? 1 : server_list_.begin()->first;
}

const ServerListEntry* ServerChoice::FindServer(int id) const { return Find(server_list_, id); }

std::vector<ServerGroup> ServerChoice::GetSecSeverListData() const {
  std::vector<ServerGroup> tabs;
  ServerGroup test_servers;
  for (const auto& [id, server] : server_list_) {
    const bool is_test = id >= kFirstTestServerId;
    if (!is_test && (tabs.empty() || tabs.back().size() == LOGIN_SEVER_GROUP)) tabs.emplace_back();
    ServerGroup& group = is_test ? test_servers : tabs.back();
    // The map runs upwards, so inserting at the front puts the highest id first: ordinary servers
    // 1 to 23 give 10..1, 20..11 and 23..21 before the tabs are reversed.
    group.insert(group.begin(), server);
  }
  tabs.emplace_back();
  std::ranges::reverse(tabs);
  if (!test_servers.empty()) tabs.push_back(std::move(test_servers));
  return tabs;
}

int ServerChoice::GetServerInfoNum() const {
  return static_cast<int>(
      std::distance(server_list_.begin(), server_list_.lower_bound(kFirstTestServerId)));
}

std::optional<std::string> ServerRefusal(const ServerListEntry& server, double now) {
  // With open_time 1000 and ahead_time 100, entry is refused until 900.
  if (server.open_time && server.ahead_time &&
      now + static_cast<double>(*server.ahead_time) < static_cast<double>(*server.open_time)) {
    return Lang("Login", "ServerOpenTips2");
  }
  if (now < static_cast<double>(server.pause_time.value_or(0))) {
    return Lang("Login", "ServerOpenTips3");
  }
  return std::nullopt;
}

}  // namespace corvanth
