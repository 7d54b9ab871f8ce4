/*
 * Signs requests to the operator's endpoints, tests the hosts they may go to and unpacks the
 * replies.
 */
#include "features/login/signing.h"

#include "framework/global_config.h"
#include "platform/digests.h"

namespace corvanth {

std::string Signature(std::initializer_list<FormatArg> values, std::string_view key_name) {
  std::string text;
  // The order of the values is part of the digest, so callers must keep it.
  for (const FormatArg& value : values) text += Format("%s", value);
  return UtilEx::md5Data(text + GLOBAL_CONFIG().SignKey(key_name).Reveal());
}

bool IsSafeHost(std::string_view host) {
  // The closing colon demands a port, so localhost without one is refused.
  return host.starts_with("https://") || host.starts_with("http://127.0.0.1:") ||
         host.starts_with("http://localhost:");
}

std::optional<Json> ReplyJson(const HttpReply& reply) {
  if (!reply) return std::nullopt;
  Result<Json> json = Json::Parse(*reply);
  if (!json) return std::nullopt;
  return std::move(*json);
}

int64_t RetOf(const Json& reply) { return reply["ret"].AsInteger(-1); }

}  // namespace corvanth
