#include "protocol/pay_order.h"

#include "base/format.h"
#include "platform/digests.h"

namespace corvanth {
namespace {

void Add(std::string& text, std::string_view name, std::string_view value) {
  text += Format("%s=%d:%s;", name, value.size(), value);
}

}  // namespace

std::string PayOrderText(const PayOrder& order) {
  std::string text;
  Add(text, "order_id", order.order_id);
  Add(text, "role_id", std::to_string(order.role_id));
  Add(text, "server_id", std::to_string(order.server_id));
  Add(text, "kind", std::to_string(static_cast<int>(order.kind)));
  Add(text, "money", std::to_string(order.money));
  Add(text, "param", std::to_string(order.param));
  Add(text, "time", std::to_string(order.time));
  return text;
}

std::string PayOrderSign(const PayOrder& order, std::string_view session_key) {
  return HmacSha256Hex(session_key, PayOrderText(order));
}

}  // namespace corvanth
