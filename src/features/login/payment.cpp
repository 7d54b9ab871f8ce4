#include "features/login/payment.h"

#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "features/login/channels/agent_adapter.h"
#include "features/login/channels/agent_ms.h"
#include "features/login/channels/channel_table.h"
#include "features/login/login_api.h"
#include "features/login/signing.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "platform/digests.h"
#include "platform/sdk_bridge.h"
#include "platform/url.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth::login {
namespace {

constexpr int kOrderNonceBytes = 8;
constexpr std::string_view kPayScript = "pay.php";

// Unique without a counter that would have to outlive the client: the role, the second and a
// random part.
std::string NewOrderId(int64_t role_id, int64_t time) {
  return Format("%d-%d-%s", role_id, time, SecureRandomHex(kOrderNonceBytes));
}

void OnPayResult(const std::string& answer) {
  const Result<Json> reply = Json::Parse(answer);
  const int64_t ret = reply ? RetOf(*reply) : static_cast<int64_t>(PayAnswer::kRefused);
  // A doubled request of a credited order is no news; the credit itself comes as a record.
  if (ret == static_cast<int64_t>(PayAnswer::kCredited) ||
      ret == static_cast<int64_t>(PayAnswer::kAlreadyCredited)) {
    return;
  }
  SysMsgCtrl::ErrorRemind(Lang("Login", "PayRefused"));
}

}  // namespace

std::optional<std::string> StandInOrder(PayKind kind, int money, int param) {
  const std::string& host = GLOBAL_CONFIG().settings.pay_host;
  if (host.empty() || !IsSafeHost(host)) {
    WarningLog("The pay endpoint is unset or not https: %s", UrlForLog(host));
    return std::nullopt;
  }
  const Secret& key = VoStore::Account().session_key;
  const RoleVo& role = VoStore::MainRole();
  if (key.Empty() || role.role_id == 0) {
    WarningLog("A payment before the role has entered the game");
    return std::nullopt;
  }
  const int64_t time = FloorToInt64(Status::UnixTime());
  PayOrder order{.order_id = NewOrderId(role.role_id, time),
                 .role_id = role.role_id,
                 .server_id = role.server_id,
                 .kind = kind,
                 .money = money,
                 .param = param,
                 .time = time};
  order.sign = PayOrderSign(order, key.Reveal());
  const std::string url = Format("%s/%s/%s", host, kDevelopmentChannel, kPayScript);
  return Json(Json::Object{{"pay_url", url}, {"order", ToJson(order)}}).Dump();
}

Token HearPayResults() {
  return SdkBridge::Instance().RegisterCallback(SdkBridge::kPayResultCallback, OnPayResult);
}

bool CanPay() { return AgentAdapter::Instance().CanPay(); }

bool PaysRealMoney() { return AgentAdapter::Instance().PaysRealMoney(); }

void InquireSuperVipGift() { AgentMs::Instance().InquireSuperVipGift(); }

void Pay(PayKind kind, int money, int param) {
  AgentAdapter& channel = AgentAdapter::Instance();
  switch (kind) {
    case PayKind::kGold:
      channel.Pay(money);
      break;
    case PayKind::kCard:
      channel.PayMCard(money);
      break;
    case PayKind::kGift:
      channel.PayGift(money, param);
      break;
  }
  AgentMs::Instance().ReportPayEvent(money);
}

}  // namespace corvanth::login
