/*
 * Builds promotion codes from three ids and a key, and checks a code by building it again from its
 * parsed ids and comparing the two whole.
 */
#include "protocol/agent_promote.h"

#include "base/format.h"
#include "base/text.h"
#include "platform/digests.h"

namespace corvanth::PromoteCode {
namespace {

constexpr int kFieldCount = 4;
// Signed after the three ids, before the key.
constexpr std::string_view kSignedDigit = "1";

std::string Signature(std::string_view channel_id, int server_id, int64_t role_id,
                      std::string_view sign_key) {
  // Nothing separates the values, so their order is part of the format: channel "ab", server 7,
  // role 42 and key "k" sign "ab7421k".
  const std::string text =
      Format("%s%d%d%s%s", channel_id, server_id, role_id, kSignedDigit, sign_key);
  return UtilEx::md5Data(text).substr(0, kSignatureLength);
}

}  // namespace

std::string Make(std::string_view channel_id, int server_id, int64_t role_id,
                 std::string_view sign_key) {
  return Format("%s#%d#%d#%s", channel_id, server_id, role_id,
                Signature(channel_id, server_id, role_id, sign_key));
}

std::optional<Fields> Parse(std::string_view code) {
  const std::vector<std::string> pieces = Split(code, "#");
  // A channel id that itself holds a "#" makes more than four pieces, so its code is refused.
  if (pieces.size() != kFieldCount || pieces[0].empty()) return std::nullopt;
  const std::optional<int> server_id = ParseInt(pieces[1]);
  const std::optional<int64_t> role_id = ParseInt64(pieces[2]);
  // Only the signature's length is checked here; IsSigned compares its characters.
  if (!server_id || !role_id || pieces[3].size() != kSignatureLength) return std::nullopt;
  return Fields{pieces[0], *server_id, *role_id, pieces[3]};
}

bool IsSigned(std::string_view code, std::string_view sign_key) {
  const std::optional<Fields> fields = Parse(code);
  if (!fields) return false;
  // The ids must be written as Make writes them, or one code would have many spellings.
  const std::string expected =
      Make(fields->channel_id, fields->server_id, fields->role_id, sign_key);
  return IsSameSecret(code, expected);
}

}  // namespace corvanth::PromoteCode
