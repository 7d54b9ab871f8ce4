#pragma once

#include <string>
#include <string_view>

#include "base/singleton.h"
#include "platform/settings.h"

namespace corvanth {

// The configuration record. It starts from the settings file, and the boot stage completes it with
// the operator's answer before login.
class GlobalConfig : public Singleton<GlobalConfig> {
 public:
  struct PackageInfo {
    struct Config {
      std::string agent_id;  // The publishing channel.
    } config;
  };

  explicit GlobalConfig(ClientSettings client_settings);

  // Also notes the frame time, from which `server_time` runs on. Without a server time, the
  // device's clock stands in.
  void SetServerInfo(OperatorServerInfo info);
  // The server's clock as it is known before the game server has sent its own.
  double EstimatedServerTime() const;
  // Empty when the settings have no key of that name.
  Secret SignKey(std::string_view name) const;

  ClientSettings settings;
  OperatorParams param_list;
  OperatorServerInfo server_info;
  PackageInfo package_info;
  double client_time = 0;
  bool is_on_cross_server = false;
};

inline GlobalConfig& GLOBAL_CONFIG() { return GlobalConfig::Instance(); }
inline bool IS_AUDIT_VERSION() { return GLOBAL_CONFIG().settings.is_audit_version; }
inline bool IS_FREE_VERSION() { return GLOBAL_CONFIG().settings.is_free_version; }
inline bool IS_IOS_OR_ANDROID() { return GLOBAL_CONFIG().settings.is_ios_or_android; }
inline bool IS_ON_CROSSSERVER() { return GLOBAL_CONFIG().is_on_cross_server; }

}  // namespace corvanth
