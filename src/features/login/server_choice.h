#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"

namespace corvanth {

inline constexpr int LOGIN_SEVER_GROUP = 10;  // Servers on one tab.
inline constexpr int kFirstTestServerId = 2000;

// Values of a server's `flag`.
namespace ServerFlag {
inline constexpr int kNew = 1;
inline constexpr int kHot = 2;
inline constexpr int kPlain = 3;
inline constexpr int kHidden = 4;
inline constexpr int kMaintenance = 5;
}  // namespace ServerFlag

// One tab's servers, highest id first. The recommended tab's is empty.
using ServerGroup = std::vector<ServerListEntry>;

// Ids up to this one are hidden from ordinary accounts, and it is taken off the ids shown.
int ServerOffset(const OperatorServerInfo& info);

// The servers that the signed-in account may see, and the one it has chosen.
class ServerChoice {
 public:
  // `stored_last_server` is the account's value from the device's store. The choice survives new
  // loads, another account's too, for as long as the signed-in account can see that server.
  void Load(const OperatorServerInfo& info, bool is_test_account,
            std::string_view stored_last_server);

  // These are null for a server that is not visible.
  const ServerListEntry* FindServer(int id) const;
  // The account's last server, or the configured one when this device has none stored for it.
  const ServerListEntry* LastLogin() const { return FindServer(last_server_); }
  const ServerListEntry* Recommended() const { return FindServer(recommend_server_); }
  const ServerListEntry* Chosen() const { return chosen_ ? FindServer(*chosen_) : nullptr; }

  void Choose(int id) { chosen_ = id; }
  // The recommended tab, the ordinary servers in tens with the newest first, the test servers.
  std::vector<ServerGroup> GetSecSeverListData() const;
  // How many ordinary servers there are.
  int GetServerInfoNum() const;

 private:
  std::map<int, ServerListEntry> server_list_;
  int last_server_ = 1;
  int recommend_server_ = 1;
  std::optional<int> chosen_;
};

// The tip that says why an ordinary account cannot enter the server at this time.
std::optional<std::string> ServerRefusal(const ServerListEntry& server, double now);

}  // namespace corvanth
