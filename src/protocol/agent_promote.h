#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanth {

// A role's promotion code, "channel#server#role#sig": the sig is the first characters of the MD5
// hex digest of the channel id, the platform server id, the role id, the digit 1 and the sign key,
// written one after another. The client makes it and the player hands it over by the clipboard;
// whoever redeems it checks the sig with the same key.
namespace PromoteCode {

inline constexpr int kSignatureLength = 3;
// The settings' name of the key that signs promotion codes.
inline constexpr std::string_view kSignKeyName = "agent_promote";

std::string Make(std::string_view channel_id, int server_id, int64_t role_id,
                 std::string_view sign_key);

// A code's fields, when it has four of them and its server and role ids are numbers.
struct Fields {
  std::string channel_id;
  int server_id = 0;
  int64_t role_id = 0;
  std::string signature;
};
std::optional<Fields> Parse(std::string_view code);

// Whether a code is well formed and signed with the key.
bool IsSigned(std::string_view code, std::string_view sign_key);

}  // namespace PromoteCode

}  // namespace corvanth
