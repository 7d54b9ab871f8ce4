/*
 * Asks a web endpoint about the gift for a store review, in the name of the current role, and
 * passes store-review questions on to the channel adapter. RoleGiftUrl checks the settings and
 * builds the signed address for both requests; RetOfReply reduces an answer to its number.
 * AskRoleGift reports that number, while StandInStoreReview ignores the answer.
 */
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
constexpr std::string_view kStoreReviewPath = "/api/store_review.php";
constexpr std::string_view kRoleGiftKey = "role_gift";

std::optional<int64_t> RetOfReply(const HttpReply& reply) {
  // Silence, malformed JSON, a missing "msg" and a "ret" that is not an integer all give nothing,
  // so a caller can tell them from a real ret of 0. A ret sent as the string "0" also counts as
  // nothing.
  if (!reply || reply->empty()) return std::nullopt;
  const std::optional<Json> json = ReplyJson(reply);
  if (!json || !json->IsObject() || !json->Find("msg")) return std::nullopt;
  const Json* ret = json->Find("ret");
  if (!ret || !ret->IsInteger()) return std::nullopt;
  return ret->AsInteger();
}

// The query keys go in the endpoint's order; the signature takes the values, before encoding, in
// its own order, with the key last. Nothing without a safe endpoint and its key.
std::optional<std::string> RoleGiftUrl(std::string_view path, RoleGiftAsk ask) {
  const std::string& host = GLOBAL_CONFIG().settings.role_gift_host;
  if (host.empty() || !IsSafeHost(host)) {
    WarningLog("The store-review gift endpoint is unset or not https: %s", UrlForLog(host));
    return std::nullopt;
  }
  // Checked before the signature is made, so that no request goes out signed with an empty key.
  if (GLOBAL_CONFIG().SignKey(kRoleGiftKey).Empty()) {
    WarningLog("The store-review gift endpoint has no sign key");
    return std::nullopt;
  }
  const AgentAdapter& channel = AgentAdapter::Instance();
  const std::string spid = channel.GetSpid();
  // A channel without open ids sends 0; an open id that the channel gave empty is sent empty.
  const std::string user_id = channel.GetOpenId().value_or("0");
  const RoleVo& role = VoStore::MainRole();
  // Read once, because the signature and the query must carry the same time.
  const int64_t time = FloorToInt64(GLOBAL_CONFIG().EstimatedServerTime());
  // The values follow the order role id, name, spid, server id, time, user id, which differs from
  // the query below. Changing either order to match the other would change the request. The type
  // is sent but not signed.
  const std::string sign =
      Signature({role.role_id, role.name, spid, role.server_id, time, user_id}, kRoleGiftKey);
  return WithQuery(Format("%s%s", host, path), {{"spid", spid},
                                                {"server_id", role.server_id},
                                                {"user_id", user_id},
                                                {"role_id", role.role_id},
                                                {"role_name", role.name},
                                                {"time", time},
                                                {"sign", sign},
                                                {"type", static_cast<int>(ask)}});
}

}  // namespace

Token AskRoleGift(RoleGiftAsk ask, OnRoleGift on_reply) {
  const std::optional<std::string> url = RoleGiftUrl(kRoleGiftPath, ask);
  if (!url) {
    // Here the callback runs before AskRoleGift returns, so a caller must be ready for the answer
    // before it has the token. The token returned is empty, as no request is under way.
    on_reply(std::nullopt);
    return {};
  }
  // The callback is moved only on this path, after the early return that still needs it.
  return HttpClient::Get(*url, [on_reply = std::move(on_reply)](const HttpReply& reply) {
    on_reply(RetOfReply(reply));
  });
}

std::optional<bool> IsCanGetGift() { return AgentAdapter::Instance().IsCanGetGift(); }

std::string GetSpid() { return AgentAdapter::Instance().GetSpid(); }

void GoToStoreReview() { AgentAdapter::Instance().GoGooglePlayCallBack(); }

Token StandInStoreReview() {
  const std::optional<std::string> url = RoleGiftUrl(kStoreReviewPath, RoleGiftAsk::kStatus);
  // The request is made for its effect at the endpoint, so the reply handler is empty. When no
  // address can be built, the caller gets an empty token and RoleGiftUrl has already logged why.
  return url ? HttpClient::Get(*url, [](const HttpReply&) {}) : Token();
}

}  // namespace corvanth::login
