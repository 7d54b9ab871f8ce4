#pragma once

#include <string>
#include <string_view>

namespace corvanth {

namespace UtilEx {
// 32 lowercase hex digits. The operator's endpoints sign with MD5; use it for nothing else.
std::string md5Data(std::string_view bytes);
}  // namespace UtilEx

// 64 lowercase hex digits: for keeping a salted secret that must be checked but never read back.
std::string Sha256Hex(std::string_view bytes);

// 64 lowercase hex digits: HMAC-SHA-256 of the bytes under the key, for a request that proves who
// sent it without carrying the key.
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);

// The standard alphabet, padded.
std::string Base64(std::string_view bytes);

// Hex digits from the system's secure generator, two for each byte.
std::string SecureRandomHex(int byte_count);

// Whether two secrets or signatures are equal, in a time that tells nothing of where they differ.
bool IsSameSecret(std::string_view given, std::string_view expected);

}  // namespace corvanth
