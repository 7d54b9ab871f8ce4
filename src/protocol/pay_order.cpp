/*
 * Builds the exact text that a payment signature covers and signs it with HMAC-SHA-256. Whoever
 * checks a signature must rebuild the same bytes from the same fields.
 */
#include "protocol/pay_order.h"

#include <algorithm>

#include "base/format.h"
#include "platform/digests.h"

namespace corvanth {
namespace {

// The length counts bytes: a money of 648 becomes "money=3:648;".
void Add(std::string& text, std::string_view name, std::string_view value) {
  text += Format("%s=%d:%s;", name, value.size(), value);
}

// Explicit ranges keep the answer independent of the locale, unlike std::isalnum.
bool IsPlainCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

bool IsPlainOrderId(std::string_view id) {
  // all_of is true for an empty range, so emptiness is tested apart.
  return !id.empty() && id.size() <= kLongestOrderId && std::ranges::all_of(id, IsPlainCharacter);
}

// Field order is part of the signed text; kind goes in as its number, so kCard gives "kind=1:1;".
std::string PayAskText(const PayAsk& ask) {
  std::string text;
  Add(text, "role_id", std::to_string(ask.role_id));
  Add(text, "server_id", std::to_string(ask.server_id));
  Add(text, "kind", std::to_string(static_cast<int>(ask.kind)));
  Add(text, "money", std::to_string(ask.money));
  Add(text, "param", std::to_string(ask.param));
  Add(text, "time", std::to_string(ask.time));
  return text;
}

std::string PayNoticeText(const PayNotice& notice) {
  std::string text;
  Add(text, "order_id", notice.order_id);
  Add(text, "money", std::to_string(notice.money));
  Add(text, "time", std::to_string(notice.time));
  return text;
}

std::string PayAskSign(const PayAsk& ask, std::string_view session_key) {
  return HmacSha256Hex(session_key, PayAskText(ask));
}

std::string PayNoticeSign(const PayNotice& notice, std::string_view channel_key) {
  return HmacSha256Hex(channel_key, PayNoticeText(notice));
}

}  // namespace corvanth
