/*
 * Turns bytes into printable text through OpenSSL: digests and random bytes as lowercase hex,
 * other bytes as Base64. The three digest functions share one pattern: a buffer large enough for
 * any OpenSSL digest, a size that the library fills in, and Hex over that many bytes, not the
 * whole buffer. A digest that cannot be made is logged, while missing randomness ends the program.
 */
#include "platform/digests.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cstdlib>

#include "base/log.h"

namespace corvanth {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += Format("%02x", byte);
  return hex;
}

}  // namespace

std::string UtilEx::md5Data(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr)) {
    WarningLog("This system's crypto library offers no MD5");
  }
  return Hex({digest.data(), size});
}

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr)) {
    ErrorLog("This system's crypto library offers no SHA-256");
  }
  return Hex({digest.data(), size});
}

std::string HmacSha256Hex(std::string_view key, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(),
            &size)) {
    ErrorLog("This system's crypto library offers no HMAC-SHA-256");
  }
  return Hex({digest.data(), size});
}

std::string Base64(std::string_view bytes) {
  // EVP_EncodeBlock writes four characters for each group of up to three bytes, then a terminating
  // null, for which the + 1 makes room. Four bytes need (4 + 2) / 3 * 4 + 1 = 9; the call returns
  // 8, and the resize drops the null.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  const int size = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(size));
  return text;
}

std::string SecureRandomHex(int byte_count) {
  std::vector<unsigned char> bytes(static_cast<size_t>(byte_count));
  // A caller cannot tell weak bytes from good ones, so there is no fallback.
  if (RAND_bytes(bytes.data(), byte_count) != 1) {
    ErrorLog("This system has no secure random numbers");
    std::abort();
  }
  return Hex(bytes);
}

bool IsSameSecret(std::string_view given, std::string_view expected) {
  // Only the length shows, and a secret's length is no secret.
  if (given.size() != expected.size()) return false;
  // Reads every byte even after a difference, unlike memcmp. It takes one length for both sides,
  // so the check above must come first.
  return CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace corvanth
