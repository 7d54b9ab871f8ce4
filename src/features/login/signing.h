#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "base/json.h"
#include "platform/http_client.h"

// The conventions of the operator's web endpoints.
namespace corvanth {

// The names of the sign keys in the settings file.
inline constexpr std::string_view LOGIN_VERIFY_KEY = "login_verify";
inline constexpr std::string_view kReportKey = "report";
inline constexpr std::string_view kGiftKey = "gift";

// The MD5 digest of the values and then the key, joined without separators.
std::string Signature(std::initializer_list<FormatArg> values, std::string_view key_name);

// Whether a signed request may go to the host: https, or plain http to this machine only, where
// nothing on the way can read or hold it back.
bool IsSafeHost(std::string_view host);

// Nothing when there was no reply or it is not JSON.
std::optional<Json> ReplyJson(const HttpReply& reply);
// A reply's result, where 0 is success; -1 when it has none.
int64_t RetOf(const Json& reply);

}  // namespace corvanth
