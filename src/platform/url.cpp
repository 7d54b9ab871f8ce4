/*
 * Text helpers for URLs: they build encoded queries, test for an http scheme and cut an address
 * down for logging. Each works on the string alone, and none checks that the URL is well formed.
 */
#include "platform/url.h"

namespace corvanth {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return encoded;
}

std::string WithQuery(std::string_view address, std::initializer_list<QueryPair> query) {
  std::string url(address);
  // An address that already has a query, such as a?x=1, is extended with & from the first pair on.
  char separator = address.find('?') == std::string_view::npos ? '?' : '&';
  for (const auto& [key, value] : query) {
    url += separator;
    url += Format("%s=%s", key, UrlEncode(Format("%s", value)));
    separator = '&';
  }
  return url;
}

bool IsHttpUrl(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

std::string UrlForLog(std::string_view url) {
  std::string shown(url.substr(0, url.find_first_of("?#")));
  const size_t scheme_end = shown.find("://");
  const size_t host = scheme_end == std::string::npos ? 0 : scheme_end + 3;
  // The search runs backwards from the first slash after the host, so an @ in the path is left
  // alone: u:p@h/x@y becomes h/x@y.
  const size_t at = shown.rfind('@', shown.find('/', host));
  if (at != std::string::npos && at >= host) shown.erase(host, at + 1 - host);
  return shown;
}

}  // namespace corvanth
