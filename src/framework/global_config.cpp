/*
 * Fills the configuration record from the client settings and estimates the server's clock from a
 * noted time stamp and the frame time passed since.
 */
#include "framework/global_config.h"

#include "base/maths.h"
#include "base/status.h"

namespace corvanth {

// `settings` is declared first and so initialised first; the others must read the member, because
// the parameter has been moved from.
GlobalConfig::GlobalConfig(ClientSettings client_settings)
    : settings(std::move(client_settings)),
      param_list(settings.param_list),
      package_info{.config = {.agent_id = settings.channel}} {
  SetServerInfo(settings.server_info);
}

void GlobalConfig::SetServerInfo(OperatorServerInfo info) {
  server_info = std::move(info);
  // Zero stands for an answer without a time.
  if (server_info.server_time == 0) server_info.server_time = Status::UnixTime();
  client_time = Status::NowTime();
}

// With a server time of 1000 noted at frame time 50, a call at frame time 62 gives 1000 + (62 -
// 50) = 1012.
double GlobalConfig::EstimatedServerTime() const {
  return server_info.server_time + (Status::NowTime() - client_time);
}

Secret GlobalConfig::SignKey(std::string_view name) const {
  const Secret* key = Find(settings.sign_keys, name);
  return key ? *key : Secret();
}

}  // namespace corvanth
