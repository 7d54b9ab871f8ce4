#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/result.h"

namespace corvanth {

// One game server of the operator's list. Times are seconds of the server clock.
struct ServerListEntry {
  int id = 0;
  std::string name;
  std::string ip;
  int port = 0;
  std::optional<int64_t> open_time;
  std::optional<int64_t> ahead_time;
  std::optional<int64_t> pause_time;
  int flag = 0;
  FIELDS(id, name, ip, port, open_time, ahead_time, pause_time, flag)
};

struct OperatorServerInfo {
  std::vector<ServerListEntry> server_list;
  int last_server = 1;
  int server_offset = 0;
  double server_time = 0;
  int server_zone_flag = 0;
  std::string server_zone_subscript;
  FIELDS(server_list, last_server, server_offset, server_time, server_zone_flag,
         server_zone_subscript)
};

struct OperatorSwitches {
  bool open_chongzhi = true;
  bool qqvip_gift = false;
  FIELDS(open_chongzhi, qqvip_gift)
};

// The operator's web endpoints. An empty address turns its feature off.
struct OperatorParams {
  std::string verify_url;
  std::string verify_url2;
  std::string event_url;
  std::string pay_event_url;
  std::string gm_report_url;
  std::string qq_gift_query_url;
  std::string login_gift_query_url;
  std::string chat_filter_url;
  std::string upload_url;
  std::optional<int> is_enforce_cfg;
  OperatorSwitches switch_list;
  FIELDS(verify_url, verify_url2, event_url, pay_event_url, gm_report_url, qq_gift_query_url,
         login_gift_query_url, chat_filter_url, upload_url, is_enforce_cfg, switch_list)
};

// The four lines that some channels must show under their login button.
struct PublicationInfo {
  std::string rights_holder;
  std::string publisher;
  std::string approval_number;
  std::string publication_number;
  FIELDS(rights_holder, publisher, approval_number, publication_number)
};

// The settings file: what makes this client one operator's, on one publishing channel.
struct ClientSettings {
  std::string channel = "dev";
  // Scheme and host of the channel's login verification and of its payment notices.
  std::string verify_host;
  std::string pay_host;
  // Scheme and host of the operator's store-review gift endpoint.
  std::string role_gift_host;
  PublicationInfo publication;
  // Shown, masked, in the development channel's password box, which nothing reads.
  std::string password_placeholder = "000000";
  // The public account that the promotion window asks players to follow.
  std::string promote_account = "CorvanthOfficial";
  // Asked at start-up; its answer replaces `param_list` and `server_info`.
  std::string config_url;
  OperatorParams param_list;
  OperatorServerInfo server_info;
  std::map<std::string, Secret, std::less<>> sign_keys;
  bool is_audit_version = false;
  bool is_free_version = false;
  bool is_ios_or_android = false;
  bool developer_mode = false;
  // The remote console listens on this loopback port; absent, it is off.
  std::optional<int> remote_console_port;
  std::string location;
  FIELDS(channel, verify_host, pay_host, role_gift_host, publication, password_placeholder,
         promote_account, config_url, param_list, server_info, sign_keys, is_audit_version,
         is_free_version, is_ios_or_android, developer_mode, remote_console_port, location)

  // An error names the file and the key at fault.
  static Result<ClientSettings> Load(const std::filesystem::path& file);
};

}  // namespace corvanth
