#include <string>

#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "features/login/channels/agent_adapter.h"
#include "features/login/login_api.h"
#include "features/login/signing.h"
#include "framework/global_config.h"
#include "framework/values/vo_store.h"
#include "platform/http_client.h"
#include "platform/url.h"

namespace corvanth::login {
namespace {

constexpr std::string_view kRoleGiftPath = "/api/role_gift.php";
constexpr std::string_view kRoleGiftKey = "role_gift";

std::optional<int64_t> RetOfReply(const HttpReply& reply) {
  if (!reply || reply->empty()) return std::nullopt;
  const std::optional<Json> json = ReplyJson(reply);
  if (!json || !json->IsObject() || !json->Find("msg")) return std::nullopt;
  const Json* ret = json->Find("ret");
  if (!ret || !ret->IsInteger()) return std::nullopt;
  return ret->AsInteger();
}

}  // namespace

// The query keys go in the endpoint's order; the signature takes the values, before encoding, in
// its own order, with the key last.
Token AskRoleGift(RoleGiftAsk ask, OnRoleGift on_reply) {
  const std::string& host = GLOBAL_CONFIG().settings.role_gift_host;
  if (host.empty() || !IsSafeHost(host)) {
    WarningLog("The store-review gift endpoint is unset or not https: %s", UrlForLog(host));
    on_reply(std::nullopt);
    return {};
  }
  const Secret key = GLOBAL_CONFIG().SignKey(kRoleGiftKey);
  if (key.Empty()) {
    WarningLog("The store-review gift endpoint has no sign key");
    on_reply(std::nullopt);
    return {};
  }
  const AgentAdapter& channel = AgentAdapter::Instance();
  const std::string spid = channel.GetSpid();
  // A channel without open ids sends 0.
  std::string user_id = channel.GetOpenId();
  if (user_id.empty()) user_id = "0";
  const RoleVo& role = VoStore::MainRole();
  const int64_t time = FloorToInt64(GLOBAL_CONFIG().EstimatedServerTime());
  const std::string sign =
      Signature({role.role_id, role.name, spid, role.server_id, time, user_id}, kRoleGiftKey);
  const std::string url =
      WithQuery(Format("%s%s", host, kRoleGiftPath), {{"spid", spid},
                                                      {"server_id", role.server_id},
                                                      {"user_id", user_id},
                                                      {"role_id", role.role_id},
                                                      {"role_name", role.name},
                                                      {"time", time},
                                                      {"sign", sign},
                                                      {"type", static_cast<int>(ask)}});
  return HttpClient::Get(url, [on_reply = std::move(on_reply)](const HttpReply& reply) {
    on_reply(RetOfReply(reply));
  });
}

}  // namespace corvanth::login
